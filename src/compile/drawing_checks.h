#pragma once
// The checks before every drawing: the compilation's layer, groundwater and
// sample sections run again to refill the drawing tables; without complete
// data only a preliminary drawing is allowed, and the plan fields must be
// filled. The drawing itself is run through a seam.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/user_dialogs.h"
#include "compile/compilation_context.h"

namespace velda {

inline constexpr std::string_view kIncompleteDataMessage =
    "Wichtige Datenfelder wurden nicht ausgefüllt. Es kann derzeit nur ein dxf-File mit "
    "\"VORABZUG\" erstellt werden! Bitte überprüfen Sie die Auflistung der Daten in der "
    "Registerkarte \"Zusammenstellungen\"";
inline constexpr std::string_view kPlanFieldsMessage =
    "Felder Plan Nr,gez. oder gepr. nicht gefüllt. Es kann derzeit kein dxf-File erstellt "
    "werden! Bitte überprüfen Sie die Auflistung der Daten in der Registerkarte "
    "\"Plannummer und ....\"";

// The refusal of a drawing while data are missing: the named fields first,
// so the user knows why only a draft ("VORABZUG") can be made.
std::string incompleteDataMessage(const std::vector<std::string>& missingFields);

struct PlanFields {
  std::string planNumber;
  std::string drawnBy;
  std::string checkedBy;
};

// The check boxes of the drawing request; reset after a drawing ran.
struct DrawingRequest {
  bool preliminary = false;        // "Vorabzug"
  bool despiteMissing = false;     // "trotz fehlender Eingaben dxf File erstellen"
  double pipeDiameterFactor = 1.0; // installation drawing
};

// Runs the text layout and the drawing for the exposure end depth (the
// display text of site row 24); the window shows the wait cursor meanwhile.
using DrawingRun = std::function<void(const std::string& exposureEndDepth)>;

enum class DrawingCheckOutcome { Drawn, RefusedIncomplete, RefusedPlanFields };

DrawingCheckOutcome checkAndDraw(const Pages& pages, const RecordStores& stores,
                                 const CompilationSettings& settings, CompilationResult& result,
                                 const PlanFields& plan, DrawingRequest& request,
                                 UserDialogs& dialogs, const DrawingRun& draw);

}  // namespace velda
