/*
 * Tests the colour groups, which map component codes to thirteen numbered groups, and the
 * GroupColours store with its first-drawing defaults. It also tests loading colour scheme files
 * over that store. Scheme files are written as raw bytes into a temporary folder and loaded into a
 * store already set to the defaults. The resulting thirteen colours are compared as an array
 * indexed by group minus one. Failed loads are checked for the line number, the offending text and
 * the file path in the message, and for keeping the values from lines applied before the failure.
 */
#include "drawing/profile/colour_scheme.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "drawing/profile/colour_groups.h"
#include "drawing/profile/group_colours.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

using Colours = std::array<int, kColourGroupCount>;

// These are the colours that groups 1 to 13 hold, in group order, after useDefaultsWhenUnset runs
// on a fresh store.
constexpr Colours kDefaults{1, 2, 30, 62, 211, 24, 4, 193, 141, 81, 241, 42, 254};

// Reads groups 1 to 13 through colour(); groups are numbered from one while the array is indexed
// from zero.
Colours coloursOf(const GroupColours& colours) {
  Colours values{};
  for (int group = 1; group <= kColourGroupCount; ++group)
    values[static_cast<std::size_t>(group - 1)] = colours.colour(group);
  return values;
}

// The defaults with some groups changed: {group, colour} pairs.
Colours defaultsWith(std::initializer_list<std::pair<int, int>> changes) {
  // Each change overwrites the default at index group - 1.
  Colours values = kDefaults;
  for (const auto& [group, colour] : changes) values[static_cast<std::size_t>(group - 1)] = colour;
  return values;
}

// Gives a store as it stands after the first drawing: nothing is set beforehand, so every group
// takes its default.
GroupColours afterFirstDrawing() {
  GroupColours colours;
  colours.useDefaultsWhenUnset();
  return colours;
}

// Binary mode writes CR LF and non-ASCII bytes exactly as given.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// ---- the groups ----

TEST(ColourGroups, ACodeBelongsToTheGroupThatListsItAsAWholeEntry) {
  const std::pair<const char*, int> members[] = {
      {"A", 1},   {"A?", 1},   {"Bw", 1},  {"Gr", 2},  {"kk", 2},    {"XFing", 2}, {"Sa", 3},
      {"Sstk", 3}, {"si", 4},  {"Ust", 4}, {"Cl", 5},  {"Sch", 5},   {"H", 6},     {"Ho", 6},
      {"kc2", 7}, {"kst", 7},  {"Tmst", 8}, {"me", 8}, {"dol", 9},   {"gip", 10},  {"qut", 11},
      {"hst", 12}, {"FOS", 13}, {"Z", 13},
  };
  // Lookup is an exact, case-sensitive match: "z" misses where "Z" hits, and partial codes, padded
  // codes or codes wrapped in commas give nullopt.
  for (const auto& [code, group] : members) EXPECT_EQ(colourGroupOf(code), group) << code;
  for (const char* code : {"", "S", "Ss", "sA", "Hl", "Ko", "A?x", "z", "fos ", ",Sa,"})
    EXPECT_EQ(colourGroupOf(code), std::nullopt) << '"' << code << '"';
}

TEST(ColourGroups, NoCodeIsListedTwiceAndKeysAndDefaultsAreTheTable) {
  int listed = 0;
  for (const ColourGroup& group : colourGroups()) {
    for (const std::string_view code : group.codes) {
      ++listed;
      // Each code mapping back to its own group shows that no code sits in two groups.
      EXPECT_EQ(colourGroupOf(code), group.number) << code;
    }
  }
  // These are the per-group counts of listed codes, 77 in all.
  EXPECT_EQ(listed, 3 + 15 + 9 + 9 + 8 + 7 + 7 + 7 + 2 + 3 + 2 + 2 + 3);
  ASSERT_EQ(colourGroups().size(), 13u);
  EXPECT_EQ(colourGroups()[0].schemeKey, "-ROT_");
  EXPECT_EQ(colourGroups()[11].schemeKey, "-HELLBRAUN_");
  EXPECT_EQ(colourGroups()[12].schemeKey, "-HELLGRAU_");
}

// ---- defaults and the first drawing ----

