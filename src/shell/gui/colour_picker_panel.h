#pragma once
// The colour picker of the right strip ("Farbauswahl"): the four colour
// slots, the palette of twelve boxes or the preset list, and the buttons.
// It mirrors the engine's picker; every change goes to the engine through
// the handler, and the window then shows the picker again.
#include <QFrame>
#include <array>
#include <functional>

#include "layer/colour_picker.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace velda::gui {

class ColourPickerPanel : public QFrame {
  Q_OBJECT
 public:
  explicit ColourPickerPanel(QWidget* parent = nullptr);

  // Runs a change of the picker; take is "Farbe(n) übernehmen", save and
  // load the preset file buttons.
  struct Handlers {
    std::function<void(const std::function<void(ColourPicker&)>&)> change;
    std::function<void()> take;
    std::function<void()> save;
    std::function<void()> load;
  };
  void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  void showPicker(const ColourPicker& picker);

  QComboBox* box(int index) const { return boxes_.at(index); }
  QPushButton* slotButton(int slot) const { return slotButtons_.at(slot); }
  QPushButton* takeButton() const { return take_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void change(const std::function<void(ColourPicker&)>& what);

  Handlers handlers_;
  bool showing_ = false;
  std::array<QPushButton*, kColourSlots> slotButtons_{};
  std::array<QLabel*, kColourSlots> slotTexts_{};
  QGroupBox* palette_;
  std::array<QComboBox*, kColourPaletteBoxes> boxes_{};
  QWidget* presetPart_;
  QListWidget* presets_;
  QPushButton* addPreset_;
  QPushButton* applyPreset_;
  QPushButton* take_;
};

}  // namespace velda::gui
