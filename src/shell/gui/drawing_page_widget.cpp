/*
 * Builds the six tabs of the drawing page from constant caption tables, connects each control to
 * one call on the core's drawing page or its settings, and redraws every control from the core
 * after each call. User actions go through act, which runs the call, refreshes, and then calls the
 * window's afterAction. Refresh raises guard_, so the signals that its own setValue and
 * setCurrentCell calls emit are dropped. Most radio groups use the core's enum values as button
 * ids, so the id that idClicked reports casts straight back to the choice. Focus and key events on
 * four fields are filtered, so leaving a field, or pressing Return in the change description, also
 * reaches the core.
 */
#include "shell/gui/drawing_page_widget.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBrush>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string_view>

#include "base/height_datum.h"
#include "compile/drawing_tables.h"
#include "shell/application.h"
#include "shell/gui/qt_text.h"

namespace velda::gui {
namespace {

// The radio buttons of one group, by the core's choice they stand for.
struct RadioCaption {
  int id;
  const char* caption;
};

// Captions are listed in display order. Each id is the core's enum value, so the id that idClicked
// reports casts back to the choice, and refresh can check a button by the core's value.
constexpr RadioCaption kKindCaptions[] = {
    {static_cast<int>(DrawingKindChoice::ProfileOnly), "dxf File nur des Schichtenprofils"},
    {static_cast<int>(DrawingKindChoice::ProfileWithStratigraphy),
     "dxf File des Schichtenprofils mit Stratigraphie"},
    {static_cast<int>(DrawingKindChoice::BackfillWithInstallation),
     "dxf File der Verfüllung + event. Ausbaues (bei 18+27cm mit Schichtenp.)"},
    {static_cast<int>(DrawingKindChoice::CoverSheet), "dxf File des Deckblattes"},
};
// Variants use the plain ids 0 and 1, which go to chooseInstallationVariant unchanged as an int.
constexpr RadioCaption kVariantCaptions[] = {{0, "Standard"}, {1, "Variante 1"}};
constexpr RadioCaption kFormatCaptions[] = {
    {static_cast<int>(SheetFormatChoice::A4Portrait), "A4 hoch mit Kopf auf Blatt A4 hoch "},
    {static_cast<int>(SheetFormatChoice::A4Landscape),
     "A4 quer mit Kopf auf Blatt A4 quer oder A3 hoch"},
    {static_cast<int>(SheetFormatChoice::Width18cm), "18 cm breit (Kopf seitlich)"},
    {static_cast<int>(SheetFormatChoice::Width27cm), "27cm breit (Kopf seitlich)"},
};
constexpr RadioCaption kScaleCaptions[] = {
    {static_cast<int>(ScaleChoice::M100), "M 1:100"},
    {static_cast<int>(ScaleChoice::M50), "M 1:50"},
    {static_cast<int>(ScaleChoice::M25), "M 1:25"},
};
constexpr RadioCaption kDatumCaptions[] = {
    {static_cast<int>(DatumChoice::TarnerNull), "Absoluthöhen in [m Tarner Null]"},
    {static_cast<int>(DatumChoice::Adriatic), "Absoluthöhen in [m über Adria]"},
};
constexpr RadioCaption kFillCaptions[] = {
    {static_cast<int>(FillChoice::SignatureOnly), "nur Signatur (schwarz)"},
    {static_cast<int>(FillChoice::SignatureWithColour), "Signatur (schwarz) mit Farbunterlegung"},
};
constexpr RadioCaption kTableCaptions[] = {
    {static_cast<int>(DrawingTableChoice::Layers), "Schicht"},
    {static_cast<int>(DrawingTableChoice::Samples), "Proben"},
    {static_cast<int>(DrawingTableChoice::Groundwater1), "GW 1"},
    {static_cast<int>(DrawingTableChoice::Groundwater2), "GW 2"},
};

// Adds one radio button per caption to the layout and the group.
template <std::size_t N>
QButtonGroup* radioGroup(const RadioCaption (&captions)[N], QBoxLayout* layout, QWidget* owner) {
  // The group and every button are parented to owner, so Qt deletes them with it. A QButtonGroup
  // is exclusive by default, so checking one button unchecks the others.
  auto* group = new QButtonGroup(owner);
  for (const RadioCaption& c : captions) {
    auto* button = new QRadioButton(QString::fromUtf8(c.caption), owner);
    // The caption's id becomes the button id, which is the value that idClicked later reports and
    // that button(id) looks up.
    group->addButton(button, c.id);
    layout->addWidget(button);
  }
  return group;
}

// Checks the button with this id only if it is not checked yet, so a refresh that finds the right
// choice already shown changes nothing. An id with no button is ignored.
void check(QButtonGroup* group, int id) {
  if (QAbstractButton* button = group->button(id); button && !button->isChecked())
    button->setChecked(true);
}

// Replaces the text only when it differs, because setText moves the cursor to the end and clears
// the undo history. Without this check, the refresh after each keystroke would disturb typing.
void showText(QLineEdit* field, const std::string& text) {
  const QString shown = qs(text);
  if (field->text() != shown) field->setText(shown);
}

// Layers, and any value outside the listed cases, fall through to the layers table.
const TextTable& chosenTable(const DrawingTables& tables, DrawingTableChoice choice) {
  switch (choice) {
    case DrawingTableChoice::Samples: return tables.samples;
    case DrawingTableChoice::Groundwater1: return tables.groundwater1;
    case DrawingTableChoice::Groundwater2: return tables.groundwater2;
    case DrawingTableChoice::Layers: break;
  }
  return tables.layers;
}

}  // namespace

// A read-only view of the drawing table the radio buttons on "Tabellen"
// choose; row 0 is the table's header row.
class DrawingTableModel : public QAbstractTableModel {
 public:
  // The model stores only the core and asks it for the table on every call, so it shows nothing
  // until an engine exists.
  DrawingTableModel(Application& core, QObject* parent)
      : QAbstractTableModel(parent), core_(core) {}