TEST(GroupColours, TheFirstDrawingSetsTheDefaultsUnlessGroupOneHasAColour) {
  // A fresh store reads 0 for every group and for any known code, while an unknown code such as
  // "Ko" gives nullopt.
  GroupColours fresh;
  EXPECT_EQ(coloursOf(fresh), Colours{});
  EXPECT_EQ(fresh.colourOfComponent("Sa"), 0);
  fresh.useDefaultsWhenUnset();
  EXPECT_EQ(coloursOf(fresh), kDefaults);
  EXPECT_EQ(fresh.colourOfComponent("Sa"), 30);
  EXPECT_EQ(fresh.colourOfComponent("Gr"), 2);
  EXPECT_EQ(fresh.colourOfComponent("Ko"), std::nullopt);

  // A scheme without "-ROT_" before the first drawing is replaced by the defaults.
  GroupColours withoutRed;
  // Only group 1 decides whether the defaults replace a loaded scheme; without it, the loaded
  // -GELB_ value is overwritten as well.
  ASSERT_TRUE(applyColourScheme({"-GELB_3"}, "ohne_rot.ini", withoutRed));
  withoutRed.useDefaultsWhenUnset();
  EXPECT_EQ(coloursOf(withoutRed), kDefaults);

  // One that sets "-ROT_" stays, and groups it leaves out stay 0.
  GroupColours withRed;
  // With group 1 set, useDefaultsWhenUnset leaves the store alone, so groups 3 to 13 stay 0.
  ASSERT_TRUE(applyColourScheme({"-ROT_5", "-GELB_3"}, "mit_rot.ini", withRed));
  withRed.useDefaultsWhenUnset();
  Colours expected{};
  expected[0] = 5;
  expected[1] = 3;
  EXPECT_EQ(coloursOf(withRed), expected);
  // A known code whose group the scheme left out reads 0.
  EXPECT_EQ(withRed.colourOfComponent("Si"), 0);

  // Later drawings keep what is set.
  GroupColours later = afterFirstDrawing();
  // Once the defaults are in, a later call changes nothing, so the 70 set for group 4 survives.
  later.setColour(4, 70);
  later.useDefaultsWhenUnset();
  EXPECT_EQ(coloursOf(later), defaultsWith({{4, 70}}));
}

TEST(GroupColours, GroupsOutsideTheTableReadZeroAndIgnoreColours) {
  GroupColours colours = afterFirstDrawing();
  // Groups 0 and 14 lie outside 1 to 13, so setColour ignores them and colour reads 0.
  colours.setColour(0, 9);
  colours.setColour(14, 9);
  EXPECT_EQ(colours.colour(0), 0);
  EXPECT_EQ(colours.colour(14), 0);
  EXPECT_EQ(coloursOf(colours), kDefaults);
}

// ---- scheme files ----

struct SchemeCase {
  const char* name;
  std::string bytes;    // the file as it lies on the disk
  // Whether loadColourScheme should succeed.
  bool ok;
  const char* message;  // a part of the message when not ok
  Colours expected;     // loaded over the defaults
};

