/*
 * Tests writePendingSave, which looks at a PendingSave state, asks a ProjectFileWriter for the
 * files of that page in a fixed order and returns the first error text, or an empty string. On
 * success the state is reset to None. On a failed write it stops at that file and leaves the state
 * as it was. RecordingWriter logs every kind it writes and can be made to fail on one chosen kind.
 */
#include "shell/pending_save.h"

#include <gtest/gtest.h>

namespace velda {
namespace {

// writeFile returns an empty string on success or an error text; a kind that fails is not added to
// written.
struct RecordingWriter : ProjectFileWriter {
  std::vector<FileKind> written;
  std::optional<FileKind> failOn;
  std::string writeFile(FileKind kind) override {
    // An unset failOn compares unequal to every kind, so by default each write succeeds.
    if (failOn == kind) return "Keine Berechtigung";
    written.push_back(kind);
    return {};
  }
};

TEST(PendingSave, WritesTheFilesOfEachPageInOrder) {
  // Each case pairs a pending page with the exact order of its files, e.g. Layer writes Layers
  // before Site, while Exposure writes Site before Exposure; None writes nothing.
  const std::vector<std::pair<PendingSave, std::vector<FileKind>>> cases = {
      {PendingSave::None, {}},
      {PendingSave::Project, {FileKind::Project}},
      {PendingSave::Site, {FileKind::Site}},
      {PendingSave::Exposure, {FileKind::Site, FileKind::Exposure}},
      {PendingSave::Layer, {FileKind::Layers, FileKind::Site}},
      {PendingSave::Groundwater, {FileKind::Groundwater, FileKind::Site}},
      {PendingSave::Sample, {FileKind::Samples, FileKind::Site}},
      {PendingSave::Installation, {FileKind::Installations}},
      {PendingSave::Pipe, {FileKind::Pipes}},
      {PendingSave::Backfill, {FileKind::Backfill}},
      {PendingSave::Security, {FileKind::Security}},
      {PendingSave::Probing, {FileKind::Probing}},
  };
  for (const auto& [pending, files] : cases) {
    RecordingWriter writer;
    PendingSave state = pending;
    EXPECT_EQ(writePendingSave(state, writer), "");
    EXPECT_EQ(writer.written, files) << static_cast<int>(pending);
    EXPECT_EQ(state, PendingSave::None);
  }
}

// With Layer pending and Site failing, Layers is written, Site fails, and the error text comes
// back unchanged while the state stays Layer.
TEST(PendingSave, AFailedWriteKeepsTheChangePendingAndReportsIt) {
  RecordingWriter writer;
  writer.failOn = FileKind::Site;
  PendingSave state = PendingSave::Layer;
  EXPECT_EQ(writePendingSave(state, writer), "Keine Berechtigung");
  EXPECT_EQ(writer.written, std::vector<FileKind>{FileKind::Layers});
  EXPECT_EQ(state, PendingSave::Layer);
}

}  // namespace
}  // namespace velda
