// The code lists shipped in listen.dat: well-formed lists, and every code the
// program's own rules give a meaning to, present with that meaning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shipped_reference.h"

namespace velda {
namespace {

using testing::listEntries;
using testing::listText;
using testing::prepare;
using testing::shippedLists;

std::optional<int> listNumberOfKey(const std::string& key) {
  if (key.size() < 2 || key[0] != 'L') return std::nullopt;
  int number = 0;
  const auto [end, ec] = std::from_chars(key.data() + 1, key.data() + key.size(), number);
  if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return number;
}

TEST(CodeLists, EveryListHasAKeyATitleAndEntriesUpToItsEnd) {
  std::set<int> seen;
  for (int i = 0; i < shippedLists().pairCount(); ++i) {
    const ListTable::Pair& pair = shippedLists().pair(i);
    ASSERT_FALSE(pair.empty());
    // An entry line starting with "*" would open a list with a broken key.
    const auto number = listNumberOfKey(pair[0].code);
    ASSERT_TRUE(number.has_value()) << "list key \"" << pair[0].code << "\"";
    EXPECT_TRUE(seen.insert(*number).second) << "list " << *number << " defined twice";
    EXPECT_FALSE(pair[0].text.empty()) << "list " << *number << " has no title";
    EXPECT_GT(pair.size(), 1u) << "list " << *number << " is empty";
    // An entry without code would end the list early for every lookup.
    for (std::size_t row = 1; row < pair.size(); ++row) {
      EXPECT_FALSE(pair[row].code.empty()) << "list " << *number << " row " << row;
      EXPECT_FALSE(pair[row].text.empty()) << "list " << *number << " row " << row;
    }
  }
}

TEST(CodeLists, CodesAndTextsAreUniqueWithinAList) {
  for (int i = 0; i < shippedLists().pairCount(); ++i) {
    const ListTable::Pair& pair = shippedLists().pair(i);
    std::set<std::string> codes, texts;
    for (std::size_t row = 1; row < pair.size(); ++row) {
      const ListEntry& e = pair[row];
      EXPECT_TRUE(codes.insert(e.code).second) << pair[0].code << " code " << e.code;
      EXPECT_TRUE(texts.insert(e.text).second) << pair[0].code << " text " << e.text;
      // A code of one blank is the blank entry that clears a field.
      EXPECT_NE(e.code.front(), ' ') << pair[0].code << " \"" << e.code << "\"";
      EXPECT_NE(e.code.back(), ' ') << pair[0].code << " \"" << e.code << "\"";
      EXPECT_NE(e.text.front(), ' ') << pair[0].code << " \"" << e.text << "\"";
      EXPECT_NE(e.text.back(), ' ') << pair[0].code << " \"" << e.text << "\"";
      EXPECT_NE(e.text.front(), '_') << "texts starting with \"_\" are never committed";
    }
  }
}

TEST(CodeLists, ListsWithTheOtherChoiceOfferAnderer) {
  // Project rows "Ausführende Firma", "Vermessungsbüro" and the three
  // laboratories become text fields on code 99.
  for (int list : {6, 9, 16, 17, 18}) {
    EXPECT_EQ(listText(list, "99"), "Anderer") << "list " << list;
  }
}

// Codes the program's rules name, list by list.
struct RequiredCodes {
  int list;
  std::vector<std::string> codes;
};

class RequiredCodesTest : public ::testing::TestWithParam<RequiredCodes> {};

TEST_P(RequiredCodesTest, ArePresent) {
  for (const auto& code : GetParam().codes)
    EXPECT_TRUE(listText(GetParam().list, code).has_value())
        << "list " << GetParam().list << " lacks code " << code;
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceLists, RequiredCodesTest,
    ::testing::Values(
        // exposure types: pits, slot, drillings with core diameter, probings
        RequiredCodes{3, {"1", "24", "13", "3", "4", "5", "6", "19", "23", "51", "52", "53", "54",
                          "55", "56", "57"}},
        RequiredCodes{4, {"1", "24", "13", "3", "4", "5", "6", "19", "23", "51", "52", "53", "54",
                          "55", "56", "57"}},
        RequiredCodes{8, {"1"}},
        RequiredCodes{10, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
        RequiredCodes{11, {"pe", "pv", "ss", "szn", "skb", "skk", "alu", "ABS"}},
        // groundwater kinds with rules or symbols of their own
        RequiredCodes{12, {"1", "3", "4", "6", "7", "10", "11", "15", "16", "17"}},
        RequiredCodes{13, {"(Textzeile)", "Liste", "(ganze Zeile löschen)",
                           "(letzten Versuch löschen)"}},
        // backfill materials that have a fill signature
        RequiredCodes{14, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "14", "15",
                           "20", "62", "66", "67", "68", "69", "72"}},
        RequiredCodes{15, {"fs", "fu", "v", "su", "ar", "alu48", "abs50", "pvc60", "abs74"}},
        // sample kinds that the profile draws
        RequiredCodes{22, {"1", "2", "3", "4", "5", "11", "12", "13", "14", "15", "16", "17", "18",
                           "19", "20", "23", "24", "25", "26", "27"}},
        RequiredCodes{23, {"1"}},
        // investigation targets with a mark in the sample table
        RequiredCodes{24, {"2", "8", "9", "10", "11"}},
        RequiredCodes{26, {"2", "8", "9", "10", "11"}},
        RequiredCodes{25, {"8"}},
        RequiredCodes{27, {"9"}},
        RequiredCodes{28, {"9"}},
        RequiredCodes{29, {"1", "2", "3", "5"}},
        RequiredCodes{30, {"1", "2"}},
        RequiredCodes{31, {"1", "2", "3", "32", "37", "4", "5", "6", "7"}}),
    [](const auto& info) { return "List" + std::to_string(info.param.list); });

// Codes whose text the program compares or writes itself.
struct FixedText {
  int list;
  const char* code;
  const char* text;
};

class FixedTextTest : public ::testing::TestWithParam<FixedText> {};

TEST_P(FixedTextTest, IsExact) {
  EXPECT_EQ(listText(GetParam().list, GetParam().code), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceLists, FixedTextTest,
    ::testing::Values(FixedText{8, "1", "Vermessung"},  // filled in with the surveyor
                      FixedText{12, "10", "Oberflächenwasser"},
                      FixedText{14, "99", "Sonstige"},  // the drawing swaps in the extra text
                      FixedText{13, "(Textzeile)", "(Textzeile)"},
                      FixedText{13, "Liste", "Liste"},
                      FixedText{13, "(ganze Zeile löschen)", "(ganze Zeile löschen)"},
                      FixedText{13, "(letzten Versuch löschen)", "(letzten Versuch löschen)"},
                      FixedText{29, "1", "Pegel (Grundwassermessstelle)"},
                      FixedText{29, "2", "Brunnen"},
                      FixedText{29, "3", "Messrohr"},
                      FixedText{30, "1", "Auffüllversuch"},
                      FixedText{30, "2", "Pumpversuch"}));

TEST(CodeLists, MeasuringPointKindsFollowTheRestWaterLabels) {
  // Codes 1 to 12 in the order of the labels "RWSP ab ROK" ... "RWSP ab Kugelh.-OK".
  const std::vector<std::string> names = {
      "(ROK)",          "(ÜSR-OK)",          "Verschluss-Oberkante", "Peilrohr-Oberkante",
      "Schachtdeckel-", "Außenrohr-",        "Innenrohr-",           "Brunnendeckel-",
      "Brunnenschacht-", "(GOK)",            "X-Platte-",            "Kugelhahn-"};
  const auto entries = listEntries(10);
  ASSERT_GE(entries.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(entries[i].code, std::to_string(i + 1));
    EXPECT_NE(entries[i].text.find(names[i]), std::string::npos) << entries[i].text;
  }
}

TEST(CodeLists, InclinometerPipesAreLabelledByTheirText) {
  // The pipe column writes the text of these types, and any type text that
  // begins with "Nei" instead of a type label.
  for (const char* code : {"alu48", "abs50", "pvc60", "abs74"}) {
    const auto text = listText(15, code);
    ASSERT_TRUE(text.has_value()) << code;
    EXPECT_EQ(text->rfind("Nei", 0), 0u) << *text;
  }
}

TEST(CodeLists, TopPipeIsOfferedOnlyForTheFirstPartialPipe) {
  ListContext first;
  first.currentPipeNumber = 1;
  ListContext second;
  second.currentPipeNumber = 2;
  EXPECT_TRUE(testing::offersCode(prepare("15", first), "ar"));
  EXPECT_FALSE(testing::offersCode(prepare("15", second), "ar"));
  EXPECT_TRUE(testing::offersCode(prepare("15", second), "fu"));
}

// The installation drawing reads only the leading characters of these codes,
// so no other code of the list may start like one of them.
struct LeadingCharacters {
  int list;
  std::vector<std::string> meaningful;  // codes the drawing decides by
  std::string decidingFirstCharacters;  // first characters that decide
};

class LeadingCharactersTest : public ::testing::TestWithParam<LeadingCharacters> {};

TEST_P(LeadingCharactersTest, BelongOnlyToTheCodesTheDrawingMeans) {
  const auto& p = GetParam();
  for (const auto& entry : listEntries(p.list)) {
    if (p.decidingFirstCharacters.find(entry.code.front()) == std::string::npos) continue;
    EXPECT_NE(std::find(p.meaningful.begin(), p.meaningful.end(), entry.code), p.meaningful.end())
        << "list " << p.list << " code " << entry.code << " would be read as "
        << entry.code.front();
  }
}

INSTANTIATE_TEST_SUITE_P(
    InstallationDrawing, LeadingCharactersTest,
    ::testing::Values(LeadingCharacters{29, {"1", "2", "3", "5"}, "1235"},  // usage
                      LeadingCharacters{30, {"1", "2"}, "12"},              // test kind
                      LeadingCharacters{31,
                                        {"1", "2", "3", "32", "37", "4", "5", "6", "7"},
                                        "1234567"}));  // top closure

TEST(CodeLists, InvestigationTargetsMeanTheSameInEveryVariant) {
  std::map<std::string, std::string> textOfCode;
  for (int list = 24; list <= 28; ++list) {
    const auto entries = listEntries(list);
    EXPECT_FALSE(entries.empty()) << "list " << list;
    for (const auto& e : entries) {
      const auto [it, inserted] = textOfCode.emplace(e.code, e.text);
      EXPECT_EQ(it->second, e.text) << "code " << e.code << " in list " << list;
    }
  }
}

TEST(CodeLists, AttributeOfASecondaryComponentReadsBeforeIt) {
  // "schwach sandig": adverbs that stand in front of the component's text.
  for (const auto& e : listEntries(40)) {
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(e.text.front()))) << e.text;
  }
  EXPECT_EQ(listText(40, "sw"), "schwach");
  EXPECT_EQ(listText(40, "st"), "stark");
}

}  // namespace
}  // namespace velda
