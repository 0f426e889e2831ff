// The layer page, "Schichten": layer depths that must stay unique, the
// component rows and what hangs below them, colours, "GEHE ZU SCHICHT" and the
// layer and site files with the layer check.
#include <algorithm>
#include <array>
#include <string_view>

#include "dictionary/field_rows.h"
#include "dictionary/layer_layout.h"
#include "entry/commit_effects_files.h"
#include "entry/commit_effects_pages.h"
#include "entry/commit_effects_rows.h"
#include "layer/layer_text.h"
#include "store/layer_check.h"
#include "store/layer_store.h"
#include "store/record_store_transfer.h"

namespace velda::commit_effects {
namespace {

namespace layer = row::layer;
namespace layout = layer_layout;

// Fill, uncertain fill, cavity and core loss leave no soil to describe.
inline constexpr std::array<std::string_view, 4> kNoSoilCodes{"A", "A?", "Hl", "KVE"};
inline constexpr std::string_view kEmptyColourChoice =
    "|||||||||||,|||||||||||,|||||||||||,|||||||||||";
inline constexpr int kLockedDepthRows = 3;  // header and the two depth rows

bool isNoSoilCode(std::string_view code) {
  return std::find(kNoSoilCodes.begin(), kNoSoilCodes.end(), code) != kNoSoilCodes.end();
}

int lastRow(const PageGrid& page) { return page.rowCount() - 1; }

// Some other layer already has exactly this pair of depths.
bool depthPairTaken(const EntrySession& session, const std::string& upper,
                    const std::string& lower) {
  return findLayer(session.stores.layers, makeStoreCell(upper, upper),
                   makeStoreCell(lower, lower));
}

void writeDepth(EntrySession& session, int row, const std::string& value) {
  setValue(session.pages[Page::Layer], row, value);
  session.editor.fixedRows[Page::Layer] = kLockedDepthRows;
}

// In BGK mode a new layer's stratigraphy follows the layer above.
void inheritStratigraphy(EntrySession& session) {
  auto& page4 = session.pages[Page::Layer];
  const int previous = session.stores.current.layer - 2;
  if (!session.state.bgkMode || hasCode(page4, layer::Stratigraphy) || previous < 0) return;
  auto parts = splitStoreCell(session.stores.layers.cell(previous, layer::Stratigraphy));
  setValue(page4, layer::Stratigraphy, parts.code, parts.text);
}

void enterUpperDepth(EntrySession& session, const std::string& value) {
  const auto& page4 = session.pages[Page::Layer];
  if (hasCode(page4, layer::DepthTo) &&
      depthPairTaken(session, value, page4.code(layer::DepthTo))) {
    session.dialogs.showMessage(MessageIcon::Error,
                                "Schicht mit Teufe von " + value + " ist schon vorhanden");
    session.commitStopped = true;
    return;
  }
  writeDepth(session, layer::DepthFrom, value);
}

void enterLowerDepth(EntrySession& session, const std::string& value) {
  const auto& page4 = session.pages[Page::Layer];
  if (hasCode(page4, layer::DepthFrom) &&
      depthPairTaken(session, page4.code(layer::DepthFrom), value)) {
    if (hasCode(page4, layer::MainComponent1))
      session.dialogs.showMessage(MessageIcon::Error,
                                  "Schicht mit Teufe bis " + value + " ist schon vorhanden");
    session.commitStopped = true;
    return;
  }
  writeDepth(session, layer::DepthTo, value);
  inheritStratigraphy(session);
}

void followFirstMainComponent(EntrySession& session) {
  auto& page4 = session.pages[Page::Layer];
  clearRow(page4, layer::LocalName);
  const std::string code = page4.code(layer::MainComponent1);
  const std::string text = page4.text(layer::MainComponent1);
  if (!code.empty() && !isNoSoilCode(code)) {
    for (int row : {layout::sizeAttributeOf(layer::MainComponent1),
                    layout::sizeOf(layer::MainComponent1), layer::LocalName})
      clearRowFully(page4, row);
    clearRowsFully(page4, layer::Form1, layer::AdditionalInfo);
    return;
  }
  // Nothing or no soil: the whole layer below its depths starts afresh.
  clearRowsFully(page4, layer::MainComponent1, lastRow(page4));
  page4.setType(layer::MainComponent1, "L");
  setValue(page4, layer::MainComponent1, code, text);
}

void enterComponent(EntrySession& session, int row) {
  auto& page4 = session.pages[Page::Layer];
  if (hasCode(page4, layer::MainComponent1)) {
    for (Page tab : {Page::Groundwater, Page::Sample, Page::Backfill,
                    Page::ExternalBackup, Page::Compilations})
      showTab(session, tab);
  } else {
    hideTabs(session, Page::Groundwater, Page::ExternalBackup);
  }
  clearRow(page4, layout::sizeAttributeOf(row));
  clearRow(page4, layout::sizeOf(row));
  if (!hasCode(page4, row) && !layout::inAnyBlock(row, layout::kMainComponentRows))
    clearRow(page4, row - 1);
  if (row == layer::MainComponent1) {
    followFirstMainComponent(session);
  } else if ((row == layer::Embedded1MainComponent || row == layer::Embedded2MainComponent) &&
             !hasCode(page4, row)) {
    clearRowsFully(page4, row, lastRow(page4));
    page4.setType(row, "L");
  }
}

void goToLayer(EntrySession& session) {
  auto& page4 = session.pages[Page::Layer];
  const auto& layers = session.stores.layers;
  const double target = numberIn(page4, layer::GoToLayer);
  int found = 1;
  for (int column = 0; column < layers.recordCount(); ++column)
    if (numberInCell(layers.cell(column, layer::DepthFrom)) <= target) found = column + 1;
  clearRow(page4, layer::GoToLayer);
  session.layerDescription = showRecord(StoreKind::Layer, found, session.stores, session.pages);
  session.topRow = layer::Stratigraphy;
}

// The store keeps the long text, whichever form the box shows.
std::string descriptionOfShownLayer(EntrySession& session) {
  return composeLayerText(session.pages[Page::Layer], LayerTextForm::Long);
}

void writeLayerFiles(EntrySession& session) {
  if (writeStore(session, StoreKind::Layer)) writeSite(session);
}

void checkLayers(EntrySession& session) {
  session.status.layers = checkLayerTable(session.stores, session.pages).statusLine;
}

}  // namespace

void layerBeforeWrite(EntrySession& session, int row, const std::string& code) {
  if (row == layer::DepthFrom) enterUpperDepth(session, code);
  if (row == layer::DepthTo) enterLowerDepth(session, code);
}

void layerAfterWrite(EntrySession& session, int row) {
  auto& page4 = session.pages[Page::Layer];
  if (row == layer::GoToLayer) {
    goToLayer(session);
    return;  // nothing to store or write
  }
  if (layout::inAnyBlock(row, layout::kComponentRows)) enterComponent(session, row);
  if (layout::inAnyBlock(row, layout::kSizeAttributeRows)) clearRow(page4, row + 1);
  const auto& colours = layout::kColourRows;
  if (std::find(colours.begin(), colours.end(), row) != colours.end() &&
      page4.code(row) == kEmptyColourChoice)
    clearRow(page4, row);
  // The supplement of the layer and of each embedded layer becomes a text
  // field once its first main component is chosen.
  for (int offset : layout::kBlockOffsets)
    if (hasCode(page4, layer::MainComponent1 + offset))
      page4.setType(layer::LayerSupplement + offset, "C");

  storeRecord(StoreKind::Layer, session.stores, session.pages, descriptionOfShownLayer(session));
  writeLayerFiles(session);
  if (row == layer::MainComponent1) checkLayers(session);
  if (row == layer::DepthFrom || row == layer::DepthTo) {
    // The check may reorder the layers and move the end depth on the site page.
    checkLayers(session);
    writeLayerFiles(session);
  }
}

}  // namespace velda::commit_effects
