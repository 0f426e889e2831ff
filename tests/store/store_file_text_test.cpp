// A store file read from its whole text, line by line, fills the store as
// the same file split into lines does: every kind of line end, a last line
// without one, lines past a record and a marker that stops the reading.
#include <gtest/gtest.h>

#include <string>

#include "base/text_file.h"
#include "store/store_file.h"
#include "store_file_test_support.h"

namespace velda {
namespace {

TEST(StoreFileText, ReadsAsTheSplitLinesDo) {
  struct Case {
    const char* name;
    std::string text;
  };
  std::string pastRecord = "GW_AUF0\r\n";
  for (int i = 0; i < 40; ++i) pastRecord += std::to_string(i) + "\r\n";
  const Case cases[] = {
      {"CR LF", "GW_AUF0\r\n3.40\r\n1\r\nGW_AUF1\r\n-0.30\r\n10\r\n"},
      {"lone LF and CR", "GW_AUF0\n3.40\r1\r\nGW_AUF1\n-0.30\n10"},
      {"empty lines", "GW_AUF0\r\n\r\n\r\n2.5\r\n"},
      {"past the record", pastRecord},
      {"stopping marker", "GW_AUF0\r\n3.40\r\nGW_AUFx\r\n9.99\r\n"},
      {"empty", ""},
  };
  // What the lines give, so that two empty stores cannot pass for equal.
  {
    Pages pages = testing::storeTestPages();
    RecordStores stores;
    const StoreLinesRead read =
        readStoreFileText(StoreKind::Groundwater, cases[1].text, stores.groundwater, pages);
    EXPECT_EQ(read.lastColumn, 1);
    EXPECT_EQ(stores.groundwater.cell(0, 2), "1");
    EXPECT_EQ(stores.groundwater.cell(1, 1), "-0.30");
    EXPECT_EQ(stores.groundwater.cell(1, 2), "10");
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pages linePages = testing::storeTestPages();
    Pages textPages = testing::storeTestPages();
    RecordStores byLines;
    RecordStores byText;
    const StoreLinesRead fromLines = readStoreFileLines(
        StoreKind::Groundwater, splitLines(c.text), byLines.groundwater, linePages);
    const StoreLinesRead fromText =
        readStoreFileText(StoreKind::Groundwater, c.text, byText.groundwater, textPages);
    EXPECT_EQ(fromText.lastColumn, fromLines.lastColumn);
    EXPECT_EQ(fromText.badMarker, fromLines.badMarker);
    EXPECT_EQ(fromText.badLine, fromLines.badLine);
    EXPECT_EQ(fromText.linesPastRecords, fromLines.linesPastRecords);
    ASSERT_EQ(byText.groundwater.columnCount(), byLines.groundwater.columnCount());
    for (int column = 0; column < byText.groundwater.columnCount(); ++column)
      for (int row = 0; row <= byText.groundwater.lastRow(); ++row)
        EXPECT_EQ(byText.groundwater.cell(column, row), byLines.groundwater.cell(column, row))
            << column << "/" << row;
  }
  Pages pages = testing::storeTestPages();
  RecordStores stores;
  EXPECT_EQ(readStoreFileText(StoreKind::Groundwater, cases[4].text, stores.groundwater, pages)
                .badLine,
            3u);
  EXPECT_GT(readStoreFileText(StoreKind::Groundwater, cases[3].text, stores.groundwater, pages)
                .linesPastRecords,
            0u);
}

}  // namespace
}  // namespace velda
