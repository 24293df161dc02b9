#include "calendar/date_serial.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace quoravel {

namespace {

namespace chr = std::chrono;

// 1899-12-30 lies 25569 days before the Unix epoch.
constexpr int kSerialOfUnixEpoch = 25569;

}  // namespace

bool IsLeapYear(unsigned year) {
  // Plain arithmetic: typed years reach 65535, beyond std::chrono::year's range.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

unsigned DaysInMonth(unsigned year, unsigned month) {
  constexpr unsigned kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kLengths[month - 1];
}

bool IsValidDate(unsigned year, unsigned month, unsigned day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

double EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  if (!IsValidDate(year, month, day)) throw DateEncodeError();
  const chr::sys_days days{chr::year(year) / chr::month(month) / chr::day(day)};
  return static_cast<double>(days.time_since_epoch().count() + kSerialOfUnixEpoch);
}

CivilDate DecodeDate(double serial) {
  const auto whole = static_cast<int>(std::trunc(serial));
  const chr::year_month_day ymd{chr::sys_days{chr::days{whole - kSerialOfUnixEpoch}}};
  return {static_cast<std::uint16_t>(static_cast<int>(ymd.year())),
          static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month())),
          static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day()))};
}

double ClampToDateRange(double serial) {
  if (!(serial >= kFirstSerial)) return kFirstSerial;
  if (serial >= kLastSerial) return kLastSerial;
  return std::trunc(serial);
}

double Date() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return kFirstSerial;
  // The year is checked whole: cut to 16 bits, year 70000 would pass as 4464.
  const long long year = local.tm_year + 1900LL;
  if (year < 1) return kFirstSerial;
  if (year > 9999) return kLastSerial;
  return EncodeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(local.tm_mon + 1),
                    static_cast<std::uint16_t>(local.tm_mday));
}

void FormatIsoDate(const CivilDate& date, char out[10]) {
  unsigned y = date.year;
  out[0] = static_cast<char>('0' + y / 1000 % 10);
  out[1] = static_cast<char>('0' + y / 100 % 10);
  out[2] = static_cast<char>('0' + y / 10 % 10);
  out[3] = static_cast<char>('0' + y % 10);
  out[4] = '-';
  out[5] = static_cast<char>('0' + date.month / 10);
  out[6] = static_cast<char>('0' + date.month % 10);
  out[7] = '-';
  out[8] = static_cast<char>('0' + date.day / 10);
  out[9] = static_cast<char>('0' + date.day % 10);
}

bool ParseIsoDate(const char* text, CivilDate& date) {
  auto digits = [&](int from, int count, unsigned& value) {
    value = 0;
    for (int i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      value = value * 10 + static_cast<unsigned>(text[i] - '0');
    }
    return true;
  };
  unsigned y = 0, m = 0, d = 0;
  if (!digits(0, 4, y) || text[4] != '-' || !digits(5, 2, m) || text[7] != '-' ||
      !digits(8, 2, d) || text[10] != '\0')
    return false;
  if (!IsValidDate(y, m, d)) return false;
  date = {static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(m),
          static_cast<std::uint16_t>(d)};
  return true;
}

}  // namespace quoravel
