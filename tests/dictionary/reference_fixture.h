#pragma once
// A throwaway program folder holding reference files made from the readable
// sources in tests/fixtures/reference: the same conversion the build applies
// to the shipped sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/text_file.h"
#include "dictionary/line_scrambling.h"

namespace velda::testing {

inline std::filesystem::path referenceFixture(const std::string& name) {
  return std::filesystem::path(VELDA_FIXTURES_DIR) / "reference" / name;
}

class ProgramFolder {
 public:
  ProgramFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("velda-ref-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~ProgramFolder() { std::filesystem::remove_all(folder_); }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  const std::filesystem::path& path() const { return folder_; }

  // Writes the file exactly as given.
  void writeBytes(const std::string& fileName, const std::string& bytes) const {
    std::ofstream(folder_ / fileName, std::ios::binary) << bytes;
  }

  // Writes a reference file from UTF-8 text, scrambled or plain.
  void writeSource(const std::string& fileName, const std::string& utf8, bool scrambled) const {
    std::string error;
    const auto bytes = encodeReferenceFile(utf8, scrambled, &error);
    ASSERT_TRUE(bytes.has_value()) << error;
    writeBytes(fileName, *bytes);
  }

  // listen.dat, schichten.dat and bohrmeister.dat from the fixture sources.
  void writeFixtureFiles() const {
    writeSource("listen.dat", *readFileBytes(referenceFixture("listen.txt")), true);
    writeSource("schichten.dat", *readFileBytes(referenceFixture("schichten.txt")), true);
    writeSource("bohrmeister.dat", *readFileBytes(referenceFixture("bohrmeister.txt")), false);
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace velda::testing
