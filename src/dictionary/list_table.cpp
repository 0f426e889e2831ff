/*
 * Keeps the lists as a vector of column pairs. findList scans the pairs from the right, so a pair
 * added later for the same key wins. cell maps a grid position onto one pair and one of its two
 * fields.
 */
#include "dictionary/list_table.h"

#include <algorithm>

namespace velda {
namespace {
const std::string kEmpty;
}

ListTable::Pair& ListTable::addPair(ListEntry header) {
  pairs_.emplace_back();
  pairs_.back().push_back(std::move(header));
  return pairs_.back();
}

const ListTable::Pair* ListTable::findList(int number) const {
  const std::string key = "L" + std::to_string(number);
  // Going from the back lets the last added pair of a number win, such as list 49 from
  // bohrmeister.dat over one from listen.dat.
  for (auto it = pairs_.rbegin(); it != pairs_.rend(); ++it)
    if (!it->empty() && it->front().code == key) return &*it;
  return nullptr;
}

int ListTable::rowCount() const {
  std::size_t longest = 0;
  for (const auto& p : pairs_) longest = std::max(longest, p.size());
  return static_cast<int>(longest);
}

const std::string& ListTable::cell(int row, int col) const {
  if (row < 0 || col < 0 || col >= columnCount()) return kEmpty;
  // For column 5, col / 2 picks pair 2 and col % 2 is odd, so the entry's text is read; an even
  // column reads the code.
  const Pair& p = pairs_[static_cast<std::size_t>(col / 2)];
  if (row >= static_cast<int>(p.size())) return kEmpty;
  const ListEntry& entry = p[static_cast<std::size_t>(row)];
  return col % 2 == 0 ? entry.code : entry.text;
}

}  // namespace velda
