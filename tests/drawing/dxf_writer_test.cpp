/*
 * Checks DxfWriter's entity primitives line for line against the DXF text they must append, with
 * group codes in the exact spacing each entity uses. Every entity takes one hexadecimal handle
 * from a counter, written under group code 5. The counter is seeded through the constructor or
 * setHandleCounter, and an empty polyline writes nothing and takes no handle. Polylines and solids
 * read their points from the DrawingCanvas vertex buffer, which the helpers fill by one-based
 * index. The buffer is kept as UTF-8 text, and encodedText converts it to Windows-1252 on demand,
 * yielding nothing when a character has no form there.
 */
#include "drawing/dxf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/text_codec.h"
#include "base/text_file.h"

namespace velda {
namespace {

using Lines = std::vector<std::string>;

// splitLines strips the CR LF endings, so each element is one line of a tag, which is what the
// expected lists spell out.
Lines linesOf(const DxfWriter& writer) { return splitLines(writer.text()); }

// Four corners in Z order, left and right of the top edge and then of the bottom edge, which is
// the order the solid writes them in. The y of -10.125 checks rounding to -10.13.
void setSquare(DrawingCanvas& canvas) {
  canvas.vertices().setCount(4);
  canvas.vertices().set(1, 0.0, 0.0);
  canvas.vertices().set(2, 10.0, 0.0);
  canvas.vertices().set(3, 0.0, -10.125);
  canvas.vertices().set(4, 10.0, -10.125);
}

// The values -3.333 and -0.001 check rounding to two decimals, and that a negative value rounding
// to zero keeps its sign as -0.00.
void setPath(DrawingCanvas& canvas) {
  canvas.vertices().setCount(3);
  canvas.vertices().set(1, 1.0, -1.0);
  canvas.vertices().set(2, 2.5, -3.333);
  canvas.vertices().set(3, 4.0, -0.001);
}

// One primitive call and the lines it must produce; draw receives the writer so it can fill the
// vertex buffer before drawing.
struct EntityCase {
  const char* name;
  std::function<void(DxfWriter&)> draw;
  Lines expected;
};

// Every primitive's entity, line for line, with the handle seed 2A0.
const std::vector<EntityCase>& entityCases() {
  // Each entity starts with its type name and ends with the group code 0 that introduces whatever
  // follows, in that entity's form (" 0", "0" or "  0"). Colour fields vary too: five columns for
  // a filled rectangle and six for a solid from the buffer or an arc. Texts at angle 0 leave out
  // group 50, while the 90-degree one writes it. The outline rectangle runs (x1,y2), (x2,y2),
  // (x2,y1), (x1,y1), closed by flag 1. The filled one goes x1y1, x2y1, x1y2, x2y2.
  static const std::vector<EntityCase> cases = {
      {"text without angle",
       [](DxfWriter& w) { w.dxf_text("KOPF_TEXT", "Bohrung B 1", 12.345, -7.5, 2.5, 0.0); },
       {"TEXT", "  5", "2A0", "100", "AcDbEntity", "  8", "KOPF_TEXT", "  6", "CONTINUOUS",
        " 62", "  7", "100", "AcDbText", " 10", "12.35", " 20", "-7.50", " 30", "0.0", " 40",
        "2.50", "  1", "Bohrung B 1", "  7", "ARIAL", "100", "AcDbText", " 0"}},
      {"text turned by 90 degrees",
       [](DxfWriter& w) { w.dxf_text("AUFSCHLUSS", "Kernbohrung", 3.0, -0.001, 1.8, 90.0); },
       {"TEXT", "  5", "2A0", "100", "AcDbEntity", "  8", "AUFSCHLUSS", "  6", "CONTINUOUS",
        " 62", "  7", "100", "AcDbText", " 10", "3.00", " 20", "-0.00", " 30", "0.0", " 40",
        "1.80", "  1", "Kernbohrung", " 50", "90.00", "  7", "ARIAL", "100", "AcDbText", " 0"}},
      {"text with umlauts stays UTF-8 in the buffer",
       [](DxfWriter& w) { w.dxf_text("GW_TEXT", "Grundwasser über 2,50 m", 0, 0, 2, 0); },
       {"TEXT", "  5", "2A0", "100", "AcDbEntity", "  8", "GW_TEXT", "  6", "CONTINUOUS",
        " 62", "  7", "100", "AcDbText", " 10", "0.00", " 20", "0.00", " 30", "0.0", " 40",
        "2.00", "  1", "Grundwasser über 2,50 m", "  7", "ARIAL", "100", "AcDbText", " 0"}},
      {"text in a colour",
       [](DxfWriter& w) { w.dxf_text_farbig("DECKBLATT", "ORVENDAL", 31, -12, 5, 0, 5); },
       {"TEXT", "  5", "2A0", "100", "AcDbEntity", "  8", "DECKBLATT", "  6", "CONTINUOUS",
        " 62", "  5", "100", "AcDbText", " 10", "31.00", " 20", "-12.00", " 30", "0.0", " 40",
        "5.00", "  1", "ORVENDAL", "  7", "ARIAL", "100", "AcDbText", " 0"}},
      {"continuous line",
       [](DxfWriter& w) { w.dxf_linie("SIG_SCHICHT", LineType::Continuous, 0, -5, 20, -5); },
       {"LINE", "  5", "2A0", "100", "AcDbEntity", "  8", "SIG_SCHICHT", "  6", "CONTINUOUS",
        " 62", "  7", "100", "AcDbLine", " 10", "0.00", " 20", "-5.00", " 30", "0", " 11",
        "20.00", " 21", "-5.00", " 31", "0", "0"}},
      {"dashed line",
       [](DxfWriter& w) { w.dxf_linie("VERROHRUNG", LineType::Verdeckt2, 1.115, 2, 1.115, -40); },
       {"LINE", "  5", "2A0", "100", "AcDbEntity", "  8", "VERROHRUNG", "  6", "VERDECKT2",
        " 62", "  7", "100", "AcDbLine", " 10", "1.12", " 20", "2.00", " 30", "0", " 11",
        "1.12", " 21", "-40.00", " 31", "0", "0"}},
      {"red line",
       [](DxfWriter& w) { w.dxf_linie_rot("RAMMDIAGRAMM", LineType::Continuous, 5, -1, 7.5, -2); },
       {"LINE", "  5", "2A0", "100", "AcDbEntity", "  8", "RAMMDIAGRAMM", "  6", "CONTINUOUS",
        " 62", "  1", "100", "AcDbLine", " 10", "5.00", " 20", "-1.00", " 30", "0", " 11",
        "7.50", " 21", "-2.00", " 31", "0", "0"}},
      {"outline rectangle starts at (x1, y2)",
       [](DxfWriter& w) { w.dxf_rechteck("KOPF", 10, -20, 30, -5); },
       {"LWPOLYLINE", "  5", "2A0", "100", "AcDbEntity", "  8", "KOPF", "  6", "CONTINUOUS",
        " 62", "  7", "100", "AcDbPolyline", " 90", "  4", " 70", "  1", " 43", "  0", " 10",
        "10.00", " 20", "-5.00", " 10", "30.00", " 20", "-5.00", " 10", "30.00", " 20",
        "-20.00", " 10", "10.00", " 20", "-20.00", "  0"}},
      {"filled rectangle in colour 7",
       [](DxfWriter& w) { w.dxf_rechteck_voll("SIG_FARBE", 7, 0, -1, 15, -3.5); },
       {"SOLID", "  5", "2A0", "100", "AcDbEntity", "  8", "SIG_FARBE", " 62", "    7", "100",
        "AcDbTrace", " 10", "0.00", " 20", "-1.00", " 30", "0.0", " 11", "15.00", " 21",
        "-1.00", " 31", "0.0", " 12", "0.00", " 22", "-3.50", " 32", "0.0", " 13", "15.00",
        " 23", "-3.50", " 33", "0.0", "0"}},
      {"filled rectangle in colour 254",
       [](DxfWriter& w) { w.dxf_rechteck_voll("SIG_FARBE", 254, 2, 3, 4, 5); },
       {"SOLID", "  5", "2A0", "100", "AcDbEntity", "  8", "SIG_FARBE", " 62", "  254", "100",
        "AcDbTrace", " 10", "2.00", " 20", "3.00", " 30", "0.0", " 11", "4.00", " 21", "3.00",
        " 31", "0.0", " 12", "2.00", " 22", "5.00", " 32", "0.0", " 13", "4.00", " 23", "5.00",
        " 33", "0.0", "0"}},
      {"open polyline",
       [](DxfWriter& w) {
         // The writer is passed as its DrawingCanvas so the shared path lands in the vertex buffer
         // the polyline reads.
         setPath(w);
         w.dxf_plinie("ROHRKOLONNE", LineType::Continuous);
       },
       {"LWPOLYLINE", "  5", "2A0", "100", "AcDbEntity", "  8", "ROHRKOLONNE", "  6",
        "CONTINUOUS", " 62", "  7", "100", "AcDbPolyline", " 90", "3", " 70", "  0", " 43",
        "  0", " 10", "1.00", " 20", "-1.00", " 10", "2.50", " 20", "-3.33", " 10", "4.00",
        " 20", "-0.00", "  0"}},
      {"dashed open polyline names its line type",
       [](DxfWriter& w) {
         setPath(w);
         w.dxf_plinie("FILTER", LineType::Verdeckt2);
       },
       {"LWPOLYLINE", "  5", "2A0", "100", "AcDbEntity", "  8", "FILTER", "  6", "VERDECKT2",
        " 62", "  7", "100", "AcDbPolyline", " 90", "3", " 70", "  0", " 43", "  0", " 10",
        "1.00", " 20", "-1.00", " 10", "2.50", " 20", "-3.33", " 10", "4.00", " 20", "-0.00",
        "  0"}},
      {"closed polyline",
       [](DxfWriter& w) {
         setPath(w);
         // Same path as the open polyline; only group 70 differs, 1 instead of 0.
         w.dxf_plinie_geschl("GW_SYMBOL");
       },
       {"LWPOLYLINE", "  5", "2A0", "100", "AcDbEntity", "  8", "GW_SYMBOL", "  6",
        "CONTINUOUS", " 62", "  7", "100", "AcDbPolyline", " 90", "3", " 70", "  1", " 43",
        "  0", " 10", "1.00", " 20", "-1.00", " 10", "2.50", " 20", "-3.33", " 10", "4.00",
        " 20", "-0.00", "  0"}},
      {"solid from the vertex buffer",
       [](DxfWriter& w) {
         setSquare(w);
         w.dxf_solid("SIG_L_V");
       },
       {"SOLID", "  5", "2A0", "100", "AcDbEntity", "  8", "SIG_L_V", " 62", "     7", "100",
        "AcDbTrace", " 10", "0.00", " 20", "0.00", " 30", "0.0", " 11", "10.00", " 21",
        "0.00", " 31", "0.0", " 12", "0.00", " 22", "-10.13", " 32", "0.0", " 13", "10.00",
        " 23", "-10.13", " 33", "0.0", "  0"}},
      {"circle",
       [](DxfWriter& w) { w.dxf_kreis("PROBEN", 42.5, -12.75, 0.2); },
       {"CIRCLE", "  5", "2A0", "100", "AcDbEntity", "  8", "PROBEN", "  6", "CONTINUOUS",
        " 62", "  7", "100", "AcDbCircle", " 10", "42.50", " 20", "-12.75", " 30", "0", " 40",
        "0.20", "0"}},
      {"arc",
       [](DxfWriter& w) { w.dxf_bogen("AUSBAU_SICHERUNG", 8, -2, 1.5, 0, 180); },
       {"ARC", "  5", "2A0", "100", "AcDbEntity", "  8", "AUSBAU_SICHERUNG", "  6",
        "CONTINUOUS", " 62", "     7", "100", "AcDbCircle", " 10", "8.00", " 20", "-2.00",
        " 30", "0.0", " 40", "1.50", "100", "AcDbArc", " 50", "0.00", " 51", "180.00", "  0"}},
  };
  return cases;
}

// A fresh writer per case gives every entity handle 2A0. Having taken exactly one handle, each
// entity leaves the counter at 2A1.
TEST(DxfWriterEntities, EveryPrimitiveWritesItsExactLines) {
  for (const auto& c : entityCases()) {
    DxfWriter writer(0x2A0);
    c.draw(writer);
    EXPECT_EQ(linesOf(writer), c.expected) << c.name;
    EXPECT_EQ(writer.handleCounter(), 0x2A1u) << c.name;
  }
}

// All cases go into one writer, so the text holds every entity kind back to back.
TEST(DxfWriterEntities, EveryLineEndsWithCrLf) {
  DxfWriter writer(1);
  for (const auto& c : entityCases()) c.draw(writer);
  const std::string& text = writer.text();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  std::size_t lineFeeds = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') continue;
    ++lineFeeds;
    EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at byte " << i;
  }
  // Matching counts tie each line feed to exactly one split line, so the line comparisons above
  // see all of the text.
  EXPECT_EQ(lineFeeds, splitLines(text).size());
}

// A fresh writer has no vertices, so both polyline calls return without writing and the counter
// stays at 0x10.
TEST(DxfWriterEntities, EmptyVertexBufferWritesNoPolylineAndTakesNoHandle) {
  DxfWriter writer(0x10);
  writer.dxf_plinie("ROHRKOLONNE", LineType::Continuous);
  writer.dxf_plinie_geschl("GW_SYMBOL");
  EXPECT_EQ(writer.text(), "");
  EXPECT_EQ(writer.handleCounter(), 0x10u);
}

TEST(DxfWriterEntities, PolylineKeepsTheBufferForTheNextCall) {
  DxfWriter writer(1);
  setPath(writer);
  writer.dxf_plinie("KOPF", LineType::Continuous);
  // The first call leaves the buffer in place, so only vertex 2 needs setting before the next
  // polyline.
  writer.vertices().set(2, 9.0, 9.0);
  writer.dxf_plinie("KOPF", LineType::Continuous);
  const Lines lines = linesOf(writer);
  const Lines firstVertex = {" 10", "1.00", " 20", "-1.00"};
  const Lines secondVertex = {" 10", "9.00", " 20", "9.00"};
  // Each entity has 19 lines before its vertices and one after them.
  ASSERT_EQ(lines.size(), 64u);
  // With three vertices of four lines each, an entity is 19 + 12 + 1 = 32 lines. The second one's
  // vertices therefore begin at 32 + 19 = 51: vertex 1 is unchanged and vertex 2 shows the edit.
  EXPECT_EQ(Lines(lines.begin() + 51, lines.begin() + 55), firstVertex);
  EXPECT_EQ(Lines(lines.begin() + 55, lines.begin() + 59), secondVertex);
}

TEST(DxfWriterEntities, LongPolygonsAreNotCutAtAHundredPoints) {
  DxfWriter writer(1);
  writer.vertices().setCount(150);
  for (std::size_t i = 1; i <= 150; ++i) {
    writer.vertices().set(i, static_cast<double>(i), -static_cast<double>(i));
  }
  writer.dxf_plinie_geschl("SIG_SCHICHT");
  const Lines lines = linesOf(writer);
  // Index 14 holds the vertex count. The last vertex, number 150, begins at 19 + 149 * 4, with x
  // at offset 1 and y at offset 3.
  ASSERT_EQ(lines.size(), 19u + 150u * 4u + 1u);
  EXPECT_EQ(lines[14], "150");
  EXPECT_EQ(lines[19 + 149 * 4 + 1], "150.00");
  EXPECT_EQ(lines[19 + 149 * 4 + 3], "-150.00");
}

// A layer and text pair for plain dxf_text. The cases vary letter case, trailing blanks and the
// empty text.
struct ColourCase {
  const char* layer;
  const char* text;
};

// The writer knows no texts of its own colour: the cover sheet's blue names
// ask for their colour themselves.
TEST(DxfWriterTextColour, EveryPlainTextIsBlackOrWhiteWhateverItsLayerAndText) {
  const ColourCase cases[] = {
      {"DECKBLATT", "ZK 41"},    {"DECKBLATT", "ORVENDAL"},      {"KOPF", "ZK 41"},
      {"RAHMEN", "ORVENDAL"},    {"deckblatt", "ZK 41"},         {"DECKBLATT", "ZK 41 "},
      {"DECKBLATT", "zk 41"},    {"DECKBLATT", "ORVENDAL GmbH"}, {"DECKBLATT", "Projekt"},
      {"DECKBLATT", ""},
  };
  for (const auto& c : cases) {
    DxfWriter writer(1);
    writer.dxf_text(c.layer, c.text, 0, 0, 3, 0);
    const Lines lines = linesOf(writer);
    // In every TEXT entity, index 9 is the colour group code and index 10 its value.
    ASSERT_EQ(lines[9], " 62");
    EXPECT_EQ(lines[10], "  7") << c.layer << " / " << c.text;
  }
}

TEST(DxfWriterTextColour, ColouredTextWritesItsColourRightAlignedInThree) {
  const std::pair<int, const char*> cases[] = {{5, "  5"}, {1, "  1"}, {7, "  7"},
                                               {42, " 42"}, {254, "254"}};
  for (const auto& [colour, field] : cases) {
    DxfWriter writer(1);
    writer.dxf_text_farbig("DECKBLATT", "ZK 41", 0, 0, 5, 0, colour);
    DxfWriter plain(1);
    plain.dxf_text("DECKBLATT", "ZK 41", 0, 0, 5, 0);
    Lines expected = linesOf(plain);
    // The coloured text must equal the plain one except for the colour value, so the colour is the
    // only thing dxf_text_farbig changes.
    expected[10] = field;
    EXPECT_EQ(linesOf(writer), expected) << colour;
  }
}

// The handles of all entities, in the order written.
Lines handlesOf(const DxfWriter& writer) {
  // A line counts as a handle when the line before it is "  5" and the one before that is an
  // entity type name. The type check keeps a value that merely reads "  5" from being taken, and i
  // + 2 < size keeps the handle line in range.
  static const Lines kTypes = {"TEXT", "LINE", "LWPOLYLINE", "SOLID", "CIRCLE", "ARC"};
  const Lines lines = linesOf(writer);
  Lines handles;
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    if (lines[i + 1] != "  5") continue;
    if (std::find(kTypes.begin(), kTypes.end(), lines[i]) == kTypes.end()) continue;
    handles.push_back(lines[i + 2]);
  }
  return handles;
}

