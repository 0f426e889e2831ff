// The window "Vorschau" over the example exposure KB 3: F5 opens it, a
// commit on the layer page draws it again while typing does not, it never
// touches the data files, a failure is told inside it, its picture is
// written as a PNG, and it opens where it was last closed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <filesystem>
#include <map>

#include "dictionary/field_rows.h"
#include "gui/example_window_test.h"
#include "shell/gui/preview_canvas.h"
#include "shell/gui/preview_sheet_view.h"
#include "shell/gui/preview_window.h"
#include "support/folder_bytes.h"

namespace velda::gui {
namespace {

namespace fs = std::filesystem;

// Every file's bytes and modification time below a folder.
struct FolderState {
  // Compared together with times by the defaulted operator==, so a file rewritten with identical
  // bytes still counts as a change through its time.
  std::map<std::string, std::string> bytes;
  // Keyed by the path string of each regular file, as built in folderState.
  std::map<std::string, fs::file_time_type> times;
  friend bool operator==(const FolderState&, const FolderState&) = default;
};

// Takes the bytes from filesBelow, then walks the folder recursively and records the last write
// time of each regular file, so the snapshot catches removed, added, changed and merely rewritten
// files.
FolderState folderState(const fs::path& folder) {
  FolderState state{velda::testing::filesBelow(folder), {}};
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) state.times[entry.path().string()] = entry.last_write_time();
  return state;
}

// Linear search over the recorded calls' texts; an empty call list gives false.
bool anyTextContains(const std::vector<RecordedCall>& calls, const std::string& part) {
  for (const RecordedCall& call : calls)
    if (call.text.find(part) != std::string::npos) return true;
  return false;
}

class PreviewWindowTest : public testing::ExampleWindowTest {
 protected:
  // Returns the window instead of asserting, because gtest's ASSERT macros only work in functions
  // returning void; callers follow with ASSERT_NE so a null window stops the test there.
  PreviewWindow* openPreviewByKey() {
    QTest::keyClick(window.get(), Qt::Key_F5);
    PreviewWindow* preview = window->previewWindow();
    EXPECT_NE(preview, nullptr);
    if (preview) {
      // Waiting for exposure lets the later paint checks run against a window that is really on
      // screen.
      EXPECT_TRUE(QTest::qWaitForWindowExposed(preview));
    }
    return preview;
  }
  // The user goes back to the main window to type.
  void toLayerPage() {
    // Activation is asynchronous, so qWaitFor polls until the main window is the focus window
    // before the tab is switched; a fatal failure here ends only this helper.
    window->windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return QGuiApplication::focusWindow() == window->windowHandle(); }));
    window->tabs()->setCurrentIndex(pageIndex(Page::Layer));
    ASSERT_EQ(core.state().activePage, Page::Layer);
  }
};

