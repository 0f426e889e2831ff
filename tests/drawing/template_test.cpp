// The drawing templates in data/templates: made by our own tool from the
// head routines, complete AutoCAD R2000 heads that readers open without
// repairs once the end template closes them, with everything the assembly
// and the entities rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "drawing/drawing_assembly.h"
#include "drawing/dxf_file_head.h"
#include "drawing/probing/probing_head.h"
#include "drawing/profile/head_frame.h"
#include "drawing/recording_canvas.h"
#include "drawing/drawing_run_dxf_tools.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// Built from VELDA_SOURCE_DIR, so the tests read the committed files in the source tree.
const fs::path kTemplates = fs::path(VELDA_SOURCE_DIR) / "data" / "templates";

// The head templates in the order drawingTemplateFiles() must yield them; es.dxf comes after them
// and is kept out of this list because it closes a head rather than being one.
const std::vector<std::string> kHeadTemplates{
    "4mp_kv.dxf", "4ma_kv.dxf", "3mp_kv.dxf", "3ma_kv.dxf", "4o__kv.dxf",
    "3o__kv.dxf", "db_kv.dxf",  "4rd_kv.dxf", "4rt_kv.dxf",
};

// A file that cannot be read gives an empty string, so the comparisons below fail with a mismatch
// instead of throwing.
std::string templateBytes(const std::string& name) {
  return readFileBytes(kTemplates / name).value_or("");
}

// A name counts as defined only as a group code 2 value: the code line "  2" and the name each on
// their own CRLF-ended line, so a name that is merely a prefix of a longer name does not match.
bool defines(const std::string& bytes, const std::string& name) {
  return bytes.find("  2\r\n" + name + "\r\n") != std::string::npos;
}

// Regenerates every template in memory and compares it byte for byte with the committed file. It
// then checks that the tool yields exactly the head templates followed by es.dxf, in that order,
// since vector equality is order-sensitive.
TEST(DrawingTemplates, CommittedFilesAreWhatTheToolMakesNow) {
  std::vector<std::string> names;
  for (const auto& file : drawingTemplateFiles()) {
    names.push_back(file.fileName);
    EXPECT_EQ(templateBytes(file.fileName), file.bytes)
        << file.fileName << " is out of date: run velda_templates data/templates";
  }
  std::vector<std::string> expected = kHeadTemplates;
  expected.push_back("es.dxf");
  EXPECT_EQ(names, expected);
}

// Appends the end template to each head, writes the result into a temporary folder and runs the
// DXF checker on it. A nonzero exit code fails, and so does any "note " in the report, so even
// notes count.
TEST(DrawingTemplates, EveryHeadClosedByTheEndPassesLintAndAudit) {
  testing::TempFolder folder;
  const std::string end = templateBytes("es.dxf");
  ASSERT_FALSE(end.empty());
  for (const auto& name : kHeadTemplates) {
    SCOPED_TRACE(name);
    const fs::path closed = folder / ("leer_" + name);
    // writeFileAtomic signals success with an empty string; anything else is its error text, and
    // the assertion stops this template.
    ASSERT_EQ(writeFileAtomic(closed, templateBytes(name) + end), "");
    const auto checked = testing::checkDxf(closed);
    EXPECT_EQ(checked.exitCode, 0) << checked.report;
    EXPECT_EQ(checked.report.find("note "), std::string::npos) << checked.report;
  }
}

// The largest handle a template gives an object (group codes 5 and 105;
// the seed value itself is no object's handle).
std::uint32_t largestHandle(const std::vector<std::string>& lines) {
  std::uint32_t largest = 0;
  // Lines come in pairs of group code and value, so i steps by two over the code lines; the i + 1
  // bound skips a final code that has no value.
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    // When the previous value line is the $HANDSEED variable name, this pair carries the seed, and
    // it must not count as an object's handle.
    if (i > 0 && lines[i - 1] == "$HANDSEED") continue;
    if (lines[i] == "  5" || lines[i] == "105") {
      // Handles are hexadecimal; std::stoul throws on a value that is not a hex number, which
      // makes the test fail.
      largest = std::max(largest, static_cast<std::uint32_t>(std::stoul(lines[i + 1], nullptr, 16)));
    }
  }
  return largest;
}