  // An empty reset makes the attached views ask again for counts and data. That picks up a changed
  // table choice or a rebuilt compilation.
  void reload() {
    beginResetModel();
    endResetModel();
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    const TextTable* t = table();
    // The table is flat: a valid parent would mean a child row, so only the root has rows. Without
    // an engine the table has zero rows.
    return parent.isValid() || !t ? 0 : t->rowCount();
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    const TextTable* t = table();
    return parent.isValid() || !t ? 0 : t->columnCount();
  }
  // Rows and columns are numbered from 0, as the drawing routines count them.
  QVariant headerData(int section, Qt::Orientation, int role) const override {
    // The same plain section number serves both orientations, so the first column and the first
    // row are both labelled 0.
    if (role == Qt::DisplayRole) return section;
    return {};
  }
  QVariant data(const QModelIndex& index, int role) const override {
    const TextTable* t = table();
    if (!t || !index.isValid()) return {};
    // The table's cell is addressed column first, then row.
    if (role == Qt::DisplayRole) return qs(t->cell(index.column(), index.row()));
    // Only row 0, the header row, gets a grey background.
    if (role == Qt::BackgroundRole && index.row() == 0) return QBrush(Qt::lightGray);
    return {};
  }

 private:
  const TextTable* table() const {
    // Without an engine there is no compilation to read, so every count and data call returns
    // empty.
    if (!core_.hasEngine()) return nullptr;
    // The table choice is read from the settings on every call rather than stored here, so a
    // reload alone is enough after the choice changes.
    return &chosenTable(core_.compilation().tables, core_.drawingPage().settings().table());
  }
  Application& core_;
};

DrawingPageWidget::DrawingPageWidget(Application& core, std::function<void()> afterAction,
                                     QWidget* parent)
    : QWidget(parent), core_(core), afterAction_(std::move(afterAction)) {
  title_ = new QLabel(qs(kSettingsTitle), this);
  subPages_ = new QTabWidget(this);
  // The tabs must be added in the order of SubPage, because the tab-change handler compares the
  // index with Plan and showFirstSubPage selects Profile by index.
  subPages_->addTab(buildProfilePage(), "Profil/Ausbau");
  subPages_->addTab(buildFormatPage(), "Zeichnungsformat + Maßstab");
  subPages_->addTab(buildHeightsPage(), "Absoluthöhen");
  subPages_->addTab(buildSignaturePage(), "Schichtsignatur");
  subPages_->addTab(buildTablesPage(), "Tabellen");
  subPages_->addTab(buildPlanPage(), "Plannummer ,Änderungsindex und dxf File erstellen");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addWidget(subPages_, 1);
  // Signals are connected only after every control exists. The tab insertions above therefore
  // happen before any handler is connected and never reach the core.
  connectControls();
  // The first refresh shows the core's state, or disables the whole page when no engine is loaded
  // yet.
  refresh();
}

DrawingPageWidget::~DrawingPageWidget() = default;

// ---- building -------------------------------------------------------------

QWidget* DrawingPageWidget::buildProfilePage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  // The kind buttons go directly into the page's column, above the installation group.
  kinds_ = radioGroup(kKindCaptions, layout, page);