TEST_F(PreviewWindowTest, F5OpensThePreviewOfTheOpenExposure) {
  openExampleExposure();
  PreviewWindow* preview = openPreviewByKey();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->windowTitle(), QString("Vorschau"));
  EXPECT_TRUE(preview->isWindow()) << "a window of its own, for a second monitor";
  // Opening draws exactly once, so later tests can count redraws from this value.
  EXPECT_EQ(preview->redrawCount(), 1);
  EXPECT_GT(preview->sheetView()->calls().size(), 500u);
  EXPECT_TRUE(anyTextContains(preview->sheetView()->calls(), "KB 3"));
  EXPECT_FALSE(preview->sheetView()->sheet().empty());
  // The wait lets the paint event run, since painted primitives are only counted when the view
  // paints.
  QTest::qWait(50);
  EXPECT_EQ(preview->sheetView()->paintedPrimitives(),
            static_cast<int>(preview->sheetView()->calls().size()))
      << "the screen gets every recorded primitive";
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PreviewWindowTest, ACommitOnTheLayerPageRedrawsAndTypingDoesNot) {
  openExampleExposure();
  PreviewWindow* preview = openPreviewByKey();
  ASSERT_NE(preview, nullptr);
  toLayerPage();
  const int redraws = preview->redrawCount();
  ASSERT_FALSE(anyTextContains(preview->sheetView()->calls(), "Wurzelreste"));

  clickRow(Page::Layer, row::layer::LayerSupplement);
  ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(window->editField()));
  // Ctrl+A selects the existing text, so the typed word replaces it.
  QTest::keyClick(window->editField(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(window->editField(), "Wurzelreste");
  EXPECT_EQ(preview->redrawCount(), redraws) << "typing does not redraw";

  // Return commits the field; the core's text must hold the word before the redraw count is
  // checked, which must rise by exactly one.
  QTest::keyClick(window->editField(), Qt::Key_Return);
  ASSERT_NE(core.pages()[Page::Layer].text(row::layer::LayerSupplement).find("Wurzelreste"),
            std::string::npos);
  EXPECT_EQ(preview->redrawCount(), redraws + 1) << "the commit redraws";
  EXPECT_TRUE(anyTextContains(preview->sheetView()->calls(), "Wurzelreste"));
  QTest::qWait(20);
  EXPECT_EQ(preview->sheetView()->paintedPrimitives(),
            static_cast<int>(preview->sheetView()->calls().size()))
      << "the sheet was painted again with the new drawing";
  EXPECT_TRUE(dialogs.messages.empty());
}

// The commit writes the exposure's files (that is the engine's saving); the
// preview's own drawing, however often it runs, writes none.
TEST_F(PreviewWindowTest, RedrawingNeverTouchesTheDataFiles) {
  openExampleExposure();
  PreviewWindow* preview = openPreviewByKey();
  ASSERT_NE(preview, nullptr);
  // The snapshot is taken only after the events queued by opening have run.
  QTest::qWait(20);
  const FolderState before = folderState(dataFolder());
  const int redraws = preview->redrawCount();

  window->refreshFromCore();
  EXPECT_EQ(preview->redrawCount(), redraws) << "nothing changed, nothing drawn";
  core.drawingPage().request().preliminary = true;
  window->refreshFromCore();
  EXPECT_EQ(preview->redrawCount(), redraws + 1) << "a drawing setting redraws";
  EXPECT_TRUE(anyTextContains(preview->sheetView()->calls(), "VORABZUG"));
  preview->drawingChoice()->setCurrentIndex(1);
  preview->drawingChoice()->setCurrentIndex(2);
  preview->drawingChoice()->setCurrentIndex(0);
  EXPECT_EQ(preview->redrawCount(), redraws + 4);
  // Fitting the width is a view-only change, included so zooming is also shown to write nothing.
  preview->sheetView()->fitWidth();
  QTest::qWait(20);

  const FolderState after = folderState(dataFolder());
  // Names each new or retimed file before the overall comparison, which also catches removed files
  // and changed bytes.
  for (const auto& [file, time] : after.times)
    if (before.times.count(file) == 0 || before.times.at(file) != time) ADD_FAILURE() << file;
  EXPECT_TRUE(after == before) << "the preview wrote a data file";
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PreviewWindowTest, AFailureIsToldInsideThePreview) {
  // No exposure is opened first, so the preview must show its message label instead of a sheet and
  // open no dialog.
  PreviewWindow* preview = openPreviewByKey();
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(core.hasEngine());
  EXPECT_TRUE(preview->messageLabel()->isVisible());
  EXPECT_TRUE(preview->messageLabel()->text().contains("kein Aufschluss"));
  EXPECT_TRUE(preview->sheetView()->calls().empty());
  EXPECT_TRUE(dialogs.messages.empty()) << "no dialog";

  // Opening the exposure afterwards must fill the same window without reopening it.
  openExampleExposure();
  EXPECT_FALSE(preview->sheetView()->calls().empty()) << "opening the exposure redraws";
}

TEST_F(PreviewWindowTest, AsPngWritesTheViewWhole) {
  openExampleExposure();
  PreviewWindow* preview = openPreviewByKey();
  ASSERT_NE(preview, nullptr);
  preview->resize(600, 800);
  preview->sheetView()->fitWidth();
  const fs::path picture = temp.path() / "bild";
  dialogs.expectFile(picture.string());
  QTest::mouseClick(preview->pngButton(), Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages.empty());
  const fs::path written = temp.path() / "bild.png";
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(written.string()))) << written;
  // The picture is the visible viewport, not the whole sheet.
  EXPECT_EQ(image.size(), preview->sheetView()->viewport()->size());
  int dark = 0, white = 0;
  // Every second pixel in each direction is sampled, a quarter of the image; the thresholds for
  // dark and white pixels count samples, not pixels.
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) {
      const QColor c = image.pixelColor(x, y);
      if (c.lightness() < 100) ++dark;
      if (c == Qt::white) ++white;
    }
  EXPECT_GT(dark, 200) << "lines and texts on the sheet";
  EXPECT_GT(white, 1000) << "the white sheet";
  // No temporary file is left beside it.
  int files = 0;
  // Non-recursive count of regular files in the temp folder; exactly one means the picture alone.
  for (const auto& entry : fs::directory_iterator(temp.path()))
    if (entry.is_regular_file()) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(PreviewWindowTest, APictureThatCannotBeWrittenIsToldAndNothingIsLeft) {
  openExampleExposure();
  PreviewWindow* preview = openPreviewByKey();
  ASSERT_NE(preview, nullptr);
  // The parent folder does not exist; saving must report one message and must not create it.
  const fs::path missing = temp.path() / "gibt_es_nicht" / "bild.png";
  dialogs.expectFile(missing.string());
  preview->saveAsPng();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("kann nicht geschrieben werden"), std::string::npos);
  EXPECT_FALSE(fs::exists(missing.parent_path()));
}

