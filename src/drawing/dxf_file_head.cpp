/*
 * Builds the fixed head and end of every DXF drawing, and the template files made from them.
 * dxfFileHead writes the header with the given handle seed and an empty CLASSES section. It then
 * writes the TABLES section, the model and paper space blocks, and the opened ENTITIES section,
 * ending on a bare group code 0. Every table head, record and object takes a fixed handle from the
 * enum below, and owner links (330) point back to those handles. drawingTemplateFiles draws each
 * format's sheet head first and prefixes it with a head seeded from the handle counter the drawing
 * left behind. The end template "es.dxf" begins with the value line that completes the last
 * entity's group code 0.
 */
#include "drawing/dxf_file_head.h"

#include <array>

#include "drawing/dxf_tag_writer.h"
#include "drawing/dxf_writer.h"
#include "drawing/probing/probing_head.h"
#include "drawing/profile/head_frame.h"

namespace velda {
namespace {

// Fixed handles of the table heads, table entries, blocks and objects; they
// never change, so every template shares them and all stay below
// kFirstFreeTemplateHandle.
enum : std::uint32_t {
  kBlockRecordTable = 0x1,
  kLayerTable = 0x2,
  kStyleTable = 0x3,
  kLinetypeTable = 0x5,
  kViewTable = 0x6,
  kUcsTable = 0x7,
  kVportTable = 0x8,
  kAppidTable = 0x9,
  kDimstyleTable = 0xA,
  kRootDictionary = 0xC,
  kGroupDictionary = 0xD,
  kLayerZero = 0x10,
  kStyleStandard = 0x11,
  kStyleArial = 0x12,
  kAppidAcad = 0x13,
  kLinetypeByBlock = 0x14,
  kLinetypeByLayer = 0x15,
  kLinetypeContinuous = 0x16,
  kLinetypeVerdeckt2 = 0x17,
  kPaperSpaceRecord = 0x1B,
  kPaperSpaceBlock = 0x1C,
  kPaperSpaceBlockEnd = 0x1D,
  kModelSpaceRecord = 0x1F,
  kModelSpaceBlock = 0x20,
  kModelSpaceBlockEnd = 0x21,
  kDimstyleStandard = 0x27,
  kVportActive = 0x29,
  // Layers take consecutive handles from here in kDrawingLayers order: 27 layers run from 0x40 to
  // 0x5A, and at most 192 fit below kFirstFreeTemplateHandle (0x100).
  kFirstLayer = 0x40,
};

// Head, profile column, groundwater and samples, installation, cover sheet
// and frame, probing: the layers in the order the drawings use them.
const std::vector<std::string_view> kDrawingLayers{
    "KOPF",           "KOPF_TEXT",          "AUFSCHLUSS",       "SIG_SCHICHT",
    "SIG_L_V",        "SIG_K_Z",            "SIG_FARBE",        "SCHICHTBESCHR",
    "REL_HOEHE",      "ABS_HOEHE",          "GW_TEXT",          "GW_SYMBOL",
    "PROBEN",         "VERROHRUNG",         "ROHRKOLONNE",      "AUSBAU_ROHR",
    "FILTER",         "AUSBAU_RWSP_TEXT",   "AUSBAU_SICHERUNG", "AUSBAU_VERFUELLUNG",
    "AUSBAU_VERF_TEXT", "VERFUELLUNG_TEXT", "RAHMEN",           "DECKBLATT",
    "LOGO",           "RAMMDIAGRAMM",       "RAMMTABELLE",
};

// The head every table starts with: its owner under 330 is "0", and group 70 carries the entry
// count, which each caller passes as the number of records it then writes.
void tableStart(DxfTagWriter& out, std::string_view name, std::uint32_t handle,
                std::size_t entries) {
  out.write_tag(0, "TABLE");
  out.write_tag(2, name);
  out.write_handle(5, handle);
  out.write_tag(330, "0");
  out.write_tag(100, "AcDbSymbolTable");
  // Width 0 writes the count unpadded ("27", not " 27").
  out.write_int(70, static_cast<int>(entries), 0);
}

// The common start of a table record: its own handle, its table's handle as owner, and the two
// subclass markers. Callers follow with the name under code 2 and the flags under 70.
void entryStart(DxfTagWriter& out, std::string_view type, std::uint32_t handle,
                std::uint32_t owner, std::string_view subclass) {
  out.write_tag(0, type);
  out.write_handle(5, handle);
  out.write_handle(330, owner);
  out.write_tag(100, "AcDbSymbolTableRecord");
  out.write_tag(100, subclass);
}

// $HANDSEED is the next free handle, so handleSeed must lie above every handle the file contains.
// The CLASSES section stays empty.
void header(DxfTagWriter& out, std::uint32_t handleSeed) {
  out.write_tag(0, "SECTION");
  out.write_tag(2, "HEADER");
  out.write_tag(9, "$ACADVER");
  out.write_tag(1, "AC1015");
  // Texts are stored in Windows-1252, so umlauts survive in every reader.
  out.write_tag(9, "$DWGCODEPAGE");
  out.write_tag(3, "ANSI_1252");
  // Millimetres on the sheet.
  out.write_tag(9, "$INSUNITS");
  out.write_tag(70, "4");
  out.write_tag(9, "$MEASUREMENT");
  out.write_tag(70, "1");
  out.write_tag(9, "$HANDSEED");
  out.write_handle(5, handleSeed);
  out.write_tag(0, "ENDSEC");
  out.write_tag(0, "SECTION");
  out.write_tag(2, "CLASSES");
  out.write_tag(0, "ENDSEC");
}

void viewportTable(DxfTagWriter& out) {
  tableStart(out, "VPORT", kVportTable, 1);
  entryStart(out, "VPORT", kVportActive, kVportTable, "AcDbViewportTableRecord");
  out.write_tag(2, "*ACTIVE");
  out.write_tag(70, "0");
  // The view opens on an A4 sheet below the head.
  constexpr std::array<std::pair<int, std::string_view>, 30> kView{{
      {10, "0.0"},   {20, "0.0"},   {11, "1.0"},   {21, "1.0"},    {12, "100.0"},
      {22, "-100.0"}, {13, "0.0"},  {23, "0.0"},   {14, "10.0"},   {24, "10.0"},
      {15, "10.0"},  {25, "10.0"},  {16, "0.0"},   {26, "0.0"},    {36, "1.0"},
      {17, "0.0"},   {27, "0.0"},   {37, "0.0"},   {40, "320.0"},  {41, "1.5"},
      {42, "50.0"},  {43, "0.0"},   {44, "0.0"},   {50, "0.0"},    {51, "0.0"},
      {71, "0"},     {72, "100"},   {73, "1"},     {74, "3"},      {75, "0"},
  }};
  // The pairs are written in array order, which is the order they take in the file.
  for (const auto& [code, value] : kView) out.write_tag(code, value);
  out.write_tag(76, "0");
  out.write_tag(77, "0");
  out.write_tag(78, "0");
  out.write_tag(0, "ENDTAB");
}

struct Linetype {
  std::uint32_t handle;
  std::string_view name;
  std::string_view description;
  std::vector<std::string_view> dashes;  // total length first, then the elements
};

void linetypeTable(DxfTagWriter& out) {
  const std::array<Linetype, 4> kLinetypes{{
      {kLinetypeByBlock, "ByBlock", "", {"0.0"}},
      {kLinetypeByLayer, "ByLayer", "", {"0.0"}},
      {kLinetypeContinuous, "CONTINUOUS", "Solid line", {"0.0"}},
      // The dashed line of hidden edges: 3.75 mm dash, 1.25 mm gap.
      {kLinetypeVerdeckt2, "VERDECKT2", "__ __ __ __", {"5.0", "3.75", "-1.25"}},
  }};
  tableStart(out, "LTYPE", kLinetypeTable, kLinetypes.size());
  for (const auto& linetype : kLinetypes) {
    entryStart(out, "LTYPE", linetype.handle, kLinetypeTable, "AcDbLinetypeTableRecord");
    out.write_tag(2, linetype.name);
    out.write_tag(70, "0");
    out.write_tag(3, linetype.description);
    out.write_tag(72, "65");
    // dashes must hold at least the total length: on an empty list size() - 1 would wrap and
    // front() would have no element.
    out.write_int(73, static_cast<int>(linetype.dashes.size() - 1), 0);
    out.write_tag(40, linetype.dashes.front());
    for (std::size_t i = 1; i < linetype.dashes.size(); ++i) {
      out.write_tag(49, linetype.dashes[i]);
      out.write_tag(74, "0");
    }
  }
  out.write_tag(0, "ENDTAB");
}

// Every layer gets colour 7 and names the CONTINUOUS entry of the linetype table.
void layerEntry(DxfTagWriter& out, std::uint32_t handle, std::string_view name) {
  entryStart(out, "LAYER", handle, kLayerTable, "AcDbLayerTableRecord");
  out.write_tag(2, name);
  out.write_tag(70, "0");
  out.write_tag(62, "7");
  out.write_tag(6, "CONTINUOUS");
}

void layerTable(DxfTagWriter& out) {
  // The count includes layer "0", which takes the fixed kLayerZero handle rather than one from the
  // kFirstLayer run.
  tableStart(out, "LAYER", kLayerTable, kDrawingLayers.size() + 1);
  layerEntry(out, kLayerZero, "0");
  for (std::size_t i = 0; i < kDrawingLayers.size(); ++i) {
    // Reordering kDrawingLayers changes which handle each layer gets.
    layerEntry(out, kFirstLayer + static_cast<std::uint32_t>(i), kDrawingLayers[i]);
  }
  out.write_tag(0, "ENDTAB");
}

void styleEntry(DxfTagWriter& out, std::uint32_t handle, std::string_view name,
                std::string_view font) {
  entryStart(out, "STYLE", handle, kStyleTable, "AcDbTextStyleTableRecord");
  out.write_tag(2, name);
  out.write_tag(70, "0");
  // A height of 0.0 leaves the height to each text; 2.5 under 42 is only the last height used.
  out.write_tag(40, "0.0");
  out.write_tag(41, "1.0");
  out.write_tag(50, "0.0");
  out.write_tag(71, "0");
  out.write_tag(42, "2.5");
  out.write_tag(3, font);
  out.write_tag(4, "");
}

void styleTable(DxfTagWriter& out) {
  tableStart(out, "STYLE", kStyleTable, 2);
  styleEntry(out, kStyleStandard, "Standard", "txt");
  // "ARIAL" is the style that DxfWriter::textEntity names under code 7 for every text.
  styleEntry(out, kStyleArial, "ARIAL", "arial.ttf");
  out.write_tag(0, "ENDTAB");
}

// Both tables are written with a count of 0 and no records.
void emptyTables(DxfTagWriter& out) {
  tableStart(out, "VIEW", kViewTable, 0);
  out.write_tag(0, "ENDTAB");
  tableStart(out, "UCS", kUcsTable, 0);
  out.write_tag(0, "ENDTAB");
}

void appidTable(DxfTagWriter& out) {
  tableStart(out, "APPID", kAppidTable, 1);
  entryStart(out, "APPID", kAppidAcad, kAppidTable, "AcDbRegAppTableRecord");
  out.write_tag(2, "ACAD");
  out.write_tag(70, "0");
  out.write_tag(0, "ENDTAB");
}

// Written by hand rather than through entryStart, because the dimension style record takes its
// handle under 105. The table head also gets its own subclass marker and a 71.
void dimstyleTable(DxfTagWriter& out) {
  tableStart(out, "DIMSTYLE", kDimstyleTable, 1);
  out.write_tag(100, "AcDbDimStyleTable");
  out.write_tag(71, "0");
  out.write_tag(0, "DIMSTYLE");
  // Dimension styles carry their handle under group code 105.
  out.write_handle(105, kDimstyleStandard);
  out.write_handle(330, kDimstyleTable);
  out.write_tag(100, "AcDbSymbolTableRecord");
  out.write_tag(100, "AcDbDimStyleTableRecord");
  out.write_tag(2, "Standard");
  out.write_tag(70, "0");
  // Links the dimension style to the Standard text style's handle.
  out.write_handle(340, kStyleStandard);
  out.write_tag(0, "ENDTAB");
}

// These two record handles are the owners (330) of the BLOCK and ENDBLK pairs that blocks()
// writes.
void blockRecordTable(DxfTagWriter& out) {
  tableStart(out, "BLOCK_RECORD", kBlockRecordTable, 2);
  entryStart(out, "BLOCK_RECORD", kModelSpaceRecord, kBlockRecordTable, "AcDbBlockTableRecord");
  out.write_tag(2, "*Model_Space");
  entryStart(out, "BLOCK_RECORD", kPaperSpaceRecord, kBlockRecordTable, "AcDbBlockTableRecord");
  out.write_tag(2, "*Paper_Space");
  out.write_tag(0, "ENDTAB");
}

// A BLOCK and its ENDBLK with nothing between them. Each takes its own handle and the record's
// handle as owner, and the paper space pair gets 67 = 1 on both.
void layoutBlock(DxfTagWriter& out, std::string_view name, std::uint32_t record,
                 std::uint32_t begin, std::uint32_t end, bool paperSpace) {
  out.write_tag(0, "BLOCK");
  out.write_handle(5, begin);
  out.write_handle(330, record);
  out.write_tag(100, "AcDbEntity");
  if (paperSpace) out.write_tag(67, "1");
  out.write_tag(8, "0");
  out.write_tag(100, "AcDbBlockBegin");
  out.write_tag(2, name);
  out.write_tag(70, "0");
  out.write_tag(10, "0.0");
  out.write_tag(20, "0.0");
  out.write_tag(30, "0.0");
  out.write_tag(3, name);
  out.write_tag(1, "");
  out.write_tag(0, "ENDBLK");
  out.write_handle(5, end);
  out.write_handle(330, record);
  out.write_tag(100, "AcDbEntity");
  if (paperSpace) out.write_tag(67, "1");
  out.write_tag(8, "0");
  out.write_tag(100, "AcDbBlockEnd");
}

void blocks(DxfTagWriter& out) {
  out.write_tag(0, "SECTION");
  out.write_tag(2, "BLOCKS");
  layoutBlock(out, "*Model_Space", kModelSpaceRecord, kModelSpaceBlock, kModelSpaceBlockEnd,
              false);
  layoutBlock(out, "*Paper_Space", kPaperSpaceRecord, kPaperSpaceBlock, kPaperSpaceBlockEnd,
              true);
  out.write_tag(0, "ENDSEC");
}

using SheetHead = void (*)(DrawingCanvas&);

// The lambdas in kTemplateKinds capture nothing, so they convert to this plain function pointer; a
// capturing lambda would not compile there.
struct TemplateKind {
  std::string_view fileName;
  SheetHead sheetHead;  // nullptr: no pre-drawn head
};

// Head on top: profile and installation in A4 portrait ("4") and landscape
// ("3"). The side-head formats write their head texts where the profile of
// their family writes them, above the profile at the left, so the 18 cm
// sheet carries the portrait profile head and the 27 cm sheet the landscape
// one; their sheet frame and title block depend on the drawing and are drawn
// with it. The cover sheet draws everything itself; the probing drawings
// carry their own head.
const TemplateKind kTemplateKinds[] = {
    {"4mp_kv.dxf", [](DrawingCanvas& c) { drawHeadFrame(c, HeadFrameKind::ProfilePortrait); }},
    {"4ma_kv.dxf",
     [](DrawingCanvas& c) { drawHeadFrame(c, HeadFrameKind::InstallationPortrait); }},
    {"3mp_kv.dxf", [](DrawingCanvas& c) { drawHeadFrame(c, HeadFrameKind::ProfileLandscape); }},
    {"3ma_kv.dxf",
     [](DrawingCanvas& c) { drawHeadFrame(c, HeadFrameKind::InstallationLandscape); }},
    {"4o__kv.dxf", [](DrawingCanvas& c) { drawHeadFrame(c, HeadFrameKind::ProfilePortrait); }},
    {"3o__kv.dxf", [](DrawingCanvas& c) { drawHeadFrame(c, HeadFrameKind::ProfileLandscape); }},
    {"db_kv.dxf", nullptr},
    {"4rd_kv.dxf",
     [](DrawingCanvas& c) {
       // The common probing head is drawn first, then the part that differs between the diagram
       // and the table format.
       drawProbingHead(c);
       drawProbingDiagramHead(c);
     }},
    {"4rt_kv.dxf",
     [](DrawingCanvas& c) {
       drawProbingHead(c);
       drawProbingTableHead(c);
     }},
};

}  // namespace

std::vector<DrawingTemplateFile> drawingTemplateFiles() {
  std::vector<DrawingTemplateFile> files;
  for (const auto& kind : kTemplateKinds) {
    // Each kind gets a fresh writer, so each template's pre-drawn entities number from 0x100. For
    // "db_kv.dxf" nothing is drawn and its seed stays 0x100.
    DxfWriter sheetHead(kFirstFreeTemplateHandle);
    if (kind.sheetHead) kind.sheetHead(sheetHead);
    // The labels are fixed texts of Windows-1252 characters.
    std::string bytes = dxfFileHead(sheetHead.handleCounter()) + *sheetHead.encodedText();
    files.push_back({std::string(kind.fileName), std::move(bytes)});
  }
  // The end template comes last, after the head templates in kTemplateKinds order.
  files.push_back({"es.dxf", dxfFileEnd()});
  return files;
}

// The reference points at the namespace-level vector and stays valid for the whole run.
const std::vector<std::string_view>& drawingLayerNames() { return kDrawingLayers; }

// The sections are written in a fixed order: header and classes, tables, blocks, then the opened
// entities.
std::string dxfFileHead(std::uint32_t handleSeed) {
  DxfTagWriter out;
  header(out, handleSeed);
  out.write_tag(0, "SECTION");
  out.write_tag(2, "TABLES");
  viewportTable(out);
  linetypeTable(out);
  layerTable(out);
  styleTable(out);
  emptyTables(out);
  appidTable(out);
  dimstyleTable(out);
  blockRecordTable(out);
  out.write_tag(0, "ENDSEC");
  blocks(out);
  out.write_tag(0, "SECTION");
  out.write_tag(2, "ENTITIES");
  // The group code 0 of the first entity; its type line follows.
  out.write_code(0);
  return out.takeText();
}

// Starts mid-pair: its first line "ENDSEC" completes the last entity's group code 0, then the
// OBJECTS section and "EOF" follow.
std::string dxfFileEnd() {
  DxfTagWriter out;
  // The value of the last entity's group code 0.
  out.write_str("ENDSEC");
  out.write_tag(0, "SECTION");
  out.write_tag(2, "OBJECTS");
  // The root dictionary (0xC, owner "0") lists ACAD_GROUP under 350, pointing at the group
  // dictionary. The group dictionary names the root as its owner under 330.
  out.write_tag(0, "DICTIONARY");
  out.write_handle(5, kRootDictionary);
  out.write_tag(330, "0");
  out.write_tag(100, "AcDbDictionary");
  out.write_tag(281, "1");
  out.write_tag(3, "ACAD_GROUP");
  out.write_handle(350, kGroupDictionary);
  out.write_tag(0, "DICTIONARY");
  out.write_handle(5, kGroupDictionary);
  out.write_handle(330, kRootDictionary);
  out.write_tag(100, "AcDbDictionary");
  out.write_tag(281, "1");
  out.write_tag(0, "ENDSEC");
  out.write_tag(0, "EOF");
  return out.takeText();
}

}  // namespace velda