  // Shown or hidden on every refresh, according to the core's settings.
  installationGroup_ = new QGroupBox("Darstellung der Ausbauten", page);
  auto* group = new QHBoxLayout(installationGroup_);
  auto* variantColumn = new QVBoxLayout;
  variants_ = radioGroup(kVariantCaptions, variantColumn, installationGroup_);
  group->addLayout(variantColumn);
  auto* diameterColumn = new QVBoxLayout;
  diameterColumn->addWidget(new QLabel("Durchmesser", installationGroup_));
  diameterColumn->addWidget(new QLabel("nur % darstellen:", installationGroup_));
  diameterSpin_ = new QSpinBox(installationGroup_);
  // Range and step are fixed here. The value itself comes from the core in refreshSettings.
  diameterSpin_->setRange(kDiameterPercentMinimum, kDiameterPercentMaximum);
  diameterSpin_->setSingleStep(kDiameterPercentStep);
  diameterColumn->addWidget(diameterSpin_);
  group->addLayout(diameterColumn);
  layout->addWidget(installationGroup_);
  layout->addStretch(1);
  return page;
}

QWidget* DrawingPageWidget::buildFormatPage() {
  auto* page = new QWidget(this);
  auto* layout = new QGridLayout(page);

  auto* formatBox = new QGroupBox(page);
  auto* formatColumn = new QVBoxLayout(formatBox);
  formats_ = radioGroup(kFormatCaptions, formatColumn, formatBox);
  layout->addWidget(formatBox, 0, 0);

  auto* scaleBox = new QGroupBox(page);
  auto* scaleColumn = new QVBoxLayout(scaleBox);
  scales_ = radioGroup(kScaleCaptions, scaleColumn, scaleBox);
  layout->addWidget(scaleBox, 0, 1);

  auto* lineRow = new QHBoxLayout;
  lineRow->addWidget(new QLabel("max. Länge der Textzeile im Profil", page));
  lineLengthSpin_ = new QSpinBox(page);
  // Only the minimum is fixed here. The maximum comes from the core's settings and is set again on
  // every refresh.
  lineLengthSpin_->setMinimum(kLineLengthMinimum);
  lineRow->addWidget(lineLengthSpin_);
  lineRow->addWidget(new QLabel("[mm]", page));
  lineRow->addStretch(1);
  layout->addLayout(lineRow, 1, 0, 1, 2);

  auto* pdfRow = new QHBoxLayout;
  pdf_ = new QCheckBox("PDF", page);
  pdfRow->addWidget(pdf_);
  pdfRow->addWidget(new QLabel("bis zu einer Tiefe von", page));
  // Free text: each edit goes to the core as text, and the core is told separately when the field
  // loses focus.
  depthField_ = new QLineEdit(page);
  depthField_->setMaximumWidth(60);
  pdfRow->addWidget(depthField_);
  pdfRow->addWidget(new QLabel("m", page));
  pdfRow->addStretch(1);
  layout->addLayout(pdfRow, 2, 0, 1, 2);
  // Its text is set from the core's settings on each refresh.
  outputLabel_ = new QLabel(page);
  layout->addWidget(outputLabel_, 3, 0, 1, 2);

  sheetBorder_ = new QCheckBox("mit Blattrand", page);
  layout->addWidget(sheetBorder_, 4, 0, 1, 2);
  // Stretching the empty row below the last control keeps the controls at the top of the page.
  layout->setRowStretch(5, 1);
  return page;
}

