/*
 * Maps each compilation kind to a caption and an ordered list of parts, each part a list of
 * section functions that append lines through one shared context. showCompilation resets the view,
 * the completeness flag and the missing-field list, finds the layout for the kind and runs its
 * sections in order. The choice list is built from the same layout table, so captions and order
 * come from one place. appendDrawingSections reruns only the layer, groundwater and sample
 * sections on top of an existing result.
 */
#include "compile/compilation.h"

#include <vector>

#include "compile/compilation_sections.h"

namespace velda {
namespace {

using Section = void (*)(CompilationContext&);

// A part of a compilation; parts after the first are kept apart by two lines
// holding one blank in the whole-site compilation only.
struct Part {
  std::vector<Section> sections;
};

// separated is true only for the whole-site layout; it turns on the blank separators before the
// parts from kFirstSeparatedPart on.
struct KindLayout {
  CompilationKind kind;
  std::string_view caption;
  std::vector<Part> parts;
  bool separated;
};

// The layouts are a function-local static built on the first call, so later calls return the same
// vector; shared parts such as head are copied into each layout.
const std::vector<KindLayout>& kindLayouts() {
  using namespace sections;
  const Part head{{projectHead}};
  const Part site{{siteAndCasing}};
  const Part layerPart{{layers, groundwater}};
  const Part samplePart{{samples, waterSamples}};
  const Part installationPart{{installations, installationSecurity}};
  const Part backfillPart{{backfill}};
  // clang-format off
  static const std::vector<KindLayout> layouts = {
    {CompilationKind::WholeSite,            "Gesamte Bohrstelle",
     {head, site, layerPart, samplePart, installationPart, backfillPart}, true},
    {CompilationKind::SiteAndCasing,        "Bohrstelle+Verrohrung",       {head, site},             false},
    {CompilationKind::LayersAndGroundwater, "Schichten+GW",                {head, layerPart},        false},
    {CompilationKind::Samples,              "Proben(Aufschluss+Ausbau)",   {head, samplePart},       false},
    {CompilationKind::Installations,        "Ausbauten+Ausbau-Sicherung",  {head, installationPart}, false},
    {CompilationKind::Backfill,             "Verfüllung",                  {head, backfillPart},     false},
  };
  // clang-format on
  return layouts;
}

// Built once from kindLayouts, so the choice box follows the table's order, whole site first and
// backfill last.
const std::vector<CompilationChoice>& choices() {
  static const auto list = [] {
    std::vector<CompilationChoice> result;
    for (const auto& layout : kindLayouts()) result.push_back({layout.kind, layout.caption});
    return result;
  }();
  return list;
}

// The whole-site compilation separates its last four parts.
constexpr std::size_t kFirstSeparatedPart = 3;

}  // namespace

std::span<const CompilationChoice> compilationChoices() { return choices(); }

CompilationSettings compilationSettings(const WorkingState& state, bool shortTextOption,
                                        bool shortTextOptionChanged) {
  CompilationSettings settings;
  settings.bgkMode = state.bgkMode;
  settings.batchMode = state.batchMode;
  // Either condition turns code form on; the working state itself is only read, so its code column
  // stays unchanged.
  settings.codeForm = state.codeColumnOn || shortTextOptionChanged;
  settings.shortTextOption = shortTextOption;
  return settings;
}

void showCompilation(CompilationKind kind, const Pages& pages, const RecordStores& stores,
                     const CompilationSettings& settings, CompilationResult& result) {
  // The drawing tables and layer texts in result are left as they are here.
  result.dataComplete = true;
  result.missingFields.clear();
  result.view.clear();
  CompilationContext context{pages, stores, settings, result};
  // A kind missing from the table leaves the view empty with dataComplete true.
  for (const auto& layout : kindLayouts()) {
    if (layout.kind != kind) continue;
    for (std::size_t i = 0; i < layout.parts.size(); ++i) {
      // With six whole-site parts and kFirstSeparatedPart 3, the two separator lines come before
      // parts 3, 4 and 5: samples, installations and backfill, but not before the layer part.
      if (layout.separated && i >= kFirstSeparatedPart) context.blankLines(2, " ");
      for (Section section : layout.parts[i].sections) section(context);
    }
  }
}

bool showsDrawingTab(CompilationKind kind, bool dynamicProbing) {
  return kind == CompilationKind::WholeSite && !dynamicProbing;
}

// Nothing is cleared first, so the three sections' lines follow whatever the view already holds,
// and the flag and missing-field list keep their earlier entries.
void appendDrawingSections(const Pages& pages, const RecordStores& stores,
                           const CompilationSettings& settings, CompilationResult& result) {
  CompilationContext context{pages, stores, settings, result};
  sections::layers(context);
  sections::groundwater(context);
  sections::samples(context);
}

}  // namespace velda
