/*
 * Orders the sample store by sort depth and derives values used while samples are entered.
 * orderSamples remembers the shown sample by its first two rows, drops columns without row 1, and
 * bubble-sorts the rest by sampleSortDepth. It then makes the remembered sample current again.
 */
#include "store/sample_store.h"

#include "dictionary/field_rows.h"
#include "store/record_store_order.h"
#include "store/store_cell.h"

namespace velda {

double sampleSortDepth(const RecordStore& samples, int column) {
  const auto& lower = samples.cell(column, row::sample::DepthTo);
  const auto kind = splitStoreCell(samples.cell(column, row::sample::Kind)).code;
  // For example, a sample from 2.0 to 3.5 sorts at 3.5. Without a lower depth, or when it is of
  // kind 15, it sorts at 2.0.
  if (!holdsValue(lower) || kind == kSampleKindWithoutRange)
    return numberInCell(samples.cell(column, row::sample::DepthFrom));
  return numberInCell(lower);
}

std::string defaultSamplingDate(const RecordStore& samples) {
  std::string date;
  // The last column is not looked at; among the other columns, the rightmost non-empty date wins.
  for (int column = 0; column + 1 < samples.columnCount(); ++column) {
    auto code = splitStoreCell(samples.cell(column, row::sample::Date)).code;
    if (!code.empty()) date = std::move(code);
  }
  return date.empty() ? std::string(kFallbackSamplingDate) : date;
}

void orderSamples(RecordStores& stores) {
  auto& samples = stores.samples;
  // Zero or one column needs no ordering.
  if (samples.columnCount() <= 1) return;
  const auto remembered = rememberRows12(samples, stores.current.sample);
  removeColumnsWithoutRow1(samples);
  // Only pairs in which both columns have an upper depth are compared.
  bubbleSortColumns(samples, row::sample::DepthFrom, [&](int left, int right) {
    return sampleSortDepth(samples, left) > sampleSortDepth(samples, right);
  });
  findByRows12(samples, remembered, stores.current.sample);
}

std::string sampleWindowCaption(const PageGrid& sitePage, int sampleColumns, int pendingSave) {
  std::string caption = "Geologisch/geotechnische Datenerfassung  \"V E L D A\"    Aufschluss: ";
  caption += sitePage.code(row::site::ExposureName);
  caption += "  Proben:" + std::to_string(sampleColumns);
  // A pending count of zero adds nothing to the caption.
  if (pendingSave != 0) caption += " [" + std::to_string(pendingSave) + "]";
  return caption;
}

}  // namespace velda
