#pragma once
// The six compilations of the page "Zusammenstellungen": which sections
// each lists, and showing one ("anzeigen").
#include <span>
#include <string_view>

#include "base/working_state.h"
#include "compile/compilation_context.h"

namespace velda {

enum class CompilationKind {
  WholeSite,
  SiteAndCasing,
  LayersAndGroundwater,
  Samples,
  Installations,
  Backfill,
};

struct CompilationChoice {
  CompilationKind kind;
  std::string_view caption;  // the entry of the choice box
};

// The entries of the choice box in their order.
std::span<const CompilationChoice> compilationChoices();

// The caption the drawing button gets whenever a compilation is shown.
inline constexpr std::string_view kDrawingButtonCaption = "dxf File erstellen";

// The settings of a compilation from the working state. A change of the
// short-text option shows that one compilation in code form while the code
// column stays as it is.
CompilationSettings compilationSettings(const WorkingState& state, bool shortTextOption,
                                        bool shortTextOptionChanged = false);

// Empties the view, sets the data-complete flag and appends the sections of
// the kind; the drawing tables are refilled when layers are listed.
void showCompilation(CompilationKind kind, const Pages& pages, const RecordStores& stores,
                     const CompilationSettings& settings, CompilationResult& result);

// After "Gesamte Bohrstelle" the tab "dxf File erstellen" is shown, unless
// the exposure is a dynamic probing.
bool showsDrawingTab(CompilationKind kind, bool dynamicProbing);

// The layer, groundwater and sample sections again, appended to the view:
// what a drawing needs in the drawing tables.
void appendDrawingSections(const Pages& pages, const RecordStores& stores,
                           const CompilationSettings& settings, CompilationResult& result);

}  // namespace velda
