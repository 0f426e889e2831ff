#include "store/exposure_file.h"

#include <algorithm>
#include <array>

#include "store/field_line.h"

namespace velda {
namespace {
constexpr std::array<std::string_view, 7> kProbingTypes{"51", "52", "53", "54", "55", "56", "57"};
}  // namespace

bool isProbingExposureType(std::string_view code) {
  return std::find(kProbingTypes.begin(), kProbingTypes.end(), code) != kProbingTypes.end();
}

Result<ExposureFileRead> readExposureFile(PageGrid& page3,
                                          const std::filesystem::path& projectFolder,
                                          std::string_view exposureName) {
  auto file = readSingleRecordFile(FileKind::Exposure, page3, projectFolder, exposureName);
  if (!file) return file.status();
  ExposureFileRead result{std::move(*file), std::nullopt};
  if (!result.found) return result;
  result.dynamicProbing = false;
  // Only the exposure-type rows (6k+3) name a probing: a core or hole
  // diameter of 51 to 57 mm in the same file must not make a drilling a probing.
  for (std::size_t i = 0; i < result.lines.size(); ++i) {
    const std::size_t row = i + 1;
    if (row % 6 == 3 && isProbingExposureType(parseFieldLine(result.lines[i]).code))
      result.dynamicProbing = true;
  }
  return result;
}

}  // namespace velda
