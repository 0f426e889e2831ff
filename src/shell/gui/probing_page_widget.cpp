/*
 * Shows the probing page as a two-column grid of depth and blow count, with masked header fields,
 * scale and datum radio groups, a pdf check box and two drawing buttons. Every user input (grid
 * click, key press, paste, edit or button) goes through act. act calls a core function on the
 * session, then refresh rereads the session into all controls, and afterAction_ notifies the
 * owner. The counter guard_ tells those user actions apart from signals fired by refresh or by a
 * running action. The grid is the focus proxy, and eventFilter turns its key presses into core
 * calls.
 */
#include "shell/gui/probing_page_widget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "base/height_datum.h"
#include "entry/probing_keys.h"
#include "entry/probing_page.h"
#include "shell/application.h"
#include "shell/gui/qt_text.h"
#include "shell/probing_page_drawing.h"

namespace velda::gui {
namespace {

constexpr int kDepthColumnWidth = 120;
constexpr int kCountColumnWidth = 100;
constexpr int kRowHeight = 24;
// These denominators are the scale buttons' ids, so refresh finds the button straight from
// settings.scaleDenominator; a denominator not in this list checks no button.
constexpr int kScales[] = {100, 50, 25};

// The table shows the grid's data rows; its row 0 is grid row 1.
int tableRowOf(std::size_t gridRow) { return static_cast<int>(gridRow) - 1; }

void setCell(QTableWidget* table, int row, int column, const QString& text) {
  QTableWidgetItem* item = table->item(row, column);
  // New items are read-only but selectable, and the count column is right-aligned. Existing items
  // are rewritten only when their text differs.
  if (!item) {
    item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (column == 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, column, item);
  } else if (item->text() != text) {
    item->setText(text);
  }
}

void showText(QLineEdit* field, const std::string& text) {
  // A field being edited keeps what the user is typing.
  if (field->hasFocus()) return;
  if (field->text() != qs(text)) field->setText(qs(text));
}

// Only navigation keys map here; every other key gives nullopt and falls through to the backspace
// and typed-character cases in eventFilter.
std::optional<ProbingKey> movingKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ProbingKey::Enter;
    case Qt::Key_Up: return ProbingKey::Up;
    case Qt::Key_Down: return ProbingKey::Down;
    case Qt::Key_PageUp: return ProbingKey::PageUp;
    case Qt::Key_PageDown: return ProbingKey::PageDown;
    case Qt::Key_Home: return ProbingKey::Home;
    case Qt::Key_End: return ProbingKey::End;
    default: return std::nullopt;
  }
}

}  // namespace

ProbingPageWidget::ProbingPageWidget(Application& core, std::function<void()> afterAction,
                                     QWidget* parent)
    : QWidget(parent), core_(core), afterAction_(std::move(afterAction)) {
  grid_ = new QTableWidget(0, 2, this);
  grid_->setHorizontalHeaderLabels({"bis Tiefe [m]", "Schläge / 10cm"});
  // The widths of the design, or the captions' own where the font needs more.
  const int depthWidth = std::max(kDepthColumnWidth, grid_->horizontalHeader()->sectionSizeHint(0));
  const int countWidth = std::max(kCountColumnWidth, grid_->horizontalHeader()->sectionSizeHint(1));
  grid_->setColumnWidth(0, depthWidth);
  grid_->setColumnWidth(1, countWidth);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The grid is fixed to the two column widths plus 24 pixels, so it does not grow with the
  // window; the side layout takes the stretch.
  grid_->setFixedWidth(depthWidth + countWidth + 24);
  // Key and focus events of the grid reach eventFilter before the grid sees them.
  grid_->installEventFilter(this);
  setFocusProxy(grid_);

  auto* side = new QVBoxLayout;
  side->addWidget(buildHeaderPanel());
  side->addWidget(buildSettingsPanel());
  side->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(grid_);
  layout->addLayout(side, 1);
  connectControls();
}

