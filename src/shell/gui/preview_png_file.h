#pragma once
// A picture written whole or not at all: into a temporary file in the
// target's folder, renamed over the target only when every byte is written,
// so an old picture of that name stays as it was when writing fails.
#include <QImage>
#include <filesystem>

#include "base/outcome.h"

namespace velda::gui {

Status writePngAtomically(const QImage& image, const std::filesystem::path& file);

// The chosen name with ".png" added unless it ends in it already.
std::filesystem::path pngFileName(const std::string& chosen);

}  // namespace velda::gui
