#pragma once
// The page "Zusammenstellungen": the choice of compilation, "anzeigen",
// "speichern", "Drucker" and "drucken" in one row below the text, which
// shows the core's compilation with its first-line indents.
#include <QPrinter>
#include <QWidget>
#include <functional>

#include "compile/compilation.h"
#include "compile/compilation_output.h"
#include "compile/compilation_view.h"

class QComboBox;
class QPushButton;
class QTextEdit;

namespace velda::gui {

class CompilationPage : public QWidget {
  Q_OBJECT
 public:
  struct Actions {
    std::function<void(CompilationKind)> show;
    std::function<void()> save;
  };
  CompilationPage(Actions actions, QWidget* parent = nullptr);

  // Shows the lines, or an empty page when view is null.
  void display(const CompilationView* view);

  QComboBox* choice() const { return choice_; }
  QPushButton* showButton() const { return showButton_; }
  QPushButton* saveButton() const { return saveButton_; }
  QPushButton* printButton() const { return printButton_; }
  QTextEdit* text() const { return text_; }
  QPrinter& printer() { return printer_; }

 private:
  void print();

  Actions actions_;
  QComboBox* choice_;
  QPushButton* showButton_;
  QPushButton* saveButton_;
  QPushButton* printerButton_;
  QPushButton* printButton_;
  QTextEdit* text_;
  QPrinter printer_;
};

}  // namespace velda::gui
