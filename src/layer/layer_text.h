#pragma once
// The description of one layer as one line of text, composed from the layer
// page or from a column of the layer store: the long text from the display
// texts, the short text from the codes, and the short text cut after the
// size of the third secondary component.
#include <string>

#include "store/page_grid.h"
#include "store/record_store.h"

namespace velda {

struct LayerTexts {
  std::string longText;
  std::string shortText;
  // Depths, stratigraphy and the components only, cleaned like the short text.
  std::string shortCut;
};

// Rows 1 to 121 of the layer page.
LayerTexts composeLayerTexts(const PageGrid& layerPage);
// Rows 1 to 121 of one column of the layer store.
LayerTexts composeLayerTexts(const RecordStore& layers, int column);

enum class LayerTextForm { Long, Short };

// The text a caller shows. With cutShortText (the short-text option outside
// batch mode) the short form is the cut followed by "|".
std::string composeLayerText(const PageGrid& layerPage, LayerTextForm form,
                             bool cutShortText = false);
std::string composeLayerText(const RecordStore& layers, int column, LayerTextForm form,
                             bool cutShortText = false);

// The short text the short-text option asks for: the cut followed by "|".
std::string shortTextWithCut(const LayerTexts& texts);

}  // namespace velda
