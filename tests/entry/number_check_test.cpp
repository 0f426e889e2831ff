/*
 * Tests checkNumber, which checks a value typed into a field of type "N" against its width,
 * written as "before,after" digits, and its range, written "min/max", and pads the accepted text.
 * It then runs neighbour rules that compare the value with codes on other rows and pages and with
 * the deepest depth carried in NeighbourContext. The first suite covers width and range, one test
 * the notANumber flag, one the digit helpers countDigits and allowedDigits, and the last suite the
 * neighbour rules. Where several checks fail, the message of the later check is the one returned.
 */
#include "dictionary/field_rows.h"
#include "entry/number_check.h"

#include <gtest/gtest.h>

#include "entry/entry_session.h"

namespace velda {
namespace {

// One case of the width and range suite: the typed text, the width as "before,after" or plain
// digits, the range as "min/max" or empty, and the expected outcome.
struct Case {
  const char* typed;
  const char* width;
  const char* range;
  bool failed;
  const char* shown;  // the completed text, or the message when refused
};

class NumberWidthTest : public ::testing::TestWithParam<Case> {};

TEST_P(NumberWidthTest, DigitsPaddingAndRange) {
  const Case& c = GetParam();
  Pages pages;
  // The context points at the project page with empty pages, so in these cases only width and
  // range decide the result.
  const NeighbourContext context{pages, Page::Project, 3, 0.0};
  SelectedField field{"N", c.width, c.range};
  // "5" under "3,2" is padded to "5.00" and ".5" under "1,2" to ".50". "12.345" has three decimals
  // and "1234" four whole digits, both more than "3,2" allows. A range "0/500" is echoed as
  // "(0.00/500.00)". An empty or half-given range such as "/500" falls back to the bounds shown as
  // (-15000.00/1000000.00), which refuse 2000000 and -20000 even under widths that fit them.
  const auto result = checkNumber(c.typed, field, context);
  EXPECT_EQ(result.failed, c.failed) << c.typed;
  // On failure the message is compared, on success the completed text.
  EXPECT_EQ(result.failed ? result.message : result.completedText, c.shown) << c.typed;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Widths, NumberWidthTest, ::testing::Values(
  Case{"5", "3,2", "", false, "5.00"},
  Case{"5.", "3,2", "", false, "5.00"},
  Case{"5.5", "3,2", "", false, "5.50"},
  Case{"123.45", "3,2", "", false, "123.45"},
  Case{"12.345", "3,2", "", true, "falsche Vor- bzw. Nachkommaanzahl! (3,2)"},
  Case{"1234", "3,2", "", true, "falsche Vor- bzw. Nachkommaanzahl! (3,2)"},
  Case{"-25000", "5,2", "-30000/30000", false, "-25000.00"},
  Case{"-25000.5", "5,2", "-30000/30000", false, "-25000.50"},
  Case{".5", "1,2", "", false, ".50"},
  Case{"-.5", "1,2", "", false, "-.50"},
  Case{"-.5", "0,2", "", true, "falsche Vor- bzw. Nachkommaanzahl! (0,2)"},
  Case{"12", "4", "", false, "12"},
  Case{"1.5", "4", "", true, "falsche Vor- bzw. Nachkommaanzahl! (4)"},
  Case{"600", "3", "0/500", true, "Wert ausserhalb des gültigen Bereiches! (0.00/500.00)"},
  Case{"500", "3", "0/500", false, "500"},
  Case{"-1", "3", "0/500", true, "Wert ausserhalb des gültigen Bereiches! (0.00/500.00)"},
  Case{"2000000", "7", "", true, "Wert ausserhalb des gültigen Bereiches! (-15000.00/1000000.00)"},
  Case{"2000000", "7", "/500", true, "Wert ausserhalb des gültigen Bereiches! (-15000.00/1000000.00)"},
  Case{"-20000", "5", "", true, "Wert ausserhalb des gültigen Bereiches! (-15000.00/1000000.00)"},
  Case{"330000", "6", "320000/365000", false, "330000"},
  // Not a number: message 3, unless the range check on what was read replaces it.
  Case{"1-2", "3", "", true, "Wert zu groß oder zu klein!"},
  Case{"-", "3", "", true, "Wert zu groß oder zu klein!"},
  Case{"900-", "3", "0/500", true, "Wert ausserhalb des gültigen Bereiches! (0.00/500.00)"},
  // The digit count fails first, the range check afterwards: the range wins.
  Case{"1234.5", "3,2", "0/500", true, "Wert ausserhalb des gültigen Bereiches! (0.00/500.00)"}
));
// clang-format on

TEST(NumberCheckTest, NotANumberIsReportedBeforeTheMessage) {
  // notANumber sets this failure apart from the others that share its message; "1.2", a valid
  // number, leaves the flag unset.
  Pages pages;
  const auto result =
      checkNumber("1..2", SelectedField{"N", "3,2", ""}, {pages, Page::Project, 3, 0.0});
  EXPECT_TRUE(result.notANumber);
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.message, "Wert zu groß oder zu klein!");
  EXPECT_FALSE(
      checkNumber("1.2", SelectedField{"N", "3,2", ""}, {pages, Page::Project, 3, 0.0}).notANumber);
}

// The sign is not counted, so "-25000" has five digits before the point, which is why it passes
// width "5,2" in the table. allowedDigits reads "3,2" as three digits before and two after; a
// width without a comma, such as "100", allows no digits after the point.
TEST(NumberCheckTest, DigitCountIgnoresTheSign) {
  EXPECT_EQ(countDigits("-25000").before, 5);
  EXPECT_EQ(countDigits("-.5").before, 1);
  EXPECT_EQ(countDigits(".25").after, 2);
  EXPECT_EQ(allowedDigits("3,2").before, 3);
  EXPECT_EQ(allowedDigits("3,2").after, 2);
  EXPECT_EQ(allowedDigits("100").after, 0);
}

// ---- neighbour rules ----

struct NeighbourCase {
  // Page and row of the field being typed into.
  Page page;
  int row;
  // Codes written into the pages before the check, given as page, row and code; the rules compare
  // the typed value against these.
  std::vector<std::tuple<Page, int, const char*>> cells;  // page, row, code
  // The layer rules compare against this deepest depth. The backfill rule reads the site's
  // exposure end depth row instead, so 11.00 passes when that row is empty, even with deepest
  // 10.0.
  double deepest;
  const char* typed;
  const char* message;  // "" when accepted
};

class NeighbourRuleTest : public ::testing::TestWithParam<NeighbourCase> {};

// Layer depth to must lie strictly below depth from 2.00, so 2.00 fails, and must not pass the
// deepest depth, so 10.00 passes and 12.00 fails. With deepest 0.5 and 1.00 typed, both rules fail
// and the later message is returned.
TEST_P(NeighbourRuleTest, LastFailingRuleWins) {
  const NeighbourCase& c = GetParam();
  // Pipe depths must lie within pipe top and bottom from the installation page, and filter depths
  // within the pipe's own depths. A pipe bottom of -1.00 under a top of 0.00 and a from of 2.00
  // breaks both the inside rule and the order rule, and the order message is returned.
  Pages pages;
  // Every grid gets 130 rows so that each row index the cases write, including later exposure
  // sections from inSection, lies inside it.
  for (auto& grid : pages.grid) grid.setRowCount(130);
  for (const auto& [page, row, code] : c.cells) pages[page].setCode(row, code);
  // Section 1's depth to must stay below the next section's depth to: 3.99 passes against 4.00 and
  // 4.00 fails, yet section 7 accepts 5.00 against section 8 at 4.00. Groundwater rise depth 9.00
  // fails against an exposure end of 8.50, rest level 8.50 passes at equality, and encountered-at
  // 9.00 passes.
  const NeighbourContext context{pages, c.page, c.row, c.deepest};
  // The field is fixed at "5,2" with no range, and every typed value fits that width and the
  // fallback bounds, so only neighbour rules can refuse.
  const auto result = checkNumber(c.typed, SelectedField{"N", "5,2", ""}, context);
  // An empty expected message means the value is accepted.
  EXPECT_EQ(result.failed ? result.message : std::string(), c.message)
      << "page " << pageIndex(c.page) << " row " << c.row << " value " << c.typed;
}

namespace ly = row::layer;
namespace sa = row::sample;
namespace ex = row::exposure;
namespace gw = row::groundwater;
namespace in = row::installation;
namespace pp = row::pipe;
namespace bf = row::backfill;
namespace st = row::site;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, NeighbourRuleTest, ::testing::Values(
  // Layers: deeper than the top, not deeper than the exposure.
  NeighbourCase{Page::Layer, ly::DepthTo,
                {{Page::Layer, ly::DepthFrom, "2.00"}},
                10.0, "1.50", "Wert zu groß oder zu klein!"},
  NeighbourCase{Page::Layer, ly::DepthTo,
                {{Page::Layer, ly::DepthFrom, "2.00"}},
                10.0, "2.00", "Wert zu groß oder zu klein!"},
  NeighbourCase{Page::Layer, ly::DepthTo,
                {{Page::Layer, ly::DepthFrom, "2.00"}},
                10.0, "12.00", "\"Teufe bis\" größer als Endtiefe Aufschluss!"},
  NeighbourCase{Page::Layer, ly::DepthTo,
                {{Page::Layer, ly::DepthFrom, "2.00"}},
                10.0, "10.00", ""},
  // Both layer rules fail: the later one's message is shown.
  NeighbourCase{Page::Layer, ly::DepthTo,
                {{Page::Layer, ly::DepthFrom, "2.00"}},
                0.5, "1.00", "\"Teufe bis\" größer als Endtiefe Aufschluss!"},
  // Samples: kind 15 has no lower depth rule and no end depth rule.
  NeighbourCase{Page::Sample, sa::DepthTo,
                {{Page::Sample, sa::DepthFrom, "3.00"}, {Page::Sample, sa::Kind, "1"}},
                0, "2.00", "Wert zu groß oder zu klein!"},
  NeighbourCase{Page::Sample, sa::DepthTo,
                {{Page::Sample, sa::DepthFrom, "3.00"}, {Page::Sample, sa::Kind, "15"},
                 {Page::Site, st::ExposureEndDepth, "5.00"}},
                0, "2.00", ""},
  NeighbourCase{Page::Sample, sa::DepthFrom,
                {{Page::Sample, sa::Kind, "1"}, {Page::Site, st::ExposureEndDepth, "5.00"}},
                0, "6.00", "\"Entnahmetiefe\" muss kleiner als Aufschluss-Endtiefe (5.00) sein!"},
  NeighbourCase{Page::Sample, sa::DepthFrom,
                {{Page::Sample, sa::Kind, "15"}, {Page::Site, st::ExposureEndDepth, "5.00"}},
                0, "6.00", ""},
  // Exposure sections.
  NeighbourCase{Page::Exposure, ex::inSection(2, ex::DepthTo),
                {{Page::Exposure, ex::inSection(2, ex::DepthFrom), "4.00"}},
                0, "3.00", "Wert zu groß oder zu klein!"},
  NeighbourCase{Page::Exposure, ex::DepthTo,
                {{Page::Exposure, ex::DepthFrom, "0.00"},
                 {Page::Exposure, ex::inSection(2, ex::DepthTo), "4.00"}},
                0, "4.00", "\"Teufe bis\" muss kleiner als nächste \"Teufe bis\" sein!"},
  NeighbourCase{Page::Exposure, ex::DepthTo,
                {{Page::Exposure, ex::DepthFrom, "0.00"},
                 {Page::Exposure, ex::inSection(2, ex::DepthTo), "4.00"}},
                0, "3.99", ""},
  NeighbourCase{Page::Exposure, ex::inSection(7, ex::DepthTo),
                {{Page::Exposure, ex::inSection(7, ex::DepthFrom), "1.00"},
                 {Page::Exposure, ex::inSection(8, ex::DepthTo), "4.00"}},
                0, "5.00", ""},
  // Groundwater inside the exposure.
  NeighbourCase{Page::Groundwater, gw::RiseDepth,
                {{Page::Site, st::ExposureEndDepth, "8.50"}},
                0, "9.00", "\"GW Werte\" müssen kleiner als Aufschluss-Endtiefe (8.50) sein!"},
  NeighbourCase{Page::Groundwater, gw::RestLevel,
                {{Page::Site, st::ExposureEndDepth, "8.50"}},
                0, "8.50", ""},
  NeighbourCase{Page::Groundwater, gw::EncounteredAt,
                {{Page::Site, st::ExposureEndDepth, "8.50"}},
                0, "9.00", ""},
  // Partial pipes.
  NeighbourCase{Page::Pipe, pp::DepthFrom,
                {{Page::Installation, in::PipeTop, "-0.80"},
                 {Page::Installation, in::PipeBottom, "12.30"}},
                0, "-1.00", "\"Teufe von/bis\" nicht innerhalb von Rohr OK/UK!"},
  NeighbourCase{Page::Pipe, pp::DepthTo,
                {{Page::Installation, in::PipeTop, "-0.80"},
                 {Page::Installation, in::PipeBottom, "12.30"},
                 {Page::Pipe, pp::DepthFrom, "-0.80"}},
                0, "12.30", ""},
  NeighbourCase{Page::Pipe, pp::DepthFrom,
                {{Page::Installation, in::PipeTop, "-0.80"},
                 {Page::Installation, in::PipeBottom, "12.30"},
                 {Page::Pipe, pp::FilterFrom, "3.00"}},
                0, "4.00", "Fehler bei \"Teufe von/bis\" oder \"Filter von/bis\"!"},
  NeighbourCase{Page::Pipe, pp::DepthTo,
                {{Page::Installation, in::PipeTop, "-0.80"},
                 {Page::Installation, in::PipeBottom, "12.30"}, {Page::Pipe, pp::DepthFrom, "0.00"},
                 {Page::Pipe, pp::FilterTo, "6.00"}},
                0, "5.00", "Fehler bei \"Teufe von/bis\" oder \"Filter von/bis\"!"},
  NeighbourCase{Page::Pipe, pp::FilterFrom,
                {{Page::Pipe, pp::DepthFrom, "1.00"}, {Page::Pipe, pp::DepthTo, "3.00"}},
                0, "3.50", "\"Filter von/bis\" nicht innerhalb von Teufe von/bis!"},
  NeighbourCase{Page::Pipe, pp::DepthTo,
                {{Page::Installation, in::PipeTop, "-0.80"},
                 {Page::Installation, in::PipeBottom, "12.30"},
                 {Page::Pipe, pp::DepthFrom, "2.00"}},
                0, "1.00", "\"Teufe bis\" muss grösser als \"Teufe von\" sein!"},
  // Pipe bottom above its top and outside the installation: the last rule wins.
  NeighbourCase{Page::Pipe, pp::DepthTo,
                {{Page::Installation, in::PipeTop, "0.00"},
                 {Page::Installation, in::PipeBottom, "12.30"},
                 {Page::Pipe, pp::DepthFrom, "2.00"}},
                0, "-1.00", "\"Teufe bis\" muss grösser als \"Teufe von\" sein!"},
  // Backfill.
  NeighbourCase{Page::Backfill, bf::DepthFrom,
                {{Page::Backfill, bf::DepthTo, "2.00"}},
                10.0, "3.00", "\"Teufe bis\" muss grösser als \"Teufe von\" sein!"},
  NeighbourCase{Page::Backfill, bf::DepthTo,
                {{Page::Backfill, bf::DepthFrom, "2.00"},
                 {Page::Site, st::ExposureEndDepth, "10.00"}},
                10.0, "11.00",
                "\"Verfüllung Teufe bis\" muss kleiner als Aufschluss-Endtiefe (10.00) sein!"},
  NeighbourCase{Page::Backfill, bf::DepthTo,
                {{Page::Backfill, bf::DepthFrom, "2.00"}},
                10.0, "10.00", ""},
  NeighbourCase{Page::Backfill, bf::DepthTo, {}, 10.0, "11.00", ""}
));
// clang-format on

}  // namespace
}  // namespace velda
