// The English lines of the calendar's problems, as both programs write them.
#include "messages/calendar_problems.h"

#include <gtest/gtest.h>

#include "calendar/correlation.h"

namespace quoravel {
namespace {

// Colonial names such as Uayeb, Cumku and Ahau are the default here; the Modern cases show the
// same problems written with Wayeb, Kumk'u and Ajaw.
constexpr auto kColonial = Spelling::Colonial;

// Parses text as a whole date pattern, requires the parse to fail, and renders the problem the
// parser filled in using the given spelling.
std::string PatternRefusal(const char* text, Spelling spelling = kColonial) {
  MayaDateProblem problem;
  EXPECT_FALSE(ParseMayaDatePattern(text, problem)) << text;
  return MayaDateProblemText(problem, spelling);
}

// Works like PatternRefusal, but for a Calendar Round given alone, whose refusals describe the
// expected Round rather than a Long Count.
std::string RoundRefusal(const char* text, Spelling spelling = kColonial) {
  MayaDateProblem problem;
  EXPECT_FALSE(ParseRoundPattern(text, problem)) << text;
  return MayaDateProblemText(problem, spelling);
}

// Each text breaks one rule, and the line names the place and its range: Uinal 0 to 17, the other
// places 0 to 19, the Tzolkin number 1 to 13, Uayeb days 0 to 4, and Lords G1 to G9.
TEST(CalendarProblems, APatternRefusedSaysWhatAnInscriptionCannotSay) {
  // A number too large for any integer is reported as too large rather than out of range, and an
  // unknown name gets the nearest known name as a suggestion.
  const struct {
    const char* text;
    const char* line;
  } kCases[] = {
      {"", "expected a Long Count, then optionally a Tzolkin date, a Haab date and a Lord of the "
           "Night, such as \"9.12.11.5.18 6 Etznab 11 Yax G1\""},
      {"9.12.11.5", "'9.12.11.5' is not a Long Count of the form B.K.T.U.K such as 9.12.11.5.18"},
      {"9.12..5.18", "'9.12..5.18' is not a Long Count of the form B.K.T.U.K such as 9.12.11.5.18"},
      {"9.12.11.18.0", "Uinal runs from 0 to 17, not '18'"},
      {"20.0.0.0.0", "Baktun runs from 0 to 19, not '20'"},
      {"9.12.11.5.x", "'x' is neither a number nor *"},
      {"9.14-10.*.*.*", "Katun runs from 0 to 19; the range '14-10' runs backward"},
      {"99999999999999999999.0.0.0.0",
       "Baktun runs from 0 to 19; '99999999999999999999' is too large"},
      {"9.12.11.5.18 14 Eznab", "the Tzolkin number runs from 1 to 13, not '14'"},
      {"9.12.11.5.18 6 Eznab 5 Uayeb", "a day of Uayeb runs from 0 to 4, not '5'"},
      {"9.12.11.5.18 6 Eznab 20 Uayeb", "a day of Uayeb runs from 0 to 4, not '20'"},
      {"9.12.11.5.18 6 Eznab 21 Yax", "a day of Yax runs from 0 to 19, not '21'"},
      {"*.9.12.11.5.18", "'*.9.12.11.5.18': the places above the Baktun take digits only, not *"},
      {"20.9.12.11.5.18", "a place above the Baktun runs from 0 to 19, not '20'"},
      {"1..9.12.11.5.18",
       "'1..9.12.11.5.18' is not a Long Count of the form B.K.T.U.K such as 9.12.11.5.18"},
      {"6 Eznab 11", "expected a Long Count, then optionally a Tzolkin date, a Haab date and a "
                     "Lord of the Night, such as \"9.12.11.5.18 6 Etznab 11 Yax G1\", or a "
                     "Calendar Round alone, not '6 Eznab 11'"},
      {"9.12.11.5.18 6 Eznab 20 *", "a Haab day runs from 0 to 19, not '20'"},
      {"9.12.11.5.18 11 Yax 6 Eznab", "the Tzolkin date must come first, and only once"},
      {"9.12.11.5.18 6 Etznub", "unknown day sign 'Etznub'; did you mean Eznab?"},
      {"9.12.11.5.18 6 Eznab 11 Yaxx", "unknown month 'Yaxx'; did you mean Yax?"},
      {"9.12.11.5.18 6 Eznab G10", "the Lord of the Night is G1 to G9 or G*, not 'G10'"},
      {"9.12.11.5.18 6 Eznab G0", "the Lord of the Night is G1 to G9 or G*, not 'G0'"},
      {"9.12.11.5.18 6", "expected a Long Count, then optionally a Tzolkin date, a Haab date and "
                         "a Lord of the Night, such as \"9.12.11.5.18 6 Etznab 11 Yax G1\", not "
                         "'9.12.11.5.18 6'"},
  };
  // Streaming c.text labels any failure with the input that caused it.
  for (const auto& c : kCases) EXPECT_EQ(PatternRefusal(c.text), c.line) << c.text;
}

// The Spelling decides which names are written back: the same '5 Uayeb' reads as Wayeb under
// Modern, and a misspelled month is matched against that spelling's names.
TEST(CalendarProblems, ARoundRefusedNamesItsPartInTheSpellingAskedFor) {
  const struct {
    const char* text;
    Spelling spelling;
    const char* line;
  } kCases[] = {
      {"", kColonial,
       "expected a Calendar Round such as \"4 Ahau 8 Cumku\", \"4 Ahau\" or \"8 Cumku\", not ''"},
      {"4 Ahau 8", kColonial,
       "expected a Calendar Round such as \"4 Ahau 8 Cumku\", \"4 Ahau\" or \"8 Cumku\", not "
       "'4 Ahau 8'"},
      {"14 Ahau", kColonial, "the Tzolkin number runs from 1 to 13, not '14'"},
      {"0 Ahau", kColonial, "the Tzolkin number runs from 1 to 13, not '0'"},
      {"5 Uayeb", kColonial, "a day of Uayeb runs from 0 to 4, not '5'"},
      {"5 Uayeb", Spelling::Modern, "a day of Wayeb runs from 0 to 4, not '5'"},
      {"x Ahau", kColonial, "'x' is neither a number nor *"},
      {"+4 Ahau", kColonial, "'+4' is neither a number nor *"},
      {"8 Cumku 4 Ahau", kColonial, "the Tzolkin date must come first, and only once"},
      {"8 Cumkuu", kColonial, "unknown month 'Cumkuu'; did you mean Cumku?"},
      {"4 Ahau 8 Kumkuu", Spelling::Modern, "unknown month 'Kumkuu'; did you mean Kumk'u?"},
  };
  for (const auto& c : kCases) EXPECT_EQ(RoundRefusal(c.text, c.spelling), c.line) << c.text;
}

// These patterns parse, but their parts contradict each other. NeverFitsMessage quotes the text
// and gives a reason, or returns nullopt when some day could fit.
TEST(CalendarProblems, APatternThatCanNeverFitSaysWhatGoesTogether) {
  const struct {
    const char* text;
    const char* why;
  } kCases[] = {
      {"*.*.*.*.* 4 Ahau 9 Cumku", "Ahau days fall on days 3, 8, 13 or 18 of a Haab month only"},
      {"*.*.*.*.* * Imix 3 Uayeb", "Imix days fall on days 4, 9, 14 or 19 of a Haab month only"},
      {"9.12.11.5.18 6 Ahau", "a Long Count with Kin 18 falls on Eznab days only"},
      {"9.12.11.5.18 * * 12 Yax",
       "a Long Count with Kin 18 falls on days 1, 6, 11 or 16 of a Haab month only"},
      {"9.12.11.5.18 G2", "a Long Count with Uinal 5 and Kin 18 falls on G1 only"},
      {"9.12.11.5.* * Ahau G3", "no day has 9.12.11.5.*, * Ahau and G3"},
  };
  // Ahau days fall only on Haab days 3, 8, 13 or 18, so '4 Ahau 9 Cumku' can never fit, while '4
  // Ahau 8 Cumku' below can and yields nullopt.
  for (const auto& c : kCases) {
    MayaDateProblem problem;
    const auto pattern = ParseMayaDatePattern(c.text, problem);
    // ASSERT stops the test here, because the next line dereferences the parsed pattern.
    ASSERT_TRUE(pattern) << c.text;
    EXPECT_EQ(NeverFitsMessage(c.text, *pattern, kColonial),
              "'" + std::string(c.text) + "' can never fit: " + c.why);
  }
  // The problem object serves only as an out-parameter here; after a successful parse its content
  // is not checked.
  MayaDateProblem problem;
  // The input and the output are both in Modern spelling, so the reason names Ajaw, not Ahau.
  const auto never = ParseRoundPattern("4 Ajaw 9 Kumk'u", problem);
  EXPECT_EQ(NeverFitsMessage("4 Ajaw 9 Kumk'u", *never, Spelling::Modern),
            "'4 Ajaw 9 Kumk'u' can never fit: Ajaw days fall on days 3, 8, 13 or 18 of a Haab "
            "month only");
  EXPECT_EQ(NeverFitsMessage("4 Ahau 8 Cumku", *ParseRoundPattern("4 Ahau 8 Cumku", problem),
                             kColonial),
            std::nullopt);
}

// A day is read from a Gregorian date, a Long Count or jdn:N, and each form is refused with its
// own line; every day must lie within -9999-01-01..9999-12-31.
TEST(CalendarProblems, ADayRefusedSaysWhatWasWrongAndWhatIsAccepted) {
  const struct {
    const char* text;
    const char* line;
  } kCases[] = {
      {"zwei", "'zwei' is not a day of the form YYYY-MM-DD, B.K.T.U.K or jdn:N"},
      {"", "'' is not a day of the form YYYY-MM-DD, B.K.T.U.K or jdn:N"},
      {"10000-01-01", "date '10000-01-01' is outside -9999-01-01..9999-12-31"},
      {"2023-02-29", "date '2023-02-29' does not exist in the Gregorian calendar"},
      {"2023-2-28", "date '2023-2-28' must be written YYYY-MM-DD"},
      {"jdn:x", "'jdn:x' is not a Julian day number: write jdn: and a whole number, such as "
                "jdn:2000000"},
      {"jdn:99999999999999999999", "day 'jdn:99999999999999999999' is too large: days run "
                                   "jdn:-1930999..jdn:5373484 (-9999-01-01..9999-12-31)"},
      {"jdn:-99999999999999999999", "day 'jdn:-99999999999999999999' is outside "
                                    "jdn:-1930999..jdn:5373484 (-9999-01-01..9999-12-31)"},
      {"9.9.2.18.8", "Uinal runs from 0 to 17, not '18'"},
      {"9.9.*.4.8",
       "'9.9.*.4.8' has a *, but a day needs every digit and name (match lists the days that fit)"},
      {"9.9.2-3.4.8", "'9.9.2-3.4.8' has a range or a list, but a day needs every digit and name "
                      "(match lists the days that fit)"},
      {"19.0.0.0.0.0", "19.0.0.0.0.0 names no day from -9999-01-01..9999-12-31 by this correlation"},
      {"9.9.2.4.8 5 Lamat 2 Mol",
       "'9.9.2.4.8 5 Lamat 2 Mol' names no day: 9.9.2.4.8 is 5 Lamat 11 Pax on -9636-11-04, "
       "5 Lamat 6 Ceh on -4510-03-16, 5 Lamat 1 Mol on 0615-07-27 and 11 Lamat 11 Muan on "
       "8500-09-27, not 5 Lamat 2 Mol"},
  };
  // The GMT correlation ties Long Counts to Julian day numbers, so the four Gregorian dates listed
  // in the last case follow from it.
  Reckoning reckoning;
  reckoning.correlation = kGmtCorrelation;
  for (const auto& c : kCases) {
    EXPECT_EQ(DayProblemText(ReadDay(c.text, reckoning), c.text, reckoning), c.line) << c.text;
  }
  // With era 1 set, the five-place 19.0.0.0.0 also names no day in range, and the line names the
  // era.
  reckoning.era = 1;
  EXPECT_EQ(DayProblemText(ReadDay("19.0.0.0.0", reckoning), "19.0.0.0.0", reckoning),
            "19.0.0.0.0 names no day from -9999-01-01..9999-12-31 in era 1 by this correlation");
}

// Distance numbers take a sign and up to nine places, lowest place last. The five-place
// '100.0.0.0.0' is held to Baktun 0 to 99, while with six places the Pictun is held to 0 to 19.
TEST(CalendarProblems, ADistanceNumberRefusedNamesItsShapeOrItsPlace) {
  const struct {
    const char* text;
    const char* line;
  } kCases[] = {
      {"+12.18.8", "Uinal runs from 0 to 17, not '18'"},
      {"+20", "Kin runs from 0 to 19, not '20'"},
      {"100.0.0.0.0", "Baktun runs from 0 to 99, not '100'"},
      {"+1.2.3.4.5.6.7.8.9.10", "'+1.2.3.4.5.6.7.8.9.10' is not a distance number such as "
                                "+12.9.8 or -2.4.7 (lowest place last, up to nine places)"},
      {"", "'' is not a distance number such as +12.9.8 or -2.4.7 (lowest place last, up to "
           "nine places)"},
      {"+20.0.0.0.0.0", "Pictun runs from 0 to 19, not '20'"},
      {"+1.x", "'x' is not a number"},
      {"+99999999999999999999.0", "Uinal runs from 0 to 17; '99999999999999999999' is too large"},
  };
  // Each text must fail to parse, and DistanceProblemText turns the filled problem into the line;
  // an oversized number names the place it stood in.
  for (const auto& c : kCases) {
    DistanceProblem problem;
    EXPECT_FALSE(ParseDistanceNumber(c.text, problem)) << c.text;
    EXPECT_EQ(DistanceProblemText(problem), c.line) << c.text;
  }
}

}  // namespace
}  // namespace quoravel
