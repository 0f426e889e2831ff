/*
 * Writes one batch-mode log event and appends it to the log file. The event is a local-time stamp,
 * then the message with its control characters made visible, then CR LF, all in Windows-1252.
 * appendErrorLog builds the line from formatLogTimestamp and escapeLogText, so each event stays on
 * one line of the log.
 */
#include "base/error_log.h"

#include <cstdio>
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
  // "dd.mm.yyyy hh:mm:ss" is 19 characters plus the terminator, well inside the 32-byte buffer.
  std::strftime(buffer, sizeof buffer, "%d.%m.%Y %H:%M:%S", &local);
  return buffer;
}

std::string escapeLogText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      constexpr char kHex[] = "0123456789ABCDEF";
      escaped += "\\x";
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0x0F];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string appendErrorLog(const std::filesystem::path& logFile, const std::string& message,
                           std::chrono::system_clock::time_point when) {
  const std::string line = formatLogTimestamp(when) + escapeLogText(message);
  // The log must never lose a line over an odd character: fall back to '?'.
  auto bytes = utf8ToCp1252(line);
  std::string encoded = bytes ? *bytes : std::string();
  if (!bytes)
    for (char c : line) encoded += (static_cast<unsigned char>(c) < 0x80) ? c : '?';
  auto error = appendToFile(logFile, encoded + "\r\n");
  if (!error.empty()) {
    std::fputs((line + "\n").c_str(), stderr);
    std::fflush(stderr);
  }
  return error;
}

}  // namespace velda
