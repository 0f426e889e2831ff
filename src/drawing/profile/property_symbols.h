#pragma once
// The consistency column ("L"/"V") and the state column ("K"/"Z") beside a
// layer's signature: the property code of the layer picks one of twelve
// symbols, drawn down the layer's 4 mm wide box (dot columns, lines, wave
// lines, dashes, crossed diagonals).
#include <string_view>

#include "drawing/drawing_canvas.h"
#include "drawing/profile/clip_boxes.h"
#include "drawing/profile/wave_line.h"

namespace velda {

// Symbol 1..12 of a consistency code ("ld1" ... "vw3"); 0 for none.
int consistencySymbolOf(std::string_view code);

// Symbol 1..12 of a state code ("br", "wh", "stf", "sth", "fe", "zl..."); 0 for none.
int stateSymbolOf(std::string_view code);

// Draws symbol 1..12 in the box; any other number draws nothing. The
// diagonals and wave lines set the box as clip box 1.
void drawPropertySymbol(DrawingCanvas& canvas, ClipBoxTable& clipBoxes, int symbol,
                        const ColumnBox& box);

}  // namespace velda
