#pragma once
// The strict whole-number conversion of an entry field's text.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "messages/echoed_text.h"

namespace quoravel {

// The date entry's three fields, in the order they are read.
enum class EntryField { Day, Month, Year };

enum class EntryProblem {
  NotAWholeNumber,  // the field's text is no number TryParseEntryInteger takes
  YearBeyondRange,  // the clamped year lies above 9999, where no date is shown
};

// A typed date refused: the problem, the field it lies in and that field's
// text, cut short to be echoed. The window words it in the user's language;
// what() is the program's own English: "'<text>' is not a valid integer
// value" or "Invalid argument to date encode".
class EntryError : public std::invalid_argument {
public:
  EntryError(EntryProblem problem, EntryField field, std::string_view typed);

  EntryProblem problem() const { return problem_; }
  EntryField field() const { return field_; }
  const std::string& echoed() const { return echoed_; }

private:
  EntryProblem problem_;
  EntryField field_;
  std::string echoed_;
};

// Leading blanks, then an optional sign with decimal digits (signed 32-bit),
// or hexadecimal digits after "$", "x", "X", "0x" or "0X" (up to 8 digits,
// taken as signed 32-bit). The whole text must be used.
std::optional<std::int32_t> TryParseEntryInteger(std::string_view text);
// The same, raising EntryError (NotAWholeNumber, field) on failure.
std::int32_t ParseEntryInteger(std::string_view text, EntryField field);

}  // namespace quoravel
