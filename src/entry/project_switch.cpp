/*
 * Clears what the session holds of the open exposure or project, so nothing of it can reach the
 * next one's files. leaveOpenExposure and leaveOpenProject both call writePendingOnEnter before
 * forgetOpenExposure, while the pending save is still set. leaveOpenProject then also clears the
 * project page except its chooser row, the project name and the exposure counter, and resets the
 * reference systems to their defaults.
 */
#include "entry/project_switch.h"

#include "dictionary/field_rows.h"
#include "entry/page_change.h"
#include "entry/project_reference_choice.h"
#include "store/record_store_clear.h"

namespace velda {

void forgetOpenExposure(EntrySession& session) {
  clearExposure(session.pages, session.stores);
  clearCodeAndText(session.pages[Page::Site]);
  clearCodeAndText(session.pages[Page::WaterSample]);
  session.stores.current = CurrentRecords{};
  session.stores.holeFilling = false;
  session.stores.holeDepth.clear();
  session.open.exposureName.clear();
  session.open.edvNumber.clear();
  session.memory = CommitMemory{};
  session.effects.previousExposureName.clear();
  session.state.deepestExposureDepth = 0.0;
  session.status = StatusLines{};
  session.layerDescription.clear();
  session.compilationText.clear();
  // What was pending of the exposure belongs to the exposure left behind;
  // the project page still belongs to the open project.
  if (session.state.pendingSave != PendingSave::Project)
    session.state.pendingSave = PendingSave::None;
}

void leaveOpenExposure(EntrySession& session) {
  // Writing has to come first: forgetOpenExposure resets the pending save, and after that nothing
  // would be written.
  writePendingOnEnter(session);
  forgetOpenExposure(session);
}

void leaveOpenProject(EntrySession& session) {
  writePendingOnEnter(session);
  forgetOpenExposure(session);
  clearCodeAndText(session.pages[Page::Project], row::project::ShortName);
  // Unlike forgetOpenExposure, a pending project save is dropped too, since writePendingOnEnter
  // has already had its turn.
  session.state.pendingSave = PendingSave::None;
  session.open.projectName.clear();
  session.open.exposureCounter = 0;
  forgetProjectReference(session);
}

}  // namespace velda
