#include "base/error_log.h"

#include <ctime>
#include <optional>

#include "base/text_codec.h"
#include "base/text_file.h"

namespace velda {

std::string formatLogTimestamp(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%d.%m.%Y %H:%M:%S", &local);
  return buffer;
}

std::string appendErrorLog(const std::filesystem::path& logFile, const std::string& message,
                           std::chrono::system_clock::time_point when) {
  const std::string line = formatLogTimestamp(when) + message;
  // The log must never lose a line over an odd character: fall back to '?'.
  auto bytes = utf8ToCp1252(line);
  std::string encoded = bytes ? *bytes : std::string();
  if (!bytes)
    for (char c : line) encoded += (static_cast<unsigned char>(c) < 0x80) ? c : '?';
  return appendToFile(logFile, encoded + "\r\n");
}

}  // namespace velda
