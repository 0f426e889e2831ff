/*
 * Answers the core's dialog interface with modal Qt dialogs parented to parent_, converting
 * between std::string and QString. Message boxes get a German title from the icon and German
 * button texts. The file, text and item choosers turn a cancel into nullopt.
 */
#include "shell/gui/qt_dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace velda::gui {
namespace {

QMessageBox::Icon toQt(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
  }
  // Reached only for a value outside the three enumerators; the box then shows no icon.
  return QMessageBox::NoIcon;
}

const char* titleOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error: return "Fehler";
    case MessageIcon::Warning: return "Warnung";
    case MessageIcon::Information: return "Information";
  }
  return "";
}

}  // namespace

void QtDialogs::showMessage(MessageIcon icon, const std::string& text) {
  QMessageBox box(toQt(icon), titleOf(icon), QString::fromStdString(text), QMessageBox::Ok, parent_);
  // The OK text is set explicitly, not left to Qt's translation of the standard button.
  box.button(QMessageBox::Ok)->setText("OK");
  box.exec();
}

Answer QtDialogs::ask(MessageIcon icon, const std::string& text, Answer fallback) {
  QMessageBox box(toQt(icon), titleOf(icon), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  box.button(QMessageBox::Yes)->setText("Ja");
  box.button(QMessageBox::No)->setText("Nein");
  // The fallback only picks the default button, the one Return presses. Any result of exec but Yes
  // counts as No.
  box.setDefaultButton(fallback == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
  return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<std::string> QtDialogs::chooseSaveFile(const FileDialogRequest& request) {
  const QString path = QFileDialog::getSaveFileName(parent_, QString::fromStdString(request.title),
                                                    QString::fromStdString(request.initialPath),
                                                    QString::fromStdString(request.filter));
  // Qt reports a cancelled file dialog as an empty path, which becomes nullopt here.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> QtDialogs::chooseOpenFile(const FileDialogRequest& request) {
  const QString path = QFileDialog::getOpenFileName(parent_, QString::fromStdString(request.title),
                                                    QString::fromStdString(request.initialPath),
                                                    QString::fromStdString(request.filter));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> QtDialogs::chooseFolder(const FileDialogRequest& request) {
  const QString path = QFileDialog::getExistingDirectory(
      parent_, QString::fromStdString(request.title), QString::fromStdString(request.initialPath));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> QtDialogs::askText(const std::string& title, const std::string& label,
                                              const std::string& initial) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent_, QString::fromStdString(title), QString::fromStdString(label),
                            QLineEdit::Normal, QString::fromStdString(initial), &ok);
  // ok is false on cancel, while an accepted empty text comes back as an empty string, not
  // nullopt.
  if (!ok) return std::nullopt;
  return text.toStdString();
}

std::optional<int> QtDialogs::chooseItem(const std::string& title, const std::string& label,
                                         const std::vector<std::string>& items, int current) {
  QStringList names;
  for (const auto& item : items) names << QString::fromStdString(item);
  bool ok = false;
  const QString chosen = QInputDialog::getItem(parent_, QString::fromStdString(title),
                                               QString::fromStdString(label), names, current,
                                               false, &ok);
  if (!ok) return std::nullopt;
  // The choice is found again by its text, so with duplicate item names the first match's index is
  // returned.
  const auto index = names.indexOf(chosen);
  if (index < 0) return std::nullopt;
  return static_cast<int>(index);
}

}  // namespace velda::gui
