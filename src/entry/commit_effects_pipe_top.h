#pragma once
// A new pipe top for an installation that already has one ("Ausbau Rohr OK
// (ab GOK)" on the installation page): two questions decide whether it is
// taken and whether only the first partial pipe or the whole pipe string
// moves with it.
#include <functional>
#include <string>

#include "entry/entry_session.h"

namespace velda {

enum class PipeTopChange {
  NotAsked,  // the row had no pipe top yet: the ordinary number check goes on
  Refused,   // the user kept the old pipe top; nothing was committed
  Taken,     // the value was committed and the pipes were shifted
};

// Asks when the installation's pipe top already shows a value. On Yes the typed
// text goes through commit (the common commit), the pipes follow and the
// installation and pipe files are written. Either way the edit field ends
// cleared and disabled, except for NotAsked.
PipeTopChange changePipeTop(EntrySession& session, const std::string& typed,
                            const std::function<void(const std::string&)>& commit);

}  // namespace velda
