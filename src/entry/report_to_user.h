#pragma once
// How the engine tells the user what a store operation came to: a failure as
// an error message, data that could not be read as unread-data reports
// (which batch mode counts).
#include "base/outcome.h"
#include "base/user_dialogs.h"
#include "store/unread_report.h"

namespace velda {

// Shows the failure's message; true when the operation worked.
inline bool tellFailure(UserDialogs& dialogs, const Status& status) {
  if (!status) dialogs.showMessage(MessageIcon::Error, status.message());
  return status.ok();
}

// Every message of the report, in its order.
inline void tellUnread(UserDialogs& dialogs, const UnreadReport& unread) {
  for (const auto& message : unread.messages) dialogs.reportUnreadData(message);
}

}  // namespace velda
