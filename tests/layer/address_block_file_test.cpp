// Address building blocks: the site page's address appended as one line and
// the lines read back; damaged files refused with file and line.
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "layer/address_block_file.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace site = row::site;

// The grid holds rows 0 to site::Street, so setting Postcode and Town relies on both lying below
// Street.
PageGrid sitePage(const std::string& postcode, const std::string& town, const std::string& street) {
  PageGrid page(site::Street + 1);
  page.setText(site::Postcode, postcode);
  page.setText(site::Town, town);
  page.setText(site::Street, street);
  return page;
}

// Appending twice gives two lines: the file is added to, not replaced, and equal addresses are not
// merged.
TEST(AddressBlockFileTest, SavingTheSameAddressTwiceAppendsTwoEqualLines) {
  testing::TempFolder folder;
  const auto path = folder.path() / "adressen.txt";
  const auto page = sitePage("8010", "Graz", "Hauptstraße 1");
  ASSERT_TRUE(appendAddressBlock(page, path).ok());
  ASSERT_TRUE(appendAddressBlock(page, path).ok());
  // Fields are joined by '|' with CRLF line ends in Windows-1252; the literal is split after \xDF
  // so the following "e" is not read as another hex digit of the escape.
  EXPECT_EQ(readFileBytes(path).value_or(""),
            "8010|Graz|Hauptstra\xDF" "e 1\r\n8010|Graz|Hauptstra\xDF" "e 1\r\n");
  const auto read = readAddressBlocks(path);
  ASSERT_TRUE(read.ok()) << read.message();
  // Read back, the lines come out as UTF-8 without their line ends.
  EXPECT_EQ(*read, (std::vector<std::string>{"8010|Graz|Hauptstraße 1",
                                             "8010|Graz|Hauptstraße 1"}));
}

TEST(AddressBlockFileTest, AddressThatWouldNotSplitBackIsNotSaved) {
  testing::TempFolder folder;
  const auto path = folder.path() / "adressen.txt";
  // Each page holds a value that could not be read back as the same three parts: a '|' inside a
  // field, a line break, or characters the file's one-byte encoding cannot hold.
  for (const auto& page : {sitePage("8010", "Graz|Süd", "Weg 1"), sitePage("8010", "Graz", "Weg\n1"),
                           sitePage("8010", "Graz", "Weg €1 \xE2\x86\x92")}) {
    EXPECT_FALSE(appendAddressBlock(page, path).ok());
    // The check comes before writing, so a refused address leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST(AddressBlockFileTest, DamagedFilesAreRefusedWithFileAndLine) {
  struct Case {
    std::string name;
    std::string bytes;
    std::string line;
  };
  std::string tooMany;
  // The loop runs kMaxAddressBlocks + 1 times, one line past the limit; the expected "(Zeile
  // 1001)" ties that limit to 1000 lines.
  for (int i = 0; i <= kMaxAddressBlocks; ++i) tooMany += "8010|Graz|Weg " + std::to_string(i) + "\r\n";
  const std::vector<Case> cases = {
      {"byte outside Windows-1252", "8010|Graz|Weg 1\r\n8020|Gr\x8Fz|Weg 2\r\n", "(Zeile 2)"},
      {"four parts", "8010|Graz|Weg 1\r\n\r\n1|2|3|4\r\n", "(Zeile 3)"},
      {"too many addresses", tooMany, "(Zeile 1001)"},
  };
  testing::TempFolder folder;
  for (const auto& c : cases) {
    const auto path = folder.path() / "kaputt.txt";
    // writeFileAtomic returns an empty string on success; every case overwrites the same file.
    ASSERT_TRUE(writeFileAtomic(path, c.bytes).empty());
    const auto read = readAddressBlocks(path);
    EXPECT_FALSE(read.ok()) << c.name;
    EXPECT_NE(read.message().find(path.string()), std::string::npos) << read.message();
    EXPECT_NE(read.message().find(c.line), std::string::npos) << c.name << ": " << read.message();
  }
}

}  // namespace
}  // namespace velda
