#pragma once
// Values that cannot be stored as they are: "§" separates code and text in
// every data file, so a value holding it would come back split after the
// next start; a line break would split the line, and a character outside the
// Windows character set cannot be written at all. Such a value is refused
// before anything of it is written.
#include <string>

#include "entry/entry_session.h"

namespace velda {

inline constexpr const char* kSectionSignRefusal =
    "Das Zeichen \"§\" kann nicht gespeichert werden, weil es in den Projektdateien Code und "
    "Text trennt. Der bisherige Wert bleibt erhalten.";

// The message that refuses code or text, or empty when both can be stored.
std::string unstorableValueMessage(const std::string& code, const std::string& text);

// Shows the message and returns true when the value is refused.
bool refuseUnstorableValue(EntrySession& session, const std::string& code,
                           const std::string& text);

}  // namespace velda
