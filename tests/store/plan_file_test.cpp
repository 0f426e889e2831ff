// Plan number, drawn-by, checked-by and change index: the file per exposure
// and drawing kind, its reading and writing, and the editing of the index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_file.h"
#include "store/plan_file.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(VELDA_FIXTURES_DIR) / "drawing_run" / "plan" / "B1.ipm";

TEST(PlanFile, ExtensionByHeadPositionAndDrawingKind) {
  // In these cases only the second and third characters change the result: m with a gives .iam,
  // and o with a gives .ipa. The other pairs here give .ipm, and the leading digit makes no
  // difference.
  const std::pair<const char*, const char*> cases[] = {
      {"4mpw100wf", ".ipm"}, {"3mpw050wf", ".ipm"}, {"4maw100wf", ".iam"},
      {"3maw100wf", ".iam"}, {"4oaw100wf", ".ipa"}, {"3opw100wf", ".ipm"},
      {"4oxw100wf", ".ipm"},
  };
  for (const auto& [code, extension] : cases) {
    EXPECT_EQ(planFileExtension(code), extension) << code;
  }
  EXPECT_EQ(planFilePath("/daten/P1", "B1", "4mpw100wf"), fs::path("/daten/P1/B1/B1.ipm"));
  // Blanks and slashes in the exposure name become underscores in both the folder name and the
  // file name, so "B 1/a" cannot open a subfolder.
  EXPECT_EQ(planFilePath("/daten/P1", "B 1/a", "4maw100wf"),
            fs::path("/daten/P1/B_1_a/B_1_a.iam"));
}

TEST(PlanFile, ReadingAndWritingAgainGivesTheSameBytes) {
  PlanData plan;
  // An empty project text gives no names to fill in, so every field comes from the file alone.
  ASSERT_TRUE(readPlanFile(kFixture, "", plan).ok());
  EXPECT_EQ(plan.planNumber, "PL-2024/017 Blatt 3");
  EXPECT_EQ(plan.drawnBy, "Mayer");
  // The trailing blank of the checked-by name survives reading, and the byte-for-byte rewrite
  // below depends on it.
  EXPECT_EQ(plan.checkedBy, "Huber ");
  ASSERT_EQ(plan.revisions.size(), 3u);
  EXPECT_EQ(plan.revisions[1],
            (PlanRevision{"B", "Schichtgrenze 2,50 m geändert", "12.04.2024"}));
  // A revision with only its letter is kept, with an empty description and an empty date.
  EXPECT_EQ(plan.revisions[2], (PlanRevision{"C", "", ""}));

  testing::TempFolder folder;
  const fs::path copy = folder / "B1.ipm";
  ASSERT_TRUE(writePlanFile(copy, plan).ok());
  EXPECT_EQ(readFileBytes(copy), readFileBytes(kFixture));
}

TEST(PlanFile, DrawnAndCheckedFromTheProjectFillOnlyEmptyNames) {
  struct Case {
    const char* name;
    std::string fileBytes;  // empty: no file
    const char* project;
    const char* drawnBy;
    const char* checkedBy;
  };
  const Case cases[] = {
      {"no file, both empty", "", "Mayer/Huber", "Mayer", "Huber"},
      {"blanks are kept", "", " Mayer / Huber", " Mayer ", " Huber"},
      {"only the first slash splits", "", "Mayer/Huber/Schulz", "Mayer", "Huber/Schulz"},
      {"no slash", "", "Mayer Huber", "", ""},
      {"file without names", "P-1\r\n\r\n\r\n", "Mayer/Huber", "Mayer", "Huber"},
      {"file with one name", "P-1\r\nKlein\r\n\r\n", "Mayer/Huber", "Mayer", "Huber"},
      {"file with both names", "P-1\r\nKlein\r\nGro\xDF\r\n", "Mayer/Huber", "Klein", "Groß"},
      {"file of one line", "P-1\r\n", "Mayer/Huber", "Mayer", "Huber"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const fs::path file = folder / "B1.ipm";
    if (!c.fileBytes.empty()) {
      // writeFileAtomic returns its error text, so "" means the write succeeded.
      ASSERT_EQ(writeFileAtomic(file, c.fileBytes), "");
    }
    PlanData plan;
    ASSERT_TRUE(readPlanFile(file, c.project, plan).ok());
    EXPECT_EQ(plan.drawnBy, c.drawnBy);
    EXPECT_EQ(plan.checkedBy, c.checkedBy);
  }
}

TEST(PlanFile, MissingFileKeepsTheFieldsAndAnUnreadableOneIsReported) {
  testing::TempFolder folder;
  PlanData plan{"P-7", "A", "B", {{"A", "Erstausgabe", "01.02.2023"}}};
  const PlanData before = plan;
  // The plan's names are already filled, so the project text has nothing to fill. A missing file
  // is not an error and changes no field.
  ASSERT_TRUE(readPlanFile(folder / "fehlt.ipm", "X/Y", plan).ok());
  EXPECT_EQ(plan, before);

  // A directory at the file's path cannot be read as a file, which produces the failure; the plan
  // must stay as it was.
  fs::create_directories(folder / "B1.ipm");
  const auto read = readPlanFile(folder / "B1.ipm", "", plan);
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.message().find("kann nicht gelesen werden"), std::string::npos) << read.message();
  EXPECT_EQ(plan, before);
}