QWidget* DrawingPageWidget::buildHeightsPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  datums_ = radioGroup(kDatumCaptions, layout, page);
  layout->addStretch(1);
  return page;
}

QWidget* DrawingPageWidget::buildSignaturePage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  fills_ = radioGroup(kFillCaptions, layout, page);
  // A file dialog filtered to "*.ini" takes the place of drive, folder and
  // file lists; the chosen file's full path shows before it is loaded.
  colourSchemeGroup_ = new QGroupBox("Farbeinstellungs-Schema", page);
  auto* schemeLayout = new QVBoxLayout(colourSchemeGroup_);
  chooseScheme_ = new QPushButton("Schema-Datei wählen ...", colourSchemeGroup_);
  schemeLabel_ = new QLabel(colourSchemeGroup_);
  schemeLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  takeScheme_ = new QPushButton("Schema übernehmen", colourSchemeGroup_);
  schemeLayout->addWidget(chooseScheme_, 0, Qt::AlignLeft);
  schemeLayout->addWidget(schemeLabel_);
  schemeLayout->addWidget(takeScheme_, 0, Qt::AlignLeft);
  layout->addWidget(colourSchemeGroup_);
  shortText_ = new QCheckBox("Schichtbeschreibung als Kurztext 1.,2.HA, 1.-3.NA", page);
  layout->addWidget(shortText_);
  layout->addStretch(1);
  return page;
}

QWidget* DrawingPageWidget::buildTablesPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* choiceRow = new QHBoxLayout;
  tables_ = radioGroup(kTableCaptions, choiceRow, page);
  choiceRow->addStretch(1);
  layout->addLayout(choiceRow);
  drawingTable_ = new QTableView(page);
  // The view is the model's parent, so the model is deleted together with the view.
  tableModel_ = new DrawingTableModel(core_, drawingTable_);
  drawingTable_->setModel(tableModel_);
  // The view offers no editing, and the model only supplies data for display.
  drawingTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  drawingTable_->verticalHeader()->setDefaultSectionSize(20);
  layout->addWidget(drawingTable_, 1);
  return page;
}

