/*
 * Fills the parallel texts/codes selection lists for the list number found in a layer-page row's
 * width column. prepareList clears texts and codes on every call, then dispatches. Numbers below
 * 50 copy a code list from the list table. Lists 50 and 51 pick main or secondary components from
 * the component matrix by class letter and the soil/rock mode. Attribute lists filter matrix rows
 * by group key and by the mark in the column of the component named on the layer page.
 * switchSoilLists turns a chosen switch entry into a mode flip and rebuilds a component list.
 * Preparing size attributes also writes the grain-size range into the layer page.
 */
#include "dictionary/list_preparation.h"

#include <array>
#include <optional>

#include "base/plain_text.h"
#include "dictionary/field_rows.h"

namespace velda {
namespace {

// List numbers from 50 up come from the component matrix rather than the list table.
inline constexpr int kFirstDerivedList = 50;
inline constexpr int kMainComponents = 50;
inline constexpr int kSecondaryComponents = 51;
inline constexpr int kSizeAttributes = 52;
inline constexpr int kLocalNames = 54;
inline constexpr int kForms = 55;
inline constexpr int kProperties = 56;
inline constexpr int kStructureFeatures = 57;

inline constexpr std::string_view kPipeOnlyCode = "ar";  // offered on partial pipe 1 only
inline constexpr char kShortFormSeparator = '|';

// The attribute lists and the matrix group keys they draw on; the second key
// is offered in BGK mode only.
struct AttributeList {
  int number;
  std::string_view groupKey;
  // Empty means the list has no extra BGK group; an empty key is never compared.
  std::string_view bgkGroupKey;
};
constexpr std::array kAttributeLists{
    //             list                group    BGK mode only
    AttributeList{kSizeAttributes,     "gat",   "gatbgk"},
    AttributeList{kLocalNames,         "ogb",   ""},
    AttributeList{kForms,              "for",   ""},
    AttributeList{kProperties,         "eig",   "eigbgk"},
    AttributeList{kStructureFeatures,  "gef",   "gefbgk"},
};

// The attribute rows of the layer page in three blocks (forms 25-27 /
// 65-67 / 102-104, properties 28-30 / ..., structure 31-35 / ...); each block
// takes its component from its own main-component row.
struct LayerBlock {
  int firstRow;
  int lastRow;
  // firstRow and lastRow are inclusive.
  int mainComponentRow;
};
constexpr std::array kLayerBlocks{
    //         rows        main component
    LayerBlock{25, 35,     row::layer::MainComponent1},
    LayerBlock{65, 75,     row::layer::Embedded1MainComponent},
    LayerBlock{102, 112,   row::layer::Embedded2MainComponent},
};

// The width column holds the list number as text; anything else has no list.
std::optional<int> parseListNumber(std::string_view text) {
  const std::optional<int> number = wholeNumber(text);
  // Negative numbers count as no list, so the selection lists stay empty.
  if (number && *number < 0) return std::nullopt;
  return number;
}

void addBlank(SelectionLists& out) { out.add(kBlankEntry, kBlankEntry); }

void addCodeList(int number, const ListTable& lists, const ListContext& context,
                 SelectionLists& out) {
  const ListTable::Pair* pair = lists.findList(number);
  if (!pair) return;
  // Lists 3 and 4 also fill exposureTypeTable.
  const bool exposureTypes = number == 3 || number == 4;
  addBlank(out);
  // Row 0 is skipped, and the loop stops at the first empty code, so entries after a gap are never
  // offered.
  for (std::size_t row = 1; row < pair->size() && !(*pair)[row].code.empty(); ++row) {
    const ListEntry& entry = (*pair)[row];
    // This entry goes through add() and never into exposureTypeTable; on any pipe other than 1 it
    // is dropped.
    if (entry.code == kPipeOnlyCode) {
      if (context.currentPipeNumber == 1) out.add(entry.text, entry.code);
      continue;
    }
    // Codes and texts are pushed separately here but always together, so their indices stay
    // aligned.
    out.codes.push_back(entry.code);
    if (!exposureTypes) {
      out.texts.push_back(entry.text);
      continue;
    }
    // "Schurf|Sch": the list shows "Schurf", the drawing head wants "Sch".
    const auto bar = entry.text.find(kShortFormSeparator);
    const std::string shown = entry.text.substr(0, bar);
    // Without a bar the whole text is shown and the short form is empty, giving "code|Schurf|" for
    // "Schurf".
    const std::string shortForm = bar == std::string::npos ? "" : entry.text.substr(bar + 1);
    out.texts.push_back(shown);
    out.exposureTypeTable.push_back(entry.code + kShortFormSeparator + shown +
                                    kShortFormSeparator + shortForm);
  }
}

bool isConsidered(const ComponentMatrix& matrix, int col, const ListContext& context) {
  // Outside BGK mode a matrix column counts only if its outside-BGK row is marked.
  return context.bgkMode || matrix.isMarked(matrix_row::kOutsideBgk, col);
}

void addComponent(const ComponentMatrix& matrix, int col, SelectionLists& out) {
  out.add(matrix.cell(matrix_row::kText, col), matrix.cell(matrix_row::kCode, col));
}

void addSwitchEntry(const ListContext& context, SelectionLists& out) {
  const std::string_view entry = context.soilLists ? kSwitchToRock : kSwitchToLooseSoil;
  out.add(entry, entry);
}

void addMainComponents(const ComponentMatrix& matrix, const ListContext& context,
                       SelectionLists& out) {
  addBlank(out);
  const bool firstMainRow = context.layerSelectedRow == row::layer::MainComponent1;
  for (int col = matrix_col::kFirstComponent; col < matrix.columnCount(); ++col) {
    if (!isConsidered(matrix, col, context)) continue;
    const std::string& cls = matrix.cell(matrix_row::kClass, col);
    // Soil lists offer class "L" (on the second main row only if marked as second main); rock
    // lists offer every class "F" regardless of row.
    const bool offered =
        context.soilLists
            ? cls == "L" && (firstMainRow || matrix.isMarked(matrix_row::kSecondMain, col))
            : cls == "F";
    if (offered) addComponent(matrix, col, out);
  }
  // The switch entry comes last, with the same string as text and code, which is what
  // switchSoilLists matches.
  addSwitchEntry(context, out);
}

void addSecondaryComponents(const ComponentMatrix& matrix, const ListContext& context,
                            SelectionLists& out) {
  addBlank(out);
  for (int col = matrix_col::kFirstComponent; col < matrix.columnCount(); ++col) {
    if (!isConsidered(matrix, col, context)) continue;
    const std::string& cls = matrix.cell(matrix_row::kClass, col);
    const bool offered = matrix.isMarked(matrix_row::kSecondary, col) &&
                         cls == (context.soilLists ? "l" : "f");
    if (offered) addComponent(matrix, col, out);
  }
  addSwitchEntry(context, out);
}

// The layer page row whose text names the component an attribute list is for.
std::optional<int> componentRowFor(int number, int selectedRow) {
  // A size attribute sits right below its component, e.g. selected row 5 names the component in
  // row 4.
  if (number == kSizeAttributes) return selectedRow - 1;
  // Local names always refer to the layer's first main component, whatever row is selected.
  if (number == kLocalNames) return row::layer::MainComponent1;
  // E.g. selected row 66 falls in 65..75 and takes its component from row 45.
  for (const auto& block : kLayerBlocks)
    if (selectedRow >= block.firstRow && selectedRow <= block.lastRow)
      return block.mainComponentRow;
  return std::nullopt;
}

// Adds the matrix's attribute rows of the list's groups that are marked for
// the component; returns whether any was added.
bool addAttributes(const AttributeList& list, const ComponentMatrix& matrix, int componentCol,
                   const ListContext& context, SelectionLists& out) {
  bool added = false;
  for (int row = 0; row < matrix.rowCount(); ++row) {
    const std::string& key = matrix.cell(row, matrix_col::kGroupKey);
    // In BGK mode the BGK group is added to the normal one; lists without one use their normal
    // group alone.
    const bool inGroup = key == list.groupKey ||
                         (context.bgkMode && !list.bgkGroupKey.empty() && key == list.bgkGroupKey);
    if (!inGroup || !matrix.isMarked(row, componentCol)) continue;
    out.add(matrix.cell(row, matrix_col::kAttributeText),
            matrix.cell(row, matrix_col::kAttributeCode));
    added = true;
  }
  return added;
}

void addAttributeList(const AttributeList& list, const ComponentMatrix& matrix,
                      const ListContext& context, PageGrid& layerPage, SelectionLists& out) {
  addBlank(out);
  // The blank is already added, so a failed lookup here leaves a blank-only list.
  const auto componentRow = componentRowFor(list.number, context.layerSelectedRow);
  if (!componentRow) return;
  const int col = matrix.findComponentColumn(layerPage.text(*componentRow));
  if (col < 0) return;
  // For size attributes the range goes to the row below the selection, e.g. row 6 when row 5 is
  // selected, which is the component's size row.
  const bool added = addAttributes(list, matrix, col, context, out);
  // The grain-size field below takes the size range of this component.
  if (added && list.number == kSizeAttributes)
    layerPage.setCell(context.layerSelectedRow + 1, Col::Range,
                      matrix.cell(matrix_row::kGrainSizeRange, col));
}

const AttributeList* findAttributeList(int number) {
  for (const auto& list : kAttributeLists)
    if (list.number == number) return &list;
  return nullptr;
}

}  // namespace

void prepareList(std::string_view listNumber, const ReferenceTables& tables,
                 const ListContext& context, PageGrid& layerPage, SelectionLists& out) {
  // exposureTypeTable is cleared only for lists 3 and 4, so other lists leave its last content in
  // place.
  out.texts.clear();
  out.codes.clear();
  const auto number = parseListNumber(listNumber);
  // An unparsable number leaves both lists empty, without even the blank entry.
  if (!number) return;
  if (*number == 3 || *number == 4) out.exposureTypeTable.clear();

  // Any number 0..49 goes to the list table; if no such list exists, nothing is added.
  if (*number < kFirstDerivedList) {
    addCodeList(*number, tables.lists, context, out);
  } else if (*number == kMainComponents) {
    addMainComponents(tables.matrix, context, out);
  } else if (*number == kSecondaryComponents) {
    addSecondaryComponents(tables.matrix, context, out);
  } else if (const AttributeList* list = findAttributeList(*number)) {
    addAttributeList(*list, tables.matrix, context, layerPage, out);
  }
}

bool switchSoilLists(std::string_view chosenText, bool& soilLists,
                     const ReferenceTables& tables, const ListContext& context,
                     PageGrid& layerPage, SelectionLists& out) {
  if (chosenText == kSwitchToLooseSoil) {
    soilLists = true;
  } else if (chosenText == kSwitchToRock) {
    soilLists = false;
  } else {
    // Any other text is an ordinary value: soilLists and the lists are untouched.
    return false;
  }
  const std::string& width = layerPage.width(context.layerSelectedRow);
  const auto number = parseListNumber(width);
  // A nullopt number compares unequal to both; for lists other than 50 and 51 the mode changes but
  // nothing is rebuilt.
  if (number == kMainComponents || number == kSecondaryComponents) {
    // context is const, and prepareList reads the mode from it, so a copy carries the new flag.
    ListContext switched = context;
    switched.soilLists = soilLists;
    prepareList(width, tables, switched, layerPage, out);
  }
  return true;
}

}  // namespace velda
