#pragma once
// What a reader could not take from its file reaches the user as unread
// data: batch mode counts it, so a calling system can tell a drawing made
// from part of the data from a whole one.
#include <string>
#include <vector>

#include "base/user_dialogs.h"

namespace velda {

// Reports the read error (when not empty) and every message of unread.
// False when anything was reported.
bool reportUnread(UserDialogs& dialogs, const std::string& error,
                  const std::vector<std::string>& unread);

}  // namespace velda
