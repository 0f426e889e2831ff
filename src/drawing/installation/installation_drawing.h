#pragma once
// The steps of one installation drawing as the drawing sequence calls them:
// the casing, the installation list, the installation details, the pipe
// column, the installation security and the backfill column. The steps share
// the casing sections and the installation list, and collect what they could
// not draw as messages for the caller to tell once.
#include <string>
#include <vector>

#include "base/outcome.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "drawing/installation/casing.h"
#include "drawing/installation/installation_list.h"
#include "drawing/installation/installation_security.h"
#include "drawing/installation/installation_values.h"
#include "store/pages.h"
#include "store/record_store_set.h"

namespace velda {

class InstallationDrawing {
 public:
  // All three are kept by reference; `stores` may be null when the caller
  // has none to hand over, and the drawing then says what it left out.
  InstallationDrawing(const Pages& pages, const RecordStores* stores, DrawingState& state);

  void drawCasing(DrawingCanvas& canvas, const std::string& exposureName);
  // Builds the installation list and draws its headings; the diameter factor
  // may be lowered here for the rest of the drawing.
  void buildList(DrawingCanvas& canvas);
  void drawDetails(DrawingCanvas& canvas);
  void drawPipeColumn(DrawingCanvas& canvas);
  void drawSecurity(DrawingCanvas& canvas);
  void drawBackfillColumn(DrawingCanvas& canvas);

  const std::vector<CasingSection>& casing() const { return casing_; }
  const InstallationList& list() const { return list_; }
  // Success, or one failure listing every message of the steps drawn so far.
  Status status() const { return notes_.status(); }

 private:
  const RecordStores& stores();

  const Pages& pages_;
  const RecordStores* stores_;
  RecordStores noStores_;
  DrawingState& state_;
  std::vector<CasingSection> casing_;
  InstallationList list_;
  Shaft shaft_;  // set by the security, read by the backfill column
  DrawingNotes notes_;
};

}  // namespace velda
