// ".farbe" files: presets saved and loaded back equal, byte for byte in
// Windows-1252, and damaged files refused with the list left as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "layer/colour_picker.h"
#include "layer/colour_preset_file.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

using testing::TempFolder;

// Binary mode writes the bytes exactly as given, CR LF and single high bytes included, so a case
// can build a damaged file without going through the save routine. The temporary stream closes at
// the end of the statement, so the file is complete before the loader reads it.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Each preset is a name, a run of blanks, then a bracketed list of codes split by "|". Two of the
// names hold non-ASCII letters, so saving and loading must go through the Windows-1252 conversion.
const std::vector<std::string> kPresets = {
    "hellgrau                         [h|gr||||||||||]",
    "dunkelbräunlichgrau                         [d|bra|lh||gr|||||||]",
    "weiß gesprenkelt                         [|we|sp|||||||||]",
};

// Only a ".far" ending is changed, to ".farbe". A ".farbe" name and a name without any extension
// come back unchanged.
TEST(ColourPresetFileTest, FarGetsBeAndOtherNamesStay) {
  EXPECT_EQ(colourPresetFileName("/a/Kies.far"), std::filesystem::path("/a/Kies.farbe"));
  EXPECT_EQ(colourPresetFileName("/a/Kies.farbe"), std::filesystem::path("/a/Kies.farbe"));
  EXPECT_EQ(colourPresetFileName("/a/Kies"), std::filesystem::path("/a/Kies"));
}

TEST(ColourPresetFileTest, SavedPresetsLoadBackEqual) {
  TempFolder folder;
  // The path is derived from a ".far" name, so the existence check on the ".farbe" file also
  // proves that the save followed the renamed path.
  const auto path = colourPresetFileName(folder / "Kies.far");
  ASSERT_TRUE(saveColourPresets(path, kPresets).ok());
  ASSERT_TRUE(std::filesystem::exists(folder / "Kies.farbe"));
  const auto bytes = readFileBytes(path);
  ASSERT_TRUE(bytes);
  // Windows-1252 with CR LF: "ä" is one byte.
  EXPECT_NE(bytes->find("dunkelbr\xE4unlichgrau"), std::string::npos);
  // The file starts directly with the first preset and its CR LF, in list order, with nothing
  // written before it.
  EXPECT_EQ(bytes->substr(0, 51), "hellgrau                         [h|gr||||||||||]\r\n");

  const auto loaded = loadColourPresets(path);
  // Streaming the message makes a failed load report its reason in the test output.
  ASSERT_TRUE(loaded.ok()) << loaded.message();
  EXPECT_EQ(*loaded, kPresets);

  // Saving again replaces the file rather than adding to it.
  ASSERT_TRUE(saveColourPresets(path, {kPresets[0]}).ok());
  EXPECT_EQ(*loadColourPresets(path), std::vector<std::string>{kPresets[0]});
}

// The picker first holds all three presets. After it takes the loaded list, only the single preset
// from the file is left, so loading replaces the list rather than adding to it.
TEST(ColourPresetFileTest, PickerListIsReplacedByTheLoadedFile) {
  TempFolder folder;
  const auto path = folder / "a.farbe";
  ASSERT_TRUE(saveColourPresets(path, {kPresets[1]}).ok());
  ColourPicker picker;
  picker.replacePresets(kPresets);
  const auto loaded = loadColourPresets(path);
  ASSERT_TRUE(loaded.ok());
  picker.replacePresets(*loaded);
  EXPECT_EQ(picker.presets(), std::vector<std::string>{kPresets[1]});
}

TEST(ColourPresetFileTest, TextOutsideWindows1252IsNotSaved) {
  TempFolder folder;
  const auto path = folder / "a.farbe";
  // An entry that cannot be encoded fails the save with a non-empty message, and no file is left
  // behind, not even an empty one.
  const Status saved = saveColourPresets(path, {"\xE2\x9C\x93                         [|||||||||||]"});
  EXPECT_FALSE(saved.ok());
  EXPECT_FALSE(saved.message().empty());
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ColourPresetFileTest, DamagedFilesAreRefusedNamingFileAndLine) {
  const std::string good = "hellgrau                         [h|gr||||||||||]\r\n";
  std::string tooMany;
  // This loop writes kMaxColourPresets + 1 good lines, one more than the limit allows.
  for (std::size_t i = 0; i <= kMaxColourPresets; ++i) tooMany += good;
  struct Case {
    const char* name;
    std::string bytes;
    const char* line;
  };
  // Each case pairs the damaged bytes with the line the error must name, counted from 1. In "empty
  // line", for example, an empty line sits between two good lines, so the error names Zeile 2.
  const Case cases[] = {
      {"undefined byte", good + "grau\x81                         [|gr||||||||||]\r\n", "Zeile 2"},
      {"control character", "gr\x01u                         [|gr||||||||||]\r\n", "Zeile 1"},
      {"no bracket", good + good + "nur Text\r\n", "Zeile 3"},
      {"too few codes", "grau                         [|gr|]\r\n", "Zeile 1"},
      {"not closed", "grau                         [|gr||||||||||\r\n", "Zeile 1"},
      {"empty line", good + "\r\n" + good, "Zeile 2"},
      {"too many entries", tooMany, "Zeile 1001"},
  };
  // Every case gets a fresh folder and a picker filled with kPresets. The picker is only ever
  // given a successful result, so after a refused load it must still hold kPresets.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto path = folder / "kaputt.farbe";
    writeBytes(path, c.bytes);
    ColourPicker picker;
    picker.replacePresets(kPresets);
    const auto loaded = loadColourPresets(path);
    ASSERT_FALSE(loaded.ok());
    // The message must carry both the file name and the "Zeile n" of the first bad line.
    EXPECT_NE(loaded.message().find("kaputt.farbe"), std::string::npos) << loaded.message();
    EXPECT_NE(loaded.message().find(c.line), std::string::npos) << loaded.message();
    EXPECT_EQ(picker.presets(), kPresets);
  }
}

// Only a non-empty message is required here, because its wording comes from the platform.
TEST(ColourPresetFileTest, AMissingFileGivesThePlatformsMessage) {
  TempFolder folder;
  const auto loaded = loadColourPresets(folder / "fehlt.farbe");
  ASSERT_FALSE(loaded.ok());
  EXPECT_FALSE(loaded.message().empty());
}

}  // namespace
}  // namespace velda
