#include "store/store_file.h"

#include "store/layer_code_conversion.h"
#include "store/sample_store.h"
#include "store/store_file_io.h"
#include "store/store_number_check.h"

namespace velda {
namespace {

void setCountRow(Pages& pages, int row, const std::string& value) {
  pages[Page::Site].setCode(row, value);
  pages[Page::Site].setText(row, value);
}

// Groundwater, samples and installations show their count on the site page
// while reading and writing; the layer row 25 is the layer end depth instead.
bool keepsCountWhileWriting(StoreKind kind) {
  return kind == StoreKind::Groundwater || kind == StoreKind::Sample ||
         kind == StoreKind::Installation;
}

void updateCountAfterWrite(StoreKind kind, const RecordStore& store, Pages& pages) {
  const auto& layout = storeLayout(kind);
  if (!keepsCountWhileWriting(kind)) return;
  for (int column = 0; column < store.columnCount(); ++column) {
    if (!store.filled(column, 1)) continue;
    if (kind == StoreKind::Installation && !store.filled(column, 2)) continue;
    setCountRow(pages, layout.countRow, std::to_string(column + 1));
  }
}

}  // namespace

std::filesystem::path storeFilePath(const std::filesystem::path& exposureFolder,
                                    std::string_view baseName, StoreKind kind) {
  return exposureFolder / (std::string(baseName) + std::string(storeLayout(kind).extension));
}

void forEachStoreFileLine(StoreKind kind, const RecordStore& store,
                          const std::function<void(std::string_view)>& line) {
  const auto& layout = storeLayout(kind);
  for (int column = 0; column < store.columnCount(); ++column) {
    if (!store.filled(column, 1)) continue;
    line(std::string(layout.markerWord) + std::to_string(column));
    for (int row = 1; row <= layout.fileLinesPerRecord; ++row) line(store.cell(column, row));
  }
}

std::vector<std::string> storeFileLines(StoreKind kind, const RecordStore& store) {
  std::vector<std::string> lines;
  forEachStoreFileLine(kind, store, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

StoreLinesRead readStoreFileLines(StoreKind kind, const std::vector<std::string>& lines,
                                  RecordStore& store, Pages& pages) {
  const auto& layout = storeLayout(kind);
  StoreLinesRead result;
  int column = 0;
  int row = 1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (isMarkerLine(line, layout.markerWord)) {
      const auto rest = line.substr(layout.markerWord.size());
      const auto number = parseMarkerNumber(rest);
      if (!number || *number < 0 || *number >= kMaxStoreRecords) {
        result.badMarker = std::string(rest);
        result.badLine = i + 1;
        return result;
      }
      column = *number;
      row = 1;
      result.lastColumn = column;
      // A later marker with a smaller number must not drop records read before.
      if (column + 1 > store.columnCount()) store.setColumnCount(column + 1);
      if (keepsCountWhileWriting(kind))
        setCountRow(pages, layout.countRow, std::to_string(column + 1));
      continue;
    }
    // Lines past a record's last row have no field to go to.
    if (row > layout.fileLinesPerRecord) {
      ++result.linesPastRecords;
    } else {
      store.setCell(column, row,
                    kind == StoreKind::Layer ? std::string(convertOldLayerCode(line))
                                             : std::string(line));
    }
    ++row;
  }
  refuseInsaneStoreNumbers(store, layout.page, layout.fileLinesPerRecord,
                           [](int storeRow) { return storeRow; }, result.refused);
  return result;
}

Result<StoreWriteOutcome> writeStoreFile(StoreKind kind, RecordStores& stores, Pages& pages,
                                         const std::filesystem::path& file) {
  const auto& store = stores.store(kind);
  const auto& layout = storeLayout(kind);
  if (!store.filled(0, 1)) {
    // Only when the last record was deleted on record 1: deleted stays deleted.
    if (stores.currentRecord(kind) != 1) return StoreWriteOutcome::Untouched;
    if (auto removed = removeStoreFile(file); !removed) return removed;
    if (kind != StoreKind::Layer && layout.countRow != 0) setCountRow(pages, layout.countRow, {});
    return StoreWriteOutcome::Deleted;
  }
  StoreFileBytes bytes;
  forEachStoreFileLine(kind, store, [&](std::string_view line) { bytes.addLine(line); });
  if (auto written = writeStoreBytes(file, bytes); !written) return written;
  updateCountAfterWrite(kind, store, pages);
  return StoreWriteOutcome::Written;
}

UnreadReport readStoreFile(StoreKind kind, RecordStores& stores, Pages& pages,
                           const std::filesystem::path& file) {
  UnreadReport unread;
  auto& store = stores.store(kind);
  store.clearCells();
  store.setColumnCount(1);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return unread;
  const auto lines = readStoreLines(file);
  if (!lines) {
    unread.add(lines.message());
    return unread;
  }
  const auto read = readStoreFileLines(kind, *lines, store, pages);
  if (kind == StoreKind::WaterSample)
    setCountRow(pages, storeLayout(kind).countRow, std::to_string(read.lastColumn + 1));
  if (kind == StoreKind::Sample) {
    stores.current.sample = 1;
    orderSamples(stores);
  }
  addStoreLinesNotTaken(file, read.badMarker, read.badLine, read.refused, read.linesPastRecords,
                        unread);
  return unread;
}

}  // namespace velda
