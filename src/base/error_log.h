#pragma once
// The batch-mode error log: one line per event, the date and time followed
// directly by the message, appended and closed again each time.
#include <chrono>
#include <filesystem>
#include <string>

namespace velda {

inline constexpr const char* kErrorLogName = "velda_error.log";

// "dd.mm.yyyy hh:mm:ss" in local time.
std::string formatLogTimestamp(std::chrono::system_clock::time_point when);

// Appends timestamp + message + CR LF (Windows-1252). Returns the platform's
// message on failure, else empty.
std::string appendErrorLog(const std::filesystem::path& logFile, const std::string& message,
                           std::chrono::system_clock::time_point when);

}  // namespace velda
