#pragma once
// What one compilation reads and what it produces, and the small helpers
// every section shares: level prefixes, text or code form, the markers.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compile/compilation_view.h"
#include "compile/drawing_tables.h"
#include "layer/layer_text_cache.h"
#include "store/pages.h"
#include "store/record_store_set.h"

namespace velda {

inline constexpr std::string_view kMissingInput = "E I N G A B E   F E H L T ! ! ! !";

// A record store cell as the compilation reads it: the code before "§",
// the text after it, the code again when the text is empty.
struct CellValue {
  std::string code;
  std::string text;
  const std::string& in(bool codeForm) const { return codeForm ? code : text; }
};
CellValue cellValue(std::string_view cell);

struct CompilationSettings {
  bool bgkMode = false;
  bool batchMode = false;
  // Codes instead of display texts: the code column is on, or the one
  // compilation that follows a change of the short-text option.
  bool codeForm = false;
  // "Schichtbeschreibung als Kurztext 1.,2.HA, 1.-3.NA"
  bool shortTextOption = false;
  // Batch drawing option: the layer table gets the cut, not the full short text.
  bool batchShortTextCut = false;
  // Drawing option "dxf File des Schichtenprofils mit Stratigraphie".
  bool withStratigraphy = false;
};

// The results a compilation leaves behind until the next one.
struct CompilationResult {
  CompilationView view;
  bool dataComplete = true;
  // The missing fields that have a name ("Bohrstelle: PLZ"), in the order
  // found, so the refusal of a drawing can say why.
  std::vector<std::string> missingFields;
  DrawingTables tables;
  // The layer texts of the last compilation, for the checks before a
  // drawing, which list the layers again.
  LayerTextCache layerTexts;

  // Empty again for the next compilation; the layer texts stay, since
  // they follow the store by themselves.
  void startAnew() {
    LayerTextCache kept = std::move(layerTexts);
    *this = CompilationResult{};
    layerTexts = std::move(kept);
  }
};

struct CompilationContext {
  const Pages& pages;
  const RecordStores& stores;
  CompilationSettings settings;
  CompilationResult& result;

  void line(std::string text) { result.view.append(std::move(text)); }
  void level1(std::string_view text) { line("     " + std::string(text)); }
  void level2(std::string_view text) { line("          " + std::string(text)); }
  void level3(std::string_view text) { line("               " + std::string(text)); }
  void blankLines(int count, std::string_view text = {}) {
    for (int i = 0; i < count; ++i) line(std::string(text));
  }
  void missingInput(std::string what = {}) {
    result.dataComplete = false;
    if (!what.empty() && std::find(result.missingFields.begin(), result.missingFields.end(),
                                   what) == result.missingFields.end())
      result.missingFields.push_back(std::move(what));
  }
  // The key field of a record (its depth, its installation) as listed: a
  // record whose key is empty stays in its store and file and is counted on
  // the site page, so it is listed too, with the general marker as its key.
  CellValue keyValue(std::string_view cell);

  // A row of a page in the form of the compilation: the text, or the code
  // when the text is empty; in code form the code.
  std::string pageValue(Page page, int row) const;
};

}  // namespace velda
