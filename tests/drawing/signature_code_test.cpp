/*
 * Tests for turning a layer's four soil component codes into a signature: signatureCodeOf returns
 * a four-digit class code and four element numbers, where each element comes from
 * mainComponentElement for main components and from secondaryComponentElement for admixtures. The
 * table cases fix the digit each component adds, including combinations that fold into a
 * neighbouring class and inputs that give class 0 while still yielding elements.
 */
#include "drawing/profile/signature_code.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace velda {
namespace {

// One table row: a layer's components with the class code and elements they must give.
struct CodeCase {
  LayerComponents components;  // HA1, HA2, NA1, NA2
  int classCode;
  std::array<int, 4> elements;  // A, B, C, D
};

// Joins the four codes with commas to name a failing case.
std::string named(const LayerComponents& c) {
  return c.ha1 + "," + c.ha2 + "," + c.na1 + "," + c.na2;
}

TEST(SignatureCode, ComponentsGiveTheClassCodeAndTheElements) {
  // The thousands digit follows the first main component (Sa, Si, Cl 1000, Gr 2000, Co and the
  // block codes 3000), the hundreds the second, and the tens and units the two admixtures, whose
  // digit depends on the main component: gr adds 20 to sand but 10 to cobbles. Element C is the
  // first admixture's element and D the second's, even where the class code ignores them.
  const CodeCase cases[] = {
      // one main component
      {{"Sa", "", "", ""}, 1000, {14, 0, 0, 0}},
      {{"Si", "", "", ""}, 1000, {15, 0, 0, 0}},
      {{"Cl", "", "", ""}, 1000, {16, 0, 0, 0}},
      {{"Gr", "", "", ""}, 2000, {11, 0, 0, 0}},
      {{"Co", "", "", ""}, 3000, {10, 0, 0, 0}},
      {{"XFing", "", "", ""}, 3000, {8, 0, 0, 0}},
      {{"LBo", "", "", ""}, 3000, {8, 0, 0, 0}},
      // secondary components
      {{"Sa", "", "gr", ""}, 1020, {14, 0, 11, 0}},
      {{"Sa", "", "si", ""}, 1020, {14, 0, 15, 0}},
      {{"Sa", "", "kc1", ""}, 1020, {14, 0, 21, 0}},
      {{"Sa", "", "fos", ""}, 1020, {14, 0, 29, 0}},
      {{"Sa", "", "gr", "si"}, 1021, {14, 0, 11, 15}},
      {{"Sa", "", "gr", "co"}, 1022, {14, 0, 11, 10}},
      {{"Sa", "", "co", ""}, 1030, {14, 0, 10, 0}},
      {{"Sa", "", "co", "gr"}, 1031, {14, 0, 10, 11}},
      {{"Gr", "", "co", ""}, 2030, {11, 0, 10, 0}},
      {{"Gr", "", "sa", "c"}, 2022, {11, 0, 14, 8}},
      {{"Co", "", "gr", ""}, 3010, {10, 0, 11, 0}},
      {{"Co", "", "sa", ""}, 3040, {10, 0, 14, 0}},
      {{"Co", "", "sa", "gr"}, 3041, {10, 0, 14, 11}},
      {{"Co", "", "co", "gr"}, 3031, {10, 0, 10, 11}},
      // two main components
      {{"Sa", "Gr", "", ""}, 1200, {14, 11, 0, 0}},
      {{"Bo", "Co", "", ""}, 3300, {8, 10, 0, 0}},
      {{"Gr", "Sa", "gr", ""}, 2120, {11, 14, 11, 0}},
      // admixtures without a class still give their element
      {{"Sa", "", "ko", ""}, 1000, {14, 0, 17, 0}},
      {{"Sa", "", "h", ""}, 1000, {14, 0, 35, 0}},
      {{"Sa", "", "gr", "msi"}, 1020, {14, 0, 11, 15}},
      {{"Sa", "", "msi", ""}, 1000, {14, 0, 0, 0}},  // only NA2 draws "msi" as silt
      // merged into a neighbouring combination
      {{"Gr", "Gr", "", ""}, 2000, {11, 11, 0, 0}},
      {{"Sa", "", "co", "co"}, 1030, {14, 0, 10, 10}},
      {{"Gr", "", "co", "c"}, 2030, {11, 0, 10, 8}},
      {{"Co", "", "gr", "co"}, 3010, {10, 0, 11, 10}},
      {{"Sa", "Co", "co", ""}, 1300, {14, 10, 10, 0}},
      {{"Gr", "Gr", "gr", ""}, 2020, {11, 11, 11, 0}},
      {{"Gr", "Gr", "bo", ""}, 2030, {11, 11, 8, 0}},
      {{"Gr", "Co", "co", ""}, 2300, {11, 10, 10, 0}},
      {{"Co", "Sa", "co", ""}, 3100, {10, 14, 10, 0}},
      {{"Co", "Gr", "co", ""}, 3200, {10, 11, 10, 0}},
      {{"Co", "Co", "co", ""}, 3300, {10, 10, 10, 0}},
      // blocks with stones: the stones take the second main component's place
      {{"Bo", "", "co", ""}, 3300, {8, 10, 0, 0}},
      {{"Bo", "", "co", "bo"}, 3300, {8, 10, 0, 8}},
      // no ordinary signature
      {{"A", "", "gr", ""}, 0, {0, 0, 11, 0}},
      {{"", "Sa", "", ""}, 0, {0, 14, 0, 0}},
      {{"sa", "", "", ""}, 0, {0, 0, 0, 0}},  // codes are case-sensitive
  };
  // Both the class code and all four elements are checked for every case.
  for (const CodeCase& c : cases) {
    const SignatureCode code = signatureCodeOf(c.components);
    EXPECT_EQ(code.classCode, c.classCode) << named(c.components);
    EXPECT_EQ(code.elements, c.elements) << named(c.components);
  }
}

TEST(SignatureCode, ElementCodesOfSingleComponents) {
  // Main codes match exactly, so lower case, a trailing space, unknown or empty codes give 0.
  const std::pair<const char*, int> mainCodes[] = {
      {"C", 8}, {"B", 8}, {"XFing", 8}, {"Bo", 8}, {"LBo", 8}, {"Co", 10}, {"Gr", 11},
      {"Sa", 14}, {"Si", 15}, {"Cl", 16}, {"gr", 0}, {"A", 0}, {"", 0}, {"Sa ", 0},
  };
  for (const auto& [code, element] : mainCodes)
    EXPECT_EQ(mainComponentElement(code), element) << code;
  struct Secondary {
    const char* code;
    int asFirst, asSecond;
  };
  // Each admixture is looked up in first and in second place; csi, msi and fsi give 15 only in
  // second place.
  const Secondary secondaryCodes[] = {
      {"c", 8, 8},    {"bo", 8, 8},   {"co", 10, 10}, {"gr", 11, 11}, {"sa", 14, 14},
      {"si", 15, 15}, {"csi", 0, 15}, {"msi", 0, 15}, {"fsi", 0, 15}, {"cl", 16, 16},
      {"gc", 21, 21}, {"kc2", 21, 21}, {"ko", 17, 17}, {"fos", 29, 29}, {"h", 35, 35},
      {"Gr", 0, 0},   {"", 0, 0},
  };
  for (const Secondary& s : secondaryCodes) {
    EXPECT_EQ(secondaryComponentElement(s.code, false), s.asFirst) << s.code;
    EXPECT_EQ(secondaryComponentElement(s.code, true), s.asSecond) << s.code;
  }
}

}  // namespace
}  // namespace velda
