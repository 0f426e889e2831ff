/*
 * Carries out the dialog interface for batch mode: each message or question becomes one line of
 * the error log through appendErrorLog, stamped by the injected clock, and both file choosers
 * always answer with nothing.
 */
#include "shell/batch_dialogs.h"

#include "base/error_log.h"

namespace velda {

BatchDialogs::BatchDialogs(std::filesystem::path logFile, Clock clock)
    : logFile_(std::move(logFile)), clock_(std::move(clock)) {}

void BatchDialogs::showMessage(MessageIcon, const std::string& text) {
  appendErrorLog(logFile_, " " + text, clock_());
}

Answer BatchDialogs::ask(MessageIcon, const std::string& text, Answer fallback) {
  // The log line ends in " -> Ja" or " -> Nein", so the log shows which answer the run took
  // without asking.
  appendErrorLog(logFile_, " " + text + (fallback == Answer::Yes ? " -> Ja" : " -> Nein"), clock_());
  return fallback;
}

std::optional<std::string> BatchDialogs::chooseSaveFile(const FileDialogRequest&) {
  return std::nullopt;
}

std::optional<std::string> BatchDialogs::chooseOpenFile(const FileDialogRequest&) {
  return std::nullopt;
}

// The flag is set before logging; BatchDrawing::exitStatus then gives DataIncomplete (3) unless a
// drawing failed.
void BatchDialogs::reportUnreadData(const std::string& text) {
  dataIncomplete_ = true;
  showMessage(MessageIcon::Error, text);
}

}  // namespace velda
