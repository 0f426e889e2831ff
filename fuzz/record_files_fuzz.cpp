// The readers of the multi-record files (.sht .gwf .paf .abd .peg .vef
// .pab) as opening an exposure runs them, then the whole-site compilation
// and the text layout of the drawing tables on what was read. The first
// byte selects the kind of the first file; NUL bytes, which no data file
// holds, separate further files of the following kinds.
#include <string_view>

#include "compile/compilation.h"
#include "dictionary/field_dictionary.h"
#include "drawing/drawing_settings.h"
#include "drawing/profile/text_layout.h"
#include "fuzz_support.h"
#include "store/pages.h"
#include "store/record_store_layout.h"
#include "store/record_store_open.h"

namespace {

using namespace velda;

constexpr std::string_view kBaseName = "E1";

const FieldDictionary& dictionary() {
  static const FieldDictionary built = buildFieldDictionary(false, false);
  return built;
}

void writeFiles(const std::filesystem::path& folder, int firstKind, std::string_view bytes) {
  const int kinds = static_cast<int>(kStoreLayouts.size());
  for (int k = 0; k < kinds; ++k) {
    const auto end = bytes.find('\0');
    const auto& layout = kStoreLayouts[static_cast<std::size_t>((firstKind + k) % kinds)];
    fuzz::writeBytes(folder / (std::string(kBaseName) + std::string(layout.extension)),
                     bytes.substr(0, end));
    if (end == std::string_view::npos) return;
    bytes.remove_prefix(end + 1);
  }
}

void openAndCompile(int firstKind, std::string_view bytes) {
  const auto folder = fuzz::freshFolder("exposure");
  writeFiles(folder, firstKind, bytes);
  Pages pages;
  installFieldDictionary(dictionary(), pages);
  RecordStores stores;
  openExposureRecords(folder, kBaseName, stores, pages);

  CompilationResult result;
  showCompilation(CompilationKind::WholeSite, pages, stores, {}, result);
  DrawingState state;
  state.endDepth = 20.0;
  layoutDrawingTables(result.tables, state, true, state.maxTextLineLength);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = fuzz::selectKind(data, size, static_cast<int>(kStoreLayouts.size()));
  if (input) openAndCompile(input->kind, input->bytes);
  return 0;
}
