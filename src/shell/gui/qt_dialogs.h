/*
 * Declares the Qt side of the user-dialog interface; every dialog it opens is modal to the widget
 * given to setParent.
 */
#pragma once
// The dialog interface answered by Qt's modal dialogs, with German buttons.
#include <QWidget>

#include "base/user_dialogs.h"

namespace velda::gui {

class QtDialogs : public UserDialogs {
 public:
  void setParent(QWidget* parent) { parent_ = parent; }

  void showMessage(MessageIcon icon, const std::string& text) override;
  Answer ask(MessageIcon icon, const std::string& text, Answer fallback) override;
  std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) override;
  std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> chooseFolder(const FileDialogRequest& request) override;
  std::optional<std::string> askText(const std::string& title, const std::string& label,
                                     const std::string& initial) override;
  std::optional<int> chooseItem(const std::string& title, const std::string& label,
                                const std::vector<std::string>& items, int current) override;

 private:
  // Null until setParent is called, and the dialogs then open without a parent window.
  QWidget* parent_ = nullptr;
};

}  // namespace velda::gui
