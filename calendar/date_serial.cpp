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

}  // namespace quoravel
