/*
 * Turns the "|"-joined folder listings into selection lists, each name as both key and text,
 * optionally sorted, always closed by the entry that starts a new project or exposure.
 */
#include "store/project_folder_lists.h"

#include <algorithm>
#include <string>
#include <vector>

#include "store/project_folder.h"

namespace velda {
namespace {

// "|A|B": start 0, next bar at 2 gives "A"; start 2, no further bar gives "B". An empty string
// gives no names.
std::vector<std::string> splitEntries(const std::string& entries) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start < entries.size()) {
    // Every name is preceded by "|".
    const auto next = entries.find('|', start + 1);
    const auto end = next == std::string::npos ? entries.size() : next;
    names.push_back(entries.substr(start + 1, end - start - 1));
    start = end;
  }
  return names;
}

SelectionLists namesThen(std::vector<std::string> names, bool sorted, const char* lastEntry) {
  if (sorted) std::sort(names.begin(), names.end());
  SelectionLists lists;
  for (const auto& name : names) lists.add(name, name);
  lists.add(lastEntry, lastEntry);
  return lists;
}

}  // namespace

SelectionLists fillProjectList(const std::filesystem::path& dataFolder, bool bgkMode) {
  return namesThen(splitEntries(listEntries(dataFolder, EntryKind::Project)), bgkMode,
                   kNewProjectEntry);
}

SelectionLists fillExposureList(const std::filesystem::path& projectFolder) {
  return namesThen(splitEntries(listEntries(projectFolder, EntryKind::Exposure)), true,
                   kNewExposureEntry);
}

}  // namespace velda
