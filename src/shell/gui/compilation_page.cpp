/*
 * The page for compilations. The choice combo stores each compilation's kind as item data, and
 * "anzeigen" passes that kind to the show action. display fills the read-only text from a
 * CompilationView, one block per line, converting each line's first-line indent from points to
 * pixels. The page keeps its own QPrinter: "Drucker" edits it in a print dialog, and "drucken"
 * prints the text document to it.
 */
#include "shell/gui/compilation_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "shell/gui/qt_text.h"

namespace velda::gui {
namespace {

// Points to the text view's pixels (the indents are given in points).
qreal pointsToPixels(int points, const QWidget* widget) {
  // There are 72 points to the inch; at 96 dpi, 12 points become 16 pixels.
  return points * widget->logicalDpiX() / 72.0;
}

}  // namespace

CompilationPage::CompilationPage(Actions actions, QWidget* parent)
    : QWidget(parent),
      actions_(std::move(actions)),
      choice_(new QComboBox(this)),
      showButton_(new QPushButton("anzeigen", this)),
      saveButton_(new QPushButton("speichern", this)),
      printerButton_(new QPushButton("Drucker", this)),
      printButton_(new QPushButton("drucken", this)),
      text_(new QTextEdit(this)) {
  for (const CompilationChoice& c : compilationChoices())
    choice_->addItem(qs(c.caption), static_cast<int>(c.kind));
  text_->setReadOnly(true);
  printer_.setDocName(qs(kPrintJobTitle));

  auto* row = new QHBoxLayout;
  row->addWidget(choice_, 1);
  for (QPushButton* b : {showButton_, saveButton_, printerButton_, printButton_}) row->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_, 1);
  layout->addLayout(row);

  connect(showButton_, &QPushButton::clicked, this, [this] {
    if (actions_.show) actions_.show(static_cast<CompilationKind>(choice_->currentData().toInt()));
  });
  connect(saveButton_, &QPushButton::clicked, this, [this] {
    if (actions_.save) actions_.save();
  });
  connect(printerButton_, &QPushButton::clicked, this, [this] {
    QPrintDialog dialog(&printer_, this);
    dialog.setWindowTitle("Drucker");
    // Settings chosen in the dialog stay in printer_ for later prints.
    dialog.exec();
  });
  connect(printButton_, &QPushButton::clicked, this, [this] { print(); });
}

void CompilationPage::display(const CompilationView* view) {
  text_->clear();
  if (!view) return;
  QTextCursor cursor(text_->document());
  bool first = true;
  for (const CompilationLine& line : view->lines()) {
    QTextBlockFormat format;
    format.setTextIndent(pointsToPixels(line.indentPoints, text_));
    // A fresh document already has one empty block; the first line takes that block's format
    // instead of adding a block, which would leave an empty first paragraph.
    if (first) cursor.setBlockFormat(format);
    else cursor.insertBlock(format);
    cursor.insertText(qs(line.text));
    first = false;
  }
  // Moves back to the start, so the view opens at the top.
  text_->moveCursor(QTextCursor::Start);
}

void CompilationPage::print() {
  // An empty page prints nothing.
  if (text_->document()->isEmpty()) return;
  printer_.setDocName(qs(kPrintJobTitle));
  text_->document()->print(&printer_);
}

}  // namespace velda::gui