TEST(DrawingTemplates, HeadsHoldWhatTheAssemblyAndTheEntitiesNeed) {
  for (const auto& name : kHeadTemplates) {
    SCOPED_TRACE(name);
    const std::string bytes = templateBytes(name);
    const auto lines = splitLines(bytes);
    ASSERT_GT(lines.size(), 4u);
    const std::uint32_t seed = readHandleSeed(lines);
    // The seed must be greater than every handle in the template, so that handles handed out from
    // the seed on cannot clash with the template's own objects.
    EXPECT_GT(seed, largestHandle(lines));
    // The code page and version are matched together with their exact group codes and CRLF line
    // ends.
    EXPECT_NE(bytes.find("$DWGCODEPAGE\r\n  3\r\nANSI_1252\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("$ACADVER\r\n  1\r\nAC1015\r\n"), std::string::npos);
    // The first entity's type line follows directly: the template ends with
    // a group code 0 (the last pre-drawn entity writes it in its own width).
    EXPECT_TRUE(lines.back() == "  0" || lines.back() == " 0" || lines.back() == "0")
        << lines.back();
    // rfind looks for the last ENTITIES section name. EOF must be absent, because es.dxf supplies
    // the ENDSEC and the EOF.
    EXPECT_NE(bytes.rfind("  2\r\nENTITIES\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("EOF"), std::string::npos);
    // The line types and the text style the entities refer to, and every layer of
    // drawingLayerNames(), must each appear as a defined name.
    for (const auto* defined : {"CONTINUOUS", "VERDECKT2", "ARIAL"}) {
      EXPECT_TRUE(defines(bytes, defined)) << defined;
    }
    for (const auto layer : drawingLayerNames()) {
      EXPECT_TRUE(defines(bytes, std::string(layer))) << layer;
    }
  }
  // The end template must begin by closing the open entity section and must finish the file.
  const auto end = splitLines(templateBytes("es.dxf"));
  ASSERT_FALSE(end.empty());
  EXPECT_EQ(end.front(), "ENDSEC");
  EXPECT_EQ(end.back(), "EOF");
}

// The listed layers must equal this set exactly, so a layer missing on either side fails;
// comparing the sizes catches a duplicate in the list that the set would hide.
TEST(DrawingTemplates, LayerListHoldsEveryLayerTheDrawingsUse) {
  const std::set<std::string> used{
      "KOPF",         "KOPF_TEXT",        "AUFSCHLUSS",         "SIG_SCHICHT",
      "SIG_L_V",      "SIG_K_Z",          "SIG_FARBE",          "SCHICHTBESCHR",
      "REL_HOEHE",    "ABS_HOEHE",        "GW_TEXT",            "GW_SYMBOL",
      "PROBEN",       "VERROHRUNG",       "ROHRKOLONNE",        "AUSBAU_ROHR",
      "FILTER",       "AUSBAU_RWSP_TEXT", "AUSBAU_SICHERUNG",   "AUSBAU_VERFUELLUNG",
      "AUSBAU_VERF_TEXT", "VERFUELLUNG_TEXT", "RAHMEN",         "DECKBLATT",
      "LOGO",         "RAMMDIAGRAMM",     "RAMMTABELLE",
  };
  std::set<std::string> listed;
  for (const auto layer : drawingLayerNames()) listed.insert(std::string(layer));
  EXPECT_EQ(listed, used);
  EXPECT_EQ(listed.size(), drawingLayerNames().size()) << "a layer is listed twice";
}

// Searches the raw bytes: \xFC and \xE4 are the Windows-1252 bytes for ü and ä, so a template
// written in UTF-8 fails. The literal is split after \xFC because otherwise the following "A"
// would be read as part of the hex escape.
TEST(DrawingTemplates, UmlautsOfTheLabelsAreWindows1252) {
  const std::string bytes = templateBytes("4mp_kv.dxf");
  EXPECT_NE(bytes.find("Ausf\xFChrende Firma:\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("GOK [m\xFC" "A]:\r\n"), std::string::npos);
  EXPECT_NE(templateBytes("4rd_kv.dxf").find("B\xE4rmasse[kg]:\r\n"), std::string::npos);
}

// The pre-drawn entities of a template: everything after the opened
// entity section.
std::string predrawnEntities(const std::string& bytes) {
  // rfind takes the last occurrence of the section name; a template without an entity section
  // gives an empty string.
  const std::string opened = "  2\r\nENTITIES\r\n";
  const auto at = bytes.rfind(opened);
  return at == std::string::npos ? std::string() : bytes.substr(at + opened.size());
}

// The side-head sheets write their head texts above the profile as the
// profile of their family does; without the frame and its labels a reader
// could not tell the GOK heights or the coordinates apart.
TEST(DrawingTemplates, SideHeadSheetsCarryTheProfileHeadOfTheirFamily) {
  const struct {
    const char* sideHead;
    const char* profile;
  } families[] = {{"4o__kv.dxf", "4mp_kv.dxf"}, {"3o__kv.dxf", "3mp_kv.dxf"}};
  for (const auto& family : families) {
    SCOPED_TRACE(family.sideHead);
    const std::string sideHead = predrawnEntities(templateBytes(family.sideHead));
    // The size bound stops two empty or near-empty entity sections from passing the equality
    // check.
    EXPECT_GT(sideHead.size(), 1000u);
    EXPECT_EQ(sideHead, predrawnEntities(templateBytes(family.profile)));
    // Each label must stand on a line of its own, that is, as a whole text value.
    for (const char* label : {"GOK [mTN]:", "Koord. Y:", "Koord. X:", "Plan Nr.:"}) {
      EXPECT_NE(sideHead.find(std::string("\r\n") + label + "\r\n"), std::string::npos)
          << label;
    }
  }
  // The cover sheet alone is drawn without any head.
  EXPECT_EQ(predrawnEntities(templateBytes("db_kv.dxf")), "  0\r\n");
}

// One head kind with its expected first call (the outline rectangle), its count of lines, its
// plan-number label call, and whether it draws the column headings.
struct FrameCase {
  HeadFrameKind kind;
  const char* outline;
  std::size_t lines;
  const char* planLabel;
  bool columnHeadings;
};

// Draws each kind on a recording canvas and checks that the outline comes first, that the line and
// rectangle counts match, that the plan label is present, that headings appear only for the
// profile kinds, and that every call is on layer KOPF with continuous lines.
TEST(HeadFrame, OutlineLinesAndLabelsOfEachKind) {
  const FrameCase cases[] = {
      {HeadFrameKind::ProfilePortrait, "dxf_rechteck KOPF 0.00 0.00 185.00 52.00", 19,
       "dxf_text KOPF \"Plan Nr.:\" 153.00 22.00 1.80 0.00", true},
      {HeadFrameKind::ProfileLandscape, "dxf_rechteck KOPF 0.00 0.00 270.00 52.00", 20,
       "dxf_text KOPF \"Plan Nr.:\" 221.00 22.00 1.80 0.00", true},
      {HeadFrameKind::InstallationPortrait, "dxf_rechteck KOPF 0.00 50.00 185.00 85.00", 9,
       "dxf_text KOPF \"Plan Nr.:\" 153.00 54.00 1.80 0.00", false},
      {HeadFrameKind::InstallationLandscape, "dxf_rechteck KOPF 0.00 50.00 270.00 85.00", 10,
       "dxf_text KOPF \"Plan Nr.:\" 221.00 54.00 1.80 0.00", false},
  };
  for (const auto& c : cases) {
    RecordingCanvas canvas;
    drawHeadFrame(canvas, c.kind);
    const auto described = canvas.describe();
    SCOPED_TRACE(c.outline);
    ASSERT_FALSE(described.empty());
    EXPECT_EQ(described.front(), c.outline);
    // Counts the recorded calls of one primitive; the cast turns count_if's signed result into the
    // size type of the expected counts.
    const auto count = [&](Primitive p) {
      return static_cast<std::size_t>(std::count_if(
          canvas.calls().begin(), canvas.calls().end(),
          [p](const RecordedCall& call) { return call.primitive == p; }));
    };
    EXPECT_EQ(count(Primitive::Linie), c.lines);
    EXPECT_EQ(count(Primitive::Rechteck), 1u);
    EXPECT_NE(std::find(described.begin(), described.end(), c.planLabel), described.end());
    // The profile kinds are told apart from the installation kinds by the presence of the
    // SCHICHTBESCHREIBUNG text.
    const bool headings =
        std::any_of(canvas.calls().begin(), canvas.calls().end(),
                    [](const RecordedCall& call) { return call.text == "SCHICHTBESCHREIBUNG"; });
    EXPECT_EQ(headings, c.columnHeadings);
    for (const auto& call : canvas.calls()) {
      EXPECT_EQ(call.layer, "KOPF");
      if (call.primitive == Primitive::Linie) {
        EXPECT_EQ(call.lineType, LineType::Continuous);
      }
    }
  }
}

// Spot-checks a few calls of the landscape profile head by their exact formatted strings, so a
// change to any coordinate or other value in them fails.
TEST(HeadFrame, LandscapeProfileMovesTheDescriptionHeadings) {
  RecordingCanvas canvas;
  drawHeadFrame(canvas, HeadFrameKind::ProfileLandscape);
  const auto described = canvas.describe();
  for (const char* expected : {
           "dxf_text KOPF \"SCHICHTBESCHREIBUNG\" 117.00 9.00 3.50 0.00",
           "dxf_text KOPF \"Proben\" 242.00 10.00 1.80 0.00",
           "dxf_text KOPF \"Aufschluss\" 4.00 2.00 1.80 90.00",
           "dxf_linie KOPF C 69.00 0.00 69.00 25.00",
           "dxf_linie KOPF C 90.00 25.00 90.00 45.00",
       }) {
    EXPECT_NE(std::find(described.begin(), described.end(), expected), described.end())
        << expected;
  }
}

// Draws the probing head, the diagram head and the table head on separate canvases. The head's
// frame rectangle is on KOPF_TEXT while its labels are on KOPF.
TEST(ProbingHead, FrameLabelsAndTheFixedPartsOfDiagramAndTable) {
  RecordingCanvas head;
  drawProbingHead(head);
  const auto frame = head.describe();
  ASSERT_FALSE(frame.empty());
  EXPECT_EQ(frame.front(), "dxf_rechteck KOPF_TEXT 0.00 0.00 185.00 52.00");
  for (const char* expected : {"dxf_text KOPF \"AZr bis:\" 123.50 17.50 2.00 0.00",
                               "dxf_text KOPF \"2\" 57.00 14.00 1.50 0.00",
                               "dxf_linie KOPF_TEXT C 123.00 29.00 185.00 29.00"}) {
    EXPECT_NE(std::find(frame.begin(), frame.end(), expected), frame.end()) << expected;
  }

  RecordingCanvas diagram;
  drawProbingDiagramHead(diagram);
  const auto scale = diagram.describe();
  EXPECT_NE(std::find(scale.begin(), scale.end(),
                      "dxf_text AUFSCHLUSS \"10\" 39.50 2.00 1.80 0.00"),
            scale.end());
  EXPECT_NE(std::find(scale.begin(), scale.end(),
                      "dxf_text AUFSCHLUSS \"100\" 129.50 2.00 1.80 0.00"),
            scale.end());

  RecordingCanvas table;
  drawProbingTableHead(table);
  // The whole description is compared, so the table head must be exactly these two texts, in this
  // order.
  EXPECT_EQ(table.describe(),
            (std::vector<std::string>{
                "dxf_text KOPF \"Tabelle der Schlagzahlen N\" 54.00 3.00 4.00 0.00",
                "dxf_text KOPF \"10\" 121.00 1.00 2.00 0.00"}));
}

}  // namespace
}  // namespace velda