TEST(DxfWriterHandles, ContinueFromTheSeedOneByEntity) {
  DxfWriter writer(0x2A0);
  writer.dxf_text("KOPF_TEXT", "A", 0, 0, 2, 0);
  writer.dxf_linie("KOPF", LineType::Continuous, 0, 0, 1, 1);
  // A count of 0 makes the polyline a no-op, so it takes no handle and the seven drawn entities
  // run from 2A0 to 2A6.
  writer.vertices().setCount(0);
  writer.dxf_plinie("KOPF", LineType::Continuous);  // nothing to draw
  writer.dxf_kreis("PROBEN", 1, 1, 1);
  setSquare(writer);
  writer.dxf_solid("SIG_L_V");
  writer.dxf_rechteck_voll("SIG_FARBE", 3, 0, 0, 1, 1);
  writer.dxf_rechteck("KOPF", 0, 0, 1, 1);
  writer.dxf_bogen("KOPF", 0, 0, 1, 0, 90);
  EXPECT_EQ(handlesOf(writer), (Lines{"2A0", "2A1", "2A2", "2A3", "2A4", "2A5", "2A6"}));
  EXPECT_EQ(writer.handleCounter(), 0x2A7u);
}

TEST(DxfWriterHandles, CarryIntoTheNextHexDigit) {
  DxfWriter writer;
  // Starting at FE shows that handles carry into a third digit without padding: FE, FF, 100.
  writer.setHandleCounter(0xFE);
  for (int i = 0; i < 3; ++i) writer.dxf_kreis("PROBEN", 0, 0, 1);
  EXPECT_EQ(handlesOf(writer), (Lines{"FE", "FF", "100"}));
}

