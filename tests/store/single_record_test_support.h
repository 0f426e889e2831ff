#pragma once
// A fresh folder per test under the system's temporary folder, removed again
// afterwards, and small helpers to compare files byte for byte.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace velda::testing {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("velda_store_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    // Give write permission back first so read-only test folders are removed too.
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ec)) {
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
    }
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void putFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

inline std::filesystem::path singleFixtures() {
  return std::filesystem::path(VELDA_FIXTURES_DIR) / "store_single";
}

// Running as root ignores file permissions; tests that rely on a refused
// write skip then.
inline bool permissionsAreEnforced(const std::filesystem::path& scratch) {
  const auto probe = scratch / "probe_readonly";
  std::filesystem::create_directory(probe);
  std::filesystem::permissions(probe, std::filesystem::perms::owner_read |
                                          std::filesystem::perms::owner_exec);
  std::ofstream out(probe / "x");
  const bool enforced = !out.is_open();
  std::filesystem::permissions(probe, std::filesystem::perms::owner_all);
  return enforced;
}

}  // namespace velda::testing
