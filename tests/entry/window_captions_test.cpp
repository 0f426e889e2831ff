/*
 * Checks the window captions built from an entry session for the exposure, layer, backfill,
 * installation and pipe forms, first without and then with a pending save. A fixture fills a
 * handful of site and installation rows. Each caption is the fixed start text followed by a
 * form-specific tail, and the installation caption also varies with the action that asks for it. A
 * pending save appends "[7]", with spacing that differs between the forms.
 */
#include "entry/window_captions.h"

#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "support/scripted_dialogs.h"

namespace velda {
namespace {

// The fixed start of every caption, with two spaces before the quoted name; each expected string
// appends its tail to this.
const std::string kStart = "Geologisch/geotechnische Datenerfassung  \"V E L D A\"";

struct CaptionFixture {
  WorkingState state;
  WindowState window;
  Pages pages;
  ReferenceTables references;
  SelectionLists lists;
  testing::ScriptedDialogs dialogs;
  // Declared after the parts it is built from, so member initialisation order guarantees those
  // parts exist when the session binds to them.
  EntrySession session{state, window, pages, references, lists, dialogs};

  CaptionFixture() {
    // Every page grid gets 40 rows first, so the rows written below exist.
    for (auto& grid : pages.grid) grid.setRowCount(40);
    set(Page::Site, row::site::ExposureName, "B 1");
    set(Page::Site, row::site::GroundLevelAdriatic, "170.00");
    set(Page::Site, row::site::GroundLevelTarner, "13.32");
    set(Page::Site, row::site::ExposureEndDepth, "10.00");
    set(Page::Installation, row::installation::Number, "2");
    set(Page::Installation, row::installation::Designation, "B 1 - P2");
    set(Page::Installation, row::installation::PipeBottom, "12.30");
  }
  // Code and text both get the value, so the captions read the same whichever of the two they use.
  void set(Page page, int row, const std::string& value) {
    pages[page].setCode(row, value);
    pages[page].setText(row, value);
  }
};

TEST(WindowCaptionsTest, WithoutPendingSave) {
  CaptionFixture f;
  EXPECT_EQ(exposureCaption(f.session), kStart + "    Aufschluss: B 1");
  EXPECT_EQ(layerCaption(f.session), kStart + "    Aufschluss: B 1 / ET:10.00m");
  EXPECT_EQ(backfillCaption(f.session), kStart + "   ET:10.00m");
  // The installation forms differ only in their tail: the page change puts " -- " before the
  // ground levels, the next command shows them without dashes, and the record button leaves them
  // out.
  EXPECT_EQ(installationCaption(f.session, InstallationCaption::PageChange),
            kStart + "   Ausbau Nr.2 (B 1 - P2) -- GOK[m](170.00/13.32)");
  EXPECT_EQ(installationCaption(f.session, InstallationCaption::NextCommand),
            kStart + "   Ausbau Nr.2 (B 1 - P2) GOK[m](170.00/13.32)");
  EXPECT_EQ(installationCaption(f.session, InstallationCaption::RecordButton),
            kStart + "   Ausbau Nr.2 (B 1 - P2)");
  EXPECT_EQ(pipeCaption(f.session), kStart + "   Ausbau Nr.2 (B 1 - P2) --- RUK(12.30m)");
}

TEST(WindowCaptionsTest, PendingCodeInEveryForm) {
  CaptionFixture f;
  // Only the pending-save state changes. The tails stay those of the test above and end in "[7]",
  // after two spaces for the exposure, layer and previous-command forms and after one space
  // elsewhere.
  f.state.pendingSave = PendingSave::Installation;
  EXPECT_EQ(exposureCaption(f.session), kStart + "    Aufschluss: B 1  [7]");
  EXPECT_EQ(layerCaption(f.session), kStart + "    Aufschluss: B 1 / ET:10.00m  [7]");
  EXPECT_EQ(backfillCaption(f.session), kStart + "   ET:10.00m [7]");
  EXPECT_EQ(installationCaption(f.session, InstallationCaption::PageChange),
            kStart + "   Ausbau Nr.2 (B 1 - P2) -- GOK[m](170.00/13.32) [7]");
  EXPECT_EQ(installationCaption(f.session, InstallationCaption::NextCommand),
            kStart + "   Ausbau Nr.2 (B 1 - P2) GOK[m](170.00/13.32) [7]");
  EXPECT_EQ(installationCaption(f.session, InstallationCaption::PreviousCommand),
            kStart + "   Ausbau Nr.2 (B 1 - P2) GOK[m](170.00/13.32)  [7]");
  EXPECT_EQ(installationCaption(f.session, InstallationCaption::RecordButton),
            kStart + "   Ausbau Nr.2 (B 1 - P2) [7]");
  EXPECT_EQ(pipeCaption(f.session), kStart + "   Ausbau Nr.2 (B 1 - P2) --- RUK(12.30m) [7]");
}

}  // namespace
}  // namespace velda