QWidget* DrawingPageWidget::buildPlanPage() {
  auto* page = new QWidget(this);
  auto* layout = new QGridLayout(page);
  planNumber_ = new QLineEdit(page);
  drawnBy_ = new QLineEdit(page);
  checkedBy_ = new QLineEdit(page);
  layout->addWidget(new QLabel("Plannummer:", page), 0, 0);
  layout->addWidget(planNumber_, 0, 1);
  layout->addWidget(new QLabel("gezeichnet:", page), 1, 0);
  layout->addWidget(drawnBy_, 1, 1);
  layout->addWidget(new QLabel("geprüft:", page), 2, 0);
  layout->addWidget(checkedBy_, 2, 1);

  // Starts with no rows; refreshPlan sets the row count and the cells from the core's plan.
  revisions_ = new QTableWidget(0, 3, page);
  revisions_->setHorizontalHeaderLabels({"Index", "Art der Änderung", "Datum"});
  revisions_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Selection covers a single whole row, so a click marks one revision, and that row's index goes
  // to the core.
  revisions_->setSelectionBehavior(QAbstractItemView::SelectRows);
  revisions_->setSelectionMode(QAbstractItemView::SingleSelection);
  revisions_->verticalHeader()->hide();
  revisions_->horizontalHeader()->setStretchLastSection(false);
  revisions_->setColumnWidth(0, 50);
  revisions_->setColumnWidth(1, 300);
  revisions_->setColumnWidth(2, 90);
  layout->addWidget(revisions_, 3, 0, 1, 3);

  description_ = new QLineEdit(page);
  layout->addWidget(new QLabel("Änderungen:", page), 4, 0);
  layout->addWidget(description_, 4, 1, 1, 2);

  auto* buttons = new QHBoxLayout;
  newIndex_ = new QPushButton("neuer Index", page);
  deleteLastRow_ = new QPushButton("letzte Zeile löschen", page);
  savePlan_ = new QPushButton("speichern", page);
  for (QPushButton* b : {newIndex_, deleteLastRow_, savePlan_}) buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons, 5, 0, 1, 3);

  preliminary_ = new QCheckBox("Vorabzug", page);
  layout->addWidget(preliminary_, 6, 0, 1, 3);
  // Kept for the drawings that leave out the version line; not offered.
  despiteMissing_ = new QCheckBox("trotz fehlender Eingaben dxf File erstellen", page);
  despiteMissing_->hide();
  layout->addWidget(despiteMissing_, 7, 0, 1, 3);
  draw_ = new QPushButton("dxf File erstellen", page);
  layout->addWidget(draw_, 8, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  // The revisions table, in row 3, takes up any extra height.
  layout->setRowStretch(3, 1);
  return page;
}

