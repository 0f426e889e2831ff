// Which values a number field refuses when read from a file, and which rows
// are number fields: every value the program can store passes, nothing that
// would make an endless or absurd coordinate does.
#include "store/number_field_check.h"

#include <gtest/gtest.h>

#include <string>

namespace velda {
namespace {

TEST(NumberFieldCheckTest, RefusesWhatReadsAsAnEndlessOrAbsurdNumber) {
  struct Case {
    const char* value;
    bool insane;
  } cases[] = {
      // Every value the program stores, and text that reads as 0 anyway.
      {"3.50", false},     {"-1234.50", false},  {"999999.99", false}, {"0", false},
      {" 12 ", false},     {"+5", false},        {".5", false},        {"7.", false},
      {"341287.90", false}, {"-0.00", false},    {"1.5e3", false},     {"", false},
      {" ", false},        {"abc", false},       {"3.50 m", false},    {"2,50", false},
      {"\x81\x8D", false}, {"1e", false},        {"e308", false},      {"-", false},
      // Infinite, not a number, a million or more.
      {"1000000", true},   {"-1000000.00", true}, {"1e308", true},     {"1e20", true},
      {"1E6", true},       {"2.5e+400", true},   {"inf", true},        {"-inf", true},
      {"INF", true},       {"nan", true},        {"NaN", true},        {"infinity", true},
      {" +inf", true},     {"1234567890123456789012", true},           {"1e20 m", true},
  };
  for (const auto& c : cases) EXPECT_EQ(isInsaneNumber(c.value), c.insane) << '"' << c.value << '"';
}

TEST(NumberFieldCheckTest, ACellIsInsaneWhenItsCodeOrTextIs) {
  EXPECT_FALSE(isInsaneNumberCell("3.50\xC2\xA7"));
  EXPECT_FALSE(isInsaneNumberCell("\xC2\xA7"));
  EXPECT_FALSE(isInsaneNumberCell(""));
  EXPECT_FALSE(isInsaneNumberCell("S\xC2\xA7Sand"));
  EXPECT_TRUE(isInsaneNumberCell("1e308\xC2\xA7"));
  EXPECT_TRUE(isInsaneNumberCell("3.50\xC2\xA7nan"));
  EXPECT_TRUE(isInsaneNumberCell("inf"));  // no "§": all text
  EXPECT_EQ(insanePartOfCell("3.50\xC2\xA7nan"), "nan");
  EXPECT_EQ(insanePartOfCell("1e20\xC2\xA7"), "1e20");
}

TEST(NumberFieldCheckTest, NumberFieldsFollowTheFieldDictionary) {
  struct Case {
    Page page;
    int row;
    bool number;
    const char* label;
  } cases[] = {
      {Page::Exposure, 2, true, "Tiefe bis[m]"},      // type "N"
      {Page::Exposure, 4, true, "Kerndurchm. [mm]"},  // hidden at first, a number width
      {Page::Exposure, 3, false, "Aufschlussart"},    // list
      {Page::Exposure, 6, false, ""},                 // blank row of a section
      {Page::Site, 3, true, "PLZ"},                   // "N" with a width of digits only
      {Page::Site, 24, true, "ENDTIEFE AUFSCHL."},    // computed by the program
      {Page::Site, 29, true, "ANZAHL WP (Ausbau)"},
      {Page::Site, 30, false, "Anmerkung"},
      {Page::Layer, 6, true, "Größe 1.HA.[mm]"},  // label without its leading blanks
      {Page::Layer, 4, false, "1.Hauptanteil"},
      {Page::Groundwater, 4, true, "Auf-Abstieg auf [m]"},
      {Page::Pipe, 3, true, "Teilrohrlänge[m]"},
      {Page::Project, 2, false, "Projekt-Kurzzeichen"},
      {Page::Folder, 1, false, ""},
      {Page::ExternalBackup, 1, false, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isNumberField(c.page, c.row), c.number) << pageIndex(c.page) << "/" << c.row;
    EXPECT_EQ(numberFieldLabel(c.page, c.row), c.label) << pageIndex(c.page) << "/" << c.row;
  }
}

TEST(NumberFieldCheckTest, TheMessageNamesFileFieldAndValueAndCountsTheRest) {
  RefusedNumbers refused;
  EXPECT_EQ(refused.message("KB_3.sht"), "");
  refused.add("Teufe_bis", "1e308");
  EXPECT_EQ(refused.message("KB_3.sht"),
            "In der Datei KB_3.sht ist \"1e308\" im Feld \"Teufe_bis\" keine brauchbare Zahl "
            "(unendlich, keine Zahl oder zu groß); das Feld bleibt leer.");
  refused.add("Teufe_von", "inf");
  refused.add("Teufe_von", std::string(5000, '9'));
  const auto text = refused.message("KB_3.sht");
  EXPECT_NE(text.find("\"Teufe_bis\""), std::string::npos);
  EXPECT_NE(text.find("2 weitere Zahlenwerte"), std::string::npos) << text;

  RefusedNumbers huge;
  huge.add("Teufe_bis", std::string(5000, '9'));
  EXPECT_LT(huge.message("E.auf").size(), 200u) << "a value of megabytes is cut short";
}

// A number field holds a number as the program writes one, or nothing; a
// decimal comma or letters are no number, whatever part of them a reader
// might take.
TEST(NumberFieldCheckTest, ANumberIsTheWholeValue) {
  for (const char* number : {"", "   ", "0", "3.20", "-3.20", "+3.2", " 3.20 ", ".5", "3.",
                             "1e3", "309.25", "1e308"})
    EXPECT_TRUE(isNumberText(number)) << number;
  for (const char* none : {"3,20", "abc", "3.20m", "-", "+", ".", "nan", "inf", "1e", "3 20",
                           "--3", "0x10", "\xC2\xA7"})
    EXPECT_FALSE(isNumberText(none)) << none;
  EXPECT_EQ(numberPartOfCell("3,20\xC2\xA7"), "3,20");
  EXPECT_EQ(numberPartOfCell("\xC2\xA7" "abc"), "abc");
  EXPECT_EQ(numberPartOfCell("abc"), "abc");
  EXPECT_EQ(numberPartOfCell("2.5\xC2\xA7zweieinhalb"), "2.5");
}

TEST(NumberFieldCheckTest, NonNumbersAreNamedWithRecordAndRowAndCounted) {
  NonNumbers none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.message("KB_3.sht"), "");
  NonNumbers one;
  one.add("Teufe bis [m]", "3,20", 2, 2);
  EXPECT_EQ(one.message("KB_3.sht"),
            "In der Datei KB_3.sht ist \"3,20\" im Feld \"Teufe bis [m]\" (Datensatz 2, Zeile 2 "
            "des Datensatzes) keine Zahl; eine Zeichnung kann diesen Wert nicht verwenden.");
  NonNumbers three;
  three.add("GOK [mTN]", "abc", 0, 12);
  three.add("x", "y", 0, 13);
  three.add("x", std::string(100000, 'z'), 0, 14);
  const auto message = three.message("\"KB_3.bst\"");
  EXPECT_NE(message.find("(Zeile 12)"), std::string::npos) << message;
  EXPECT_NE(message.find("Ebenso sind 2 weitere Zahlenfelder"), std::string::npos) << message;
}

}  // namespace
}  // namespace velda
