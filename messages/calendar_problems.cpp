/*
 * Turns the calendar readers' refusal records into English lines: each function switches on a
 * problem's kind and joins fixed wording with the typed text, which is echoed only through Quoted,
 * so it arrives escaped, cut and in single quotes. Larger lines are built from smaller ones:
 * MayaDateProblemText and DistanceProblemText hand a bad place to CountPlaceProblemText, and
 * DayProblemText hands date problems to DateProblemText and Maya ones to MayaDateProblemText.
 * NeverFitsMessage asks WhyItNeverFits before wording the answer with NeverFitsText.
 */
#include "messages/calendar_problems.h"

#include "calendar/maya_date_text.h"
#include "messages/list_text.h"
#include "messages/typed_text.h"

namespace quoravel {

namespace {

// The accepted shape of a Maya date, shared by three MayaDateProblemText lines so they word it
// alike.
const std::string kShape =
    "a Long Count, then optionally a Tzolkin date, a Haab date and a Lord of the Night, "
    "such as \"9.12.11.5.18 6 Etznab 11 Yax G1\"";
// Used only for NotARound.
const std::string kRoundShape =
    "a Calendar Round such as \"4 Ahau 8 Cumku\", \"4 Ahau\" or \"8 Cumku\"";

std::vector<std::string> Numbers(const std::vector<std::int32_t>& values) {
  std::vector<std::string> texts;
  for (const std::int32_t v : values) texts.push_back(std::to_string(v));
  return texts;
}

// "3, 8, 13 or 18".
std::string OrList(const std::vector<std::int32_t>& values) {
  return JoinedList(Numbers(values), " or ");
}

// What a place is called in a message.
std::string PlaceName(const CountPlace& place, Spelling spelling) {
  // A Haab day names its month only when the problem carries one; otherwise the wording stays
  // generic.
  switch (place.kind) {
    case CountPlace::Kind::LongCountUnit: return LongCountUnitName(place.unit);
    case CountPlace::Kind::AboveBaktun: return "a place above the Baktun";
    case CountPlace::Kind::TzolkinNumber: return "the Tzolkin number";
    case CountPlace::Kind::HaabDay:
      return place.month ? "a day of " + std::string(HaabName(*place.month, spelling))
                         : std::string("a Haab day");
    // Lord breaks out so the one return after the switch covers it, and any value outside the enum
    // gets the same wording.
    case CountPlace::Kind::Lord: break;
  }
  return "the Lord of the Night G";
}

// Picks one part of the pattern by its part flag; any value other than the Long Count, Tzolkin and
// Haab flags is worded as the Lord.
std::string PartText(const MayaDatePattern& p, unsigned part, Spelling spelling) {
  switch (part) {
    case kLongCountPart: return LongCountPatternText(p.longCount, p.era);
    case kTzolkinPart: return TzolkinPatternText(p.tzolkinNumber, p.tzolkinSign, spelling);
    case kHaabPart: return HaabPatternText(p.haabDay, p.haabMonth, spelling);
    default: return LordPatternText(p.lord);
  }
}

}  // namespace

// Every kind but NotANumber leads with the range: min 0, max 17 and TooLarge give "… runs from 0
// to 17; '<typed>' is too large".
std::string CountPlaceProblemText(const CountPlaceProblem& problem, Spelling spelling) {
  const std::string typed = Quoted(problem.typed);
  const std::string range = PlaceName(problem.place, spelling) + " runs from " +
                            std::to_string(problem.min) + " to " + std::to_string(problem.max);
  switch (problem.kind) {
    case CountPlaceProblem::Kind::NotANumber:
      // The wildcard flag only decides whether * is named as accepted.
      return typed + (problem.wildcard ? " is neither a number nor *" : " is not a number");
    case CountPlaceProblem::Kind::TooLarge: return range + "; " + typed + " is too large";
    case CountPlaceProblem::Kind::EmptyRange:
      return range + "; the range " + typed + " runs backward";
    case CountPlaceProblem::Kind::OutOfRange: break;
  }
  return range + ", not " + typed;
}

std::string MayaDateProblemText(const MayaDateProblem& problem, Spelling spelling) {
  using Kind = MayaDateProblem::Kind;
  const std::string typed = Quoted(problem.typed);
  // NotAPattern names both accepted forms; NothingGiven and WordsAfterCount name only the full
  // shape.
  switch (problem.kind) {
    case Kind::NothingGiven: return "expected " + kShape;
    case Kind::NotAPattern: return "expected " + kShape + ", or a Calendar Round alone, not " + typed;
    case Kind::WordsAfterCount: return "expected " + kShape + ", not " + typed;
    case Kind::NotARound: return "expected " + kRoundShape + ", not " + typed;
    case Kind::NotALongCount:
      return typed + " is not a Long Count of the form B.K.T.U.K such as 9.12.11.5.18";
    case Kind::WildcardAboveBaktun:
      return typed + ": the places above the Baktun take digits only, not *";
    // A bad place is worded wholly by CountPlaceProblemText, in the same spelling.
    case Kind::BadPlace: return CountPlaceProblemText(problem.place, spelling);
    case Kind::UnknownDaySign:
      return "unknown day sign " + typed + "; did you mean " +
             std::string(TzolkinName(problem.nearest, spelling)) + "?";
    case Kind::UnknownMonth:
      return "unknown month " + typed + "; did you mean " +
             std::string(HaabName(problem.nearest, spelling)) + "?";
    case Kind::TzolkinNotFirst: return "the Tzolkin date must come first, and only once";
    case Kind::BadLord: break;
  }
  return "the Lord of the Night is G1 to G9 or G*, not " + typed;
}

std::string NeverFitsText(const NeverFits& why, const MayaDatePattern& pattern, Spelling spelling) {
  using Kind = NeverFits::Kind;
  switch (why.kind) {
    case Kind::SignFallsOnHaabDays:
      return std::string(TzolkinName(why.sign, spelling)) + " days fall on days " +
             OrList(why.values) + " of a Haab month only";
    case Kind::KinFallsOnHaabDays:
      return "a Long Count with Kin " + std::to_string(why.kin) + " falls on days " +
             OrList(why.values) + " of a Haab month only";
    case Kind::KinFallsOnSign:
      // front() needs at least one value, and only that first one is named.
      return "a Long Count with Kin " + std::to_string(why.kin) + " falls on " +
             std::string(TzolkinName(why.values.front(), spelling)) + " days only";
    case Kind::UinalKinFallOnLords:
      return "a Long Count with Uinal " + std::to_string(why.uinal) + " and Kin " +
             std::to_string(why.kin) + " falls on G" + OrList(why.values) + " only";
    case Kind::NoDayHasParts: break;
  }
  // The parts flagged in why.parts are listed in the fixed order Long Count, Tzolkin, Haab, Lord,
  // whatever their bit values, with " and " before the last.
  std::vector<std::string> parts;
  for (const unsigned part : {kLongCountPart, kTzolkinPart, kHaabPart, kLordPart}) {
    if (why.parts & part) parts.push_back(PartText(pattern, part, spelling));
  }
  return "no day has " + JoinedList(parts);
}

std::optional<std::string> NeverFitsMessage(std::string_view typed, const MayaDatePattern& pattern,
                                            Spelling spelling) {
  // WhyItNeverFits gives nothing when some day fits, so no line is made.
  const auto why = WhyItNeverFits(pattern);
  if (!why) return std::nullopt;
  return Quoted(typed) + " can never fit: " + NeverFitsText(*why, pattern, spelling);
}

std::string RoundOn(std::int64_t n, const MayaDatePattern& pattern, const Reckoning& reckoning,
                    Spelling spelling) {
  // A fresh pattern always asks for the Tzolkin and Haab, and for the Lord only where the caller's
  // pattern has one.
  MayaDatePattern parts;
  parts.hasTzolkin = parts.hasHaab = true;
  parts.hasLord = pattern.hasLord;
  // The civil day is n shifted by the reckoning's correlation, written in the reckoning's
  // calendar.
  return PatternText(PatternOfDate(MayaDateOf(n), parts), spelling, false) + " on " +
         DayText(n + reckoning.correlation, reckoning.calendar);
}

std::string WhatTheDaysAre(const MayaDatePattern& pattern, const std::vector<std::int64_t>& days,
                           const Reckoning& reckoning, Spelling spelling) {
  // When the wanted pattern's text is empty, the ", not …" tail is left off.
  const std::string wanted = PatternText(pattern, spelling, false);
  std::vector<std::string> rounds;
  // One Round for each day, in the given order.
  for (const std::int64_t n : days) rounds.push_back(RoundOn(n, pattern, reckoning, spelling));
  return LongCountPatternText(pattern.longCount, pattern.era) + " is " + JoinedList(rounds) +
         (wanted.empty() ? "" : ", not " + wanted);
}

std::string DistanceProblemText(const DistanceProblem& problem) {
  // A place problem here is always worded in the Colonial spelling, since none is passed in.
  if (!problem.notADistance) return CountPlaceProblemText(problem.place, Spelling::Colonial);
  return Quoted(problem.typed) +
         " is not a distance number such as +12.9.8 or -2.4.7 (lowest place last, up to nine "
         "places)";
}

std::string CalendarName(CivilCalendar calendar) {
  switch (calendar) {
    case CivilCalendar::Julian: return "Julian";
    case CivilCalendar::Reform:
      return "Julian-then-Gregorian (the Julian up to 1582-10-04, the Gregorian from 1582-10-15)";
    case CivilCalendar::Gregorian: break;
  }
  return "Gregorian";
}

std::string RangeText(CivilCalendar calendar) {
  // Both ends of WholeRange, each written by DayText in that calendar.
  const DayRange range = WholeRange(calendar);
  return DayText(range.first, calendar) + ".." + DayText(range.last, calendar);
}

std::string DateProblemText(IsoDateProblem problem, std::string_view typed,
                            CivilCalendar calendar, const std::string& range, bool otherForms) {
  switch (problem) {
    // None gives an empty string.
    case IsoDateProblem::None: return {};
    case IsoDateProblem::NotADate:
      // otherForms only changes the NotADate line, widening the forms it names.
      return Quoted(typed) + (otherForms ? " is not a day of the form YYYY-MM-DD, B.K.T.U.K or jdn:N"
                                         : " is not a date of the form YYYY-MM-DD");
    case IsoDateProblem::OutsideYears: return "date " + Quoted(typed) + " is outside " + range;
    case IsoDateProblem::DoesNotExist:
      return "date " + Quoted(typed) + " does not exist in the " + CalendarName(calendar) +
             " calendar";
    case IsoDateProblem::NotCanonical: break;
  }
  return "date " + Quoted(typed) + " must be written YYYY-MM-DD";
}

std::string DayProblemText(const DayReading& reading, std::string_view typed,
                           const Reckoning& reckoning) {
  // Names the range both as day numbers and as civil dates: first 0 and last 10 give
  // "jdn:0..jdn:10 (<dates>)". It is built on every call, though only the two day-number kinds use
  // it.
  const DayRange range = WholeRange(reckoning.calendar);
  const std::string dayNumbers = "jdn:" + std::to_string(range.first) + "..jdn:" +
                                 std::to_string(range.last) + " (" +
                                 RangeText(reckoning.calendar) + ")";
  // Every date problem is worded with the full year range and with otherForms on, so a NotADate
  // line also names the Long Count and jdn: forms.
  const auto date = [&](IsoDateProblem problem) {
    return DateProblemText(problem, typed, reckoning.calendar, "-9999-01-01..9999-12-31", true);
  };
  switch (reading.problem) {
    case DayProblem::None: return {};
    case DayProblem::NotADay: return date(IsoDateProblem::NotADate);
    case DayProblem::DateOutsideYears: return date(IsoDateProblem::OutsideYears);
    case DayProblem::DateDoesNotExist: return date(IsoDateProblem::DoesNotExist);
    case DayProblem::DateNotCanonical: return date(IsoDateProblem::NotCanonical);
    case DayProblem::NotADayNumber:
      return Quoted(typed) + " is not a Julian day number: write jdn: and a whole number, such "
                             "as jdn:2000000";
    case DayProblem::DayNumberTooLarge:
      return "day " + Quoted(typed) + " is too large: days run " + dayNumbers;
    case DayProblem::DayNumberOutside: return "day " + Quoted(typed) + " is outside " + dayNumbers;
    case DayProblem::NotAMayaDate:
      return MayaDateProblemText(reading.mayaProblem, Spelling::Colonial);
    case DayProblem::MayaDateWildcard:
      // The raw typed text decides the wording: a * picks one, and anything else is worded as a
      // range or list.
      return Quoted(typed) +
             (typed.find('*') != std::string_view::npos ? " has a *" : " has a range or a list") +
             ", but a day needs every digit and name (match lists the days that fit)";
    case DayProblem::LongCountNoDay:
      // reading.longCount goes in unquoted; the era is added only when inChosenEra is set, and
      // then reckoning.era must hold a value.
      return reading.longCount + " names no day from " + RangeText(reckoning.calendar) +
             (reading.inChosenEra ? " in era " + std::to_string(*reckoning.era) : "") +
             " by this correlation";
    case DayProblem::RoundFitsNoDay:
      return Quoted(typed) + " names no day: " +
             WhatTheDaysAre(reading.pattern, reading.longCountDays, reckoning, Spelling::Colonial);
  }
  // Any value outside the enum gives an empty string, like None.
  return {};
}

}  // namespace quoravel
