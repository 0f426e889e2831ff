#pragma once
// The numbered code lists of listen.dat and bohrmeister.dat. Every list is a
// column pair (codes left, texts right); row 0 of a pair is its header, the
// list key "L<number>" with the list title. A list ends at its first entry
// with an empty code.
#include <string>
#include <vector>

namespace velda {

struct ListEntry {
  std::string code;
  std::string text;
};

class ListTable {
 public:
  using Pair = std::vector<ListEntry>;

  // Starts a new column pair to the right of the existing ones, with the
  // header as row 0, and returns it for the entries to follow.
  Pair& addPair(ListEntry header);
  int pairCount() const { return static_cast<int>(pairs_.size()); }
  const Pair& pair(int index) const { return pairs_.at(static_cast<std::size_t>(index)); }
  void clear() { pairs_.clear(); }

  // The rightmost pair whose header key is "L" followed by the number: a list
  // appended later (the drill masters) replaces an earlier one of that number.
  // nullptr when no pair carries that key.
  const Pair* findList(int number) const;

  // The table as the page "Schichtbed.+Listen" shows it: two columns per
  // pair, as many rows as the longest pair; missing cells read as empty.
  int columnCount() const { return 2 * pairCount(); }
  int rowCount() const;
  const std::string& cell(int row, int col) const;

 private:
  std::vector<Pair> pairs_;
};

}  // namespace velda
