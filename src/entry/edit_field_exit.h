#pragma once
// Leaving the edit field: the typed text is checked (numbers, protected
// depth fields, the exposure name) and committed, or refused with a message
// that keeps the user in the field with the text as typed.
#include <string>

#include "entry/entry_session.h"

namespace velda {

inline constexpr const char* kProtectedDepthMessage =
    "\"Teufefelder\" dürfen nicht gelöscht werden!";
inline constexpr const char* kExposureNameTakenMessage =
    "Name von \"Aufschlussbezeichnung\" ist schon vorhanden";
inline constexpr const char* kProjectNameTakenMessage =
    "Name von \"Projekt-Kurzzeichen\" ist schon vorhanden";
inline constexpr const char* kExposureNameWildcardMessage =
    "Name von \"Aufschlussbezeichnung\" darf keine \" * ? \" ";
// A depth field that may not be emptied while the record exists.
bool isProtectedDepthField(const PageGrid& grid, Page page, int row);

// Returns true when the value was committed (or there was nothing to do);
// false when it was refused and the user stays in the field.
bool leaveEditField(EntrySession& session);

}  // namespace velda
