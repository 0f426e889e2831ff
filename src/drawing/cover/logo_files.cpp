/*
 * Maps each logo kind to its file name. logoFilesIn builds a painter that reads and parses that
 * file from the folder on every call and then draws it at the anchor, so no logo is cached between
 * drawings.
 */
#include "drawing/cover/logo_files.h"

#include <utility>

#include "drawing/cover/logo_artwork.h"

namespace velda {

std::string_view logoFileName(LogoKind kind) {
  switch (kind) {
    case LogoKind::Department: return "logo_abteilung.logo";
    case LogoKind::TransitNewBuild: return "logo_verkehr_neubau.logo";
    case LogoKind::TransitPlanning: return "logo_verkehr_planung.logo";
  }
  // Reached only for a value outside the three enumerators, which gets an empty name.
  return {};
}

LogoPainter logoFilesIn(std::filesystem::path folder) {
  return [folder = std::move(folder)](DrawingCanvas& canvas, LogoKind kind, double x,
                                      double y) -> Status {
    const Result<LogoArtwork> logo = readLogoFile(folder / logoFileName(kind));
    // A read or parse failure is returned as it is, with nothing drawn.
    if (!logo) return logo.status();
    drawLogoArtwork(canvas, *logo, x, y);
    return {};
  };
}

}  // namespace velda
