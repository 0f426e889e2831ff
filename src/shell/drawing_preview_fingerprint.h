#pragma once
// A fingerprint of everything the preview's drawing is made from: the
// pages, the record stores, the open exposure, the drawing page's settings
// and plan fields and the probing page's drawing settings. The preview draws
// again only when it changes, so a refresh of the window while the user
// types (the value is committed later) costs a hash and no drawing.
#include <cstdint>

#include "shell/drawing_preview.h"

namespace velda {

std::uint64_t drawingInputsFingerprint(const DrawingPreviewSources& sources);

}  // namespace velda
