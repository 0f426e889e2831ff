#include "drawing/profile/layer_fill_strips.h"

#include <array>
#include <string>

namespace velda {
namespace {

// Which components a layer has, as the fill table names its rows.
struct Presence {
  bool ha2, na1, na2;
  friend bool operator==(const Presence&, const Presence&) = default;
};

enum class Component { Ha1, Ha2, Na1, Na2 };

struct StripWidth {
  Component component;
  double width;  // mm
};

struct FillRow {
  Presence presence;  // HA1 is always present
  std::array<StripWidth, 3> strips;
  int count;
};

constexpr std::array<FillRow, 5> kFillRows{{
    {{false, false, false}, {{{Component::Ha1, 9.8}}}, 1},
    {{true, false, false}, {{{Component::Ha1, 4.9}, {Component::Ha2, 4.9}}}, 2},
    {{false, true, false}, {{{Component::Ha1, 6.9}, {Component::Na1, 2.9}}}, 2},
    {{true, true, false}, {{{Component::Ha1, 3.9}, {Component::Ha2, 4.0}, {Component::Na1, 1.9}}}, 3},
    {{false, true, true}, {{{Component::Ha1, 5.9}, {Component::Na1, 2.0}, {Component::Na2, 1.9}}}, 3},
}};

// Every strip starts 0.1 mm right of its place, so the box line and the
// strip before it stay visible. The second strip ends 0.1 mm further right
// than its width alone would: it meets the third strip where there is one.
constexpr double kStripGap = 0.1;
constexpr std::array<double, 3> kEndShift{0.0, kStripGap, 0.0};
constexpr double kBlackStripWidth = 1.0;
constexpr int kBlack = 7;

bool present(const std::string& code) { return code.find_first_not_of(' ') != std::string::npos; }

const std::string& codeOf(const LayerComponents& components, Component component) {
  switch (component) {
    case Component::Ha1: return components.ha1;
    case Component::Ha2: return components.ha2;
    case Component::Na1: return components.na1;
    case Component::Na2: return components.na2;
  }
  return components.ha1;
}

}  // namespace

std::vector<FillStrip> colourStripsOf(const LayerComponents& components,
                                      const GroupColours& colours, double boxLeft) {
  std::vector<FillStrip> strips;
  if (!present(components.ha1)) return strips;
  const Presence presence{present(components.ha2), present(components.na1), present(components.na2)};
  for (const FillRow& row : kFillRows) {
    if (row.presence != presence) continue;
    double widths = 0.0;
    for (int i = 0; i < row.count; ++i) {
      const StripWidth& strip = row.strips[static_cast<std::size_t>(i)];
      const auto colour = colours.colourOfComponent(codeOf(components, strip.component));
      if (!colour) break;
      const double x1 = boxLeft + kStripGap + widths;
      widths += strip.width;
      const double x2 = boxLeft + widths + kEndShift[static_cast<std::size_t>(i)];
      strips.push_back({x1, x2, *colour});
    }
  }
  return strips;
}

std::optional<FillStrip> blackEdgeStripOf(const LayerComponents& components, double boxLeft) {
  if (components.ha1 != "Bw") return std::nullopt;
  return FillStrip{boxLeft + kStripGap, boxLeft + kStripGap + kBlackStripWidth, kBlack};
}

}  // namespace velda
