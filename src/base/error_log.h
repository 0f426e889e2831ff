#pragma once
// The batch-mode error log: one line per event, the date and time followed
// directly by the message, appended and closed again each time.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace velda {

inline constexpr const char* kErrorLogName = "velda_error.log";

// "dd.mm.yyyy hh:mm:ss" in local time.
std::string formatLogTimestamp(std::chrono::system_clock::time_point when);

// The text with every control character written visibly ("\n", "\r", "\t",
// "\x1B" for the others and DEL), so that one event is always one line
// whatever a name holds.
std::string escapeLogText(std::string_view text);

// Appends timestamp + escaped message + CR LF (Windows-1252). Returns the
// platform's message on failure, else empty; a line the log cannot take goes
// to standard error instead, so that no event is lost silently.
std::string appendErrorLog(const std::filesystem::path& logFile, const std::string& message,
                           std::chrono::system_clock::time_point when);

}  // namespace velda
