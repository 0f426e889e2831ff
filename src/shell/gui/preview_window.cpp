/*
 * Runs the preview drawing of the open exposure into a recording canvas and hands the recorded
 * calls to a sheet view on a separate top-level window. Control runs from followData, which is
 * called on show and whenever data may have changed. It builds a fingerprint from the drawing
 * inputs and the combo-box choice, and only when that differs from drawnFrom_ does redraw run the
 * drawing again. A failed drawing's message and any notes appear in a label above the sheet. The
 * geometry is saved to QSettings on every hide and restored once, on the first open.
 */
#include "shell/gui/preview_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "entry/open_data_writer.h"
#include "shell/drawing_preview_fingerprint.h"
#include "shell/gui/preview_png_file.h"
#include "shell/gui/preview_sheet_view.h"
#include "shell/gui/qt_text.h"
#include "store/folder_safe_name.h"
#include "store/project_folder.h"

namespace velda::gui {
namespace {

// Mixes the chosen drawing into the inputs' fingerprint.
std::uint64_t withChoice(std::uint64_t fingerprint, PreviewDrawing drawing) {
  // Unsigned arithmetic wraps modulo 2^64, so overflow is harmless. Multiplying by 31 before
  // adding makes a change of the combo box change the result for the same inputs: fingerprint 2
  // with a choice valued 1 gives 62 + 1 + 1 = 64.
  return fingerprint * 31 + static_cast<std::uint64_t>(drawing) + 1;
}

}  // namespace

PreviewWindow::PreviewWindow(Application& core, QWidget* parent)
    : QWidget(parent, Qt::Window), core_(core) {
  setWindowTitle(QStringLiteral("Vorschau"));
  choice_ = new QComboBox(this);
  // The item order matters: chosenDrawing maps index 1 and 2 to the probing drawings and every
  // other index to the sheet.
  choice_->addItem(QStringLiteral("Zeichnung der Seite \"dxf File erstellen\""));
  choice_->addItem(QStringLiteral("Rammsondierung Diagramm"));
  choice_->addItem(QStringLiteral("Rammsondierung Tabelle"));
  fitWidth_ = new QPushButton(QStringLiteral("Breite anpassen"), this);
  fitPage_ = new QPushButton(QStringLiteral("Seite anpassen"), this);
  png_ = new QPushButton(QStringLiteral("Als PNG speichern"), this);
  zoomLabel_ = new QLabel(this);
  message_ = new QLabel(this);
  message_->setWordWrap(true);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  message_->hide();
  view_ = new PreviewSheetView(this);

  auto* bar = new QHBoxLayout;
  bar->addWidget(choice_);
  bar->addWidget(fitWidth_);
  bar->addWidget(fitPage_);
  bar->addWidget(zoomLabel_);
  bar->addStretch(1);
  bar->addWidget(png_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(message_);
  layout->addWidget(view_, 1);

  connect(fitWidth_, &QPushButton::clicked, view_, &PreviewSheetView::fitWidth);
  connect(fitPage_, &QPushButton::clicked, view_, &PreviewSheetView::fitPage);
  connect(png_, &QPushButton::clicked, this, &PreviewWindow::saveAsPng);
  connect(view_, &PreviewSheetView::zoomChanged, this, &PreviewWindow::showZoom);
  // Switching the drawing changes the fingerprint, so followData redraws even when no data
  // changed.
  connect(choice_, &QComboBox::currentIndexChanged, this, [this] { followData(); });
  showZoom(view_->zoom());
  resize(720, 900);
}

void PreviewWindow::open() {
  // Geometry is restored only on the first open, and an empty setting leaves the size of 720 by
  // 900 from the constructor.
  if (!placed_) {
    placed_ = true;
    const QByteArray remembered = QSettings().value(kPreviewGeometryKey).toByteArray();
    if (!remembered.isEmpty()) restoreGeometry(remembered);
  }
  // The main window keeps the keyboard: the preview stands beside it and
  // follows what is typed there.
  setAttribute(Qt::WA_ShowWithoutActivating);
  show();
  raise();
}

PreviewDrawing PreviewWindow::chosenDrawing() const {
  switch (choice_->currentIndex()) {
    case 1: return PreviewDrawing::ProbingDiagram;
    case 2: return PreviewDrawing::ProbingTable;
    default: return PreviewDrawing::Sheet;
  }
}

void PreviewWindow::followData() {
  // A hidden window draws nothing and keeps its old fingerprint; showEvent calls back in here so
  // it catches up when shown.
  if (!isVisible()) return;
  // drawnFrom_ is left untouched here, so the next call with an engine compares against the last
  // real drawing.
  if (!core_.hasEngine()) {
    message_->setText(QStringLiteral("Es ist noch keine Zeichnung da."));
    message_->show();
    return;
  }
  const DrawingPreviewSources sources{core_.pages(), core_.session(), core_.state(),
                                      core_.drawingPage()};
  const std::uint64_t fingerprint =
      withChoice(drawingInputsFingerprint(sources), chosenDrawing());
  // Equal fingerprints skip the drawing run, so redraws_ counts only real runs.
  if (drawnFrom_ == fingerprint) return;
  drawnFrom_ = fingerprint;
  redraw();
}

void PreviewWindow::redraw() {
  ++redraws_;
  const DrawingPreviewSources sources{core_.pages(), core_.session(), core_.state(),
                                      core_.drawingPage()};
  RecordingCanvas recording;
  const DrawingPreviewOutcome outcome = drawDrawingPreview(recording, sources, chosenDrawing());
  QStringList lines;
  // A failed drawing puts its message first, followed by every note; with neither, the label is
  // hidden again.
  if (!outcome.drawn) lines << qs(outcome.drawn.message());
  for (const std::string& note : outcome.notes) lines << qs(note);
  message_->setText(lines.join(QLatin1Char('\n')));
  message_->setVisible(!lines.isEmpty());
  std::vector<RecordedCall> calls = recording.calls();
  view_->showDrawing(std::move(calls));
}

void PreviewWindow::showZoom(double pixelsPerMm) {
  zoomLabel_->setText(QStringLiteral("%1 Pixel/mm").arg(pixelsPerMm, 0, 'f', 2));
}

void PreviewWindow::saveAsPng() {
  FileDialogRequest request;
  request.title = "Als PNG speichern";
  request.filter = "PNG-Bilder (*.png)";
  // Proposes the folder-safe exposure name plus "_vorschau.png" in the open exposure's folder;
  // with no engine or an unnamed exposure the dialog starts without an initial path.
  if (core_.hasEngine() && !core_.session().open.exposureName.empty()) {
    request.initialPath =
        utf8FromPath(openExposureFolderOf(core_.session()) /
                     pathFromUtf8(folderSafeName(core_.session().open.exposureName) +
                                  "_vorschau.png"));
  }
  const auto chosen = core_.dialogs().chooseSaveFile(request);
  // A cancelled dialog gives nullopt, and an empty string is treated as a cancel too.
  if (!chosen || chosen->empty()) return;
  // Writes what the view currently shows, under pngFileName of the chosen path; only a failure
  // reaches the user, as an error box.
  const Status written = writePngAtomically(view_->currentView(), pngFileName(*chosen));
  if (!written) core_.dialogs().showMessage(MessageIcon::Error, written.message());
}

void PreviewWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The base handler runs first, so isVisible is already true and the window draws at once when
  // shown.
  followData();
}

void PreviewWindow::hideEvent(QHideEvent* event) {
  QSettings().setValue(kPreviewGeometryKey, saveGeometry());
  QWidget::hideEvent(event);
}

}  // namespace velda::gui
