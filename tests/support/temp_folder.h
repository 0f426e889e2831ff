/*
 * Creates a uniquely named folder below the temporary folder, which is removed with all its
 * contents when the object goes out of scope. Copying is deleted, so exactly one object removes
 * each folder.
 */
#pragma once
// A fresh folder below the system's temporary folder, removed again at the end.
#include <filesystem>
#include <random>
#include <string>

namespace velda::testing {

class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    // The two random draws are joined without a separator, e.g. "velda-test-12345678".
    path_ = std::filesystem::temp_directory_path() /
            ("velda-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    // Errors are ignored so a destructor never throws.
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace velda::testing
