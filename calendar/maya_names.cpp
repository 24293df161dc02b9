#include "calendar/maya_names.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace quoravel {

namespace {

// Every character written for the glottal stop or as an apostrophe: the
// ASCII apostrophe and grave accent, the acute accent, the single quotation
// marks, the prime, the modifier letters turned comma and apostrophe, and
// the saltillo of Mayan orthographies.
constexpr std::string_view kApostrophes[] = {
    "'", "`", "\xC2\xB4", "\xE2\x80\x98", "\xE2\x80\x99", "\xE2\x80\xB2", "\xCA\xBB",
    "\xCA\xBC", "\xEA\x9E\x8C"};

// Lower case without apostrophes, so "K'ank'in", "Kankin" and "KANKIN" meet.
std::string Normalized(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    std::size_t apostrophe = 0;
    for (const std::string_view a : kApostrophes) {
      if (name.substr(i, a.size()) == a) apostrophe = a.size();
    }
    if (apostrophe > 0) {
      i += apostrophe;
      continue;
    }
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    ++i;
  }
  return out;
}

int EditDistance(std::string_view a, std::string_view b) {
  std::vector<int> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Every accepted spelling of one kind of name, with the index it stands for.
template <std::size_t N, std::size_t V>
std::vector<NameVariant> AllSpellings(const std::array<std::string_view, N>& colonial,
                                      const std::array<std::string_view, N>& modern,
                                      const NameVariant (&variants)[V]) {
  std::vector<NameVariant> all;
  for (std::size_t i = 0; i < N; ++i) all.push_back({colonial[i], static_cast<std::int32_t>(i)});
  for (std::size_t i = 0; i < N; ++i) all.push_back({modern[i], static_cast<std::int32_t>(i)});
  for (const NameVariant& v : variants) all.push_back(v);
  return all;
}

const std::vector<NameVariant>& TzolkinSpellings() {
  static const auto all = AllSpellings(TzolkinNames, TzolkinModernNames, TzolkinVariantNames);
  return all;
}
const std::vector<NameVariant>& HaabSpellings() {
  static const auto all = AllSpellings(HaabNames, HaabModernNames, HaabVariantNames);
  return all;
}

std::int32_t Find(const std::vector<NameVariant>& spellings, std::string_view typed) {
  const std::string key = Normalized(typed);
  for (const NameVariant& s : spellings) {
    if (Normalized(s.name) == key) return s.index;
  }
  return -1;
}

// The first spelling at the smallest distance wins, so colonial names come
// before modern ones on a tie.
NearestName Nearest(const std::vector<NameVariant>& spellings, std::string_view typed) {
  const std::string key = Normalized(typed);
  NearestName best{-1, 0};
  for (const NameVariant& s : spellings) {
    const int distance = EditDistance(key, Normalized(s.name));
    if (best.index < 0 || distance < best.distance) best = {s.index, distance};
  }
  return best;
}

}  // namespace

std::string_view TzolkinName(std::int32_t sign, Spelling spelling) {
  const auto i = static_cast<std::size_t>(sign);
  return spelling == Spelling::Modern ? TzolkinModernNames[i] : TzolkinNames[i];
}

std::string_view HaabName(std::int32_t month, Spelling spelling) {
  const auto i = static_cast<std::size_t>(month);
  return spelling == Spelling::Modern ? HaabModernNames[i] : HaabNames[i];
}

std::int32_t FindTzolkinSign(std::string_view typed) { return Find(TzolkinSpellings(), typed); }
std::int32_t FindHaabMonth(std::string_view typed) { return Find(HaabSpellings(), typed); }

NearestName NearestTzolkinSign(std::string_view typed) {
  return Nearest(TzolkinSpellings(), typed);
}
NearestName NearestHaabMonth(std::string_view typed) { return Nearest(HaabSpellings(), typed); }

}  // namespace quoravel
