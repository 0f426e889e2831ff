/*
 * Turns a record store into the lines of a multi-record file and back, and keeps the site page's
 * count rows in step with what was read or written. Writing streams marker and cell lines straight
 * into StoreFileBytes through forEachStoreFileLine, while an empty first record deletes the file
 * instead. Reading empties the store and feeds the file's text line by line to StoreLineReader,
 * which places cells by marker and row and collects faults. It then checks the number fields and
 * hands every fault to the UnreadReport in a fixed order.
 */
#include "store/store_file.h"

#include "base/text_file.h"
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

// Overwrites the count at each qualifying column, so the row ends at the last one's 1-based
// number; for example, filled columns 0 and 2 leave "3". Installations count a column only when
// row 2 is filled as well. When no column qualifies, the row keeps its old value.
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

// Columns whose row 1 is empty are skipped whole, and the marker carries the column index, so gaps
// survive: filled columns 0 and 2 give markers ending in 0 and 2, with no record for 1. Every
// record writes rows 1 to fileLinesPerRecord, empty ones included.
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

namespace {

// Takes the lines of a store file one after the other.
class StoreLineReader {
 public:
  // column_ is the record the last marker opened and row_ the next row to fill. Lines before any
  // marker therefore go into column 0, starting at row 1, and are not checked as a short record
  // because inRecord_ is still false.
  StoreLineReader(StoreKind kind, RecordStore& store, Pages& pages)
      : kind_(kind), layout_(storeLayout(kind)), store_(store), pages_(pages) {}

  // False once a marker with an unusable number has stopped the reading.
  bool take(std::string_view line) {
    // Counted first, so badLine is 1-based and includes marker lines.
    ++lineNumber_;
    if (isMarkerLine(line, layout_.markerWord)) {
      const auto rest = line.substr(layout_.markerWord.size());
      const auto number = parseMarkerNumber(rest);
      // A missing, non-numeric or negative number, or one of 10000 or more, stops the whole read;
      // the cells read up to there stay in the store.
      if (!number || *number < 0 || *number >= kMaxStoreRecords) {
        result_.badMarker = std::string(rest);
        result_.badLine = lineNumber_;
        return false;
      }
      // The previous record is closed first, so its short-record check uses its own row count.
      closeRecord();
      column_ = *number;
      row_ = 1;
      inRecord_ = true;
      result_.lastColumn = column_;
      // A later marker with a smaller number must not drop records read before.
      if (column_ + 1 > store_.columnCount()) store_.setColumnCount(column_ + 1);
      // The count follows each marker, so after reading it shows the last marker's column plus
      // one.
      if (keepsCountWhileWriting(kind_))
        setCountRow(pages_, layout_.countRow, std::to_string(column_ + 1));
      return true;
    }
    // Lines past a record's last row have no field to go to.
    if (row_ > layout_.fileLinesPerRecord) {
      ++result_.linesPastRecords;
    } else {
      // Layer cells pass through convertOldLayerCode; cells of other kinds are stored as read.
      store_.setCell(column_, row_,
                     kind_ == StoreKind::Layer ? std::string(convertOldLayerCode(line))
                                               : std::string(line));
    }
    // row_ keeps advancing past the last row, so every further line of the record is counted.
    ++row_;
    return true;
  }

  // Closes the last record, then empties insane numbers before searching for non-numbers, so the
  // second check sees refused cells already set to §. Store rows and page rows are the same here.
  StoreLinesRead finish() {
    closeRecord();
    const auto sameRow = [](int storeRow) { return storeRow; };
    refuseInsaneStoreNumbers(store_, layout_.page, layout_.fileLinesPerRecord, sameRow,
                             result_.refused);
    findStoreNonNumbers(store_, layout_.page, layout_.fileLinesPerRecord, sameRow,
                        result_.nonNumbers);
    return std::move(result_);
  }

 private:
  // A record that ends before its last row is one the file lost lines of.
  void closeRecord() {
    // With 10 lines per record, a marker after 7 cell lines leaves row_ at 8 and records 7 of 10,
    // reported for the 1-based record column_ + 1.
    if (inRecord_ && row_ - 1 < layout_.fileLinesPerRecord)
      result_.shortRecords.add(column_ + 1, row_ - 1, layout_.fileLinesPerRecord);
    inRecord_ = false;
  }