QWidget* ProbingPageWidget::buildHeaderPanel() {
  auto* panel = new QGroupBox(this);
  auto* form = new QFormLayout(panel);
  // Digits only, unfilled positions blank, as the probing file keeps them.
  const auto masked = [panel](const char* mask) {
    auto* field = new QLineEdit(panel);
    field->setInputMask(mask);
    field->setMaximumWidth(60);
    return field;
  };
  // In a Qt input mask, 0 allows a digit without requiring one and the character after the
  // semicolon fills blanks, so the tip area holds up to two digits and the other fields up to
  // three.
  tipArea_ = masked("00; ");
  dropHeight_ = masked("000; ");
  hammerMass_ = masked("000; ");
  freeText_ = new QLineEdit(panel);
  form->addRow("Spitze [cm2]", tipArea_);
  form->addRow("Fallhöhe [cm]", dropHeight_);
  form->addRow("Bärmasse [kg]", hammerMass_);
  form->addRow(freeText_);
  return panel;
}

QWidget* ProbingPageWidget::buildSettingsPanel() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  auto* scaleBox = new QGroupBox("Masstab:", panel);
  auto* scaleLayout = new QVBoxLayout(scaleBox);
  scales_ = new QButtonGroup(panel);
  for (int denominator : kScales) {
    auto* button = new QRadioButton("M 1:" + QString::number(denominator), scaleBox);
    // The denominator doubles as the button id, which idClicked passes to setProbingScale.
    scales_->addButton(button, denominator);
    scaleLayout->addWidget(button);
  }
  auto* datumBox = new QGroupBox("Abs. Höhe", panel);
  auto* datumLayout = new QVBoxLayout(datumBox);
  datums_ = new QButtonGroup(panel);
  // Id 1 means the Adriatic datum; connectControls and refresh both rely on that.
  datums_->addButton(new QRadioButton("m TN", datumBox), 0);
  datums_->addButton(new QRadioButton("müA", datumBox), 1);
  for (QAbstractButton* button : datums_->buttons()) datumLayout->addWidget(button);
  pdf_ = new QCheckBox("pdf", panel);
  tableButton_ = new QPushButton("dxf File Tabelle", panel);
  diagramButton_ = new QPushButton("dxf File Diagramm", panel);
  auto* settings = new QHBoxLayout;
  settings->addWidget(scaleBox);
  settings->addWidget(datumBox);
  settings->addStretch(1);
  column->addLayout(settings);
  column->addWidget(pdf_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(tableButton_);
  buttons->addWidget(diagramButton_);
  buttons->addStretch(1);
  column->addLayout(buttons);
  return panel;
}

void ProbingPageWidget::connectControls() {
  connect(grid_, &QTableWidget::cellPressed, this, [this](int row, int) {
    act([&] { selectProbingRow(core_.session(), row + 1); });
  });
  const auto header = [this](QLineEdit* field, ProbingHeaderField which) {
    // Header fields report on editingFinished, on Return or loss of focus, not on every keystroke.
    connect(field, &QLineEdit::editingFinished, this, [this, field, which] {
      act([&] { setProbingHeader(core_.session(), which, utf8(field->text())); });
    });
  };
  header(tipArea_, ProbingHeaderField::TipArea);
  header(dropHeight_, ProbingHeaderField::DropHeight);
  header(hammerMass_, ProbingHeaderField::HammerMass);
  connect(freeText_, &QLineEdit::editingFinished, this, [this] {
    act([&] { setProbingFreeText(core_.session(), utf8(freeText_->text())); });
  });
  connect(scales_, &QButtonGroup::idClicked, this,
          [this](int id) { act([&] { setProbingScale(core_.session(), id); }); });
  connect(datums_, &QButtonGroup::idClicked, this,
          [this](int id) { act([&] { setProbingAdriatic(core_.session(), id == 1); }); });
  connect(pdf_, &QCheckBox::toggled, this,
          [this](bool on) { act([&] { setProbingPdf(core_.session(), on); }); });
  // true selects the table drawing, false the diagram.
  connect(tableButton_, &QPushButton::clicked, this, [this] { draw(true); });
  connect(diagramButton_, &QPushButton::clicked, this, [this] { draw(false); });
}

bool ProbingPageWidget::ready() const { return core_.hasEngine(); }

void ProbingPageWidget::act(const std::function<void()>& action) {
  // Changes the refresh itself makes to the controls are no user actions.
  if (guard_ > 0 || !ready()) return;
  // Focus changes while the action runs (a message box) are not actions.
  ++guard_;
  action();
  --guard_;
  // The refresh runs after the guard drops, but it raises the guard itself, so the controls it
  // sets do not re-enter act.
  refresh();
  if (afterAction_) afterAction_();
}

