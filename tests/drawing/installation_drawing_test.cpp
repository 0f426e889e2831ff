// The installation steps together: the note that diameters are not to
// scale appears once, whether the user or the fitting made them smaller,
// and the messages of every step come back together.
#include "drawing/installation/installation_drawing.h"

#include <gtest/gtest.h>

#include "drawing/installation_data.h"
#include "drawing/recording_canvas.h"

namespace velda {
namespace {

using testing::InstallationData;

int notesOf(const RecordingCanvas& canvas) {
  int count = 0;
  for (const RecordedCall& call : canvas.calls())
    count += call.primitive == Primitive::Text && call.text == "Rohrdurchm. nicht maßstäblich!";
  return count;
}

TEST(InstallationDrawing, TheNotToScaleNoteStandsOnceWhoeverScaledTheDiameters) {
  struct Case {
    double userFactor;
    const char* hole;
    int notes;
  };
  const Case cases[] = {
      {1.0, "300", 1},   // the fitting lowers the factor
      {0.5, "300", 1},   // the user's choice, not fitted again
      {1.0, "1000", 0},  // everything fits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hole);
    InstallationData data;
    data.state.diameterFactor = c.userFactor;
    data.casing({{"0.00", "10.00", "1", "", c.hole}});
    for (const char* name : {"A", "B"})
      data.installation({.name = name, .bottom = "8.00"},
                        {{.from = "0", .to = "8", .diameter = "125"}});
    InstallationDrawing drawing(data.pages, &data.stores, data.state);
    RecordingCanvas canvas;
    drawing.drawCasing(canvas, "B 1");
    drawing.buildList(canvas);
    drawing.drawDetails(canvas);
    drawing.drawPipeColumn(canvas);
    drawing.drawSecurity(canvas);
    drawing.drawBackfillColumn(canvas);
    EXPECT_EQ(notesOf(canvas), c.notes);
    EXPECT_TRUE(drawing.status().ok()) << drawing.status().message();
  }
}

TEST(InstallationDrawing, MessagesOfAllStepsComeBackTogether) {
  InstallationData data;
  data.casing({{"0.00", "x", "1", "", "300"}});
  data.installation({.name = "P", .bottom = "tief"});
  data.backfill({{"0.00", "eins", "4", "Sand", ""}});
  InstallationDrawing drawing(data.pages, &data.stores, data.state);
  RecordingCanvas canvas;
  drawing.drawCasing(canvas, "B 1");
  drawing.buildList(canvas);
  drawing.drawBackfillColumn(canvas);
  const Status status = drawing.status();
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.message(),
            "Bohrabschnitt 1: Tiefe bis \"x\" ist keine Zahl; der Abschnitt wurde in der "
            "Verrohrung nicht gezeichnet.\n"
            "Ausbau P: Rohr UK \"tief\" ist keine Zahl; der Ausbau wurde nicht gezeichnet.\n"
            "Verfüllung 1: Tiefe \"eins\" ist keine Zahl; der Abschnitt wurde nicht gezeichnet.");
}

}  // namespace
}  // namespace velda
