/*
 * Maps each page to its anchor in the HTML manual and shows the manual in a non-modal text browser
 * at that anchor. showSection refuses when the manual file is absent. Otherwise it records the
 * section and brings the window to the front.
 */
#include "shell/gui/help_window.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace velda::gui {

QString manualSectionOf(Page page) {
  switch (page) {
    case Page::Folder: return "ordner";
    case Page::Project: return "projekt";
    case Page::Site: return "bohrstelle";
    case Page::Exposure: return "aufschluss";
    case Page::Layer: return "schichten";
    case Page::Groundwater: return "grundwasser";
    case Page::Sample: return "proben";
    case Page::Installation: return "ausbau";
    case Page::Pipe: return "pegel";
    case Page::Backfill: return "verfuellung";
    case Page::Security: return "sicherung";
    case Page::WaterSample: return "wasserproben";
    case Page::ExternalBackup: return "sichern";
    case Page::Compilations: return "zusammenstellungen";
    case Page::ReferenceTables: return "listen";
    case Page::Drawing: return "zeichnung";
    case Page::Probing: return "rammsondierung";
  }
  // Reached only for a value outside the listed pages; the "bedienung" anchor is then used.
  return "bedienung";
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
  setWindowTitle("VELDA – Handbuch");
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  // Links in the manual are not handed to the desktop's browser.
  browser_->setOpenExternalLinks(false);
  resize(700, 760);
}

bool HelpWindow::showSection(const std::filesystem::path& manual, Page page) {
  // The check comes before section_ is set, so after a failure section() still names the last
  // section actually shown.
  if (!std::filesystem::exists(manual)) return false;
  section_ = manualSectionOf(page);
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(manual.string()));
  url.setFragment(section_);
  browser_->setSource(url);
  browser_->scrollToAnchor(section_);
  show();
  raise();
  activateWindow();
  return true;
}

}  // namespace velda::gui
