#pragma once
// The common commit: the one way a value enters a field row. It marks the
// page's files as pending, writes code and text into the selected row of the
// editing page, shows the save indicator, runs the page's commit effects
// (which write its files) and then the field-state rules.
#include <string>
#include <string_view>

#include "entry/entry_session.h"

namespace velda {

// The save indicator's two-letter code of a data page ("" for other pages).
std::string_view saveIndicatorCodeOf(Page page);

// The indicator is red while something is pending.
inline bool saveIndicatorRed(const EntrySession& session) {
  return session.state.pendingSave != PendingSave::None;
}

// Returns false when the value was refused, because it cannot be stored
// intact or a commit effect refused it (nothing written, no field states).
bool commitField(EntrySession& session, const std::string& code, const std::string& text);

}  // namespace velda
