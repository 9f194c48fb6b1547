/*
 * Converts between calendar fields and ticks by way of a day count, and supplies the system and
 * virtual clocks. Parsing validates the fields and then builds ticks with TicksFromLocal, which
 * the system clock also uses; formatting goes back through CivilFromDays. The virtual clock does
 * no calendar work and just adds rounded steps to its tick count.
 */
#include "engine/core/wall_clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace eng {
namespace {
// Days from 0001-01-01 to the given proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year: 1 March gives 0, 1 January gives 306. The -3 wraps in unsigned
  // arithmetic but the sum comes out right.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, or 146097 days. For 0001-01-01 doe is 306, and 306 - 719468 + 719162 = 0,
  // the first day.
  const int64_t daysSince1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
  return daysSince1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

// Inverse of DaysFromCivil. Day 0 gives doe 306, yoe 0, doy 306 and mp 10, hence day 1, month 1,
// and year 1 once the January shift is undone.
void CivilFromDays(int64_t daysSince0001, int& y, int& m, int& d) {
  const int64_t z = daysSince0001 - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far, so that dividing by 365 gives whole years.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

bool IsValidDate(int y, int m, int d) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Must come before the table lookup, which m indexes.
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}
}  // namespace

// Does not check its fields; ParseIsoLocal validates before calling. Seconds round to the nearest
// tick and may carry: 59.99999999 becomes 600000000 ticks, a full minute.
int64_t TicksFromLocal(int year, int month, int day, int hour, int minute, double second) {
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  const int64_t wholeSeconds = days * 86400 + hour * 3600 + minute * 60;
  return wholeSeconds * kTicksPerSecond + static_cast<int64_t>(std::llround(second * kTicksPerSecond));
}

std::optional<int64_t> ParseIsoLocal(std::string_view text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0;
  double s = 0;
  char sep = 0;
  // sscanf needs a terminated string, which a string_view does not promise.
  const std::string owned(text);
  int consumed = 0;
  // %n stores the length read but is not counted in the result, so a full match returns 6.
  const int fields = std::sscanf(owned.c_str(), "%4d-%2d-%2d%c%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &consumed);
  if (fields < 6 || (sep != 'T' && sep != ' ')) return std::nullopt;
  std::string_view rest = std::string_view(owned).substr(static_cast<size_t>(consumed));
  if (!rest.empty()) {
    int more = 0;
    if (rest[0] != ':' || std::sscanf(owned.c_str() + consumed, ":%lf%n", &s, &more) != 1) return std::nullopt;
    // Text left after the seconds fails the parse: "12:30:05.5" passes, "12:30:05Z" does not.
    if (static_cast<size_t>(more) != rest.size()) return std::nullopt;
  }
  // Written so that a "nan" second (which sscanf accepts) fails too.
  const bool clockValid = h >= 0 && h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s < 60;
  if (!IsValidDate(y, mo, d) || !clockValid) return std::nullopt;
  return TicksFromLocal(y, mo, d, h, mi, s);
}

// Drops the fraction of a second: 864000000000 ticks, one day, gives 0001-01-02T00:00:00.
std::string FormatIsoLocal(int64_t ticks) {
  const int64_t totalSeconds = ticks / kTicksPerSecond;
  int y = 0, m = 0, d = 0;
  CivilFromDays(totalSeconds / 86400, y, m, d);
  const int64_t secOfDay = totalSeconds % 86400;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, static_cast<int>(secOfDay / 3600),
                static_cast<int>(secOfDay / 60 % 60), static_cast<int>(secOfDay % 60));
  return buf;
}

int64_t SystemWallClock::NowTicks() const {
  using namespace std::chrono;
  // Read once, so the whole seconds and the fraction belong to the same instant.
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sub = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1'000'000'000;
  return TicksFromLocal(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec) +
         sub / 100;
}

// Steps of 1/60 s are 166666.67 ticks: three of them add 166667, 166666 and 166667, exactly
// 500000, as the remainder goes -0.33, +0.33, 0.
void VirtualWallClock::Advance(double seconds) {
  const double exact = seconds * kTicksPerSecond + remainder_;
  // Rounded, not floored: sixty 1/60 s steps sum to a hair under a second,
  // and the clock must then read the whole second.
  const double whole = std::round(exact);
  ticks_ += static_cast<int64_t>(whole);
  remainder_ = exact - whole;
}

}  // namespace eng
