// Page 4, "Schichten": the rows of a layer and of its two embedded layers
// open as their components, attributes, forms and structure features are
// chosen. The rules run row by row from the top, so a rule of a lower row
// may override what a higher row set.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "dictionary/field_rows.h"
#include "entry/entry_session.h"
#include "entry/field_states_rules.h"

namespace velda::field_states {
namespace {

// Size attributes: the size row below is a number only for "<" and ">".
constexpr std::array<int, 15> kSizeAttributeRows = {5,  8,  12, 16, 20, 46, 49, 53,
                                                    57, 61, 83, 86, 90, 94, 98};
// Components below the first main component of the layer, in the layer and
// in the two embedded layers.
constexpr std::array<int, 14> kComponentRows = {7,  11, 15, 19, 45, 48, 52,
                                                56, 60, 82, 85, 89, 93, 97};
constexpr std::array<int, 3> kFirstSecondaryRows = {11, 52, 89};
constexpr std::array<int, 3> kSecondSecondaryRows = {15, 56, 93};
constexpr std::array<int, 3> kThirdSecondaryRows = {19, 60, 97};
constexpr std::array<int, 2> kEmbeddedMainRows = {45, 82};
// Forms and properties: each opens the next one.
constexpr std::array<int, 12> kFormPropertyRows = {25, 26, 28,  29,  65,  66,
                                                   68, 69, 102, 103, 105, 106};
// Structure features: each opens the next one, the first also the text row
// that supplements them.
struct StructureBlock {
  int first;
  int last;
  int supplement;
};
constexpr std::array<StructureBlock, 3> kStructureBlocks = {
    {{31, 34, 36}, {71, 74, 76}, {108, 111, 113}}};
// The attribute of an embedded layer opens its main component.
struct EmbeddedAttribute {
  int attribute;
  int mainComponent;
};
constexpr std::array<EmbeddedAttribute, 2> kEmbeddedAttributes = {{{44, 45}, {81, 82}}};

// Rows of an embedded layer relative to its main component that open with
// it: supplement, colours, forms, properties, structure, thickness, angle.
struct RelativeType {
  int offset;
  std::string_view type;
};
constexpr std::array<RelativeType, 7> kEmbeddedLayerRows = {
    {{18, "C"}, {19, "F"}, {20, "L"}, {23, "L"}, {26, "L"}, {32, "N"}, {33, "C"}}};

// First main components that are no soil: fill, cavity, core loss.
bool isFill(std::string_view code) { return code == "A" || code == "A?"; }
bool isVoid(std::string_view code) { return code == "Hl" || code == "KVE"; }

template <std::size_t N>
bool contains(const std::array<int, N>& rows, int row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

struct LayerRules {
  EntrySession& session;
  PageGrid& page;
  bool bgk;

  void bottomDepth() {
    if (hasValue(page, row::layer::DepthTo)) {
      for (Page tab : {Page::Groundwater, Page::Sample, Page::Installation,
                      Page::Backfill, Page::ExternalBackup, Page::Compilations})
        session.window.tabVisible[tab] = true;
      setTypes(page, "L", {4, 42});
      setTypes(page, ".", {118, 119});
      page.setType(row::layer::Stratigraphy,
                   hasValue(page, row::layer::MainComponent1) && bgk ? "L" : "");
    } else {
      hideRows(page, {3, 4, 14, 18, 22, 42, 44, 45, 82});
    }
  }

  void firstMainComponent() {
    const std::string code = page.code(row::layer::MainComponent1);
    if (code.empty()) {
      hideRows(page, {5, 7, 10, 11, 22, 23, 24, 25, 28, 31, 37, 38, 44, 45});
      if (bgk) page.setType(row::layer::StructureSupplement, "C");
      return;
    }
    if (isFill(code) || isVoid(code)) {
      // Fill, cavity and core loss have no composition: only the supplement
      // text (and for fill its colours, forms and structure) remain.
      clearRowRange(page, 3, 3);
      setTypes(page, "C", {22, 37});
      page.setType(row::layer::LayerColours, "F");
      setTypes(page, "L", {25, 28, 31});
      if (bgk) page.setType(row::layer::StructureSupplement, "C");
      page.setType(row::layer::NextLayerBelow, ".");
      clearRowRange(page, 5, 21);
      clearRowRange(page, 23, 23);
      clearRowRange(page, 39, 42);
      clearRowRange(page, 116, 116);
      if (isVoid(code)) clearRowRange(page, 23, 38);
      return;
    }
    setTypes(page, ".", {39, 40, 116, 117});
    setTypes(page, "L", {5, 7, 10, 11, 23, 25, 28, 31, 38, 44, 45});
    page.setType(row::layer::LayerColours, "F");
    setTypes(page, "C", {22, 37});
    if (bgk) page.setType(row::layer::StructureSupplement, "C");
  }

  void sizeAttribute(int row) {
    const std::string& code = page.code(row);
    page.setType(row + 1, code == "<" || code == ">" ? "N" : "");
  }

  void component(int row) {
    if (hasValue(page, row)) {
      page.setType(row + 1, "L");
      if (row == 45) setTypes(page, "L", {81, 82, 83});
      if (contains(kEmbeddedMainRows, row)) {
        setTypes(page, "L", {row + 3, row + 4, row + 6, row + 7, row + 8});
        page.setType(row + 18, "C");
      }
      if (contains(kFirstSecondaryRows, row) || contains(kSecondSecondaryRows, row))
        setTypes(page, "L", {row + 3, row + 4});
      return;
    }
    if (!hasValue(page, row + 4)) hideRows(page, {row + 1, row + 2, row + 3});
    if (contains(kThirdSecondaryRows, row) && hasValue(page, row - 15)) page.setType(row + 3, "C");
    if (contains(kFirstSecondaryRows, row)) hideRows(page, {row + 4, row + 8});
    if (row == 45) hideRows(page, {81});
    if (contains(kEmbeddedMainRows, row))
      hideRows(page, {row + 3, row + 6, row + 7, row + 10, row + 11, row + 14, row + 15});
  }

  void embeddedMainComponent(int row) {
    const bool filled = hasValue(page, row);
    for (const auto& [offset, type] : kEmbeddedLayerRows)
      page.setType(row + offset, filled ? std::string(type) : std::string());
    // The warning label under the grid names an embedded layer that has an
    // attribute but no main component.
    const int attribute = row == 45 ? 44 : 81;
    if (!hasValue(page, attribute)) return;
    if (!filled)
      session.status.layers = row == 45 ? "HA 1.Einl. fehlt!" : "HA 2.Einl. fehlt!";
    else
      session.status.layers.clear();
  }

  void structureFeature(int row, const StructureBlock& block) {
    if (hasValue(page, row)) {
      page.setType(row + 1, "L");
      if (hasValue(page, block.first)) page.setType(block.supplement, "C");
    } else {
      page.setType(row + 1, "");
    }
  }

  void run() {
    for (int row = 1; row < page.rowCount(); ++row) {
      if (row == row::layer::DepthTo) bottomDepth();
      if (row == row::layer::MainComponent1) firstMainComponent();
      if (contains(kSizeAttributeRows, row)) sizeAttribute(row);
      if (contains(kComponentRows, row)) component(row);
      if (contains(kEmbeddedMainRows, row)) embeddedMainComponent(row);
      if (contains(kFormPropertyRows, row)) page.setType(row + 1, hasValue(page, row) ? "L" : "");
      for (const auto& block : kStructureBlocks)
        if (row >= block.first && row <= block.last) structureFeature(row, block);
      for (const auto& [attribute, mainComponent] : kEmbeddedAttributes)
        if (row == attribute) page.setType(mainComponent, hasValue(page, row) ? "L" : "");
    }
  }
};

}  // namespace

void applyLayerStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Layer];
  // A single blank is what the list's clearing entry leaves behind.
  for (int row = 1; row < page.rowCount(); ++row) {
    if (page.code(row) == " ") page.setCode(row, {});
    if (page.text(row) == " ") page.setText(row, {});
  }
  LayerRules{session, page, session.state.bgkMode}.run();
}

}  // namespace velda::field_states
