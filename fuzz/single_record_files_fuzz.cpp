// The readers of the single-record files: project (.prj), site (.bst),
// exposure (.auf), installation security (.abs) and probing (.rso). The
// first byte of an input selects the kind, the rest is the file.
#include <array>
#include <string_view>

#include "dictionary/field_dictionary.h"
#include "fuzz_support.h"
#include "store/exposure_file.h"
#include "store/pages.h"
#include "store/probing_file.h"
#include "store/project_file.h"
#include "store/project_folder.h"
#include "store/single_record_file.h"
#include "store/site_file.h"

namespace {

using namespace velda;

constexpr std::string_view kProject = "P1";
constexpr std::string_view kExposure = "E1";
constexpr std::array<std::string_view, 5> kExtensions = {".prj", ".bst", ".auf", ".abs", ".rso"};

const FieldDictionary& dictionary() {
  static const FieldDictionary built = buildFieldDictionary(false, false);
  return built;
}

void readKind(int kind, std::string_view bytes) {
  const auto dataFolder = fuzz::freshFolder("daten");
  const auto projectFolder = projectFolderPath(dataFolder, kProject);
  std::filesystem::create_directories(exposureFolderPath(projectFolder, kExposure));
  Pages pages;
  installFieldDictionary(dictionary(), pages);
  const auto extension = kExtensions[static_cast<std::size_t>(kind)];
  if (kind == 0) {
    fuzz::writeBytes(projectFilePath(dataFolder, kProject), bytes);
    // Opening a project in the program reads it and then repairs it.
    if (const auto read = readProjectFile(pages[Page::Project], dataFolder, kProject))
      (void)repairProjectFile(pages[Page::Project], dataFolder, *read);
    return;
  }
  fuzz::writeBytes(exposureFilePath(projectFolder, kExposure, extension), bytes);
  switch (kind) {
    case 1: {
      SiteDerivedValues derived;
      (void)readSiteFile(pages[Page::Site], projectFolder, kExposure, derived);
      break;
    }
    case 2:
      (void)readExposureFile(pages[Page::Exposure], projectFolder, kExposure);
      break;
    case 3:
      (void)readSingleRecordFile(FileKind::Security, pages[Page::Security], projectFolder,
                                 kExposure);
      break;
    default: {
      ProbingSheet sheet;
      (void)readProbingFile(sheet, projectFolder, kExposure, ProbingDefaults{"10", "50", "10"});
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = fuzz::selectKind(data, size, static_cast<int>(kExtensions.size()));
  if (input) readKind(input->kind, input->bytes);
  return 0;
}
