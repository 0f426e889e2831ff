#include "drawing/cover/today.h"

#include <cstdio>
#include <ctime>

namespace velda {

// Formats the current local time day first, adding 1 to the month, which the time structure counts
// from 0, and 1900 to the year, which it counts from 1900.
std::string todayShortDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900);
  return buffer;
}

}  // namespace velda