void DrawingPageWidget::connectControls() {
  // Both helpers fetch from the core at call time, so no handler keeps a reference to the drawing
  // page or its settings between actions.
  auto settings = [this]() -> DrawingSettingsPage& { return core_.drawingPage().settings(); };
  auto page = [this]() -> DrawingPage& { return core_.drawingPage(); };

  connect(kinds_, &QButtonGroup::idClicked, this, [this, settings](int id) {
    // act runs the action immediately, so capturing id by reference is enough.
    act([&] { settings().chooseKind(static_cast<DrawingKindChoice>(id)); });
  });
  connect(variants_, &QButtonGroup::idClicked, this, [this, settings](int id) {
    act([&] { settings().chooseInstallationVariant(id); });
  });
  // valueChanged also fires when refresh calls setValue; guard_ makes act drop those calls.
  connect(diameterSpin_, &QSpinBox::valueChanged, this, [this, settings](int value) {
    act([&] { settings().setDiameterPercent(value); });
  });
  connect(formats_, &QButtonGroup::idClicked, this, [this, settings](int id) {
    act([&] { settings().chooseFormat(static_cast<SheetFormatChoice>(id)); });
  });
  connect(scales_, &QButtonGroup::idClicked, this, [this, settings](int id) {
    act([&] { settings().chooseScale(static_cast<ScaleChoice>(id)); });
  });
  connect(lineLengthSpin_, &QSpinBox::valueChanged, this, [this, settings](int value) {
    act([&] { settings().setLineLength(value); });
  });
  // clicked and textEdited fire only on user input, not when refresh calls setChecked or setText.
  connect(pdf_, &QCheckBox::clicked, this,
          [this, settings](bool on) { act([&] { settings().setPdf(on); }); });
  connect(depthField_, &QLineEdit::textEdited, this, [this, settings](const QString& text) {
    act([&] { settings().setDepthFieldText(utf8(text)); });
  });
  connect(sheetBorder_, &QCheckBox::clicked, this,
          [this, settings](bool on) { act([&] { settings().setSheetBorder(on); }); });
  connect(datums_, &QButtonGroup::idClicked, this, [this, settings](int id) {
    act([&] { settings().chooseDatum(static_cast<DatumChoice>(id)); });
  });
  connect(fills_, &QButtonGroup::idClicked, this, [this, settings](int id) {
    act([&] { settings().chooseFill(static_cast<FillChoice>(id)); });
  });
  connect(chooseScheme_, &QPushButton::clicked, this,
          [this, page] { act([&] { page().chooseSchemeFile(); }); });
  connect(takeScheme_, &QPushButton::clicked, this,
          [this, page] { act([&] { page().takeScheme(); }); });
  // The application rebuilds the compilation along with the option.
  connect(shortText_, &QCheckBox::clicked, this,
          [this](bool on) { act([&] { core_.setShortTextOption(on); }); });
  connect(tables_, &QButtonGroup::idClicked, this, [this, settings](int id) {
    act([&] { settings().chooseTable(static_cast<DrawingTableChoice>(id)); });
  });

  // Only switching to the plan tab is passed to the core; other tab changes are not. The switch
  // made by showFirstSubPage is dropped by guard_.
  connect(subPages_, &QTabWidget::currentChanged, this, [this, page](int index) {
    if (index == Plan) act([&] { page().enterPlanSubPage(); });
  });
  connect(planNumber_, &QLineEdit::textEdited, this, [this, page](const QString& text) {
    act([&] { page().setPlanNumber(utf8(text)); });
  });
  connect(drawnBy_, &QLineEdit::textEdited, this, [this, page](const QString& text) {
    act([&] { page().setDrawnBy(utf8(text)); });
  });
  connect(checkedBy_, &QLineEdit::textEdited, this, [this, page](const QString& text) {
    act([&] { page().setCheckedBy(utf8(text)); });
  });
  // currentCellChanged reports row -1 when the current cell is cleared, as refreshPlan does, so
  // negative rows are skipped.
  connect(revisions_, &QTableWidget::currentCellChanged, this,
          [this, page](int row, int, int, int) {
            if (row >= 0) act([&] { page().selectRevision(static_cast<std::size_t>(row)); });
          });
  // cellClicked also covers a click on the row that is already current. Such a click does not
  // change the current cell, so it emits no currentCellChanged.
  connect(revisions_, &QTableWidget::cellClicked, this, [this, page](int row, int) {
    if (row >= 0) act([&] { page().selectRevision(static_cast<std::size_t>(row)); });
  });
  connect(description_, &QLineEdit::textEdited, this, [this, page](const QString& text) {
    act([&] { page().setDescriptionText(utf8(text)); });
  });
  connect(newIndex_, &QPushButton::clicked, this, [this, page] { act([&] { page().newIndex(); }); });
  connect(deleteLastRow_, &QPushButton::clicked, this,
          [this, page] { act([&] { page().deleteLastRow(); }); });
  connect(savePlan_, &QPushButton::clicked, this, [this, page] { act([&] { page().writePlan(); }); });
  // These two options are written directly into the core's drawing request.
  connect(preliminary_, &QCheckBox::clicked, this,
          [this, page](bool on) { act([&] { page().request().preliminary = on; }); });
  connect(despiteMissing_, &QCheckBox::clicked, this,
          [this, page](bool on) { act([&] { page().request().despiteMissing = on; }); });
  // The draw button does not go through act, because it needs the wait cursor and the result of
  // the run.
  connect(draw_, &QPushButton::clicked, this, [this] { pressDrawButton(); });

  // These four controls send their focus and key events to eventFilter below.
  for (QWidget* watched : {static_cast<QWidget*>(depthField_), static_cast<QWidget*>(planNumber_),
                           static_cast<QWidget*>(revisions_), static_cast<QWidget*>(description_)})
    watched->installEventFilter(this);
}

