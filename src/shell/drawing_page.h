#pragma once
// The page "dxf File erstellen" without its window: the drawing settings, the
// plan number and change index of the drawing, the check boxes "Vorabzug"
// and "trotz fehlender Eingaben dxf File erstellen", and the button
// "dxf File erstellen" with its checks, text layout and drawing run. The
// window mirrors this object; batch mode presses the same buttons.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "base/user_dialogs.h"
#include "base/working_state.h"
#include "compile/compilation_context.h"
#include "compile/drawing_checks.h"
#include "dictionary/selection_lists.h"
#include "drawing/drawing_sequence.h"
#include "drawing/drawing_settings.h"
#include "entry/entry_session.h"
#include "shell/colour_scheme_choice.h"
#include "shell/drawing_run_dialogs.h"
#include "store/pages.h"
#include "store/plan_file.h"

namespace velda {

struct DrawingPageContext {
  Pages& pages;
  EntrySession& session;
  WorkingState& working;
  CompilationResult& compilation;
  UserDialogs& dialogs;
  std::function<std::chrono::system_clock::time_point()> now;
};

inline constexpr std::string_view kNoOpenExposureMessage =
    "Es ist kein Aufschluss geöffnet: die Zeichnung wird nicht erstellt.";
// The cover sheet is a drawing file of its own ("deckblatt.dxf"); a PDF page
// has no title block to show, so with "PDF" ticked nothing is written, above
// all not the exposure's profile PDF.
inline constexpr std::string_view kCoverSheetNoPdfMessage =
    "Das Deckblatt wird nur als DXF-Datei \"deckblatt.dxf\" geschrieben. Bitte \"PDF\" "
    "abwählen und erneut zeichnen. Es wurde keine Datei geschrieben.";

// What pressing "dxf File erstellen" came to.
struct DrawingPressResult {
  DrawingCheckOutcome check = DrawingCheckOutcome::Drawn;
  bool attempted = false;  // the checks let the drawing run
  DxfRunResult run;        // what the run wrote
};

class DrawingPage {
 public:
  explicit DrawingPage(DrawingPageContext context);

  DrawingState& state() { return state_; }
  const DrawingState& state() const { return state_; }
  DrawingSettingsPage& settings() { return settings_; }
  const DrawingSettingsPage& settings() const { return settings_; }
  // Leaving "bis zu einer Tiefe von": a depth that is no number is warned of.
  void leaveDepthField();

  // ---- "Farbeinstellungs-Schema" on "Schichtsignatur" ----
  const ColourSchemeChoice& colourScheme() const { return scheme_; }
  // The file dialog for a scheme file.
  void chooseSchemeFile() { scheme_.chooseFile(context_.dialogs); }
  // "Schema übernehmen": the next drawings are filled in the scheme's colours.
  void takeScheme() { scheme_.take(state_.groupColours, context_.dialogs); }

  // ---- "Plannummer ,Änderungsindex und dxf File erstellen" ----
  // Selecting the sub-page reads the plan file of the exposure and kind.
  void enterPlanSubPage();
  const PlanData& plan() const { return plan_; }
  void setPlanNumber(std::string text) { plan_.planNumber = std::move(text); }
  void setDrawnBy(std::string text) { plan_.drawnBy = std::move(text); }
  void setCheckedBy(std::string text) { plan_.checkedBy = std::move(text); }
  // The plan number field or the table lost the focus, or "speichern".
  void writePlan();
  std::filesystem::path planPath() const;

  // The change index table.
  void focusRevisionTable() { deleteEnabled_ = true; }
  bool deleteLastRowEnabled() const { return deleteEnabled_; }
  void newIndex();        // "neuer Index"
  void deleteLastRow();   // "letzte Zeile löschen"
  void selectRevision(std::size_t index);
  std::size_t editedRevision() const { return edited_; }
  const std::string& descriptionText() const { return description_; }
  bool descriptionEnabled() const { return descriptionEnabled_; }
  void setDescriptionText(std::string text) { description_ = std::move(text); }
  // Leaving "Änderungen:" (also by Enter).
  void leaveDescription();

  // ---- check boxes and the button ----
  // A drawing for outside receivers (batch position 7 "E").
  void setExternal(bool external) { external_ = external; }
  DrawingRequest& request() { return request_; }
  const DrawingRequest& request() const { return request_; }
  // The exposure designation the head shows; batch mode sets
  // "project/exposure", the window leaves it to the site page.
  void setDesignationOverride(std::string designation) {
    designationOverride_ = std::move(designation);
  }
  // Batch option "H": the layer table gets the cut of the short text.
  void setBatchShortTextCut(bool cut) { batchShortTextCut_ = cut; }
  // "dxf File erstellen".
  DrawingPressResult pressDrawButton();

  // What a drawing run of this page compiles and draws with besides the
  // data: the compilation settings, the head's designation, numbers and
  // draft mark, and whether the title block names firm and persons. The
  // preview draws with the same.
  CompilationSettings drawingCompilationSettings() const;
  ProfileHeadInputs headInputs() const;
  bool external() const { return external_; }

 private:
  std::string siteDesignation() const;
  void drawOnce(const std::string& endDepthText, DrawingPressResult& result);
  // PDF mode: the PDF replaces the DXF, which stays as it was.
  void drawPdf(const DrawingFiles& files, const DrawingSequenceInputs& inputs,
               DrawingPressResult& result);

  DrawingPageContext context_;
  DrawingState state_;
  DrawingSettingsPage settings_{state_};
  ColourSchemeChoice scheme_;
  PlanData plan_;
  // The plan file plan_ was read from: the fields of one exposure's drawing
  // must never reach the plan file of another.
  std::filesystem::path planReadFrom_;
  std::size_t edited_ = kNoRevision;
  std::string description_;
  bool descriptionEnabled_ = false;
  bool deleteEnabled_ = false;
  DrawingRequest request_;
  std::string designationOverride_;
  bool external_ = false;  // batch position 7 "E": the title block names no firm and no person
  bool batchShortTextCut_ = false;
};

}  // namespace velda