TEST(ColourScheme, LoadsSchemeFiles) {
  // The cases set out the rules. The key may follow other text, and the number starts after the
  // first "_" in the line. Blanks and one sign around the number are allowed. Colours must lie in
  // 0 to 256, and the last value given for a group wins. On a bad line, earlier lines stay applied
  // and later ones are skipped.
  const SchemeCase cases[] = {
      {"one key", "-GELB_3\r\n", true, "", defaultsWith({{2, 3}})},
      {"key after text without _", "Kies und Steine -GELB_3\r\n", true, "", defaultsWith({{2, 3}})},
      {"-HELLBRAUN_ is not -BRAUN_", "-HELLBRAUN_40\r\n", true, "", defaultsWith({{12, 40}})},
      {"red", "-ROT_5\r\n", true, "", defaultsWith({{1, 5}})},
      {"any order, the last one wins", "-ROT_5\r\n-HELLGRAU_8\r\n-ROT_6\r\n", true, "",
       defaultsWith({{1, 6}, {13, 8}})},
      {"unknown keys and other lines are ignored", "[Farben]\r\n-BLAU_5\r\nROT_7\r\n\r\n", true, "",
       kDefaults},
      {"empty file", "", true, "", kDefaults},
      {"LF line ends, none after the last line", "-ROT_5\n-GELB_3", true, "",
       defaultsWith({{1, 5}, {2, 3}})},
      {"blanks around the number", "-OLIV_ 70 \r\n", true, "", defaultsWith({{4, 70}})},
      {"signs", "-OLIV_+7\r\n-ROSA_-0\r\n", true, "", defaultsWith({{4, 7}, {11, 0}})},
      {"the whole range of colour numbers", "-OLIV_0\r\n-ROSA_256\r\n", true, "",
       defaultsWith({{4, 0}, {11, 256}})},
      {"a negative colour number", "-ROT_5\r\n-OLIV_-5\r\n-GELB_3\r\n", false,
       "in Zeile 2 die Farbnummer -5; erlaubt sind 0 bis 256", defaultsWith({{1, 5}})},
      {"a colour number past 256", "-OLIV_257\r\n", false, "die Farbnummer 257", kDefaults},
      {"the largest integer", "-OLIV_2147483647\r\n", false, "die Farbnummer 2147483647",
       kDefaults},
      {"Windows-1252 text before the key", "Gr\xFCn-OLIV_70\r\n", true, "", defaultsWith({{4, 70}})},
      {"not a number: lines before it stay", "-ROT_5\r\n-GELB_gelb\r\n-OLIV_7\r\n", false,
       "in Zeile 2 nach \"_\" keine ganze Zahl: \"gelb\"", defaultsWith({{1, 5}})},
      {"not a number in Windows-1252", "-GELB_gr\xFCn\r\n", false, "keine ganze Zahl: \"grün\"",
       kDefaults},
      {"the first _ of the line counts", "a_b-GELB_3\r\n", false,
       "in Zeile 1 nach \"_\" keine ganze Zahl: \"b-GELB_3\"", kDefaults},
      {"two keys on one line", "-OLIV_70\r\n-ROT_-GELB_3\r\n", false,
       "in Zeile 2 nach \"_\" keine ganze Zahl: \"-GELB_3\"", defaultsWith({{4, 70}})},
      {"no number", "-ROT_\r\n", false, "in Zeile 1", kDefaults},
      {"a decimal number", "-ROT_5.5\r\n", false, "\"5.5\"", kDefaults},
      {"a number too large", "-ROT_99999999999\r\n", false, "\"99999999999\"", kDefaults},
      {"two signs", "-ROT_+-5\r\n", false, "\"+-5\"", kDefaults},
  };
  const testing::TempFolder folder;
  for (const SchemeCase& c : cases) {
    // Every case overwrites the same file and starts from a fresh defaults store, so no case
    // affects another.
    const auto path = folder / "schema.ini";
    writeBytes(path, c.bytes);
    GroupColours colours = afterFirstDrawing();
    const Status status = loadColourScheme(path, colours);
    EXPECT_EQ(status.ok(), c.ok) << c.name << ": " << status.message();
    if (!c.ok) {
      EXPECT_NE(status.message().find(c.message), std::string::npos) << c.name << ": " << status.message();
      // Every failure message names the file's path.
      EXPECT_NE(status.message().find(path.string()), std::string::npos) << c.name;
    }
    EXPECT_EQ(coloursOf(colours), c.expected) << c.name;
  }
}

TEST(ColourScheme, AFileThatCannotBeReadChangesNothing) {
  const testing::TempFolder folder;
  GroupColours colours = afterFirstDrawing();
  const auto missing = folder / "fehlt.ini";
  const Status status = loadColourScheme(missing, colours);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find("Das Farbschema \"" + missing.string() + "\" kann nicht gelesen werden: "),
            std::string::npos)
      << status.message();
  // A folder path instead of a file also fails to read.
  EXPECT_FALSE(loadColourScheme(folder.path(), colours).ok());
  // Neither failed read changed the colours.
  EXPECT_EQ(coloursOf(colours), kDefaults);
}

TEST(ColourScheme, NoFileChosenDoesNothing) {
  GroupColours colours = afterFirstDrawing();
  // An empty path means no scheme was chosen, which succeeds without any change.
  EXPECT_TRUE(loadColourScheme({}, colours).ok());
  EXPECT_EQ(coloursOf(colours), kDefaults);
}

TEST(ColourScheme, ASchemeOfTheUserInWindows1252) {
  GroupColours colours = afterFirstDrawing();
  // VELDA_SOURCE_DIR is a macro giving the source tree, so the sample scheme file is read from its
  // place there.
  const Status status = loadColourScheme(
      std::filesystem::path(VELDA_SOURCE_DIR) / "tests/drawing/data/colour_schemes/erdtoene.ini",
      colours);
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_EQ(coloursOf(colours),
            defaultsWith({{1, 10}, {2, 40}, {3, 41}, {4, 52}, {5, 200}, {12, 32}}));
}

}  // namespace
}  // namespace velda
