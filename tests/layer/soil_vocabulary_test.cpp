// The codes the program itself knows: material groups, organic admixtures,
// consistency and state prefixes, investigation marks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "layer/soil_vocabulary.h"

namespace velda {
namespace {

struct GroupCase {
  const char* code;
  ComponentRole role;
  const char* group;
};

TEST(SoilVocabularyTest, MaterialGroups) {
  const std::vector<GroupCase> cases = {
      {"FGr", ComponentRole::Main, "Gr"},      {"quG", ComponentRole::Main, "Gr"},
      {"scG", ComponentRole::Main, "Gr"},      {"fgr", ComponentRole::Secondary, "gr"},
      {"CMGr", ComponentRole::Secondary, "gr"}, // gravel members count in both roles
      {"sa", ComponentRole::Main, "Sa"},       {"MFSa", ComponentRole::Main, "Sa"},
      {"ffs", ComponentRole::Secondary, "sa"}, {"FSa", ComponentRole::Secondary, "sa"},
      {"FSi", ComponentRole::Main, "Si"},      {"fsi", ComponentRole::Secondary, "si"},
      // silt members only count in their own case
      {"fsi", ComponentRole::Main, "fsi"},     {"FSi", ComponentRole::Secondary, "FSi"},
      {"Cl", ComponentRole::Main, "Cl"},       {"FGR", ComponentRole::Main, "FGR"},
      {"Sa", ComponentRole::Main, "Sa"},       {"", ComponentRole::Secondary, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(materialGroup(c.code, c.role), c.group)
        << c.code << (c.role == ComponentRole::Main ? " main" : " secondary");
}

TEST(SoilVocabularyTest, OrganicAdmixtures) {
  for (const char* code : {"mu", "hu", "hw", "or", "ko", "h"}) EXPECT_TRUE(isOrganicAdmixture(code)) << code;
  for (const char* code : {"Mu", "hum", "", "sa"}) EXPECT_FALSE(isOrganicAdmixture(code)) << code;
}

struct PrefixCase {
  std::vector<std::string> properties;
  std::vector<std::string> structures;
  const char* consistency;
  const char* state;
};

TEST(SoilVocabularyTest, ConsistencyAndStateCodes) {
  const std::vector<PrefixCase> cases = {
      {{"erf", "ld12", "vw1"}, {}, "ld12", ""},
      {{"vw2", "", "ld3"}, {}, "ld3", ""},          // "ld" wins wherever it stands
      {{"vw3", "", ""}, {"zl34"}, "vw3", "zl34"},   // "zl" only without a state property
      {{"stfwh", "br1", ""}, {"zl1"}, "", "stfwh"},
      {{"l", "v", "fe2"}, {"z", "zl"}, "", "fe2"},  // one-letter codes are no prefixes
      {{"", "", ""}, {"gb", "z", "zl4"}, "", "zl4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(consistencyCode(c.properties), c.consistency);
    EXPECT_EQ(stateCode(c.properties, c.structures), c.state);
  }
}

TEST(SoilVocabularyTest, InvestigationMarks) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"2", "[B]"}, {"8", "[T]"}, {"9", "[A]"}, {"10", "[BT]"}, {"11", "[BA]"}, {"3", ""}, {"", ""}};
  for (const auto& [target, mark] : cases) EXPECT_EQ(investigationMark(target), mark) << target;
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

// Old layer files are converted line by line; other lines stay as they are.
TEST(SoilVocabularyTest, OldCodeLinesAreConverted) {
  EXPECT_EQ(convertOldCodeLine("fG§Feinkies"), "FGr§Feinkies");
  EXPECT_EQ(convertOldCodeLine("FGr§Feinkies"), "FGr§Feinkies");
  EXPECT_EQ(convertOldCodeLine("fG§Kies"), "fG§Kies");
}

}  // namespace
}  // namespace velda
