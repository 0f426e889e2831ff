/*
 * Runs the start-up of the program core and serves the compilation view. readStartUpData resets
 * all state, tries both reference files and prepares the layer list. Only when both files were
 * read does it go on to read the drill masters and build the field dictionary. setUpEntrySession
 * must follow it: it installs the dictionary, then creates the session, engine and drawing page in
 * that order. The compilation and short-text calls do nothing until an engine exists.
 */
#include "shell/application.h"

#include <ctime>
#include <filesystem>

#include "base/error_log.h"
#include "base/text_file.h"
#include "dictionary/list_preparation.h"
#include "dictionary/reference_files.h"
#include "shell/command_line.h"
#include "shell/version_line.h"

namespace velda {
namespace {

std::string formatDate(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  char buffer[16];
  // A dd.mm.yyyy date is ten characters plus the terminator, well inside the 16-byte buffer.
  std::strftime(buffer, sizeof buffer, "%d.%m.%Y", &local);
  return buffer;
}

}  // namespace

std::filesystem::path programFolderOf(const std::filesystem::path& programPath) {
  const auto folder = programPath.parent_path();
  // A bare file name has no parent, so the path itself stands for the folder.
  return folder.empty() ? programPath : folder;
}

Application::Application(UserDialogs& dialogs, std::filesystem::path logFolder)
    : dialogs_(dialogs), logFolder_(std::move(logFolder)) {}

bool Application::readStartUpData(const std::vector<std::string>& args,
                             const std::filesystem::path& programPath,
                             std::chrono::system_clock::time_point now) {
  state_ = WorkingState{};
  window_ = WindowState{};
  const CommandLine commandLine = parseCommandLine(args);
  state_.batchMode = commandLine.batchMode;
  state_.batch = commandLine.batch;
  state_.programFolder = programFolderOf(programPath);
  state_.bgkMode = commandLine.bgkMode;
  state_.soilLists = true;

  // Both files are tried, so the user learns of both at once.
  bool failed = false;
  if (!readLayerConditions(state_.programFolder, references_.matrix)) {
    reportMissingReferenceFile(kLayerConditionsFile, now);
    failed = true;
  }
  if (!readCodeLists(state_.programFolder, references_.lists)) {
    reportMissingReferenceFile(kCodeListsFile, now);
    failed = true;
  }
  ListContext context;
  context.bgkMode = state_.bgkMode;
  context.soilLists = state_.soilLists;
  context.layerSelectedRow = state_.selectedRow[Page::Layer];
  // The list is prepared even after a failed read. Its selected row is the freshly reset value,
  // because the fill with 1 comes later.
  prepareList(state_.bgkMode ? "3" : "4", references_, context, pages_[Page::Layer], lists_);
  if (failed) return false;

  readDrillMasters(state_.programFolder, references_.lists);
  dictionary_ = buildFieldDictionary(state_.bgkMode, state_.batchMode);
  state_.activePage = Page::Folder;
  window_.pickerDateLabel = formatDate(now);
  window_.codeColumnMenuCaption = "Codespalte ein";
  window_.colourPresetsVisible = false;
  state_.pendingSave = PendingSave::None;
  state_.selectedRow.fill(1);
  return true;
}

void Application::setUpEntrySession() {
  state_.versionLine = composeVersionLine();
  state_.activePage = Page::Folder;
  installFieldDictionary(dictionary_, pages_);
  // The engine needs the installed grids and the picker's start-up date.
  drawing_.reset();
  engine_.reset();
  session_.emplace(state_, window_, pages_, references_, lists_, dialogs_);
  engine_.emplace(*session_);
  drawing_.emplace(DrawingPageContext{pages_, *session_, state_, compilation_, dialogs_, {}});
}

void Application::showCompilation(CompilationKind kind) {
  if (!hasEngine()) return;
  compileForView(kind, false);
}

void Application::compileForView(CompilationKind kind, bool shortTextChanged) {
  lastCompilation_ = kind;
  const auto& drawingSettings = drawing_->settings();
  CompilationSettings settings =
      compilationSettings(state_, drawingSettings.shortText(), shortTextChanged);
  settings.withStratigraphy = drawingSettings.kind() == DrawingKindChoice::ProfileWithStratigraphy;
  compilation_.startAnew();
  // startAnew clears the previous compilation before the new one is written into compilation_.
  velda::showCompilation(kind, pages_, session_->stores, settings, compilation_);
  // The page preparations clear this text; the view counts only while it stands.
  session_->compilationText = compilation_.view.plainText();
  window_.tabVisible[Page::Drawing] = showsDrawingTab(kind, session_->memory.dynamicProbing);
}

void Application::setShortTextOption(bool checked) {
  if (!hasEngine()) return;
  drawing_->settings().setShortText(checked);
  // Recompiles the last kind shown with shortTextChanged set, so the view follows the option at
  // once.
  compileForView(lastCompilation_, true);
}

const CompilationView* Application::shownCompilation() const {
  // No view is offered while the compilation text is empty, and the page preparations empty it.
  if (!hasEngine() || session_->compilationText.empty()) return nullptr;
  return &compilation_.view;
}

std::string Application::quit(ProjectFileWriter& writer) {
  return writePendingSave(state_.pendingSave, writer);
}

void Application::reportMissingReferenceFile(const std::string& fileName,
                                             std::chrono::system_clock::time_point now) {
  // A file that is there but cannot be read (no rights, a folder in its
  // place) is not "nicht gefunden": the user must look for another fault.
  const std::filesystem::path path = state_.programFolder / fileName;
  std::error_code ec;
  std::string reason;
  // symlink_status sees anything at the path, even a dangling link. Only then does a failed read
  // supply a reason; otherwise the file counts as not found.
  if (std::filesystem::exists(std::filesystem::symlink_status(path, ec)) &&
      !readFileBytes(path, &reason))
    reason = "kann nicht gelesen werden: " + reason;
  else
    reason.clear();
  if (state_.batchMode) {
    // Nobody is there to answer a box in batch mode: the log gets the line.
    appendErrorLog(logFolder_ / kErrorLogName,
                   "-Datei " + fileName + (reason.empty() ? " nicht gefunden" : " " + reason),
                   now);
  } else {
    // The message puts the file name in quotes and ends with "!", while the batch log line has
    // neither.
    dialogs_.showMessage(MessageIcon::Error, "Datei \"" + fileName + "\" " +
                                                 (reason.empty() ? "nicht gefunden" : reason) +
                                                 "!");
  }
}

}  // namespace velda
