// The reference systems a project states in P.bzg: the EPSG code and the
// height datum. A project that states nothing has no such file and keeps
// the defaults; a chosen one is written in Windows-1252 with CR LF and read
// back; a file of no meaning is reported and changes nothing.
#include "store/project_reference.h"

#include <gtest/gtest.h>

#include "base/text_file.h"
#include "support/folder_bytes.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// In these cases a code is accepted as digits alone or after "EPSG" in any case, with a colon or
// blank between and blanks around. The number must lie in 1024 to 32767, so 1023 and 32768 are
// refused, as are signs, decimals and trailing letters.
TEST(EpsgCodeTest, TypedCodes) {
  const struct {
    const char* typed;
    int code;  // 0: refused
  } cases[] = {
      {"31256", 31256}, {"EPSG:25832", 25832}, {"epsg 31468", 31468}, {" 32632 ", 32632},
      {"EPSG: 4647", 4647}, {"1024", 1024}, {"32767", 32767},
      {"", 0}, {"EPSG", 0}, {"31256a", 0}, {"-31256", 0}, {"1023", 0}, {"32768", 0},
      {"3125.6", 0}, {"UTM32", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto code = parseEpsgCode(c.typed);
    if (c.code == 0) {
      ASSERT_FALSE(code.ok());
      // rfind with position 0 is a starts-with test: the message must begin with the typed text in
      // quotes.
      EXPECT_EQ(code.message().rfind("\"" + std::string(c.typed) + "\" ist kein EPSG-Code.", 0), 0u)
          << code.message();
    } else {
      ASSERT_TRUE(code.ok()) << code.message();
      EXPECT_EQ(*code, c.code);
    }
  }
}

TEST(ProjectReferenceTest, DefaultsWithoutAFileAndNoFileForTheDefaults) {
  TempFolder temp;
  const fs::path project = temp / "U2_Nord";
  fs::create_directories(project);
  const auto read = readProjectReference(project);
  ASSERT_TRUE(read.ok()) << read.message();
  // Without a file the project has the defaults, EPSG 31256 and the Adriatic datum.
  EXPECT_EQ(read->epsgCode, 31256);
  EXPECT_EQ(read->heightDatum, HeightDatum::Adriatic);
  EXPECT_TRUE(read->isDefault());
  // Writing the defaults leaves no file, so a project that states nothing stays without one.
  ASSERT_TRUE(writeProjectReference(project, {}).ok());
  EXPECT_TRUE(testing::filesBelow(project).empty());
}

TEST(ProjectReferenceTest, ChosenSystemsAreWrittenAndReadBack) {
  const struct {
    ProjectReference reference;
    std::string bytes;  // "" : no file
  } cases[] = {
      {{25832, HeightDatum::Nhn}, "EPSG:25832\r\nH\xF6henbezug:m \xFC. NHN\r\n"},
      {{31468, HeightDatum::Nn}, "EPSG:31468\r\nH\xF6henbezug:m \xFC. NN\r\n"},
      {{31256, HeightDatum::Nhn}, "EPSG:31256\r\nH\xF6henbezug:m \xFC. NHN\r\n"},
      {{31257, HeightDatum::Adriatic}, "EPSG:31257\r\nH\xF6henbezug:m \xFC. A.\r\n"},
      {{31256, HeightDatum::Adriatic}, ""},
  };
  // The cases share one folder and run in order, so the last case, the defaults, also shows that
  // writing the defaults removes the file written by the case before.
  TempFolder temp;
  const fs::path project = temp / "U2_Nord";
  fs::create_directories(project);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    ASSERT_TRUE(writeProjectReference(project, c.reference).ok());
    const auto files = testing::filesBelow(project);
    if (c.bytes.empty()) {
      EXPECT_TRUE(files.empty());
    } else {
      ASSERT_EQ(files.size(), 1u);
      // The file takes the name of the project folder with .bzg. The EPSG line comes first and the
      // datum line second.
      EXPECT_EQ(files.at("U2_Nord.bzg"), c.bytes);
    }
    const auto read = readProjectReference(project);
    ASSERT_TRUE(read.ok()) << read.message();
    // Each written reference reads back equal, the defaults included.
    EXPECT_EQ(*read, c.reference);
  }
}

TEST(ProjectReferenceTest, AFileOfNoMeaningIsReportedWithItsLine) {
  const struct {
    const char* bytes;
    const char* message;
  } cases[] = {
      {"EPSG:abc\r\n", "Die Zeile 1 der Datei \"%/U2_Nord.bzg\" (\"EPSG:abc\") ist unverständlich."},
      {"EPSG:25832\r\nH\xF6henbezug:m \xFC. Meer\r\n",
       "Die Zeile 2 der Datei \"%/U2_Nord.bzg\" (\"Höhenbezug:m ü. Meer\") ist unverständlich."},
      {"Koordinaten:UTM\r\n",
       "Die Zeile 1 der Datei \"%/U2_Nord.bzg\" (\"Koordinaten:UTM\") ist unverständlich."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    TempFolder temp;
    const fs::path project = temp / "U2_Nord";
    fs::create_directories(project);
    // The file is written first, so the read meets exactly these bytes.
    ASSERT_EQ(writeFileAtomic(project / "U2_Nord.bzg", c.bytes), "");
    const auto read = readProjectReference(project);
    ASSERT_FALSE(read.ok());
    std::string expected = c.message;
    // The % in each expected message is replaced by the project path, which differs on every run.
    expected.replace(expected.find('%'), 1, project.string());
    EXPECT_EQ(read.message().rfind(expected, 0), 0u) << read.message();
    // A failed read leaves the file as it was.
    EXPECT_EQ(testing::filesBelow(project).at("U2_Nord.bzg"), c.bytes);
  }
}

TEST(HeightDatumTest, LabelsNameTheChosenDatum) {
  const struct {
    const char* adriatic;
    const char* nhn;
    const char* nn;
  } cases[] = {
      {"GOK [müA]", "GOK [müNHN]", "GOK [müNN]"},
      {"GOK [müA]:", "GOK [müNHN]:", "GOK [müNN]:"},
      {"[m üA]", "[m üNHN]", "[m üNN]"},
      {"Deckel-OK: 469.13 müA", "Deckel-OK: 469.13 müNHN", "Deckel-OK: 469.13 müNN"},
      {"m ü. A.", "m ü. NHN", "m ü. NN"},
      {"GOK [mTN]", "GOK [mTN]", "GOK [mTN]"},
  };
  for (const auto& c : cases) {
    // The Adriatic forms are the input, so with the Adriatic datum the text comes back unchanged.
    // A text without such a label, like the mTN one, stays the same for every datum.
    EXPECT_EQ(withHeightDatum(c.adriatic, HeightDatum::Adriatic), c.adriatic);
    EXPECT_EQ(withHeightDatum(c.adriatic, HeightDatum::Nhn), c.nhn);
    EXPECT_EQ(withHeightDatum(c.adriatic, HeightDatum::Nn), c.nn);
  }
  HeightDatum datum = HeightDatum::Adriatic;
  // heightDatumFromName takes the full form as written in the file, not the short label, and
  // leaves the datum unchanged when it fails.
  EXPECT_TRUE(heightDatumFromName("m ü. NHN", datum));
  EXPECT_EQ(datum, HeightDatum::Nhn);
  EXPECT_FALSE(heightDatumFromName("müNHN", datum));
  EXPECT_EQ(datum, HeightDatum::Nhn);
}

}  // namespace
}  // namespace velda
