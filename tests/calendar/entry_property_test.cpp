// Randomised checks of the entry conversion and ClampDate against small
// independent reference implementations.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <random>
#include <regex>
#include <string>

#include "calendar/date_clamp.h"
#include "calendar/entry_conversion.h"

namespace quoravel {
namespace {

// The number's value (the texts are short enough for 64 bits) modulo 65536.
std::optional<std::uint16_t> ReferenceParse(const std::string& text) {
  static const std::regex decimal(R"( *([+-]?)([0-9]+))");
  static const std::regex hex(R"( *(\$|x|X|0x|0X)([0-9a-fA-F]+))");
  std::smatch m;
  const auto lowBits = [](long long v) { return static_cast<std::uint16_t>(((v % 65536) + 65536) % 65536); };
  if (std::regex_match(text, m, decimal)) {
    const long long v = std::stoll(m[2].str());
    return lowBits(m[1].str() == "-" ? -v : v);
  }
  if (std::regex_match(text, m, hex)) return lowBits(std::stoll(m[2].str(), nullptr, 16));
  return std::nullopt;
}

TEST(EntryProperty, ConversionAgreesWithTheReferenceOnRandomText) {
  std::mt19937 rng(20121221);
  const std::string alphabet = " +-$xX0123456789aAfFgG.\t";
  std::uniform_int_distribution<int> length(0, 12);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> digitHeavy(0, 3);
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    const int n = length(rng);
    for (int j = 0; j < n; ++j) {
      // Bias toward digits so that many texts are valid numbers.
      text += digitHeavy(rng) == 0 ? alphabet[pick(rng)] : char('0' + rng() % 10);
      if (j == 0 && rng() % 4 == 0) text = std::string(1, "+-$x "[rng() % 5]);
    }
    ASSERT_EQ(TryReadEntryNumber(text), ReferenceParse(text)) << '"' << text << '"';
  }
}

TEST(EntryProperty, ClampedDatesAreValidAndChangeOnlyWhatIsOutOfRange) {
  namespace chr = std::chrono;
  std::mt19937 rng(1899);
  for (int i = 0; i < 200000; ++i) {
    const auto pickValue = [&](int small) -> std::uint16_t {
      return rng() % 3 == 0 ? static_cast<std::uint16_t>(rng()) : static_cast<std::uint16_t>(rng() % small);
    };
    std::uint16_t day = pickValue(33), month = pickValue(14), year = pickValue(10001);
    const std::uint16_t d0 = day, m0 = month, y0 = year;
    ClampDate(day, month, year);

    const unsigned wantYear = y0 == 0 ? 1 : y0;
    const unsigned wantMonth = m0 == 0 ? 1 : m0 > 12 ? 12 : m0;
    // std::chrono::year stops at 32767, so the reference uses a year of the
    // same place in the 400-year cycle.
    const int cycleYear = static_cast<int>(wantYear % 400) + 2000;
    const unsigned last = static_cast<unsigned>(
        chr::year_month_day_last(chr::year(cycleYear), chr::month_day_last(chr::month(wantMonth)))
            .day());
    const unsigned wantDay = d0 == 0 ? 1 : d0 > last ? last : d0;
    ASSERT_EQ(year, wantYear);
    ASSERT_EQ(month, wantMonth);
    ASSERT_EQ(day, wantDay) << d0 << "/" << m0 << "/" << y0;
  }
}

}  // namespace
}  // namespace quoravel
