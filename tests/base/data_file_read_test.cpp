// Reading data files: only regular files of a sane size, and never waiting.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/call_in_child.h"
#include "base/text_file.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// What readFileBytes says about a path, "gelesen" when it read it; run in a
// child so that a read that hangs fails the test instead of stopping it.
std::optional<std::string> readOutcome(const fs::path& path) {
  // The lambda holds its own copy of path, and a read that hangs in the child gives nullopt
  // instead of stopping the suite.
  return testing::resultUnlessHung([path] {
    std::string error;
    const auto bytes = readFileBytes(path, &error);
    // Only text crosses the pipe from the child, so each outcome becomes a string, and an error
    // shows as "Fehler: " followed by the reason.
    return bytes ? std::string("gelesen") : "Fehler: " + error;
  });
}

TEST(DataFileRead, PipesDevicesAndFoldersAreRefusedWithoutWaiting) {
  testing::TempFolder folder;
  // With no writer, opening this FIFO for reading would block, so this case shows the reader
  // refuses it before it waits.
  ASSERT_EQ(::mkfifo((folder / "fifo.sht").c_str(), 0644), 0);
  // The device behind the link is judged, not the link, because a link to a regular file is read.
  fs::create_symlink("/dev/zero", folder / "null.sht");
  fs::create_directory(folder / "ordner.sht");
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {
      {"fifo.sht", "keine gewöhnliche Datei, sondern eine Pipe (FIFO)"},
      {"null.sht", "keine gewöhnliche Datei, sondern ein Gerät"},
      {"ordner.sht", "keine Datei, sondern ein Ordner"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto outcome = readOutcome(folder / c.file);
    // nullopt here means the child hung or died, not that the read failed.
    ASSERT_TRUE(outcome.has_value()) << "the read never came back";
    EXPECT_EQ(*outcome, std::string("Fehler: ") + c.reason);
  }
}

TEST(DataFileRead, AFileAboveTheSizeLimitIsRefusedOneAtTheLimitIsRead) {
  testing::TempFolder folder;
  const auto big = folder / "gross.sht";
  const auto limit = folder / "grenze.sht";
  // Sparse files: they cost no disk.
  { std::ofstream(big.string()); }
  { std::ofstream(limit.string()); }
  // One byte over the limit against exactly the limit, which shows the bound is inclusive.
  fs::resize_file(big, kMaxDataFileBytes + 1);
  fs::resize_file(limit, kMaxDataFileBytes);
  std::string error;
  EXPECT_FALSE(readFileBytes(big, &error).has_value());
  EXPECT_EQ(error, "zu groß (mehr als 64 MB)");
  const auto bytes = readFileBytes(limit, &error);
  ASSERT_TRUE(bytes.has_value()) << error;
  EXPECT_EQ(bytes->size(), static_cast<std::size_t>(kMaxDataFileBytes));
}

TEST(DataFileRead, ALinkToARegularFileIsReadAndAMissingFileReported) {
  testing::TempFolder folder;
  ASSERT_EQ(writeFileAtomic(folder / "echt.sht", "SCHICHT0\r\n"), "");
  fs::create_symlink("echt.sht", folder / "link.sht");
  // The link is followed because it leads to a regular file.
  EXPECT_EQ(*readFileBytes(folder / "link.sht"), "SCHICHT0\r\n");
  std::string error;
  EXPECT_FALSE(readTextLines(folder / "fehlt.sht", &error).has_value());
  // A missing file is reported with the system's own text for ENOENT and no added wording.
  EXPECT_EQ(error, std::strerror(ENOENT));
}

TEST(DataFileRead, AppendingToAPipeIsRefusedWithoutWaiting) {
  testing::TempFolder folder;
  const auto log = folder / "velda_error.log";
  ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0);
  // Opening a FIFO that nobody reads for writing would block, so the append runs in a child to
  // catch a hang.
  const auto outcome = testing::resultUnlessHung([log] { return appendToFile(log, "x\r\n"); });
  ASSERT_TRUE(outcome.has_value()) << "the append never came back";
  // Only that some error is reported is checked here, not its wording.
  EXPECT_NE(*outcome, "");
}

}  // namespace
}  // namespace velda
