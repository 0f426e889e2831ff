// The sample page, "Boden/Wasserproben Aufschluss": a new sample starts from an
// empty page, the results row collects results as a list, and the sample file.
#include <array>
#include <string_view>

#include "dictionary/field_rows.h"
#include "entry/commit_effects_files.h"
#include "entry/commit_effects_pages.h"
#include "entry/commit_effects_rows.h"
#include "store/record_store_transfer.h"
#include "store/sample_store.h"

namespace velda::commit_effects {
namespace {

namespace sample = row::sample;

// Sits between the collected results in both code and text.
inline constexpr std::string_view kResultSeparator = ", ";

// The four commands that list 13 offers besides real results.
enum class ResultChoice { TextLine, List, ClearAll, RemoveLast };
struct ResultCommand {
  std::string_view code;
  ResultChoice choice;
};
// The command entries of list 13; every other entry is a result.
inline constexpr std::array<ResultCommand, 4> kResultCommands{{
    {"(Textzeile)", ResultChoice::TextLine},
    {"Liste", ResultChoice::List},
    {"(ganze Zeile löschen)", ResultChoice::ClearAll},
    {"(letzten Versuch löschen)", ResultChoice::RemoveLast},
}};
// Goes into the width cell when the results row returns to list type "L".
inline constexpr const char* kResultListNumber = "13";
inline constexpr const char* kResultTextWidth = "100";

// Everything from the last comma on goes; without a comma nothing is left.
std::string withoutLastResult(const std::string& results) {
  const auto comma = results.rfind(',');
  return comma == std::string::npos ? std::string() : results.substr(0, comma);
}

// "A" and "B" give "A, B". An empty previous value gives just "B".
std::string appended(const std::string& previous, const std::string& value) {
  return previous.empty() ? value : previous + std::string(kResultSeparator) + value;
}

// The previous value comes from valueBefore only when the remembered value belongs to this page's
// results row; otherwise it is empty. A command code replaces the row and ends here. A plain
// result in list mode is appended to the previous code and text, so a previous "A" plus a chosen
// "B" becomes "A, B". RemoveLast works on the previous value, not on the command code now in the
// row.
void collectResult(EntrySession& session) {
  auto& page6 = session.pages[Page::Sample];
  const auto* before = valueBefore(session, Page::Sample, sample::Result);
  const std::string previousCode = before ? before->code : std::string();
  const std::string previousText = before ? before->text : std::string();
  const std::string code = page6.code(sample::Result);
  for (const auto& command : kResultCommands) {
    if (code != command.code) continue;
    switch (command.choice) {
      case ResultChoice::TextLine:
        clearRow(page6, sample::Result);
        page6.setType(sample::Result, "C");
        page6.setCell(sample::Result, Col::Width, kResultTextWidth);
        return;
      case ResultChoice::List:
        clearRow(page6, sample::Result);
        page6.setType(sample::Result, "L");
        page6.setCell(sample::Result, Col::Width, kResultListNumber);
        return;
      case ResultChoice::ClearAll: clearRow(page6, sample::Result); return;
      case ResultChoice::RemoveLast:
        setValue(page6, sample::Result, withoutLastResult(previousCode),
                 withoutLastResult(previousText));
        return;
    }
  }
  if (page6.type(sample::Result) == "L" && !previousCode.empty() && !code.empty())
    setValue(page6, sample::Result, appended(previousCode, code),
             appended(previousText, page6.text(sample::Result)));
}

}  // namespace

// Acts only when a depth is entered while the kind row is still empty, which marks a new sample.
// Rows from 1 to the last are cleared fully and row 0 is kept. DepthFrom is then given type "N" so
// the depth being entered still has a number row.
void sampleBeforeWrite(EntrySession& session, int row) {
  auto& page6 = session.pages[Page::Sample];
  if (row != sample::DepthFrom || hasCode(page6, sample::Kind)) return;
  // A new sample: nothing of the sample shown before may stay on the page.
  clearRowsFully(page6, 1, page6.rowCount() - 1);
  page6.setType(sample::DepthFrom, "N");
}

// Every commit stores the sample record. The site file is written only when writing the sample
// file reports success. The caption is then rebuilt from the site page, the number of sample
// columns and the pending-save state as an int.
void sampleAfterWrite(EntrySession& session, int row) {
  if (row == sample::Result) collectResult(session);
  storeRecord(StoreKind::Sample, session.stores, session.pages);
  if (writeStore(session, StoreKind::Sample)) writeSite(session);
  const auto& samples = session.stores.samples;
  session.window.caption = sampleWindowCaption(session.pages[Page::Site], samples.columnCount(),
                                               static_cast<int>(session.state.pendingSave));
}

}  // namespace velda::commit_effects
