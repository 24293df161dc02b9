#include "picture/font_file.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace quoravel {
namespace {

// Sorted by tag, as a font's table directory is.
constexpr std::array<const char*, 19> kTableTags = {
    "GDEF", "GPOS", "GSUB", "LTSH", "OS/2", "VDMX", "cmap", "cvt ", "fpgm", "gasp",
    "glyf", "hdmx", "head", "hhea", "hmtx", "loca", "maxp", "name", "prep"};

void AppendBigEndian(QByteArray& out, quint32 value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out.append(static_cast<char>(value >> shift));
}

}  // namespace

QByteArray TrueTypeFileOf(const QRawFont& font) {
  std::vector<std::pair<QByteArray, QByteArray>> tables;
  for (const char* tag : kTableTags) {
    QByteArray data = font.fontTable(tag);
    if (!data.isEmpty()) tables.emplace_back(QByteArray(tag, 4), std::move(data));
  }
  const auto has = [&](const char* tag) {
    return std::any_of(tables.begin(), tables.end(), [&](const auto& t) { return t.first == tag; });
  };
  if (!has("glyf") || !has("loca") || !has("head") || !has("maxp")) return {};

  const int count = static_cast<int>(tables.size());
  int searchRange = 1;
  int entrySelector = 0;
  while (searchRange * 2 <= count) {
    searchRange *= 2;
    ++entrySelector;
  }
  QByteArray file;
  AppendBigEndian(file, 0x00010000, 4);  // TrueType outlines
  AppendBigEndian(file, static_cast<quint32>(count), 2);
  AppendBigEndian(file, static_cast<quint32>(searchRange * 16), 2);
  AppendBigEndian(file, static_cast<quint32>(entrySelector), 2);
  AppendBigEndian(file, static_cast<quint32>((count - searchRange) * 16), 2);
  quint32 offset = 12 + 16 * static_cast<quint32>(count);
  for (const auto& [tag, data] : tables) {
    file.append(tag);
    AppendBigEndian(file, 0, 4);  // checksum: FreeType does not check it
    AppendBigEndian(file, offset, 4);
    AppendBigEndian(file, static_cast<quint32>(data.size()), 4);
    offset += (static_cast<quint32>(data.size()) + 3) & ~3u;
  }
  for (const auto& [tag, data] : tables) {
    file.append(data);
    while (file.size() % 4 != 0) file.append('\0');
  }
  return file;
}

}  // namespace quoravel
