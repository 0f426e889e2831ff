/*
 * Loads, edits and writes the probing sheet that the session holds for the current exposure.
 * Showing the page first writes what other pages left pending, then rebuilds the grid from the
 * probing file or from the exposure's end depth. Each edit of a header or the free text marks the
 * sheet pending and writes it at once. A pending change is cleared only by a successful write, so
 * a failed write keeps the change on the page.
 */
#include "entry/probing_page.h"

#include <algorithm>

#include "dictionary/field_rows.h"
#include "drawing/probing/probing_sheet_load.h"
#include "drawing/probing/probing_values.h"
#include "entry/open_data_writer.h"
#include "entry/page_change.h"
#include "entry/value_refusal.h"

namespace velda {
namespace {

constexpr const char* kProbingIndicator = "RS";

// The label, the number of digit positions and a pointer to the sheet member let one routine
// check, store and return any of the three header fields.
struct HeaderMask {
  const char* label;
  int positions;
  std::string ProbingSheet::*value;
};

HeaderMask maskOf(ProbingHeaderField field) {
  switch (field) {
    case ProbingHeaderField::TipArea:
      return {"Spitze [cm2]", kTipAreaPositions, &ProbingSheet::tipArea};
    case ProbingHeaderField::DropHeight:
      return {"Fallhöhe [cm]", kDropHeightPositions, &ProbingSheet::dropHeight};
    case ProbingHeaderField::HammerMass:
      // HammerMass, like any value outside the enum, reaches the return after the switch.
      break;
  }
  return {"Bärmasse [kg]", kHammerMassPositions, &ProbingSheet::hammerMass};
}

// A masked field of digits: digits and blanks, no more than its positions.
bool fitsMask(const std::string& text, int positions) {
  // A text shorter than the mask is allowed here, and maskedField brings it to the full field
  // width.
  return text.size() <= static_cast<std::size_t>(positions) &&
         std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

std::size_t lastRow(const EntrySession& s) { return s.probing.rows.size() - 1; }

}  // namespace

void showProbingPage(EntrySession& s) {
  writePendingOnEnter(s);
  ProbingPageState& page = s.probingPage;
  page.carry.clear();
  page.typing = false;
  // Counts that could not be written when the page was left stay on it
  // rather than giving way to the older file.
  if (s.state.pendingSave == PendingSave::Probing && !writeProbingPage(s)) {
    if (page.currentRow > lastRow(s)) page.currentRow = 0;
    return;
  }
  const double endDepth =
      probingNumber(s.pages[Page::Site].text(row::site::ExposureEndDepth)).value_or(0.0);
  auto loaded = loadProbingSheet(openProjectFolderOf(s), s.open.exposureName,
                                 s.pages[Page::Exposure], endDepth);
  if (!loaded) {
    // The grid keeps its steps, but nothing of the unreadable file.
    s.probing = probingGridFor(endDepth);
    s.dialogs.showMessage(MessageIcon::Error, loaded.message());
  } else {
    s.probing = std::move(loaded->sheet);
    for (const std::string& message : loaded->unread.messages) s.dialogs.reportUnreadData(message);
  }
  page.firstRow = firstProbingRow(s.pages[Page::Exposure]);
  // A drilled section reaching the end depth leaves no step to enter.
  page.currentRow = page.firstRow <= lastRow(s) ? page.firstRow : 0;
}

void markProbingChanged(EntrySession& s) {
  s.state.pendingSave = PendingSave::Probing;
  s.saveIndicatorCode = kProbingIndicator;
}

bool writeProbingPage(EntrySession& s) {
  const std::string error = OpenDataWriter(s).writeFile(FileKind::Probing);
  if (!error.empty()) {
    s.dialogs.showMessage(MessageIcon::Error, error);
    return false;
  }
  // Pending work of another kind is left as it is. Only the probing mark is cleared.
  if (s.state.pendingSave == PendingSave::Probing) s.state.pendingSave = PendingSave::None;
  return true;
}

bool leaveProbingPage(EntrySession& s) {
  // Typing ends so that on return to the grid the first digit replaces the count instead of
  // extending it.
  s.probingPage.typing = false;
  if (s.state.pendingSave != PendingSave::Probing) return true;
  return writeProbingPage(s);
}

bool setProbingHeader(EntrySession& s, ProbingHeaderField field, const std::string& text) {
  const HeaderMask mask = maskOf(field);
  if (!fitsMask(text, mask.positions)) {
    s.dialogs.showMessage(MessageIcon::Error,
                          std::string(mask.label) + " nimmt nur bis zu " +
                              std::to_string(mask.positions) + " Ziffern auf: \"" + text +
                              "\". Der bisherige Wert bleibt erhalten.");
    return false;
  }
  const std::string masked = maskedField(text, mask.positions);
  std::string& value = s.probing.*mask.value;
  // Leaving a field with its stored value writes nothing and counts as success.
  if (value == masked) return true;
  value = masked;
  markProbingChanged(s);
  return writeProbingPage(s);
}

bool setProbingFreeText(EntrySession& s, const std::string& text) {
  // A refused text leaves the stored free text as it was and returns false.
  if (refuseUnstorableValue(s, text, text)) return false;
  if (s.probing.freeText == text) return true;
  s.probing.freeText = text;
  markProbingChanged(s);
  return writeProbingPage(s);
}

void setProbingScale(EntrySession& s, int denominator) {
  // None of the three settings setters marks the page changed or writes the file.
  if (denominator == 100 || denominator == 50 || denominator == 25)
    s.probingPage.settings.scaleDenominator = denominator;
}

void setProbingAdriatic(EntrySession& s, bool adriatic) { s.probingPage.settings.adriatic = adriatic; }

void setProbingPdf(EntrySession& s, bool pdf) { s.probingPage.settings.pdf = pdf; }

const std::string& probingHeader(const EntrySession& s, ProbingHeaderField field) {
  return s.probing.*maskOf(field).value;
}

}  // namespace velda
