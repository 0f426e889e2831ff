// The soil and rock component matrix shipped in schichten.dat: its layout,
// the components the layer text, the layer table and the profile drawing
// name, and the attributes offered with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shipped_reference.h"

namespace velda {
namespace {

using testing::componentClass;
using testing::componentColumnOfCode;
using testing::shippedMatrix;

// The four class letters the matrix uses for components: a capital marks a main component and
// lower case a secondary one, while "L"/"l" pick the soil lists (see AreOfferedInTheirList) and
// "F"/"f" the others.
bool isComponentClass(const std::string& cls) {
  return cls == "L" || cls == "F" || cls == "l" || cls == "f";
}

TEST(ComponentMatrix, ComponentsAreNamedAndUnique) {
  const ComponentMatrix& m = shippedMatrix();
  // ASSERT rather than EXPECT, so that no cell is read from a row that is missing, up to the
  // grain-size row used further down.
  ASSERT_GT(m.rowCount(), matrix_row::kGrainSizeRange);
  // Column 3 holds the attribute codes, so it must not pass for a component.
  EXPECT_FALSE(isComponentClass(m.cell(matrix_row::kClass, matrix_col::kAttributeCode)));
  // A lookup by layer text must not find the attribute-code column when the layer field is empty,
  // so that column's text cell has to hold something.
  EXPECT_FALSE(m.cell(matrix_row::kText, matrix_col::kAttributeCode).empty())
      << "an empty layer field must not find the code column";
  // insert().second is false for a value already in the set, which is how the duplicate checks
  // below detect a repeated code or text.
  std::set<std::string> codes, texts;
  int components = 0;
  // Every column to the right of the attribute-code column is taken to be a component, so any
  // label or spare column placed there fails the class check.
  for (int col = matrix_col::kAttributeCode + 1; col < m.columnCount(); ++col) {
    const std::string& code = m.cell(matrix_row::kCode, col);
    const std::string& text = m.cell(matrix_row::kText, col);
    EXPECT_TRUE(isComponentClass(m.cell(matrix_row::kClass, col))) << "column " << col;
    EXPECT_FALSE(code.empty()) << "column " << col;
    EXPECT_FALSE(text.empty()) << "column " << col;
    EXPECT_TRUE(codes.insert(code).second) << "code twice: " << code;
    // Size attributes and forms find their component by its text.
    EXPECT_TRUE(texts.insert(text).second) << "text twice: " << text;
    // The short layer text drops "|"; "_" texts are switch entries.
    EXPECT_EQ(code.find_first_of("|, "), std::string::npos) << code;
    EXPECT_NE(text.front(), '_') << text;
    ++components;
  }
  // A lower bound rather than an exact count, so components can be added but a truncated matrix
  // still fails.
  EXPECT_GT(components, 100);
}

TEST(ComponentMatrix, MarkRowsHoldOnlyMarks) {
  const ComponentMatrix& m = shippedMatrix();
  // In each mark row the label columns, up to and including the attribute-code column, must not
  // carry "X". The component columns may hold only "" or "X", so a stray value cannot pass for a
  // mark.
  for (int row : {matrix_row::kOutsideBgk, matrix_row::kSecondMain, matrix_row::kSecondary})
    for (int col = 0; col < m.columnCount(); ++col) {
      const std::string& cell = m.cell(row, col);
      if (col <= matrix_col::kAttributeCode) {
        EXPECT_NE(cell, "X") << "row " << row << " label column " << col;
        continue;
      }
      EXPECT_TRUE(cell.empty() || cell == "X") << "row " << row << " column " << col;
    }
  for (int col = matrix_col::kAttributeCode + 1; col < m.columnCount(); ++col) {
    const std::string& cls = m.cell(matrix_row::kClass, col);
    const std::string& code = m.cell(matrix_row::kCode, col);
    // Only loose-soil main components are second main components...
    if (m.isMarked(matrix_row::kSecondMain, col)) {
      EXPECT_EQ(cls, "L") << code;
    }
    // ...and a secondary component without its mark could never be chosen.
    EXPECT_EQ(m.isMarked(matrix_row::kSecondary, col), cls == "l" || cls == "f") << code;
  }
}

// Splits at the first '/' and requires from_chars to use up each side exactly. "6.3/20" gives
// (6.3, 20), while "2/63 mm", "/2", "6,3/20" and a text without '/' all give nullopt, because one
// side is empty or has characters left over.
std::optional<std::pair<double, double>> parseRange(const std::string& range) {
  const auto slash = range.find('/');
  if (slash == std::string::npos) return std::nullopt;
  double low = 0, high = 0;
  const char* begin = range.data();
  const auto a = std::from_chars(begin, begin + slash, low);
  const auto b = std::from_chars(begin + slash + 1, begin + range.size(), high);
  if (a.ec != std::errc() || a.ptr != begin + slash || b.ec != std::errc() ||
      b.ptr != begin + range.size())
    return std::nullopt;
  return std::pair{low, high};
}

TEST(ComponentMatrix, GrainSizeRangesFollowIso14688) {
  // The expected ranges are compared as strings, not as numbers, so the cell must read exactly
  // "6.3/20" and not, say, "6.30/20".
  const std::map<std::string, std::string> iso = {
      {"Gr", "2/63"},          {"CGr", "20/63"},         {"MGr", "6.3/20"},
      {"FGr", "2/6.3"},        {"Sa", "0.063/2"},        {"CSa", "0.63/2"},
      {"MSa", "0.2/0.63"},     {"FSa", "0.063/0.2"},     {"Si", "0.002/0.063"},
      {"CSi", "0.02/0.063"},   {"MSi", "0.0063/0.02"},   {"FSi", "0.002/0.0063"},
      {"Cl", "0/0.002"},       {"Co", "63/200"},         {"Bo", "200/630"},
      {"gr", "2/63"},          {"sa", "0.063/2"},        {"co", "63/200"},
      {"bo", "200/630"}};
  for (const auto& [code, range] : iso) {
    // A negative column means the code is not in the matrix. ASSERT ends the test at the first
    // missing code.
    const int col = componentColumnOfCode(code);
    ASSERT_GE(col, 0) << code;
    EXPECT_EQ(shippedMatrix().cell(matrix_row::kGrainSizeRange, col), range) << code;
  }
  // Every range given is smallest "/" largest, in millimetres.
  const ComponentMatrix& m = shippedMatrix();
  for (int col = matrix_col::kAttributeCode + 1; col < m.columnCount(); ++col) {
    const std::string& range = m.cell(matrix_row::kGrainSizeRange, col);
    // An empty range cell is allowed, and only the ranges that are filled in have to parse.
    if (range.empty()) continue;
    const auto parsed = parseRange(range);
    ASSERT_TRUE(parsed.has_value()) << m.cell(matrix_row::kCode, col) << ": " << range;
    // The comparison is strict, so "0/0.002" passes but a range whose bounds are equal fails.
    EXPECT_LT(parsed->first, parsed->second) << m.cell(matrix_row::kCode, col);
  }
}

// ---- components the program's rules name ------------------------------------

struct NamedCodes {
  // Also becomes the suffix of the test name through the name generator below, so it must be a
  // valid identifier and unique within the instantiation.
  const char* where;
  std::vector<std::string> codes;
};

// Classes by case: main components carry a capital ("Gr", "quG"), secondary
// components are written in lower case ("gr", "kc1").
bool expectedMain(const std::string& code) {
  // Any capital anywhere counts as main. "quG" and "A?" are therefore main, while "kc1", which has
  // only lower-case letters and digits, is secondary.
  return std::any_of(code.begin(), code.end(),
                     [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; });
}

class NamedComponents : public ::testing::TestWithParam<NamedCodes> {};

TEST_P(NamedComponents, ExistWithTheClassOfTheirCase) {
  for (const auto& code : GetParam().codes) {
    // The class is looked up from the matrix, so a code that is missing there fails whichever of
    // the two checks applies.
    const std::string cls = componentClass(code);
    if (expectedMain(code))
      EXPECT_TRUE(cls == "L" || cls == "F") << code << " has class \"" << cls << "\"";
    else
      EXPECT_TRUE(cls == "l" || cls == "f") << code << " has class \"" << cls << "\"";
  }
}

// Offered where the drawing expects it: a main component in the main
// component list of its kind of ground (first main component row), a
// secondary component in the secondary list, outside BGK mode as well.
TEST_P(NamedComponents, AreOfferedInTheirList) {
  for (const auto& code : GetParam().codes) {
    const std::string cls = componentClass(code);
    ListContext context;
    // Main and secondary components of class "L"/"l" are looked up in the soil lists, and "F"/"f"
    // components in the others.
    context.soilLists = cls == "L" || cls == "l";
    // Row 4 opens the first main component list and row 11 the secondary list. List "50" serves
    // main components and "51" secondary ones.
    context.layerSelectedRow = expectedMain(code) ? 4 : 11;
    const auto offered = testing::prepare(expectedMain(code) ? "50" : "51", context);
    // A code that exists in the matrix but lacks the marks or filters for this row and list fails
    // here, not in ExistWithTheClassOfTheirCase.
    EXPECT_TRUE(testing::offersCode(offered, code)) << code << " (" << cls << ")";
  }
}

// The groups overlap on purpose, for example "A" and "Gr". Each group is checked on its own, so
// one group can fail while another containing the same code passes.
INSTANTIATE_TEST_SUITE_P(
    LayerCodes, NamedComponents,
    ::testing::Values(
        NamedCodes{"GravelGroup", {"CGr", "CMGr", "MCGr", "MGr", "MFGr", "FMGr", "FGr", "Gr", "cgr",
                                   "cmgr", "mcgr", "mgr", "mfgr", "fmgr", "fgr", "quG", "scG"}},
        NamedCodes{"SandGroup", {"CSa", "CMSa", "MCSa", "MSa", "MFSa", "FMSa", "FSa", "Sa", "sa",
                                 "csa", "cmsa", "mcsa", "msa", "mfsa", "fmsa", "fsa", "ffs"}},
        NamedCodes{"SiltGroup", {"CSi", "MSi", "FSi", "Si", "csi", "msi", "fsi", "si"}},
        NamedCodes{"OrganicSecondary", {"mu", "hu", "hw", "or", "ko", "h"}},
        NamedCodes{"LayerRules", {"A", "A?", "Hl", "KVE"}},
        NamedCodes{"SignatureMain",
                   {"A", "A?", "Bw", "Mu", "Hl", "KVE", "Lb", "Br", "Gc", "Sc", "Uc", "Tc", "Kc",
                    "Ko", "FOS", "Hu", "H", "Or", "Ho", "F", "Sst", "Sstf", "Sstm", "Sstg", "Sstk",
                    "Tst", "Tmst", "Kmst", "Mst", "Kst", "Kk", "Kme", "Tme", "Me", "Dol", "Rw",
                    "Hst", "Sch", "Tsch", "Ust", "Scht", "Qut", "Z", "Gip", "C", "B", "XFing",
                    "Bo", "LBo", "Co", "Gr", "Sa", "Si", "Cl"}},
        NamedCodes{"SignatureSecondary",
                   {"c", "bo", "co", "gr", "sa", "si", "csi", "msi", "fsi", "cl", "gc", "sc", "uc",
                    "tc", "kc", "kc1", "kc2", "ko", "fos", "h"}},
        NamedCodes{"ColourGroups",
                   {"A", "A?", "Bw", "C", "B", "XFing", "Bo", "LBo", "Co", "Gr", "c", "bo", "co",
                    "gr", "Br", "Gc", "gc", "kk", "Sa", "sa", "Sc", "sc", "Sst", "Sstf", "Sstm",
                    "Sstg", "Sstk", "Si", "si", "MSi", "FSi", "msi", "fsi", "Uc", "uc", "Ust",
                    "Cl", "cl", "Tc", "tc", "Tst", "Scht", "Tsch", "Sch", "H", "h", "Mu", "Hu",
                    "F", "Or", "Ho", "Kc", "kc", "kc1", "kc2", "Kst", "Kk", "kst", "Tmst", "Kmst",
                    "Kme", "Mst", "Tme", "Me", "me", "Dol", "dol", "Rw", "Gip", "gip", "Qut",
                    "qut", "Hst", "hst", "FOS", "fos", "Z"}}),
    [](const auto& info) { return std::string(info.param.where); });

TEST(ComponentMatrix, SecondMainComponentsCoverTheSignatureClasses) {
  // The signature's second main component (HA2) takes these codes.
  for (const char* code : {"Sa", "Si", "Cl", "Gr", "C", "B", "XFing", "Bo", "Co", "LBo"}) {
    ListContext context;
    context.layerSelectedRow = 7;  // "2.Hauptanteil"
    EXPECT_TRUE(testing::offersCode(testing::prepare("50", context), code)) << code;
  }
  // A fresh context for the same row 7. "A", "Hl" and "KVE" are main components the layer rules
  // name, so they belong to the first main list but must not appear in the second.
  ListContext context;
  context.layerSelectedRow = 7;
  for (const char* notSecond : {"A", "Hl", "KVE"})
    EXPECT_FALSE(testing::offersCode(testing::prepare("50", context), notSecond)) << notSecond;
}

TEST(ComponentMatrix, OldLayerCodesConvertToComponentsOfTheMatrix) {
  // Code and text of every converted line of an old layer file name one
  // component. ("csi" is converted with the text "grubschluffig".)
  const std::vector<std::pair<const char*, const char*>> converted = {
      {"FGr", "Feinkies"},        {"F", "Faulschlamm"},        {"FMGr", "Fein-Mittelkies"},
      {"FMSa", "Fein-Mittelsand"}, {"FSa", "Feinsand"},         {"Gr", "Kies"},
      {"CGr", "Grobkies"},        {"CMGr", "Grob-Mittelkies"}, {"CMSa", "Grob-Mittelsand"},
      {"CSa", "Grobsand"},        {"Hu", "Humus"},             {"H", "Torf"},
      {"MFGr", "Mittel-Feinkies"}, {"MFSa", "Mittel-Feinsand"}, {"MGr", "Mittelkies"},
      {"MCGr", "Mittel-Grobkies"}, {"MCSa", "Mittel-Grobsand"}, {"MSa", "Mittelsand"},
      {"Sa", "Sand"},             {"Cl", "Ton"},               {"Si", "Schluff"},
      {"CSi", "Grobschluff"},     {"Co", "Steine"},            {"Bo", "Blöcke"},
      {"hu", "humos"},            {"or", "mit organischen Bestandteilen"},
      {"bo", "blockig"},          {"co", "steinig"},           {"gr", "kiesig"},
      {"cgr", "grobkiesig"},      {"cmgr", "grob-mittelkiesig"}, {"mcgr", "mittel-grobkiesig"},
      {"mgr", "mittelkiesig"},    {"mfgr", "mittel-feinkiesig"}, {"fmgr", "fein-mittelkiesig"},
      {"fgr", "feinkiesig"},      {"sa", "sandig"},            {"csa", "grobsandig"},
      {"cmsa", "grob-mittelsandig"}, {"mcsa", "mittel-grobsandig"}, {"msa", "mittelsandig"},
      {"mfsa", "mittel-feinsandig"}, {"fmsa", "fein-mittelsandig"}, {"fsa", "feinsandig"},
      {"si", "schluffig"},        {"cl", "tonig"},             {"h", "torfig"}};
  for (const auto& [code, text] : converted) {
    // Each old code must still exist. Its text is compared byte for byte, so "Blöcke" matches only
    // if the matrix text and the literal use the same encoding.
    const int col = componentColumnOfCode(code);
    ASSERT_GE(col, 0) << code;
    // A wrong text here means a converted old layer line would name a different component than its
    // code does.
    EXPECT_EQ(shippedMatrix().cell(matrix_row::kText, col), text) << code;
  }
}

}  // namespace
}  // namespace velda
