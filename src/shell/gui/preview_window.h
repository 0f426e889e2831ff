#pragma once
// The window "Vorschau": the open exposure's drawing as the drawing page
// would make it, on its own top-level window that can stand on a second
// monitor. It follows the data: the main window tells it after every
// refresh, and it draws again when the drawing's inputs changed (a commit,
// a drawing setting), not while the user types. It never writes a file but
// the picture "Als PNG speichern" asks for; a drawing that fails shows its
// message in the window.
#include <QWidget>
#include <cstdint>
#include <optional>

#include "shell/application.h"
#include "shell/drawing_preview.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace velda::gui {

class PreviewSheetView;

inline constexpr const char* kPreviewGeometryKey = "Vorschau/Geometrie";

class PreviewWindow : public QWidget {
  Q_OBJECT
 public:
  PreviewWindow(Application& core, QWidget* parent = nullptr);

  // Shows the window (at its remembered place the first time) and raises
  // it; the keyboard stays in the main window.
  void open();
  // Draws again when the window is shown and the drawing's inputs changed.
  void followData();
  // "Als PNG speichern".
  void saveAsPng();

  PreviewSheetView* sheetView() const { return view_; }
  QLabel* messageLabel() const { return message_; }
  QComboBox* drawingChoice() const { return choice_; }
  QPushButton* fitWidthButton() const { return fitWidth_; }
  QPushButton* fitPageButton() const { return fitPage_; }
  QPushButton* pngButton() const { return png_; }
  // How often the drawing was run since the window was made.
  int redrawCount() const { return redraws_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  PreviewDrawing chosenDrawing() const;
  void redraw();
  void showZoom(double pixelsPerMm);

  Application& core_;
  PreviewSheetView* view_ = nullptr;
  QLabel* message_ = nullptr;
  QLabel* zoomLabel_ = nullptr;
  QComboBox* choice_ = nullptr;
  QPushButton* fitWidth_ = nullptr;
  QPushButton* fitPage_ = nullptr;
  QPushButton* png_ = nullptr;
  std::optional<std::uint64_t> drawnFrom_;  // the inputs' fingerprint of the drawing on show
  int redraws_ = 0;
  bool placed_ = false;
};

}  // namespace velda::gui