// Leaving a field is what the core waits for; a focus that only goes to
// another window or a popup has not left it.
bool DrawingPageWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      // The depth field and the description each have their own leave call. Leaving either the
      // plan number or the revision table writes the plan.
      if (watched == depthField_)
        act([this] { core_.drawingPage().leaveDepthField(); });
      else if (watched == planNumber_ || watched == revisions_)
        act([this] { core_.drawingPage().writePlan(); });
      else if (watched == description_)
        act([this] { core_.drawingPage().leaveDescription(); });
    }
  } else if (event->type() == QEvent::FocusIn && watched == revisions_) {
    // Only the revision table reports focus arriving; for the other fields, only leaving counts.
    act([this] { core_.drawingPage().focusRevisionTable(); });
  } else if (event->type() == QEvent::KeyPress && watched == description_) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter takes the text and goes on to the table.
      act([this] { core_.drawingPage().leaveDescription(); });
      // This focus move sends a FocusOut from the description and a FocusIn to the table back
      // through this filter, with a reason it does not exclude.
      revisions_->setFocus(Qt::OtherFocusReason);
      // Returning true consumes the key, so the line edit never receives the Return.
      return true;
    }
  }
  // All other events, and focus events after they are handled, continue on to the line edits and
  // the table as usual.
  return QWidget::eventFilter(watched, event);
}

// ---- actions ---------------------------------------------------------------

bool DrawingPageWidget::ready() const { return core_.hasEngine(); }

// Every user action passes through here. Example: a click on "M 1:50" calls chooseScale, refresh
// rechecks the scale buttons from the core, and afterAction runs last.
void DrawingPageWidget::act(const std::function<void()>& action) {
  // Changes the refresh itself makes to the controls are no user actions.
  if (guard_ > 0 || !ready()) return;
  action();
  // Refresh comes before afterAction, so the page already shows the new state when the window
  // updates.
  refresh();
  if (afterAction_) afterAction_();
}

void DrawingPageWidget::pressDrawButton() {
  if (guard_ > 0 || !ready()) return;
  // The core call returns only with the finished result, so the wait cursor covers the whole run.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const DrawingPressResult result = core_.drawingPage().pressDrawButton();
  QApplication::restoreOverrideCursor();
  // As in act, the refresh comes before the callbacks.
  refresh();
  // The written callback hears only of runs the core reports as written, and only if a callback
  // has been set.
  if (result.run.written && drawingWritten_) drawingWritten_(result.run.output);
  if (afterAction_) afterAction_();
}

void DrawingPageWidget::showFirstSubPage() {
  // Raising guard_ keeps the currentChanged signal from this programmatic switch from reaching
  // act.
  ++guard_;
  subPages_->setCurrentIndex(Profile);
  --guard_;
}

// ---- showing the core's state ----------------------------------------------

void DrawingPageWidget::refresh() {
  // guard_ is a counter, so a nested refresh leaves an outer guard still raised when it ends.
  ++guard_;
  // Without an engine the whole page is disabled, and the controls keep whatever they last showed.
  setEnabled(ready());
  if (ready()) {
    refreshSettings();
    refreshPlan();
  }
  --guard_;
}

void DrawingPageWidget::refreshSettings() {
  const DrawingSettingsPage& s = core_.drawingPage().settings();
  check(kinds_, static_cast<int>(s.kind()));
  // Of the kind buttons, only the stratigraphy button is enabled or disabled by the core.
  kinds_->button(static_cast<int>(DrawingKindChoice::ProfileWithStratigraphy))
      ->setEnabled(s.stratigraphyEnabled());
  installationGroup_->setVisible(s.installationGroupVisible());
  check(variants_, s.installationVariantChoice());
  diameterSpin_->setValue(s.diameterPercent());

  check(formats_, static_cast<int>(s.format()));
  check(scales_, static_cast<int>(s.scale()));
  // The maximum must be set before the value, because setValue clamps to the current range.
  // Example: with an old maximum of 100, a new maximum of 150 and a value of 120, setting the
  // value first would leave 100.
  lineLengthSpin_->setMaximum(s.lineLengthMaximum());
  lineLengthSpin_->setValue(s.lineLength());
  pdf_->setChecked(s.pdf());
  showText(depthField_, s.depthFieldText());
  outputLabel_->setText(qs(s.outputLabel()));
  sheetBorder_->setChecked(s.sheetBorderChecked());
  sheetBorder_->setEnabled(s.sheetBorderEnabled());

  check(datums_, static_cast<int>(s.datum()));
  // Only the Adriatic button's caption follows the open session's height datum. The caption from
  // kDatumCaptions shows only until the first refresh with an engine.
  datums_->button(static_cast<int>(DatumChoice::Adriatic))
      ->setText(qs(absoluteHeightsCaption(core_.session().open.reference.heightDatum)));
  check(fills_, static_cast<int>(s.fill()));
  colourSchemeGroup_->setVisible(s.colourSchemeGroupVisible());
  const ColourSchemeChoice& scheme = core_.drawingPage().colourScheme();
  schemeLabel_->setText(qs(scheme.label()));
  takeScheme_->setEnabled(scheme.takeEnabled());
  shortText_->setChecked(s.shortText());
  check(tables_, static_cast<int>(s.table()));
  // The reset comes last, after the table radio button shows the choice the model reads.
  tableModel_->reload();
}

