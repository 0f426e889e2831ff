#pragma once
// The three logos a title block can show instead of a written client or
// orderer, and the names that call for them.
#include <functional>
#include <optional>
#include <string_view>

#include "base/outcome.h"
#include "drawing/drawing_canvas.h"

namespace velda {

enum class LogoKind {
  Department,       // the owning department
  TransitNewBuild,  // the transit operator's new-build department
  TransitPlanning,  // the transit operator's planning department
};

// The logo a client or orderer name stands for; nullopt for any other name.
std::optional<LogoKind> logoForName(std::string_view name);

// Draws one logo with its anchor at (x, y); a failure when it could not be
// drawn, the rest of the drawing goes on.
using LogoPainter = std::function<Status(DrawingCanvas&, LogoKind, double x, double y)>;

}  // namespace velda
