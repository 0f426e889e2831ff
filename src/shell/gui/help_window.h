#pragma once
// The user manual ("handbuch.html" beside the program) in a window of its
// own, opened by "?" and F1 at the section of the page in hand.
#include <QDialog>
#include <filesystem>

#include "base/page.h"

class QTextBrowser;

namespace velda::gui {

// The manual's file in the program folder.
inline constexpr const char* kManualFileName = "handbuch.html";

// The anchor of a page's section in the manual.
QString manualSectionOf(Page page);

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the manual at the page's section; false when the file is missing.
  bool showSection(const std::filesystem::path& manual, Page page);
  QTextBrowser* browser() const { return browser_; }
  // The section shown last.
  QString section() const { return section_; }

 private:
  QTextBrowser* browser_;
  QString section_;
};

}  // namespace velda::gui