void DrawingPageWidget::refreshPlan() {
  const DrawingPage& page = core_.drawingPage();
  const PlanData& plan = page.plan();
  showText(planNumber_, plan.planNumber);
  showText(drawnBy_, plan.drawnBy);
  showText(checkedBy_, plan.checkedBy);

  const int rows = static_cast<int>(plan.revisions.size());
  // The row count changes only when the plan has more or fewer revisions; unchanged rows keep
  // their items.
  if (revisions_->rowCount() != rows) revisions_->setRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    const PlanRevision& revision = plan.revisions[static_cast<std::size_t>(r)];
    // The cell order matches the column headers: Index, Art der Änderung, Datum.
    const std::string* cells[] = {&revision.letter, &revision.description, &revision.date};
    for (int c = 0; c < 3; ++c) {
      const QString text = qs(*cells[c]);
      QTableWidgetItem* item = revisions_->item(r, c);
      // Items are created on first use. After that, an item's text is replaced only when it
      // differs.
      if (!item) revisions_->setItem(r, c, new QTableWidgetItem(text));
      else if (item->text() != text) item->setText(text);
    }
  }
  const std::size_t edited = page.editedRevision();
  // No edited revision, or an index past the last row, clears the current cell and the selection.
  // Example: with three revisions, edited index 5 clears them, while edited index 1 makes row 1,
  // column 0 current.
  if (edited == kNoRevision || edited >= plan.revisions.size()) {
    revisions_->setCurrentCell(-1, -1);
    revisions_->clearSelection();
  } else if (revisions_->currentRow() != static_cast<int>(edited)) {
    // The current cell is set only when the row differs, which avoids a needless
    // currentCellChanged. Any signals that do fire are dropped by guard_.
    revisions_->setCurrentCell(static_cast<int>(edited), 0);
  }

  showText(description_, page.descriptionText());
  // Enabled states come from the core; the widget decides none of them itself.
  description_->setEnabled(page.descriptionEnabled());
  deleteLastRow_->setEnabled(page.deleteLastRowEnabled());
  preliminary_->setChecked(page.request().preliminary);
  despiteMissing_->setChecked(page.request().despiteMissing);
}

// Each of these accessors returns nullptr when no button has the given id.
QAbstractButton* DrawingPageWidget::kindButton(int choice) const { return kinds_->button(choice); }
QAbstractButton* DrawingPageWidget::variantButton(int variant) const {
  return variants_->button(variant);
}
QAbstractButton* DrawingPageWidget::formatButton(int choice) const {
  return formats_->button(choice);
}
QAbstractButton* DrawingPageWidget::scaleButton(int choice) const { return scales_->button(choice); }
QAbstractButton* DrawingPageWidget::datumButton(int choice) const { return datums_->button(choice); }
QAbstractButton* DrawingPageWidget::fillButton(int choice) const { return fills_->button(choice); }
QAbstractButton* DrawingPageWidget::tableButton(int choice) const { return tables_->button(choice); }

}  // namespace velda::gui
