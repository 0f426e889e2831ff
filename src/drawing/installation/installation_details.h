#pragma once
// The installation details (`zeichne_ausbaudetails`): the tests run in each
// pipe string and the water samples taken from it as lists below the
// drawing, the fittings on the pipe tops, the rest water levels, and the
// head lines naming the gauges, wells and measuring pipes.
#include <string>
#include <string_view>

#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "drawing/installation/installation_list.h"
#include "drawing/installation/installation_values.h"
#include "store/page_grid.h"
#include "store/record_store.h"

namespace velda {

inline constexpr std::string_view kRestWaterLayer = "AUSBAU_RWSP_TEXT";

// A stored date as the drawing shows it: with a time, the minutes give way
// to "h" ("03.05.2016 14:30" becomes "03.05.2016 14h").
std::string drawingDateText(std::string_view stored);

struct DetailSources {
  const InstallationList& list;
  const RecordStore& waterSamples;
  const PageGrid& sitePage;
  const PageGrid& securityPage;
};

// Leaves the last lines of both lists in state.waterSampleLineY and
// state.testLineY. Samples whose depth is no number are left out and noted.
void drawInstallationDetails(DrawingCanvas& canvas, const DetailSources& sources,
                             DrawingState& state, DrawingNotes& notes);

}  // namespace velda
