#pragma once
// The reference systems a project states: the coordinate system of the
// site coordinates (an EPSG code) and the absolute height datum. They live
// in a file of their own beside the project file, P.bzg:
//   EPSG:25832
//   Höhenbezug:m ü. NHN
// (Windows-1252, CR LF). The file exists only while a project differs from
// the defaults, the Austrian Gauss-Krueger zone of the example (EPSG:31256)
// and heights above the Adriatic: a project that chooses nothing keeps
// exactly the files it had, and every program reading the project file
// reads it as before.
#include <filesystem>
#include <string>
#include <string_view>

#include "base/height_datum.h"
#include "base/outcome.h"

namespace velda {

inline constexpr int kDefaultEpsgCode = 31256;  // MGI / Austria GK East

struct ProjectReference {
  int epsgCode = kDefaultEpsgCode;
  HeightDatum heightDatum = HeightDatum::Adriatic;
  bool isDefault() const {
    return epsgCode == kDefaultEpsgCode && heightDatum == HeightDatum::Adriatic;
  }
  friend bool operator==(const ProjectReference&, const ProjectReference&) = default;
};

// project folder / (folder name + ".bzg").
std::filesystem::path projectReferencePath(const std::filesystem::path& projectFolder);

// The code of "31256", "EPSG:31256" or "epsg 31256": a whole number from
// 1024 to 32767, the range of EPSG's coordinate systems; else a failure
// with the German message naming the text.
Result<int> parseEpsgCode(std::string_view typed);

// The defaults when the project has no reference file; a failure naming
// the file and line when it cannot be read or holds a line of no meaning
// (the project then keeps the defaults and the file is not rewritten).
Result<ProjectReference> readProjectReference(const std::filesystem::path& projectFolder);

// Writes the file, or removes it when the reference is the default one.
Status writeProjectReference(const std::filesystem::path& projectFolder,
                             const ProjectReference& reference);

}  // namespace velda
