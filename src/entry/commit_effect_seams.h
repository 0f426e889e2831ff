#pragma once
// What the commit effects keep between the two halves of a commit and the
// operations they hand to other parts of the program. The engine (or a
// later part) plugs its routine into a seam; an empty seam is skipped, so a
// commit never fails because a later part is not there yet.
#include <functional>
#include <string>

#include "base/page.h"

namespace velda {

struct EntrySession;

struct CommitEffectSeams {
  // Reads the project file of open.projectName into the project page.
  std::function<void(EntrySession&)> openProject;
  // Reads every file of open.exposureName into the pages and record stores.
  std::function<void(EntrySession&)> openExposure;
  // The field-state rules of one page; the page resets run them page by page.
  std::function<void(EntrySession&, Page page)> applyFieldStates;
  // Changes to the tab after the active one (choosing an exposure).
  std::function<void(EntrySession&)> goToNextTab;
};

// The row as it was before the value was written: the rules that need the
// old value (results list, installation name, exposure name) read it here.
// Row -1: nothing is kept.
struct ValueBeforeWrite {
  Page page = Page::Folder;
  int row = -1;
  std::string code;
  std::string text;
};

struct CommitEffectState {
  CommitEffectSeams seams;
  ValueBeforeWrite before;
  // The exposure name the site had before its new name was committed.
  std::string previousExposureName;
};

}  // namespace velda