TEST_F(PreviewWindowTest, OpensWhereItWasLastClosed) {
  openExampleExposure();
  PreviewWindow* preview = openPreviewByKey();
  ASSERT_NE(preview, nullptr);
  // Width is 37 pixels above the minimum size hint, so the resize is not clamped and the restored
  // size can be compared exactly.
  const QSize closedAt(preview->minimumSizeHint().width() + 37, 643);
  preview->resize(closedAt);
  QTest::qWait(20);
  preview->close();
  // Closing must store the geometry in QSettings under kPreviewGeometryKey; a second window on the
  // same core restores it when opened.
  ASSERT_FALSE(QSettings().value(kPreviewGeometryKey).toByteArray().isEmpty());

  PreviewWindow again(core);
  again.open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
  EXPECT_EQ(again.size(), closedAt);
  again.close();
}

TEST_F(PreviewWindowTest, CtrlWheelZoomsAndTheFitButtonsFitTheSheet) {
  openExampleExposure();
  PreviewWindow* preview = openPreviewByKey();
  ASSERT_NE(preview, nullptr);
  PreviewSheetView* view = preview->sheetView();
  QTest::mouseClick(preview->fitPageButton(), Qt::LeftButton);
  const double page = view->zoom();
  // Fit-page zoom keeps the scaled sheet height within the viewport height.
  EXPECT_LE(view->sheet().height() * page, view->viewport()->height());
  QTest::mouseClick(preview->fitWidthButton(), Qt::LeftButton);
  const double width = view->zoom();
  // Fit-width leaves a 24 pixel margin: scaled sheet width equals viewport width minus 24, within
  // one pixel.
  EXPECT_NEAR(view->sheet().width() * width, view->viewport()->width() - 24, 1.0);

  const QPoint middle = view->viewport()->rect().center();
  // An angle delta of 120 is one wheel notch; with Ctrl it multiplies the zoom by 1.2, e.g. 0.5
  // becomes 0.6.
  QWheelEvent in(middle, view->viewport()->mapToGlobal(middle), {}, {0, 120}, Qt::NoButton,
                 Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view->viewport(), &in);
  EXPECT_NEAR(view->zoom(), width * 1.2, 1e-9);
  // A notch the other way without Ctrl must scroll only and leave the zoom unchanged.
  QWheelEvent plain(middle, view->viewport()->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view->viewport(), &plain);
  EXPECT_NEAR(view->zoom(), width * 1.2, 1e-9) << "without Ctrl the wheel scrolls";
}

}  // namespace
}  // namespace velda::gui
