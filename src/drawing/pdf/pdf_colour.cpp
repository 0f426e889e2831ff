/*
 * Maps DXF colour numbers to RGB for the page through a fixed table, with white for any number not
 * listed.
 */
#include "drawing/pdf/pdf_colour.h"

#include <array>

namespace velda {
namespace {

struct ColourEntry {
  int dxfColour;
  RgbColour rgb;
};

constexpr std::array<ColourEntry, 16> kPdfColours{{
    {1, {255, 0, 0}},
    {2, {255, 255, 0}},
    {4, {0, 128, 255}},
    {5, {0, 0, 255}},
    {7, {0, 0, 0}},
    {9, {128, 128, 128}},
    {24, {128, 31, 0}},
    {30, {255, 158, 0}},
    {42, {166, 122, 0}},
    {62, {122, 166, 16}},
    {81, {158, 255, 128}},
    {141, {128, 222, 255}},
    {193, {122, 82, 166}},
    {211, {255, 128, 222}},
    {241, {255, 191, 222}},
    {254, {219, 219, 219}},
}};

}  // namespace

// Linear search over the sixteen entries. Unlisted numbers such as 0 or 3 fall through to
// kPdfWhite.
RgbColour farbe_neu_setzen(int farbe) {
  for (const auto& entry : kPdfColours) {
    if (entry.dxfColour == farbe) return entry.rgb;
  }
  return kPdfWhite;
}

}  // namespace velda
