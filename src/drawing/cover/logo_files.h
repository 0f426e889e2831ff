#pragma once
// The logo files beside the program: one per logo, read each time a logo is
// drawn, so a replaced file counts from the next drawing on.
#include <filesystem>
#include <string_view>

#include "drawing/cover/logo_kind.h"

namespace velda {

// "logo_abteilung.logo", "logo_verkehr_neubau.logo", "logo_verkehr_planung.logo".
std::string_view logoFileName(LogoKind kind);

// Draws a logo from its file in `folder`; a missing or damaged file draws
// nothing and comes back as a failure naming the file.
LogoPainter logoFilesIn(std::filesystem::path folder);

}  // namespace velda
