// The error log: one event, one line; a log that cannot be written loses
// nothing, the line goes to standard error.
#include "base/error_log.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>

#include "base/call_in_child.h"
#include "base/text_file.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// A fixed instant, so each test can build the expected timestamp with formatLogTimestamp.
std::chrono::system_clock::time_point someTime() {
  return std::chrono::system_clock::from_time_t(1'700'000'000);
}

TEST(ErrorLog, ControlCharactersAreWrittenVisibly) {
  const struct {
    std::string text;
    std::string escaped;
  } cases[] = {
      {"Projekt OU_Wendlach", "Projekt OU_Wendlach"},
      {"KB\n3", "KB\\n3"},
      {"a\r\nb", "a\\r\\nb"},
      {"\tTab", "\\tTab"},
      {std::string("N\0L", 3), "N\\x00L"},
      {"\x1B[31mrot\x7F", "\\x1B[31mrot\\x7F"},
      {"Größe § 7 €", "Größe § 7 €"},
  };
  // Line breaks, tabs, NUL, escape and DEL become visible escapes, while printable non-ASCII text
  // such as umlauts and the euro sign passes unchanged.
  for (const auto& c : cases) EXPECT_EQ(escapeLogText(c.text), c.escaped) << c.escaped;
}

TEST(ErrorLog, ANameWithLineBreaksStaysOneLine) {
  testing::TempFolder folder;
  const auto log = folder / kErrorLogName;
  // Each call must add exactly one line, even when the message holds CR or LF.
  ASSERT_EQ(appendErrorLog(log, "-Projekt U2\r\nNord nicht gefunden", someTime()), "");
  ASSERT_EQ(appendErrorLog(log, "-Aufschluss Größe\n nicht gefunden", someTime()), "");
  const auto stamp = formatLogTimestamp(someTime());
  // The file holds the umlauts in their single-byte form and ends each line with CR LF; the string
  // is split after \xDF so that the e is not read as another hex digit.
  EXPECT_EQ(*readFileBytes(log), stamp + "-Projekt U2\\r\\nNord nicht gefunden\r\n" + stamp +
                                     "-Aufschluss Gr\xF6\xDF" "e\\n nicht gefunden\r\n");
}

TEST(ErrorLog, ALogThatCannotBeWrittenGoesToStandardError) {
  testing::TempFolder folder;
  const auto stamp = formatLogTimestamp(someTime());
  // No such folder, and a pipe nobody reads (which must not make the run wait).
  ASSERT_EQ(::mkfifo((folder / "pipe.log").c_str(), 0644), 0);
  // Two ways to fail: a missing folder, and a FIFO whose open for writing would block without a
  // reader.
  for (const auto& log : {folder / "fehlt" / kErrorLogName, folder / "pipe.log"}) {
    SCOPED_TRACE(log.string());
    // Stderr is captured inside the child, which also keeps a blocking open from hanging the
    // suite.
    const auto standardError = testing::resultUnlessHung([log] {
      ::testing::internal::CaptureStderr();
      const auto error = appendErrorLog(log, "-Datei listen.dat\n nicht gefunden", someTime());
      const auto captured = ::testing::internal::GetCapturedStderr();
      // When no error comes back, a marker string is returned so that the comparison below fails
      // visibly.
      return error.empty() ? std::string("kein Fehler gemeldet") : captured;
    });
    ASSERT_TRUE(standardError.has_value()) << "the log write never came back";
    // Standard error gets the same escaped line, but ending in a plain LF rather than CR LF.
    EXPECT_EQ(*standardError, stamp + "-Datei listen.dat\\n nicht gefunden\n");
  }
  // Writing the log never creates its missing folder.
  EXPECT_FALSE(fs::exists(folder / "fehlt"));
}

}  // namespace
}  // namespace velda
