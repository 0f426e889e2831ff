/*
 * Reads the borehole's casing sections from the exposure page and draws the casing.
 * readCasingSections checks each section's four number fields, notes any that are not a number and
 * leaves that section out. Each kept section gets the diameter it is drawn with. casingOutline
 * turns the kept sections into one polyline, which drawCasing loads into the canvas vertex buffer
 * and draws, followed by the head texts.
 */
#include "drawing/installation/casing.h"

#include "dictionary/field_rows.h"

namespace velda {
namespace {

namespace ex = row::exposure;

constexpr std::string_view kCasingLayer = "VERROHRUNG";
constexpr std::string_view kHeadLayer = "KOPF_TEXT";
constexpr double kGroundLine = 25.0;  // mm of ground line either side of the borehole
constexpr double kDefaultDiameter = 300.0;

struct SectionField {
  const FieldNumber* number;
  int row;
  const char* label;
};

std::string sectionName(int section) { return "Bohrabschnitt " + std::to_string(section); }

}  // namespace

// Examples: kind "1", core 200, hole 400 gives 400; kind "2", core 200 gives 200; kind "2", core
// 0, hole 250 gives 250; both 0 gives 300.
double casingDiameter(std::string_view kindCode, double coreDiameter, double boreholeDiameter) {
  double diameter = boreholeDiameter;
  if (kindCode != "1" && coreDiameter != 0.0) diameter = coreDiameter;
  return diameter < 3.0 ? kDefaultDiameter : diameter;
}

std::vector<CasingSection> readCasingSections(const PageGrid& page, DrawingNotes& notes) {
  std::vector<CasingSection> sections;
  for (int k = 1; k <= ex::Sections; ++k) {
    const FieldNumber to = readFieldNumber(page.code(ex::inSection(k, ex::DepthTo)));
    // A section with an empty depth-to is skipped without a note; later sections are still read.
    if (to.empty) continue;
    const FieldNumber from = readFieldNumber(page.code(ex::inSection(k, ex::DepthFrom)));
    const FieldNumber core = readFieldNumber(page.code(ex::inSection(k, ex::CoreDiameter)));
    const FieldNumber hole = readFieldNumber(page.code(ex::inSection(k, ex::BoreholeDiameter)));
    bool usable = true;
    const SectionField fields[] = {{&to, ex::DepthTo, "Tiefe bis"},
                                   {&from, ex::DepthFrom, "Tiefe von"},
                                   {&core, ex::CoreDiameter, "Kerndurchmesser"},
                                   {&hole, ex::BoreholeDiameter, "Bohrlochdurchmesser"}};
    // All four fields are checked, so each bad field gets its own note, not only the first.
    for (const SectionField& field : fields) {
      if (!field.number->notANumber()) continue;
      usable = false;
      notes.add(notANumberMessage(sectionName(k) + ": " + field.label,
                                  page.code(ex::inSection(k, field.row)),
                                  "der Abschnitt wurde in der Verrohrung nicht gezeichnet."));
    }
    if (!usable) continue;
    // An empty depth-from counts as 0 m. The depth-to is dereferenced only after it was found
    // filled and numeric.
    sections.push_back({from.value.value_or(0.0), *to.value,
                        casingDiameter(page.code(ex::inSection(k, ex::Kind)),
                                       core.value.value_or(0.0), hole.value.value_or(0.0))});
  }
  return sections;
}

std::vector<DrawingPoint> casingOutline(const std::vector<CasingSection>& sections,
                                        const DrawingState& state) {
  const double axis = state.xOffset + kBoreholeAxis;
  const auto y = [&](double depth) { return depthToY(depth, state.scaleDenominator); };
  std::vector<DrawingPoint> points;
  // Without sections, only a ground line from the axis to the right is drawn.
  if (sections.empty()) return {{axis, 0.0}, {axis + kGroundLine, 0.0}};
  // The outline uses only each section's depth-to: each section is taken to begin at the previous
  // one's foot. Example: 0–5 m at 400 mm (half width 8) and 5–10 m at 300 mm (half width 6). The
  // points run (axis-25,0), (axis-8,0), (axis-8,y5), (axis-6,y5), (axis-6,y10), then (axis+6,y10),
  // (axis+6,y5), (axis+8,y5), (axis+8,0), (axis+25,0).
  points.push_back({axis - kGroundLine, 0.0});
  points.push_back({axis - sections.front().halfWidth(), 0.0});
  const std::size_t p = sections.size();
  for (std::size_t k = 0; k < p; ++k) {
    points.push_back({axis - sections[k].halfWidth(), y(sections[k].depthTo)});
    if (k + 1 < p) points.push_back({axis - sections[k + 1].halfWidth(), y(sections[k].depthTo)});
  }
  // Walks the sections backwards so the right wall climbs from the deepest foot back to the
  // ground.
  for (std::size_t k = p; k-- > 0;) {
    points.push_back({axis + sections[k].halfWidth(), y(sections[k].depthTo)});
    if (k > 0) points.push_back({axis + sections[k].halfWidth(), y(sections[k - 1].depthTo)});
  }
  points.push_back({axis + sections.front().halfWidth(), 0.0});
  points.push_back({axis + kGroundLine, 0.0});
  return points;
}

void drawNotToScaleNote(DrawingCanvas& canvas, const DrawingState& state) {
  canvas.dxf_text(kCasingLayer, "Rohrdurchm. nicht maßstäblich!", state.xOffset + 75.0,
                  depthToY(state.endDepth, state.scaleDenominator) - 5.0, 1.8, 0.0);
}

void drawCasing(DrawingCanvas& canvas, const std::vector<CasingSection>& sections,
                const DrawingState& state, const std::string& exposureName) {
  const std::vector<DrawingPoint> outline = casingOutline(sections, state);
  VertexBuffer& vertices = canvas.vertices();
  vertices.setCount(outline.size());
  // The vertex buffer is filled from index 1 after its count is set.
  for (std::size_t i = 0; i < outline.size(); ++i) vertices.set(i + 1, outline[i].x, outline[i].y);
  canvas.dxf_plinie(kCasingLayer, LineType::Continuous);

  const double x0 = state.xOffset;
  // Only sheets without the head on top show the scale text.
  if (!state.headOnTop())
    canvas.dxf_text(kHeadLayer, "M 1:" + state.scaleText() + "/25", x0, 45.0, 3.5, 0.0);
  canvas.dxf_text(kHeadLayer, "Aufschluss:" + exposureName, x0, 40.0, 3.5, 0.0);
  // The note depends only on the diameter factor chosen before the list is built; buildList draws
  // it as well when fitting lowers the factor.
  if (state.diameterFactor > 0.0 && state.diameterFactor < 0.99) drawNotToScaleNote(canvas, state);
}

}  // namespace velda
