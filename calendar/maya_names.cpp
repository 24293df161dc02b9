#include "calendar/maya_names.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace quoravel {

namespace {

// Lower case without apostrophes, so "K'ank'in", "Kankin" and "KANKIN" meet.
std::string Normalized(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c == '\'') continue;
    if (name.substr(i, 3) == "\xE2\x80\x99") {  // U+2019 right single quotation mark
      i += 2;
      continue;
    }
    if (name.substr(i, 2) == "\xCA\xBC") {  // U+02BC modifier letter apostrophe
      i += 1;
      continue;
    }
    out += static_cast<char>(std::tolower(c));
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
