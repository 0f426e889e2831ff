#pragma once
// Shared set-up for the record store tests: data pages with the row counts
// of the real pages, the fixture folder and byte-level file helpers.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "store/pages.h"

namespace velda::testing {

inline Pages storeTestPages() {
  Pages pages;
  // page: 1..11 grid rows including the header row
  const int rows[] = {0, 16, 31, 121, 122, 14, 14, 34, 16, 8, 12, 11, 0};
  for (int slot = 0; slot < kPagesWithGrid; ++slot) pages[pageAt(slot)].setRowCount(rows[slot]);
  return pages;
}

inline std::filesystem::path storeFixture(const std::string& name) {
  return std::filesystem::path(VELDA_FIXTURES_DIR) / "store_records" / name;
}

inline std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// "§" as the program holds it.
inline const std::string kSep = "\xC2\xA7";
inline std::string cell(const std::string& value) { return value + kSep; }

}  // namespace velda::testing
