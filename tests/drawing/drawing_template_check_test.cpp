// The shape checks of head and end templates: every shipped template passes,
// and a template cut short or not closing the file is refused with a reason.
#include "drawing/drawing_template_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_file.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// Shipped templates are read from the source tree, located through the VELDA_SOURCE_DIR build
// definition.
const fs::path kTemplates = fs::path(VELDA_SOURCE_DIR) / "data" / "templates";

// A missing or unreadable template yields no lines, which the ASSERT in the shipped-template test
// turns into a failure.
std::vector<std::string> templateLines(const std::string& name) {
  return splitLines(readFileBytes(kTemplates / name).value_or(""));
}

// The first count lines; callers keep count below the size, so the full file is never a prefix
// here.
std::vector<std::string> prefix(const std::vector<std::string>& lines, std::size_t count) {
  return {lines.begin(), lines.begin() + static_cast<long>(count)};
}

// Strips leading spaces only, turning a right-aligned group code such as '  0' into '0'; a line of
// spaces becomes empty.
std::string trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  return first == std::string::npos ? "" : line.substr(first);
}

// The nine head templates; es.dxf, the one end template, is checked on its own.
const std::vector<std::string> kHeadTemplates{"4mp_kv.dxf", "4ma_kv.dxf", "3mp_kv.dxf",
                                              "3ma_kv.dxf", "4o__kv.dxf", "3o__kv.dxf",
                                              "db_kv.dxf",  "4rd_kv.dxf", "4rt_kv.dxf"};

TEST(DrawingTemplateCheck, ShippedTemplatesPass) {
  for (const auto& name : kHeadTemplates) {
    SCOPED_TRACE(name);
    const auto lines = templateLines(name);
    ASSERT_FALSE(lines.empty());
    const Status check = checkHeadTemplate(lines);
    EXPECT_TRUE(check.ok()) << check.message();
  }
  const Status end = checkEndTemplate(templateLines("es.dxf"));
  EXPECT_TRUE(end.ok()) << end.message();
}

// A head cut at any line is refused, except where the cut falls on the
// group code 0 that starts one of the head's own entities: that head is
// shorter by its last entities but still one a drawing can follow.
TEST(DrawingTemplateCheck, HeadCutAtAnyLineIsRefusedUnlessItEndsBeforeAnEntity) {
  for (const auto& name : kHeadTemplates) {
    SCOPED_TRACE(name);
    const auto lines = templateLines(name);
    // Index of the ENTITIES line whose previous line is group code 2, the section name; a later
    // match would replace an earlier one.
    std::size_t entities = 0;
    for (std::size_t i = 1; i < lines.size(); ++i)
      if (lines[i] == "ENTITIES" && trimmed(lines[i - 1]) == "2") entities = i;
    ASSERT_GT(entities, 0u);
    for (std::size_t count = 0; count < lines.size(); ++count) {
      // For count 0 this wraps to the largest size_t, but the first test in entityStart fails
      // then, so lines[last] is never read.
      const std::size_t last = count - 1;
      // Accepted only when the last kept line lies after the ENTITIES name, at an even index where
      // group codes sit, and is code 0; for the smallest head, with ENTITIES at 3, cutting after 5
      // lines keeps the '  0' at index 4 and passes, while cutting after 4 fails.
      const bool entityStart =
          count > entities + 1 && last % 2 == 0 && trimmed(lines[last]) == "0";
      EXPECT_EQ(checkHeadTemplate(prefix(lines, count)).ok(), entityStart)
          << "cut after " << count << " lines";
    }
  }
}

// Demands both a refusal and a non-empty reason.
bool refusedWithReason(const Status& check) { return !check.ok() && !check.message().empty(); }

TEST(DrawingTemplateCheck, EndCutAtAnyLineIsRefused) {
  const auto lines = templateLines("es.dxf");
  // Every proper prefix, the empty one included, must be refused.
  for (std::size_t count = 0; count < lines.size(); ++count) {
    EXPECT_TRUE(refusedWithReason(checkEndTemplate(prefix(lines, count))))
        << "cut after " << count << " lines";
  }
  // Without its first line the ENTITIES section stays open.
  EXPECT_TRUE(refusedWithReason(checkEndTemplate({lines.begin() + 1, lines.end()})));
}

struct ShapeCase {
  const char* name;
  std::vector<std::string> lines;
  std::string problem;  // empty: accepted
};

