/*
 * Table-driven check of splitDefinition, which cuts a definition such as "N;3,2;0/500;Tiefe
 * von[m]" into type, width, range and label. With only three fields, the third is the label and
 * the range stays empty. With four or more, only the first three separators are cut and the rest,
 * ';' included, is the label. Malformed strings yield empty parts and do not fail.
 */
#include "dictionary/field_definition.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velda {
namespace {

// One table row: the raw definition and the four parts it must split into.
struct SplitCase {
  const char* definition;
  FieldDefinition expected;
};

// gtest picks up this overload to print a parameter, so test names and failures show the
// definition string.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.definition << '"'; }

class SplitDefinition : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitDefinition, YieldsTypeWidthRangeAndLabel) {
  const SplitCase& c = GetParam();
  // Each part is compared on its own, so a failure points at the one part that differs.
  const FieldDefinition got = splitDefinition(c.definition);
  EXPECT_EQ(got.type, c.expected.type) << c.definition;
  EXPECT_EQ(got.width, c.expected.width) << c.definition;
  EXPECT_EQ(got.range, c.expected.range) << c.definition;
  EXPECT_EQ(got.label, c.expected.label) << c.definition;
}

// Trailing ';' decides the split. "L;5;" has an empty third field, which counts as the label.
// "N;3;1/2;" has a fourth field, so 1/2 becomes the range and the label is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitDefinition,
    testing::Values(
        // four fields
        SplitCase{"N;3,2;0/500;Tiefe von[m]", {"N", "3,2", "0/500", "Tiefe von[m]"}},
        SplitCase{";20;;Projekt-Kurzzeichen", {"", "20", "", "Projekt-Kurzzeichen"}},
        SplitCase{".;;;VORIGE SCHICHT", {".", "", "", "VORIGE SCHICHT"}},
        SplitCase{";1;j/n;Sandauftrieb", {"", "1", "j/n", "Sandauftrieb"}},
        SplitCase{"N;5,2;-25000/25000;Y-Koord. (GK)rechts",
                  {"N", "5,2", "-25000/25000", "Y-Koord. (GK)rechts"}},
        // three fields: no range, the third field is the label
        SplitCase{"C;20;Aufschlussbezeichnung", {"C", "20", "", "Aufschlussbezeichnung"}},
        SplitCase{";11;Rohrmaterial", {"", "11", "", "Rohrmaterial"}},
        SplitCase{".;4;BGK NR", {".", "4", "", "BGK NR"}},
        // labels keep their blanks, leading, inner and trailing
        SplitCase{"L;52;; Größenattr. 1.HA.", {"L", "52", "", " Größenattr. 1.HA."}},
        SplitCase{"N;4,0;0/200;   Größe 1.NA.[mm]", {"N", "4,0", "0/200", "   Größe 1.NA.[mm]"}},
        SplitCase{"L;55;;1.Form  (Einl.1)", {"L", "55", "", "1.Form  (Einl.1)"}},
        SplitCase{"C;1;;x  ", {"C", "1", "", "x  "}},
        // everything after the range belongs to the label, ";" included
        SplitCase{"C;5;1/2;a;b", {"C", "5", "1/2", "a;b"}},
        SplitCase{"N;3;1/2;", {"N", "3", "1/2", ""}},
        // malformed definitions lose nothing and never fail
        SplitCase{"", {"", "", "", ""}},
        SplitCase{";;;", {"", "", "", ""}},
        SplitCase{"abc", {"abc", "", "", ""}},
        SplitCase{"L;5", {"L", "5", "", ""}},
        SplitCase{"L;5;", {"L", "5", "", ""}}));

}  // namespace
}  // namespace velda
