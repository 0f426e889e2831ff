/*
 * Hands each message to the dialogs, the error first, and returns true only when nothing went
 * unread.
 */
#include "store/unread_report.h"

namespace velda {

bool reportUnread(UserDialogs& dialogs, const std::string& error,
                  const std::vector<std::string>& unread) {
  if (!error.empty()) dialogs.reportUnreadData(error);
  for (const auto& message : unread) dialogs.reportUnreadData(message);
  return error.empty() && unread.empty();
}

}  // namespace velda