void ProbingPageWidget::draw(bool table) {
  act([&] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ProbingRunContext context{core_.pages(), core_.session(), core_.state(),
                                    core_.dialogs()};
    drawFromProbingPage(context, table ? ProbingDrawing::Table : ProbingDrawing::Diagram);
    QApplication::restoreOverrideCursor();
  });
}

bool ProbingPageWidget::eventFilter(QObject* watched, QEvent* event) {
  // Other objects, or the grid while no engine exists, get the default handling.
  if (watched != grid_ || !ready()) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::FocusOut) {
    // Leaving the grid is reported to the core; returning false lets the grid still handle its own
    // focus change.
    act([&] { leaveProbingPage(core_.session()); });
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  EntrySession& session = core_.session();
  // Paste is checked before typed text, so its shortcut is not taken as characters; the clipboard
  // text goes to the core as it is.
  if (key->matches(QKeySequence::Paste)) {
    const std::string text = utf8(QApplication::clipboard()->text());
    act([&] { pasteProbingCounts(session, text); });
    return true;
  }
  if (const auto moving = movingKey(key->key())) {
    act([&] { pressProbingKey(session, *moving); });
    // Handled keys return true so the table does not also move its own selection.
    return true;
  }
  if (key->key() == Qt::Key_Backspace) {
    act([&] { typeProbingKeys(session, "\b"); });
    return true;
  }
  // Typed characters go to the current step; the core drops all but digits.
  if (!key->text().isEmpty() && key->text().at(0).isPrint() &&
      !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    const std::string text = utf8(key->text());
    act([&] { typeProbingKeys(session, text); });
    return true;
  }
  return false;
}

void ProbingPageWidget::refresh() {
  ++guard_;
  // Without an engine the page is disabled and the controls keep their last contents.
  setEnabled(ready());
  if (ready()) {
    const EntrySession& s = core_.session();
    refreshGrid();
    showText(tipArea_, s.probing.tipArea);
    showText(dropHeight_, s.probing.dropHeight);
    showText(hammerMass_, s.probing.hammerMass);
    showText(freeText_, s.probing.freeText);
    const ProbingDrawingSettings& settings = s.probingPage.settings;
    if (QAbstractButton* scale = scales_->button(settings.scaleDenominator)) scale->setChecked(true);
    datums_->button(settings.adriatic ? 1 : 0)->setChecked(true);
    // The müA caption carries the open exposure's height datum, so it follows the exposure.
    datums_->button(1)->setText(
        QString::fromStdString(withHeightDatum("müA", s.open.reference.heightDatum)));
    pdf_->setChecked(settings.pdf);
  }
  --guard_;
}

void ProbingPageWidget::refreshGrid() {
  const EntrySession& s = core_.session();
  const auto& rows = s.probing.rows;
  const int count = static_cast<int>(rows.size()) - 1;
  if (grid_->rowCount() != count) grid_->setRowCount(count);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const int row = tableRowOf(r);
    setCell(grid_, row, 0, qs(rows[r].depth));
    setCell(grid_, row, 1, qs(rows[r].blows));
    // Steps of a drilled section above the probing are not entered.
    const bool hidden = r < s.probingPage.firstRow;
    if (grid_->isRowHidden(row) != hidden) grid_->setRowHidden(row, hidden);
  }
  const std::size_t current = s.probingPage.currentRow;
  if (current >= 1 && current < rows.size()) {
    const int row = tableRowOf(current);
    // The current cell is set only when the row changed, while scrollToItem runs every time to
    // keep the current step in view.
    if (grid_->currentRow() != row) grid_->setCurrentCell(row, 1);
    grid_->scrollToItem(grid_->item(row, 1));
  } else {
    // A current row outside 1 to the last row shows no selection.
    grid_->clearSelection();
  }
}

QAbstractButton* ProbingPageWidget::scaleButton(int denominator) const {
  return scales_->button(denominator);
}

QAbstractButton* ProbingPageWidget::adriaticButton() const { return datums_->button(1); }

}  // namespace velda::gui