TEST(DxfWriterHandles, TakingTheTextKeepsTheCounter) {
  DxfWriter writer(0x20);
  writer.dxf_kreis("PROBEN", 0, 0, 1);
  // takeText empties the buffer but the counter continues, so the next circle gets 21 rather than
  // restarting at the seed.
  const std::string first = writer.takeText();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(writer.text(), "");
  writer.dxf_kreis("PROBEN", 0, 0, 1);
  EXPECT_EQ(handlesOf(writer), Lines{"21"});
}

TEST(DxfWriterEncoding, EncodedTextIsWindows1252) {
  DxfWriter writer(1);
  writer.dxf_text("SCHICHTBESCHR", "Größe über 5 €", 0, 0, 2, 0);
  // The result is optional; it holds a value only when every character of the buffer has a
  // Windows-1252 form.
  const auto encoded = writer.encodedText();
  ASSERT_TRUE(encoded.has_value());
  EXPECT_NE(encoded->find("Gr\xF6\xDF" "e \xFC" "ber 5 \x80\r\n"), std::string::npos);
  // ö, ß and ü take two bytes in UTF-8, € three; each one byte in Windows-1252.
  EXPECT_EQ(encoded->size(), writer.text().size() - 5);
}

TEST(DxfWriterEncoding, EncodesLikeTheCodecOverTheWholeText) {
  DxfWriter writer(1);
  writer.dxf_text("ä", "Ölschiefer", 0, 0, 2, 0);  // wide already in the second line
  writer.dxf_kreis("PROBEN", 1, 1, 1);
  writer.dxf_text("SCHICHTBESCHR", "Kies, sandig", 0, 0, 2, 0);
  writer.dxf_text("SCHICHTBESCHR", "Größe ½ – „Lößlehm“", 0, 0, 2, 0);
  writer.dxf_linie("SIG_SCHICHT", LineType::Continuous, 0, 0, 1, 1);
  const auto encoded = writer.encodedText();
  ASSERT_TRUE(encoded.has_value());
  // Comparing against utf8ToCp1252 of the whole text ties the writer to the codec for layers,
  // values and handles alike, not only for one text line.
  EXPECT_EQ(*encoded, utf8ToCp1252(writer.text()).value());
  EXPECT_NE(encoded->find("Gr\xF6\xDF" "e \xBD \x96 \x84L\xF6\xDFlehm\x93\r\n"), std::string::npos);
}

TEST(DxfWriterEncoding, TextOutsideWindows1252CannotBeEncoded) {
  DxfWriter writer(1);
  writer.dxf_text("SCHICHTBESCHR", "Ton \xE2\x9C\x93", 0, 0, 2, 0);  // a check mark
  // A failure drops the whole encoding, yet text() keeps the UTF-8 bytes unchanged.
  EXPECT_FALSE(writer.encodedText().has_value());
  EXPECT_NE(writer.text().find("Ton \xE2\x9C\x93\r\n"), std::string::npos);
}

}  // namespace
}  // namespace velda
