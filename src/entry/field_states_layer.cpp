// The layer page, "Schichten": the rows of a layer and of its two embedded
// layers open as their components, attributes, forms and structure features are
// chosen. The rules run row by row from the top, so a rule of a lower row may
// override what a higher row set.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "dictionary/field_rows.h"
#include "dictionary/layer_layout.h"
#include "entry/entry_session.h"
#include "entry/field_states_rules.h"

namespace velda::field_states {
namespace {

namespace layer = row::layer;
namespace layout = layer_layout;

// Size attributes: the size row below is a number only for "<" and ">".
constexpr auto kSizeAttributeRows = layout::inEveryBlock(layout::kSizeAttributeRows);
constexpr auto kFirstSecondaryRows = layout::inEveryBlock(std::array{layer::SecondaryComponent1});
constexpr auto kSecondSecondaryRows = layout::inEveryBlock(std::array{layer::SecondaryComponent2});
constexpr auto kThirdSecondaryRows = layout::inEveryBlock(std::array{layer::SecondaryComponent3});
constexpr std::array<int, 2> kEmbeddedMainRows = {layer::Embedded1MainComponent,
                                                  layer::Embedded2MainComponent};
// Forms and properties: each opens the next one.
constexpr auto kFormPropertyRows = layout::inEveryDescription(
    std::array{layer::Form1, layer::Form2, layer::Property1, layer::Property2});
// Structure features: each opens the next one, the first also the text row
// that supplements them.
struct StructureBlock {
  int first;
  int last;
  int supplement;
};
constexpr std::array<StructureBlock, 3> structureBlocks() {
  std::array<StructureBlock, 3> blocks{};
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const int offset = layout::kDescriptionOffsets[i];
    blocks[i] = {layer::StructureFeature1 + offset, layer::StructureFeature4 + offset,
                 layer::StructureSupplement + offset};
  }
  return blocks;
}
constexpr std::array<StructureBlock, 3> kStructureBlocks = structureBlocks();
// The attribute of an embedded layer opens its main component.
struct EmbeddedAttribute {
  int attribute;
  int mainComponent;
};
constexpr std::array<EmbeddedAttribute, 2> kEmbeddedAttributes = {
    {{layer::Embedded1Attribute, layer::Embedded1MainComponent},
     {layer::Embedded2Attribute, layer::Embedded2MainComponent}}};

// Components below the first main component of the layer, in the layer and
// in the two embedded layers.
bool isFollowingComponent(int row) {
  return row != layer::MainComponent1 && layout::inAnyBlock(row, layout::kComponentRows);
}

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
    if (hasValue(page, layer::DepthTo)) {
      for (Page tab : {Page::Groundwater, Page::Sample, Page::Installation,
                      Page::Backfill, Page::ExternalBackup, Page::Compilations})
        session.window.tabVisible[tab] = true;
      setTypes(page, "L", {layer::MainComponent1, layer::BuildingBlocks});
      setTypes(page, ".", {layer::FillHole, layer::ChangeDepths});
      page.setType(layer::Stratigraphy, hasValue(page, layer::MainComponent1) && bgk ? "L" : "");
    } else {
      hideRows(page, {layer::Stratigraphy, layer::MainComponent1, layer::SecondaryAttribute2,
                      layer::SecondaryAttribute3, layer::LayerSupplement, layer::BuildingBlocks,
                      layer::Embedded1Attribute, layer::Embedded1MainComponent,
                      layer::Embedded2MainComponent});
    }
  }

  void firstMainComponent() {
    const std::string code = page.code(layer::MainComponent1);
    const int mainSizeAttribute = layout::sizeAttributeOf(layer::MainComponent1);
    if (code.empty()) {
      hideRows(page, {mainSizeAttribute, layer::MainComponent2, layer::SecondaryAttribute1,
                      layer::SecondaryComponent1, layer::LayerSupplement, layer::LocalName,
                      layer::LayerColours, layer::Form1, layer::Property1,
                      layer::StructureFeature1, layer::Angle, layer::AdditionalInfo,
                      layer::Embedded1Attribute, layer::Embedded1MainComponent});
      if (bgk) page.setType(layer::StructureSupplement, "C");
      return;
    }
    if (isFill(code) || isVoid(code)) {
      // Fill, cavity and core loss have no composition: only the supplement
      // text (and for fill its colours, forms and structure) remain.
      clearRowRange(page, layer::Stratigraphy, layer::Stratigraphy);
      setTypes(page, "C", {layer::LayerSupplement, layer::Angle});
      page.setType(layer::LayerColours, "F");
      setTypes(page, "L", {layer::Form1, layer::Property1, layer::StructureFeature1});
      if (bgk) page.setType(layer::StructureSupplement, "C");
      page.setType(layer::NextLayerBelow, ".");
      clearRowRange(page, mainSizeAttribute, layout::sizeOf(layer::SecondaryComponent3));
      clearRowRange(page, layer::LocalName, layer::LocalName);
      clearRowRange(page, layer::NextLayer, layer::BuildingBlocks);
      clearRowRange(page, layer::PreviousLayerBelow, layer::PreviousLayerBelow);
      if (isVoid(code)) clearRowRange(page, layer::LocalName, layer::AdditionalInfo);
      return;
    }
    setTypes(page, ".", {layer::NextLayer, layer::PreviousLayer, layer::PreviousLayerBelow,
                         layer::NextLayerBelow});
    setTypes(page, "L", {mainSizeAttribute, layer::MainComponent2, layer::SecondaryAttribute1,
                         layer::SecondaryComponent1, layer::LocalName, layer::Form1,
                         layer::Property1, layer::StructureFeature1, layer::AdditionalInfo,
                         layer::Embedded1Attribute, layer::Embedded1MainComponent});
    page.setType(layer::LayerColours, "F");
    setTypes(page, "C", {layer::LayerSupplement, layer::Angle});
    if (bgk) page.setType(layer::StructureSupplement, "C");
  }

  void sizeAttribute(int row) {
    const std::string& code = page.code(row);
    page.setType(row + 1, code == "<" || code == ">" ? "N" : "");
  }

  void component(int row) {
    if (hasValue(page, row)) {
      page.setType(layout::sizeAttributeOf(row), "L");
      // The first embedded layer's main component opens the second one.
      if (row == layer::Embedded1MainComponent)
        setTypes(page, "L", {layer::Embedded2Attribute, layer::Embedded2MainComponent,
                             layout::sizeAttributeOf(layer::Embedded2MainComponent)});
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
    if (row == layer::Embedded1MainComponent) hideRows(page, {layer::Embedded2Attribute});
    if (contains(kEmbeddedMainRows, row))
      hideRows(page, {row + 3, row + 6, row + 7, row + 10, row + 11, row + 14, row + 15});
  }

  void embeddedMainComponent(int row) {
    const bool filled = hasValue(page, row);
    for (const auto& [offset, type] : kEmbeddedLayerRows)
      page.setType(row + offset, filled ? std::string(type) : std::string());
    // The warning label under the grid names an embedded layer that has an
    // attribute but no main component.
    const bool first = row == layer::Embedded1MainComponent;
    const int attribute = first ? layer::Embedded1Attribute : layer::Embedded2Attribute;
    if (!hasValue(page, attribute)) return;
    if (!filled)
      session.status.layers = first ? "HA 1.Einl. fehlt!" : "HA 2.Einl. fehlt!";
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
      if (row == layer::DepthTo) bottomDepth();
      if (row == layer::MainComponent1) firstMainComponent();
      if (contains(kSizeAttributeRows, row)) sizeAttribute(row);
      if (isFollowingComponent(row)) component(row);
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
