/*
 * Maps arrow keys and Enter onto list indices; a highlight outside the list, such as -1 when it
 * opens, counts as the first entry.
 */
#include "entry/list_keys.h"

#include <algorithm>

namespace velda {

int highlightAfterStep(int highlighted, int count, int step) {
  if (count <= 0) return -1;
  if (highlighted < 0 || highlighted >= count) return 0;
  return std::clamp(highlighted + step, 0, count - 1);
}

int entryTakenByEnter(int highlighted, int count) {
  if (count <= 0) return -1;
  if (highlighted < 0 || highlighted >= count) return 0;
  return highlighted;
}

}  // namespace velda
