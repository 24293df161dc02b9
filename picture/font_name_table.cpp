#include "picture/font_name_table.h"

#include <QtEndian>
#include <array>
#include <cstdint>

namespace quoravel {
namespace {

constexpr int kDirectoryOffset = 12;  // after sfntVersion, numTables and three search fields
constexpr int kRecordSize = 16;       // tag, checksum, offset, length

quint32 Read32(const QByteArray& bytes, int at) { return qFromBigEndian<quint32>(bytes.constData() + at); }
quint16 Read16(const QByteArray& bytes, int at) { return qFromBigEndian<quint16>(bytes.constData() + at); }

void Put16(QByteArray& bytes, quint16 value) {
  const std::array<char, 2> big = {char(value >> 8), char(value & 0xFF)};
  bytes.append(big.data(), 2);
}

void Set32(QByteArray& bytes, int at, quint32 value) { qToBigEndian<quint32>(value, bytes.data() + at); }

// The sum of the table's big-endian 32-bit words, as the directory keeps it.
quint32 Checksum(const QByteArray& table) {
  QByteArray padded = table;
  while (padded.size() % 4 != 0) padded.append('\0');
  quint32 sum = 0;
  for (int at = 0; at < padded.size(); at += 4) sum += Read32(padded, at);
  return sum;
}

// A 'name' table of format 0 with Windows Unicode (platform 3, encoding 1,
// US English) records only, which every font loader reads.
QByteArray NameTable(const QString& family) {
  QString postScript = family;
  postScript.remove(QLatin1Char(' '));
  const std::array<std::pair<quint16, QString>, 4> names = {{
      {1, family},
      {2, QStringLiteral("Regular")},
      {4, family},
      {6, postScript},
  }};
  QByteArray strings;
  QByteArray table;
  Put16(table, 0);
  Put16(table, quint16(names.size()));
  Put16(table, quint16(6 + names.size() * 12));
  for (const auto& [id, text] : names) {
    QByteArray utf16;
    for (const QChar c : text) Put16(utf16, c.unicode());
    Put16(table, 3);
    Put16(table, 1);
    Put16(table, 0x409);
    Put16(table, id);
    Put16(table, quint16(utf16.size()));
    Put16(table, quint16(strings.size()));
    strings += utf16;
  }
  return table + strings;
}

}  // namespace

QByteArray FontCalled(const QByteArray& font, const QString& family) {
  if (font.size() < kDirectoryOffset) return {};
  const int tables = Read16(font, 4);
  if (font.size() < kDirectoryOffset + tables * kRecordSize) return {};
  for (int i = 0; i < tables; ++i) {
    const int record = kDirectoryOffset + i * kRecordSize;
    if (font.mid(record, 4) != "name") continue;
    QByteArray renamed = font;
    while (renamed.size() % 4 != 0) renamed.append('\0');
    const QByteArray table = NameTable(family);
    Set32(renamed, record + 4, Checksum(table));
    Set32(renamed, record + 8, quint32(renamed.size()));
    Set32(renamed, record + 12, quint32(table.size()));
    renamed += table;
    while (renamed.size() % 4 != 0) renamed.append('\0');
    return renamed;
  }
  return {};
}

}  // namespace quoravel
