#include "drawing/dxf_file_head.h"

#include <array>

#include "drawing/dxf_number_format.h"
#include "drawing/dxf_writer.h"
#include "drawing/probing/probing_head.h"
#include "drawing/profile/head_frame.h"

namespace velda {
namespace {

// Group code right-aligned in three characters, then the value.
void tag(std::string& out, int code, std::string_view value) {
  std::string field = std::to_string(code);
  if (field.size() < 3) out.append(3 - field.size(), ' ');
  out += field;
  out += "\r\n";
  out += value;
  out += "\r\n";
}

void handleTag(std::string& out, int code, std::uint32_t handle) {
  tag(out, code, dxf_handle(handle));
}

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

void tableStart(std::string& out, std::string_view name, std::uint32_t handle,
                std::size_t entries) {
  tag(out, 0, "TABLE");
  tag(out, 2, name);
  handleTag(out, 5, handle);
  tag(out, 330, "0");
  tag(out, 100, "AcDbSymbolTable");
  tag(out, 70, std::to_string(entries));
}

void entryStart(std::string& out, std::string_view type, std::uint32_t handle,
                std::uint32_t owner, std::string_view subclass) {
  tag(out, 0, type);
  handleTag(out, 5, handle);
  handleTag(out, 330, owner);
  tag(out, 100, "AcDbSymbolTableRecord");
  tag(out, 100, subclass);
}

void header(std::string& out, std::uint32_t handleSeed) {
  tag(out, 0, "SECTION");
  tag(out, 2, "HEADER");
  tag(out, 9, "$ACADVER");
  tag(out, 1, "AC1015");
  // Texts are stored in Windows-1252, so umlauts survive in every reader.
  tag(out, 9, "$DWGCODEPAGE");
  tag(out, 3, "ANSI_1252");
  // Millimetres on the sheet.
  tag(out, 9, "$INSUNITS");
  tag(out, 70, "4");
  tag(out, 9, "$MEASUREMENT");
  tag(out, 70, "1");
  tag(out, 9, "$HANDSEED");
  handleTag(out, 5, handleSeed);
  tag(out, 0, "ENDSEC");
  tag(out, 0, "SECTION");
  tag(out, 2, "CLASSES");
  tag(out, 0, "ENDSEC");
}

void viewportTable(std::string& out) {
  tableStart(out, "VPORT", kVportTable, 1);
  entryStart(out, "VPORT", kVportActive, kVportTable, "AcDbViewportTableRecord");
  tag(out, 2, "*ACTIVE");
  tag(out, 70, "0");
  // The view opens on an A4 sheet below the head.
  constexpr std::array<std::pair<int, std::string_view>, 30> kView{{
      {10, "0.0"},   {20, "0.0"},   {11, "1.0"},   {21, "1.0"},    {12, "100.0"},
      {22, "-100.0"}, {13, "0.0"},  {23, "0.0"},   {14, "10.0"},   {24, "10.0"},
      {15, "10.0"},  {25, "10.0"},  {16, "0.0"},   {26, "0.0"},    {36, "1.0"},
      {17, "0.0"},   {27, "0.0"},   {37, "0.0"},   {40, "320.0"},  {41, "1.5"},
      {42, "50.0"},  {43, "0.0"},   {44, "0.0"},   {50, "0.0"},    {51, "0.0"},
      {71, "0"},     {72, "100"},   {73, "1"},     {74, "3"},      {75, "0"},
  }};
  for (const auto& [code, value] : kView) tag(out, code, value);
  tag(out, 76, "0");
  tag(out, 77, "0");
  tag(out, 78, "0");
  tag(out, 0, "ENDTAB");
}

struct Linetype {
  std::uint32_t handle;
  std::string_view name;
  std::string_view description;
  std::vector<std::string_view> dashes;  // total length first, then the elements
};

void linetypeTable(std::string& out) {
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
    tag(out, 2, linetype.name);
    tag(out, 70, "0");
    tag(out, 3, linetype.description);
    tag(out, 72, "65");
    tag(out, 73, std::to_string(linetype.dashes.size() - 1));
    tag(out, 40, linetype.dashes.front());
    for (std::size_t i = 1; i < linetype.dashes.size(); ++i) {
      tag(out, 49, linetype.dashes[i]);
      tag(out, 74, "0");
    }
  }
  tag(out, 0, "ENDTAB");
}

void layerEntry(std::string& out, std::uint32_t handle, std::string_view name) {
  entryStart(out, "LAYER", handle, kLayerTable, "AcDbLayerTableRecord");
  tag(out, 2, name);
  tag(out, 70, "0");
  tag(out, 62, "7");
  tag(out, 6, "CONTINUOUS");
}

void layerTable(std::string& out) {
  tableStart(out, "LAYER", kLayerTable, kDrawingLayers.size() + 1);
  layerEntry(out, kLayerZero, "0");
  for (std::size_t i = 0; i < kDrawingLayers.size(); ++i) {
    layerEntry(out, kFirstLayer + static_cast<std::uint32_t>(i), kDrawingLayers[i]);
  }
  tag(out, 0, "ENDTAB");
}

void styleEntry(std::string& out, std::uint32_t handle, std::string_view name,
                std::string_view font) {
  entryStart(out, "STYLE", handle, kStyleTable, "AcDbTextStyleTableRecord");
  tag(out, 2, name);
  tag(out, 70, "0");
  tag(out, 40, "0.0");
  tag(out, 41, "1.0");
  tag(out, 50, "0.0");
  tag(out, 71, "0");
  tag(out, 42, "2.5");
  tag(out, 3, font);
  tag(out, 4, "");
}

void styleTable(std::string& out) {
  tableStart(out, "STYLE", kStyleTable, 2);
  styleEntry(out, kStyleStandard, "Standard", "txt");
  styleEntry(out, kStyleArial, "ARIAL", "arial.ttf");
  tag(out, 0, "ENDTAB");
}

void emptyTables(std::string& out) {
  tableStart(out, "VIEW", kViewTable, 0);
  tag(out, 0, "ENDTAB");
  tableStart(out, "UCS", kUcsTable, 0);
  tag(out, 0, "ENDTAB");
}

void appidTable(std::string& out) {
  tableStart(out, "APPID", kAppidTable, 1);
  entryStart(out, "APPID", kAppidAcad, kAppidTable, "AcDbRegAppTableRecord");
  tag(out, 2, "ACAD");
  tag(out, 70, "0");
  tag(out, 0, "ENDTAB");
}

void dimstyleTable(std::string& out) {
  tableStart(out, "DIMSTYLE", kDimstyleTable, 1);
  tag(out, 100, "AcDbDimStyleTable");
  tag(out, 71, "0");
  tag(out, 0, "DIMSTYLE");
  // Dimension styles carry their handle under group code 105.
  handleTag(out, 105, kDimstyleStandard);
  handleTag(out, 330, kDimstyleTable);
  tag(out, 100, "AcDbSymbolTableRecord");
  tag(out, 100, "AcDbDimStyleTableRecord");
  tag(out, 2, "Standard");
  tag(out, 70, "0");
  handleTag(out, 340, kStyleStandard);
  tag(out, 0, "ENDTAB");
}

void blockRecordTable(std::string& out) {
  tableStart(out, "BLOCK_RECORD", kBlockRecordTable, 2);
  entryStart(out, "BLOCK_RECORD", kModelSpaceRecord, kBlockRecordTable, "AcDbBlockTableRecord");
  tag(out, 2, "*Model_Space");
  entryStart(out, "BLOCK_RECORD", kPaperSpaceRecord, kBlockRecordTable, "AcDbBlockTableRecord");
  tag(out, 2, "*Paper_Space");
  tag(out, 0, "ENDTAB");
}

void layoutBlock(std::string& out, std::string_view name, std::uint32_t record,
                 std::uint32_t begin, std::uint32_t end, bool paperSpace) {
  tag(out, 0, "BLOCK");
  handleTag(out, 5, begin);
  handleTag(out, 330, record);
  tag(out, 100, "AcDbEntity");
  if (paperSpace) tag(out, 67, "1");
  tag(out, 8, "0");
  tag(out, 100, "AcDbBlockBegin");
  tag(out, 2, name);
  tag(out, 70, "0");
  tag(out, 10, "0.0");
  tag(out, 20, "0.0");
  tag(out, 30, "0.0");
  tag(out, 3, name);
  tag(out, 1, "");
  tag(out, 0, "ENDBLK");
  handleTag(out, 5, end);
  handleTag(out, 330, record);
  tag(out, 100, "AcDbEntity");
  if (paperSpace) tag(out, 67, "1");
  tag(out, 8, "0");
  tag(out, 100, "AcDbBlockEnd");
}

void blocks(std::string& out) {
  tag(out, 0, "SECTION");
  tag(out, 2, "BLOCKS");
  layoutBlock(out, "*Model_Space", kModelSpaceRecord, kModelSpaceBlock, kModelSpaceBlockEnd,
              false);
  layoutBlock(out, "*Paper_Space", kPaperSpaceRecord, kPaperSpaceBlock, kPaperSpaceBlockEnd,
              true);
  tag(out, 0, "ENDSEC");
}

using SheetHead = void (*)(DrawingCanvas&);

struct TemplateKind {
  std::string_view fileName;
  SheetHead sheetHead;  // nullptr: no pre-drawn head
};

// Head on top: profile and installation in A4 portrait ("4") and landscape
// ("3"); the side-head formats and the cover sheet draw everything
// themselves; the probing drawings carry their own head.
const TemplateKind kTemplateKinds[] = {
    {"4mp_kv.dxf", [](DrawingCanvas& c) { drawHeadFrame(c, HeadFrameKind::ProfilePortrait); }},
    {"4ma_kv.dxf",
     [](DrawingCanvas& c) { drawHeadFrame(c, HeadFrameKind::InstallationPortrait); }},
    {"3mp_kv.dxf", [](DrawingCanvas& c) { drawHeadFrame(c, HeadFrameKind::ProfileLandscape); }},
    {"3ma_kv.dxf",
     [](DrawingCanvas& c) { drawHeadFrame(c, HeadFrameKind::InstallationLandscape); }},
    {"4o__kv.dxf", nullptr},
    {"3o__kv.dxf", nullptr},
    {"db_kv.dxf", nullptr},
    {"4rd_kv.dxf",
     [](DrawingCanvas& c) {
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
    DxfWriter sheetHead(kFirstFreeTemplateHandle);
    if (kind.sheetHead) kind.sheetHead(sheetHead);
    // The labels are fixed texts of Windows-1252 characters.
    std::string bytes = dxfFileHead(sheetHead.handleCounter()) + *sheetHead.encodedText();
    files.push_back({std::string(kind.fileName), std::move(bytes)});
  }
  files.push_back({"es.dxf", dxfFileEnd()});
  return files;
}

const std::vector<std::string_view>& drawingLayerNames() { return kDrawingLayers; }

std::string dxfFileHead(std::uint32_t handleSeed) {
  std::string out;
  header(out, handleSeed);
  tag(out, 0, "SECTION");
  tag(out, 2, "TABLES");
  viewportTable(out);
  linetypeTable(out);
  layerTable(out);
  styleTable(out);
  emptyTables(out);
  appidTable(out);
  dimstyleTable(out);
  blockRecordTable(out);
  tag(out, 0, "ENDSEC");
  blocks(out);
  tag(out, 0, "SECTION");
  tag(out, 2, "ENTITIES");
  // The group code 0 of the first entity; its type line follows.
  out += "  0\r\n";
  return out;
}

std::string dxfFileEnd() {
  std::string out = "ENDSEC\r\n";
  tag(out, 0, "SECTION");
  tag(out, 2, "OBJECTS");
  tag(out, 0, "DICTIONARY");
  handleTag(out, 5, kRootDictionary);
  tag(out, 330, "0");
  tag(out, 100, "AcDbDictionary");
  tag(out, 281, "1");
  tag(out, 3, "ACAD_GROUP");
  handleTag(out, 350, kGroupDictionary);
  tag(out, 0, "DICTIONARY");
  handleTag(out, 5, kGroupDictionary);
  handleTag(out, 330, kRootDictionary);
  tag(out, 100, "AcDbDictionary");
  tag(out, 281, "1");
  tag(out, 0, "ENDSEC");
  tag(out, 0, "EOF");
  return out;
}

}  // namespace velda
