// The reader of the plan files (.ipm .iam .ipa: plan number, drawn by,
// checked by and the change index). The first byte selects the kind.
#include <array>
#include <string_view>

#include "fuzz_support.h"
#include "store/plan_file.h"
#include "store/project_folder.h"

namespace {

using namespace velda;

// Option codes whose characters 2 and 3 give ".ipm", ".iam" and ".ipa".
constexpr std::array<std::string_view, 3> kOptionCodes = {"4mpw100wf", "4maw100wf", "4oaw100wf"};

void readKind(int kind, std::string_view bytes) {
  const auto projectFolder = fuzz::freshFolder("project");
  std::filesystem::create_directories(exposureFolderPath(projectFolder, "E1"));
  const auto path = planFilePath(projectFolder, "E1", kOptionCodes[static_cast<std::size_t>(kind)]);
  fuzz::writeBytes(path, bytes);
  PlanData plan;
  if (!readPlanFile(path, "Mayer/Huber", plan)) return;
  // What was read must write back: the change index stays editable.
  addRevision(plan);
  (void)writePlanFile(path, plan);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = fuzz::selectKind(data, size, static_cast<int>(kOptionCodes.size()));
  if (input) readKind(input->kind, input->bytes);
  return 0;
}