  StoreKind kind_;
  const StoreLayout& layout_;
  RecordStore& store_;
  Pages& pages_;
  StoreLinesRead result_;
  std::size_t lineNumber_ = 0;
  int column_ = 0;
  int row_ = 1;
  bool inRecord_ = false;
};

}  // namespace

// Stops at the first line that take refuses. finish still runs, so the records read up to there
// are checked and reported.
StoreLinesRead readStoreFileLines(StoreKind kind, const std::vector<std::string>& lines,
                                  RecordStore& store, Pages& pages) {
  StoreLineReader reader(kind, store, pages);
  for (const std::string& line : lines)
    if (!reader.take(line)) break;
  return reader.finish();
}

StoreLinesRead readStoreFileText(StoreKind kind, std::string_view text, RecordStore& store,
                                 Pages& pages) {
  StoreLineReader reader(kind, store, pages);
  bool reading = true;
  forEachLine(text, [&](std::string_view line) {
    // forEachLine still visits the lines after a refused marker, but they no longer reach the
    // reader.
    if (reading) reading = reader.take(line);
  });
  return reader.finish();
}

Result<StoreWriteOutcome> writeStoreFile(StoreKind kind, RecordStores& stores, Pages& pages,
                                         const std::filesystem::path& file) {
  const auto& store = stores.store(kind);
  const auto& layout = storeLayout(kind);
  // An empty row 1 in column 0 counts as an empty store, whatever later columns hold.
  if (!store.filled(0, 1)) {
    // Only when the last record was deleted on record 1: deleted stays deleted.
    if (stores.currentRecord(kind) != 1) return StoreWriteOutcome::Untouched;
    if (auto removed = removeStoreFile(file); !removed) return removed;
    // Row 25 of the layer kind is the layer end depth and is not cleared; a countRow of 0 means
    // the kind has no count row.
    if (kind != StoreKind::Layer && layout.countRow != 0) setCountRow(pages, layout.countRow, {});
    return StoreWriteOutcome::Deleted;
  }
  StoreFileBytes bytes;
  forEachStoreFileLine(kind, store, [&](std::string_view line) { bytes.addLine(line); });
  if (auto written = writeStoreBytes(file, bytes); !written) return written;
  // The count row changes only after the write has succeeded.
  updateCountAfterWrite(kind, store, pages);
  return StoreWriteOutcome::Written;
}

UnreadReport readStoreFile(StoreKind kind, RecordStores& stores, Pages& pages,
                           const std::filesystem::path& file) {
  UnreadReport unread;
  auto& store = stores.store(kind);
  // The store is emptied before any check, so a missing or unreadable file leaves it empty with
  // one column.
  store.clearCells();
  store.setColumnCount(1);
  std::error_code ec;
  // exists is false for a symbolic link whose target is gone, and danglingLinkMessage tells that
  // case apart from a plainly missing file. An error code also counts as absent.
  if (!std::filesystem::exists(file, ec)) {
    if (auto dangling = danglingLinkMessage(file); !dangling.empty()) unread.add(dangling);
    return unread;
  }
  const auto text = readStoreText(file);
  if (!text) {
    unread.add(text.message());
    return unread;
  }
  const auto read = readStoreFileText(kind, *text, store, pages);
  // Water samples get their count once, from the last marker's column; the reader itself sets it
  // only for groundwater, samples and installations.
  if (kind == StoreKind::WaterSample)
    setCountRow(pages, storeLayout(kind).countRow, std::to_string(read.lastColumn + 1));
  if (kind == StoreKind::Sample) {
    // The current sample is set to 1 before orderSamples runs.
    stores.current.sample = 1;
    orderSamples(stores);
  }
  // Messages are added in this order: bad marker, refused numbers, lines past records, then short
  // records and non-numbers.
  addStoreLinesNotTaken(file, read.badMarker, read.badLine, read.refused, read.linesPastRecords,
                        unread);
  addStoreFileFaults(file, read.shortRecords, read.nonNumbers, unread);
  return unread;
}

}  // namespace velda
