/*
 * A panel that mirrors the engine's ColourPicker. The constructor builds the slot buttons, the two
 * mode buttons, the palette combos, the preset part and the take and clear buttons. Each picker
 * action is wrapped as a function on ColourPicker and passed through change() to the change
 * handler; the panel never alters a picker itself. showPicker redraws everything from the picker
 * with showing_ set, so the signals its own updates raise are not sent back as changes. Save, load
 * and take go straight to their own handlers.
 */
#include "shell/gui/colour_picker_panel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "layer/colour_words.h"

namespace velda::gui {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

ColourPickerPanel::ColourPickerPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("Farbauswahl");
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);

  auto* slotGrid = new QGridLayout;
  for (int slot = 0; slot < kColourSlots; ++slot) {
    // The captions count from 1, while the slot index passed on counts from 0.
    slotButtons_[slot] = new QPushButton(QString::number(slot + 1) + ".Farbe", this);
    slotTexts_[slot] = new QLabel(this);
    slotGrid->addWidget(slotButtons_[slot], slot, 0);
    slotGrid->addWidget(slotTexts_[slot], slot, 1);
    connect(slotButtons_[slot], &QPushButton::clicked, this,
            [this, slot] { change([slot](ColourPicker& p) { p.selectSlot(slot); }); });
  }
  layout->addLayout(slotGrid);

  auto* modeRow = new QHBoxLayout;
  auto* newColour = new QPushButton("neue Farbe", this);
  auto* readyColour = new QPushButton("fertige Farbe", this);
  modeRow->addWidget(newColour);
  modeRow->addWidget(readyColour);
  layout->addLayout(modeRow);
  connect(newColour, &QPushButton::clicked, this,
          [this] { change([](ColourPicker& p) { p.showPresets(false); }); });
  connect(readyColour, &QPushButton::clicked, this,
          [this] { change([](ColourPicker& p) { p.showPresets(true); }); });

  palette_ = new QGroupBox(this);
  auto* paletteGrid = new QGridLayout(palette_);
  for (int box = 0; box < kColourPaletteBoxes; ++box) {
    auto* combo = new QComboBox(palette_);
    // The entries come from the box's word list in order, so a combo index is the entry number
    // passed to choose.
    for (const ColourWord& word : colourWords(ColourPalette::listOfBox(box)))
      combo->addItem(QString::fromUtf8(word.word.data(), static_cast<int>(word.word.size())));
    boxes_[box] = combo;
    // Three boxes per row: box 4 goes to row 1, column 1.
    paletteGrid->addWidget(combo, box / 3, box % 3);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, box](int entry) {
      // setCurrentIndex in showPicker also raises this signal, so showing_ keeps that from being
      // sent back as a choice.
      if (!showing_) change([box, entry](ColourPicker& p) { p.choose(box, entry); });
    });
  }
  layout->addWidget(palette_);

  presetPart_ = new QWidget(this);
  auto* presetLayout = new QVBoxLayout(presetPart_);
  presetLayout->setContentsMargins(0, 0, 0, 0);
  presets_ = new QListWidget(presetPart_);
  // Lets eventFilter catch the Delete key on the list.
  presets_->installEventFilter(this);
  addPreset_ = new QPushButton(presetPart_);
  applyPreset_ = new QPushButton(presetPart_);
  auto* takeSelected = new QPushButton("aktuelle ausgewählt Farbe übernehmen", presetPart_);
  auto* removePreset = new QPushButton("löschen", presetPart_);
  auto* save = new QPushButton("speichern", presetPart_);
  auto* load = new QPushButton("laden", presetPart_);
  for (QWidget* w : std::initializer_list<QWidget*>{presets_, takeSelected, addPreset_,
                                                     applyPreset_, removePreset, save, load})
    presetLayout->addWidget(w);
  layout->addWidget(presetPart_);
  // Both buttons add the selected colour to the presets; addPreset_ differs only in the caption
  // the picker gives it.
  const auto addSelected = [this] { change([](ColourPicker& p) { p.addSelectedToPresets(); }); };
  connect(takeSelected, &QPushButton::clicked, this, addSelected);
  connect(addPreset_, &QPushButton::clicked, this, addSelected);
  connect(applyPreset_, &QPushButton::clicked, this,
          [this] { change([](ColourPicker& p) { p.applyChosenPreset(); }); });
  connect(removePreset, &QPushButton::clicked, this,
          [this] { change([](ColourPicker& p) { p.removeChosenPreset(); }); });
  connect(presets_, &QListWidget::currentRowChanged, this, [this](int row) {
    // clear() and setCurrentRow() in showPicker raise this signal, even with -1; showing_
    // suppresses those calls.
    if (!showing_) change([row](ColourPicker& p) { p.choosePreset(row); });
  });
  connect(save, &QPushButton::clicked, this, [this] { if (handlers_.save) handlers_.save(); });
  connect(load, &QPushButton::clicked, this, [this] { if (handlers_.load) handlers_.load(); });

  take_ = new QPushButton("Farbe(n) übernehmen", this);
  auto* clear = new QPushButton("Farbe(n) löschen", this);
  layout->addWidget(take_);
  layout->addWidget(clear);
  layout->addStretch();
  connect(take_, &QPushButton::clicked, this, [this] { if (handlers_.take) handlers_.take(); });
  connect(clear, &QPushButton::clicked, this,
          [this] { change([](ColourPicker& p) { p.deleteColours(); }); });
  hide();
}

void ColourPickerPanel::change(const std::function<void(ColourPicker&)>& what) {
  // Without a change handler, every picker button does nothing.
  if (handlers_.change) handlers_.change(what);
}

void ColourPickerPanel::showPicker(const ColourPicker& picker) {
  showing_ = true;
  for (int slot = 0; slot < kColourSlots; ++slot) {
    slotButtons_[slot]->setEnabled(picker.slotEnabled(slot));
    // The default look marks the selected slot.
    slotButtons_[slot]->setDefault(slot == picker.selectedSlot());
    slotTexts_[slot]->setText(qs(picker.colourSlots()[slot].text));
  }
  palette_->setTitle(qs(picker.paletteTitle()));
  for (int box = 0; box < kColourPaletteBoxes; ++box) {
    boxes_[box]->setCurrentIndex(picker.palette().chosen(box));
    boxes_[box]->setEnabled(picker.palette().enabled(box));
  }
  palette_->setVisible(!picker.presetsShown());
  presetPart_->setVisible(picker.presetsShown());
  // The list is rebuilt on each redraw, then the picker's chosen row is set again.
  presets_->clear();
  for (const std::string& line : picker.presets()) presets_->addItem(qs(line));
  presets_->setCurrentRow(picker.chosenPreset());
  addPreset_->setText(qs(picker.addPresetCaption()));
  applyPreset_->setText(qs(picker.applyPresetCaption()));
  showing_ = false;
}

// The Delete key removes the chosen preset, as "löschen" does.
bool ColourPickerPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == presets_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    change([](ColourPicker& p) { p.removeChosenPreset(); });
    // The Delete key is consumed, so the list does not also handle it.
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace velda::gui