// Line numbers in reasons count from 1: the stray LINE at index 4 is reported as Zeile 5, and the
// SECTION at index 1 as Zeile 2.
TEST(DrawingTemplateCheck, HeadReasons) {
  const ShapeCase cases[] = {
      {"smallest head", {"  0", "SECTION", "  2", "ENTITIES", "  0"}, ""},
      {"empty", {}, "sie ist leer"},
      {"entities closed again",
       {"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0"},
       "sie endet nicht im geöffneten Abschnitt ENTITIES"},
      {"other section open", {"  0", "SECTION", "  2", "HEADER", "  0"},
       "sie endet nicht im geöffneten Abschnitt ENTITIES"},
      {"ends with a value", {"  0", "SECTION", "  2", "ENTITIES"},
       "sie endet nicht mit dem Gruppencode 0, auf den das erste Element folgt"},
      {"ends with another group code", {"  0", "SECTION", "  2", "ENTITIES", "  8"},
       "sie endet nicht mit dem Gruppencode 0, auf den das erste Element folgt"},
      {"text where a group code belongs",
       {"  0", "SECTION", "  2", "ENTITIES", "LINE", "  8", "  0"}, "Zeile 5 ist kein Gruppencode"},
      {"section name without its group code", {"  0", "SECTION", "NAME", "ENTITIES", "  0"},
       "dem Abschnitt in Zeile 2 fehlt sein Name"},
      {"section without its name", {"  0", "SECTION", "  0"},
       "dem Abschnitt in Zeile 2 fehlt sein Name"},
      {"section never closed",
       {"  0", "SECTION", "  2", "HEADER", "  0", "SECTION", "  2", "ENTITIES", "  0"},
       "der Abschnitt HEADER ist nicht geschlossen, als in Zeile 6 ein neuer beginnt"},
      {"end of file inside",
       {"  0", "SECTION", "  2", "TABLES", "  0", "ENDSEC", "  0", "EOF", "  0"},
       "sie enthält schon das Dateiende EOF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Status check = checkHeadTemplate(c.lines);
    EXPECT_EQ(check.ok(), c.problem.empty());
    // The reason is compared in full and must be empty when the head is accepted.
    EXPECT_EQ(check.message(), c.problem);
  }
}

TEST(DrawingTemplateCheck, EndReasons) {
  // An end must open with ENDSEC and finish on the 0 / EOF pair with no section open; the EOF at
  // index 6 in the open-section case is reported as Zeile 7.
  const ShapeCase cases[] = {
      {"smallest end", {"ENDSEC", "  0", "EOF"}, ""},
      {"with a section", {"ENDSEC", "  0", "SECTION", "  2", "OBJECTS", "  0", "ENDSEC", "  0", "EOF"},
       ""},
      {"empty", {}, "sie ist leer"},
      {"entities left open", {"  0", "EOF"},
       "sie beginnt nicht mit ENDSEC, das den Abschnitt ENTITIES schließt"},
      {"no end of file", {"ENDSEC", "  0", "SECTION", "  2", "OBJECTS", "  0", "ENDSEC"},
       "sie schließt die Datei nicht mit \"0\" / \"EOF\""},
      {"last group code without value", {"ENDSEC", "  0"}, "Zeile 2 ist ein Gruppencode ohne Wert"},
      {"section open at the end", {"ENDSEC", "  0", "SECTION", "  2", "OBJECTS", "  0", "EOF"},
       "das Dateiende EOF in Zeile 7 lässt den Abschnitt OBJECTS offen"},
      {"something after the end", {"ENDSEC", "  0", "EOF", "  0", "EOF"},
       "nach dem Dateiende EOF folgt in Zeile 4 noch etwas"},
      {"closing what is not open", {"ENDSEC", "  0", "ENDSEC", "  0", "EOF"},
       "ENDSEC in Zeile 3 schließt keinen Abschnitt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Status check = checkEndTemplate(c.lines);
    EXPECT_EQ(check.ok(), c.problem.empty());
    EXPECT_EQ(check.message(), c.problem);
  }
}

// Every value the head passes into a drawing is read by its group code: a
// coordinate that is no finite number within +-10,000,000 mm, an integer out
// of its range or a handle that is not hexadecimal refuses the template
// with the line, in every shipped head.
TEST(DrawingTemplateCheck, ValuesNoDrawingCanHoldAreRefusedWithTheirLine) {
  struct Case {
    const char* code;   // the group code whose first value is damaged
    const char* value;
    const char* reason;
  };
  // Traced: 1e8 and -10000000.5 exceed the limit in magnitude, while 1e400 overflows a double and
  // counts as no number; a comma decimal or empty text is no number either; group 70 refuses both
  // a large and a fractional value, and group 5 a text that is not hexadecimal.
  const Case cases[] = {
      {"10", "nan", "keine Zahl"},          {"10", "NaN", "keine Zahl"},
      {"10", "inf", "keine Zahl"},          {"10", "1e308", "größer als 10000000"},
      {"10", "1e8", "größer als 10000000"}, {"10", "-10000000.5", "größer als 10000000"},
      {"10", "abc", "keine Zahl"},          {"10", "", "keine Zahl"},
      {"10", "3,5", "keine Zahl"},          {"40", "1e400", "keine Zahl"},
      {"70", "99999", "keine ganze Zahl"},  {"70", "1.5", "keine ganze Zahl"},
      {"5", "XYZ", "keine Referenznummer"},
  };
  for (const auto& name : kHeadTemplates) {
    const auto lines = templateLines(name);
    for (const auto& c : cases) {
      SCOPED_TRACE(name + " " + c.code + " " + c.value);
      std::size_t at = 0;
      // Only even indexes hold group codes, so stepping by two keeps a value equal to the code
      // from being taken for it; the first such group is damaged.
      for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        if (trimmed(lines[i]) == c.code) {
          at = i + 1;
          break;
        }
      // at is at least 1 once found, so 0 means the group is absent.
      ASSERT_GT(at, 0u) << "the template has no group " << c.code;
      auto damaged = lines;
      damaged[at] = c.value;
      const Status check = checkHeadTemplate(damaged);
      ASSERT_FALSE(check.ok());
      // The message names the 1-based line of the value, at + 1, together with its group code.
      EXPECT_NE(check.message().find("Zeile " + std::to_string(at + 1) + " (Gruppencode " +
                                     c.code + ")"),
                std::string::npos)
          << check.message();
      EXPECT_NE(check.message().find(c.reason), std::string::npos) << check.message();
    }
  }
  // The largest coordinate a drawing holds is still one.
  auto lines = templateLines("4mp_kv.dxf");
  // The first coordinate set to exactly minus the limit must still pass, since the bound is
  // inclusive and only -10000000.5 above is refused.
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
    if (trimmed(lines[i]) == "10") {
      lines[i + 1] = "-10000000.0";
      break;
    }
  EXPECT_TRUE(checkHeadTemplate(lines).ok());
}

}  // namespace
}  // namespace velda
