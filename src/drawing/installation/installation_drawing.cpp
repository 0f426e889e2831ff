/*
 * Runs the steps of one installation drawing by forwarding to the free drawing functions. It keeps
 * what later steps need: casing_ from drawCasing, list_ from buildList and shaft_ from
 * drawSecurity. So drawCasing must run before buildList, buildList before the details, pipe column
 * and security, and drawSecurity before drawBackfillColumn. Every step reports into the one notes_
 * object that status() reads.
 */
#include "drawing/installation/installation_drawing.h"

#include "dictionary/field_rows.h"
#include "drawing/installation/backfill_column.h"
#include "drawing/installation/installation_details.h"
#include "drawing/installation/installation_security.h"
#include "drawing/installation/pipe_column.h"

namespace velda {

InstallationDrawing::InstallationDrawing(const Pages& pages, const RecordStores* stores,
                                         DrawingState& state)
    : pages_(pages), stores_(stores), state_(state) {}

const RecordStores& InstallationDrawing::stores() {
  // Without stores, the steps read from the empty noStores_ and the note is added on each call.
  if (stores_) return *stores_;
  notes_.add(
      "Die Ausbau- und Verfüllungsdaten wurden der Zeichnung nicht übergeben; Ausbauten und "
      "Verfüllung fehlen in der Zeichnung.");
  return noStores_;
}

void InstallationDrawing::drawCasing(DrawingCanvas& canvas, const std::string& exposureName) {
  casing_ = readCasingSections(pages_[Page::Exposure], notes_);
  velda::drawCasing(canvas, casing_, state_, exposureName);
}

void InstallationDrawing::buildList(DrawingCanvas& canvas) {
  const RecordStores& records = stores();
  list_ = buildInstallationList({pages_[Page::Site], records.installations, records.pipes}, casing_,
                                state_, notes_);
  drawInstallationHeadings(canvas, list_.count(), state_);
  // Drawn here when fitting lowered the factor, since drawCasing ran before the fitting.
  if (list_.fittedDiameters) drawNotToScaleNote(canvas, state_);
}

void InstallationDrawing::drawDetails(DrawingCanvas& canvas) {
  drawInstallationDetails(
      canvas, {list_, stores().waterSamples, pages_[Page::Site], pages_[Page::Security]}, state_,
      notes_);
}

void InstallationDrawing::drawPipeColumn(DrawingCanvas& canvas) {
  // The heights above the pipes are shown in the datum the drawing shows.
  const PageGrid& site = pages_[Page::Site];
  // Datum code 'w' selects the mTN ground level, any other code the müA one.
  const int row = state_.at(CodePosition::Datum) == 'w' ? row::site::GroundLevelTarner
                                                        : row::site::GroundLevelAdriatic;
  velda::drawPipeColumn(canvas, list_, state_, readFieldNumber(site.text(row)).value.value_or(0.0));
}

void InstallationDrawing::drawSecurity(DrawingCanvas& canvas) {
  shaft_ = drawInstallationSecurity(
      canvas, {pages_[Page::Security], pages_[Page::Site], list_, casing_}, state_, notes_);
}

void InstallationDrawing::drawBackfillColumn(DrawingCanvas& canvas) {
  const auto sections = readBackfillSections(stores().backfill, notes_);
  velda::drawBackfillColumn(canvas, sections, {casing_, list_, shaft_}, state_);
}

}  // namespace velda
