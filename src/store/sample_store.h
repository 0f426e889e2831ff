#pragma once
// Samples of the exposure are kept in order of their sort depth; the
// ordering also yields the date offered for a new sample.
#include <string>

#include "dictionary/field_rows.h"
#include "store/page_grid.h"
#include "store/record_store_set.h"

namespace velda {

inline constexpr std::string_view kSampleKindWithoutRange = "15";
inline constexpr std::string_view kFallbackSamplingDate = "01.01.2015";

// The lower depth, or the upper depth when there is no lower depth or the
// sample is of kind 15.
double sampleSortDepth(const RecordStore& samples, int column);

// The date of the last sample that has one, all columns but the last;
// "01.01.2015" when none has.
std::string defaultSamplingDate(const RecordStore& samples);

// Drops columns without upper depth and sorts by sort depth (equal depths keep
// their order); the shown sample stays current. Only with two or more columns.
void orderSamples(RecordStores& stores);

// The main window's caption while samples are entered.
std::string sampleWindowCaption(const PageGrid& sitePage, int sampleColumns, int pendingSave);

}  // namespace velda