TEST(PlanFile, ShortRevisionLinesAndRowsWithoutLetter) {
  testing::TempFolder folder;
  const fs::path file = folder / "B1.ipm";
  // After the three header lines, each line is a revision. "A" alone has no \xA7 byte, while the B
  // line has one, which gives a description without a date.
  ASSERT_EQ(writeFileAtomic(file, "P\r\nd\r\nc\r\nA\r\nB\xA7nur Text\r\n"), "");
  PlanData plan;
  ASSERT_TRUE(readPlanFile(file, "", plan).ok());
  ASSERT_EQ(plan.revisions.size(), 2u);
  EXPECT_EQ(plan.revisions[0], (PlanRevision{"A", "", ""}));
  EXPECT_EQ(plan.revisions[1], (PlanRevision{"B", "nur Text", ""}));

  plan.revisions.push_back({"", "ohne Buchstaben", "01.01.2024"});
  ASSERT_TRUE(writePlanFile(file, plan).ok());
  // The row without a letter is not written. Each written row gets both \xA7 bytes back, so "A"
  // becomes "A\xA7\xA7" and the B line gains one at its end.
  EXPECT_EQ(readFileBytes(file), "P\r\nd\r\nc\r\nA\xA7\xA7\r\nB\xA7nur Text\xA7\r\n");
}

TEST(PlanFile, TextsThatWouldNotReadBackAreRefusedAndTheOldFileStays) {
  testing::TempFolder folder;
  const fs::path file = folder / "B1.ipm";
  // The old content lets each refused write be checked for leaving the file exactly as it was.
  ASSERT_EQ(writeFileAtomic(file, "alt\r\n"), "");
  struct Case {
    const char* name;
    PlanData plan;
    const char* expected;  // part of the message
  };
  const Case cases[] = {
      {"separator in a description", {"P", "d", "c", {{"A", "Teil 1 § 2", "01.01.2024"}}},
       "Das Zeichen \"§\" kann in der Beschreibung der Änderung A nicht gespeichert werden."},
      {"line break", {"P\r\nX", "d", "c", {}}, "Zeilenumbruch"},
      {"character outside the Windows set", {"P", "d", "c", {{"A", "\u2192", ""}}}, "\u2192"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto written = writePlanFile(file, c.plan);
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.message().find(c.expected), std::string::npos) << written.message();
    EXPECT_EQ(readFileBytes(file), "alt\r\n");
  }
}

TEST(ChangeIndex, NewRowsGetTheNextLettersAndTheLastRowCanBeDeleted) {
  PlanData plan;
  // Deleting from an empty change index reports false rather than failing.
  EXPECT_FALSE(deleteLastRevision(plan));
  // addRevision returns the index of the row it appended.
  EXPECT_EQ(addRevision(plan), 0u);
  EXPECT_EQ(addRevision(plan), 1u);
  EXPECT_EQ(addRevision(plan), 2u);
  ASSERT_EQ(plan.revisions.size(), 3u);
  EXPECT_EQ(plan.revisions[0], (PlanRevision{"A", "", ""}));
  EXPECT_EQ(plan.revisions[1].letter, "B");
  EXPECT_EQ(plan.revisions[2].letter, "C");
  EXPECT_TRUE(deleteLastRevision(plan));
  ASSERT_EQ(plan.revisions.size(), 2u);
  EXPECT_EQ(plan.revisions.back().letter, "B");
  // The letter follows the row, so a deleted row's letter comes back.
  addRevision(plan);
  EXPECT_EQ(plan.revisions.back().letter, "C");
  // Past "Z" the letters go on through the character set, to its end.
  while (plan.revisions.size() < 26) addRevision(plan);
  EXPECT_EQ(plan.revisions.back().letter, "Z");
  while (addRevision(plan) != kNoRevision) {
  }
  // 191 rows is 255 − 65 + 1, which matches one row per code from "A" (65) to "ÿ" (255). After
  // that, addRevision returns kNoRevision.
  EXPECT_EQ(plan.revisions.size(), 191u);
  EXPECT_EQ(plan.revisions.back().letter, "ÿ");
}

TEST(ChangeIndex, ANewDescriptionGetsTodaysDateOnce) {
  PlanData plan;
  const auto row = addRevision(plan);
  // The year, month and day are passed in, so the result does not depend on the clock. The date is
  // written zero-padded, day first, separated by dots.
  setRevisionDescription(plan, row, "Erstausgabe", 2024, 3, 5);
  EXPECT_EQ(plan.revisions[row], (PlanRevision{"A", "Erstausgabe", "05.03.2024"}));
  // A description on a row that already has a date keeps that date.
  setRevisionDescription(plan, row, "Erstausgabe, berichtigt", 2024, 11, 20);
  EXPECT_EQ(plan.revisions[row], (PlanRevision{"A", "Erstausgabe, berichtigt", "05.03.2024"}));
  // Row 7 does not exist, so the call changes nothing and adds no row.
  setRevisionDescription(plan, 7, "keine Zeile", 2024, 11, 20);
  EXPECT_EQ(plan.revisions.size(), 1u);
}

}  // namespace
}  // namespace velda
