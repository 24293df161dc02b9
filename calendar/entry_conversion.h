#pragma once
// The whole numbers typed into the date entry's fields, read by one rule.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quoravel {

// The date entry's three fields, in the order they are read.
enum class EntryField { Day, Month, Year };

enum class EntryProblem {
  NotAWholeNumber,  // the field's text is no number ReadEntryNumber takes
  YearBeyondRange,  // the clamped year lies above 9999, where no date is shown
};

// A typed date refused: the problem, the field it lies in, that field's text
// (cut short to be echoed) and, for a year beyond the range, the year the
// text stood for. The window words it in the user's language.
class EntryError : public std::invalid_argument {
public:
  EntryError(EntryProblem problem, EntryField field, std::string_view typed,
             std::optional<std::uint16_t> used = std::nullopt);

  EntryProblem problem() const { return problem_; }
  EntryField field() const { return field_; }
  const std::string& echoed() const { return echoed_; }
  // The number the field's text was taken as (its low 16 bits).
  std::optional<std::uint16_t> used() const { return used_; }

private:
  EntryProblem problem_;
  EntryField field_;
  std::string echoed_;
  std::optional<std::uint16_t> used_;
};

// The one rule for every whole number an entry field takes: leading blanks,
// then an optional sign with decimal digits, or hexadecimal digits after
// "$", "x", "X", "0x" or "0X"; the whole text must be used. However many
// digits it has, the number is kept to its low 16 bits (the number modulo
// 65536), as the date fields hold it: -1 is 65535, 65536 is 0, 4294969296
// and -2147481648 are both 2000. nullopt when the text is no such number.
std::optional<std::uint16_t> TryReadEntryNumber(std::string_view text);
// The same, raising EntryError (NotAWholeNumber, field) on failure.
std::uint16_t ReadEntryNumber(std::string_view text, EntryField field);

}  // namespace quoravel
