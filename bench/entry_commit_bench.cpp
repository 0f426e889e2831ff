// One commit of a layer field, from leaving the edit field to the layer and
// site files written and the field states applied, on an exposure with 300
// layers. A user types a value and leaves the field; it should take well
// under 5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "dictionary/field_rows.h"
#include "entry/entry_engine.h"
#include "entry/field_states.h"
#include "shell/application.h"
#include "store/layer_store.h"
#include "store/project_folder.h"
#include "store/record_store_transfer.h"
#include "store/store_cell.h"

namespace velda {
namespace {

// Layer count of the exposure; with 1 m per layer it also gives the deepest exposure depth set
// below.
constexpr int kLayers = 300;

// Runs every dialog without a user: messages are dropped, each question gets its fallback answer
// and no file is chosen, so a commit that would warn or ask still runs to its end unattended.
class SilentDialogs : public UserDialogs {
 public:
  void showMessage(MessageIcon, const std::string&) override {}
  Answer ask(MessageIcon, const std::string&, Answer fallback) override { return fallback; }
  std::optional<std::string> chooseSaveFile(const FileDialogRequest&) override { return {}; }
  std::optional<std::string> chooseOpenFile(const FileDialogRequest&) override { return {}; }
};

// A randomly numbered folder below the temp directory, with the nested P and B_1 folders already
// created inside it.
std::filesystem::path benchFolder() {
  std::random_device rd;
  auto folder = std::filesystem::temp_directory_path() / ("velda-entry-bench-" + std::to_string(rd()));
  std::filesystem::create_directories(folder / "P" / "B_1");
  return folder;
}

// Sets a row's code and its text to the same value.
void setValue(PageGrid& page, int row, const std::string& value) {
  page.setCode(row, value);
  page.setText(row, value);
}

void BM_CommitLayerField(benchmark::State& state) {
  SilentDialogs dialogs;
  const auto folder = benchFolder();
  Application app(dialogs, folder);
  // Start-up data come from the velda folder below the program directory; the entry session is set
  // up only after they are read.
  app.readStartUpData({}, std::filesystem::path(VELDA_PROGRAM_DIR) / "velda");
  app.setUpEntrySession();
  EntrySession& session = app.session();
  EntryEngine& engine = app.engine();
  session.open = OpenData{folder, "P", "B 1"};
  setValue(session.pages[Page::Project], row::project::SelectExposure, "B 1");
  setValue(session.pages[Page::Site], row::site::ExposureName, "B 1");
  // Matches the deepest depth to the 300 layers of 1 m built below.
  session.state.deepestExposureDepth = kLayers;

  // 300 layers of 1 m each, all gravel.
  PageGrid& layer = session.pages[Page::Layer];
  // Each pass writes one layer's depths and components into the shared layer page and stores it
  // with the current layer index set to n. Because the page is reused, it still holds layer 300
  // after the loop until showRecord loads another layer.
  for (int n = 1; n <= kLayers; ++n) {
    session.stores.current.layer = n;
    setValue(layer, row::layer::DepthFrom, formatTwoDecimals(n - 1));
    setValue(layer, row::layer::DepthTo, formatTwoDecimals(n));
    layer.setCode(row::layer::MainComponent1, "Gr");
    layer.setText(row::layer::MainComponent1, "Kies");
    storeLayer(session.stores, session.pages, {});
  }
  // Loads record 150 of 300 onto the layer page, so the timed commits edit a layer in the middle
  // of the store.
  showRecord(StoreKind::Layer, kLayers / 2, session.stores, session.pages);
  session.state.activePage = Page::Layer;
  // Field states are applied once, with the layer page active, before timing starts.
  applyFieldStates(session, Page::Layer);
  session.editor.fixedRows[Page::Layer] = 3;

  int i = 0;
  for (auto _ : state) {
    engine.selectRow(row::layer::LayerSupplement);
    engine.mouseReleaseOnGrid();
    // ++i runs before the modulo, so the suffix cycles 1 to 9 and then 0, and each round's text
    // differs from the one before.
    engine.replaceEditText("Ergänzung " + std::to_string(++i % 10));
    // The result of leaveEditField, which performs the commit, is kept from being optimised away.
    benchmark::DoNotOptimize(engine.leaveEditField());
  }
  // An empty supplement code after all rounds means no commit reached the page, so the run is
  // marked as an error.
  if (session.pages[Page::Layer].code(row::layer::LayerSupplement).empty())
    state.SkipWithError("the supplement row was not committed");
  // Cleanup errors go into `ignored` so a folder that cannot be removed does not throw.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_CommitLayerField)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velda
