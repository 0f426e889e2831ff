// Which values a number field takes from a file, and which rows are number
// fields: every value the program can store passes, nothing that would make
// an endless or absurd coordinate does.
#include "store/number_field_check.h"

#include <gtest/gtest.h>

namespace velda {
namespace {

TEST(NumberFieldCheckTest, TakesOnlyPlainDecimalNumbersBelowAMillion) {
  struct Case {
    const char* value;
    bool sane;
  } cases[] = {
      {"3.50", true},        {"-1234.50", true},  {"999999.99", true}, {"0", true},
      {" 12 ", true},        {"+5", true},        {".5", true},        {"7.", true},
      {"341287.90", true},   {"-0.00", true},     {"1000000", false},  {"-1000000.00", false},
      {"1e308", false},      {"1e20", false},     {"1E5", false},      {"inf", false},
      {"-inf", false},       {"nan", false},      {"NaN", false},      {"infinity", false},
      {"1234567890123456789012", false},          {"", false},         {" ", false},
      {".", false},          {"-", false},        {"1.2.3", false},    {"--1", false},
      {"2,50", false},       {"0x10", false},     {"3.50 m", false},   {"\x81\x8D", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isSaneNumber(c.value), c.sane) << '"' << c.value << '"';
  EXPECT_TRUE(isSaneNumberFieldValue(""));
  EXPECT_FALSE(isSaneNumberFieldValue("inf"));
}

TEST(NumberFieldCheckTest, ACellIsSaneWhenCodeAndTextAre) {
  EXPECT_TRUE(isSaneNumberCell("3.50\xC2\xA7"));
  EXPECT_TRUE(isSaneNumberCell("\xC2\xA7"));
  EXPECT_TRUE(isSaneNumberCell(""));
  EXPECT_TRUE(isSaneNumberCell("3.50\xC2\xA7" "3.50"));
  EXPECT_FALSE(isSaneNumberCell("1e308\xC2\xA7"));
  EXPECT_FALSE(isSaneNumberCell("3.50\xC2\xA7nan"));
  EXPECT_FALSE(isSaneNumberCell("inf"));  // no "§": all text
}

TEST(NumberFieldCheckTest, NumberFieldsFollowTheFieldDictionary) {
  struct Case {
    int page, row;
    bool number;
    const char* label;
  } cases[] = {
      {3, 2, true, "Tiefe bis[m]"},          // type "N"
      {3, 4, true, "Kerndurchm. [mm]"},      // hidden at first, a number width
      {3, 3, false, "Aufschlussart"},        // list
      {3, 6, false, ""},                     // blank row of a section
      {2, 3, true, "PLZ"},                   // "N" with a width of digits only
      {2, 24, true, "ENDTIEFE AUFSCHL."},    // computed by the program
      {2, 29, true, "ANZAHL WP (Ausbau)"},
      {2, 30, false, "Anmerkung"},
      {4, 6, true, "Größe 1.HA.[mm]"},       // label without its leading blanks
      {4, 4, false, "1.Hauptanteil"},
      {5, 4, true, "Auf-Abstieg auf [m]"},
      {8, 3, true, "Teilrohrlänge[m]"},
      {1, 2, false, "Projekt-Kurzzeichen"},
      {0, 1, false, ""},
      {12, 1, false, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isNumberField(c.page, c.row), c.number) << c.page << "/" << c.row;
    EXPECT_EQ(numberFieldLabel(c.page, c.row), c.label) << c.page << "/" << c.row;
  }
}

TEST(NumberFieldCheckTest, TheMessageNamesFileFieldAndValueAndCountsTheRest) {
  RefusedNumbers refused;
  EXPECT_EQ(refused.message("KB_3.sht"), "");
  refused.add("Teufe_bis", "1e308");
  EXPECT_EQ(refused.message("KB_3.sht"),
            "In der Datei KB_3.sht ist \"1e308\" im Feld \"Teufe_bis\" keine gültige Zahl; das "
            "Feld bleibt leer.");
  refused.add("Teufe_von", "inf");
  refused.add("Teufe_von", std::string(5000, '9'));
  const auto text = refused.message("KB_3.sht");
  EXPECT_NE(text.find("\"Teufe_bis\""), std::string::npos);
  EXPECT_NE(text.find("2 weitere Zahlenwerte"), std::string::npos) << text;

  RefusedNumbers huge;
  huge.add("Teufe_bis", std::string(5000, '9'));
  EXPECT_LT(huge.message("E.auf").size(), 200u) << "a value of megabytes is cut short";
}

}  // namespace
}  // namespace velda
