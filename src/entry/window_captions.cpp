/*
 * Builds the main window caption of each data page from kMainCaption, values read from the site
 * and installation pages, and the pending save's number in brackets while something is pending.
 * The captions differ in spacing and separators, and each caller picks its own form.
 */
#include "entry/window_captions.h"

#include "dictionary/field_rows.h"

namespace velda {
namespace {

std::string start() { return kMainCaption; }
bool pending(const EntrySession& s) { return s.state.pendingSave != PendingSave::None; }
const PageGrid& page(const EntrySession& s, Page page) { return s.pages[page]; }

std::string installationStart(const EntrySession& s) {
  const PageGrid& inst = page(s, Page::Installation);
  // Leaves a parenthesis open, which the installation and pipe captions close.
  return start() + "   Ausbau Nr." + inst.text(row::installation::Number) + " (" +
         inst.text(row::installation::Designation);
}

}  // namespace

std::string pendingCode(const EntrySession& session) {
  // The code is the PendingSave value as an integer.
  return pending(session) ? std::to_string(static_cast<int>(session.state.pendingSave))
                          : std::string();
}

std::string exposureCaption(const EntrySession& s) {
  std::string caption =
      start() + "    Aufschluss: " + page(s, Page::Site).code(row::site::ExposureName);
  if (pending(s)) caption += "  [" + pendingCode(s) + "]";
  return caption;
}

std::string layerCaption(const EntrySession& s) {
  const PageGrid& site = page(s, Page::Site);
  std::string caption = start() + "    Aufschluss: " + site.code(row::site::ExposureName) +
                        " / ET:" + site.text(row::site::ExposureEndDepth);
  // The unit "m" follows the end depth either way, e.g. "... / ET:12.5m  [4]" while pending.
  return caption + (pending(s) ? "m  [" + pendingCode(s) + "]" : "m");
}

std::string backfillCaption(const EntrySession& s) {
  std::string caption = start() + "   ET:" + page(s, Page::Site).text(row::site::ExposureEndDepth);
  return caption + (pending(s) ? "m [" + pendingCode(s) + "]" : "m");
}

std::string installationCaption(const EntrySession& s, InstallationCaption form) {
  std::string caption = installationStart(s);
  if (form != InstallationCaption::RecordButton) {
    const PageGrid& site = page(s, Page::Site);
    // The page change puts " -- " before GOK and the commands a single space; the two ground
    // levels follow, separated by "/".
    caption += form == InstallationCaption::PageChange ? ") -- GOK[m](" : ") GOK[m](";
    caption +=
        site.text(row::site::GroundLevelAdriatic) + "/" + site.text(row::site::GroundLevelTarner);
  }
  if (!pending(s)) return caption + ")";
  // Only the previous-installation command puts two spaces before the bracket.
  const char* close = form == InstallationCaption::PreviousCommand ? ")  [" : ") [";
  return caption + close + pendingCode(s) + "]";
}

std::string pipeCaption(const EntrySession& s) {
  std::string caption = installationStart(s) + ") --- RUK(" +
                        page(s, Page::Installation).text(row::installation::PipeBottom);
  return caption + (pending(s) ? "m) [" + pendingCode(s) + "]" : "m)");
}

}  // namespace velda
