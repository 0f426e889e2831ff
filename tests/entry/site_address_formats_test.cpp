// Postcodes and coordinates of Austrian and German sites through the engine:
// four- and five-digit postcodes, metric coordinates of any common system up
// to eight digits before the point, the Gauss-Krueger ranges only for the
// four-digit postcodes starting with "1"; every refusal is one message and
// keeps the stored value, and an Austrian site's files keep their bytes.
#include <gtest/gtest.h>

#include <string>

#include "dictionary/field_rows.h"
#include "support/entry_fixture.h"
#include "support/folder_bytes.h"

namespace velda {
namespace {

using testing::EntryFixture;

void openKb3Site(EntryFixture& f) {
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  f.engine().changePage(Page::Site);
  ASSERT_EQ(f.session().state.activePage, Page::Site);
}

struct FormatCase {
  const char* postcode;  // typed first
  int row;               // then this row
  const char* typed;
  const char* stored;    // nullptr: refused
  const char* message;   // the one message of a refusal
};

TEST(SiteAddressFormatsTest, PostcodesAndCoordinatesAsTyped) {
  const char* digits = "falsche Vor- bzw. Nachkommaanzahl! (8,2)";
  const char* vienna = "Wert ausserhalb des gültigen Bereiches! (-25000.00/25000.00)";
  const FormatCase cases[] = {
      // postcodes
      {"93047", row::site::Postcode, "93047", "93047", nullptr},
      {"1010", row::site::Postcode, "01067", "01067", nullptr},
      {"4713", row::site::Postcode, "4713", "4713", nullptr},
      {"4713", row::site::Postcode, "930471", nullptr, "falsche Vor- bzw. Nachkommaanzahl! (5)"},
      // German Gauss-Krueger, UTM without and with its zone, a full northing
      {"93047", row::site::Easting, "4512345.67", "4512345.67", nullptr},
      {"93047", row::site::Easting, "691234.56", "691234.56", nullptr},
      {"93047", row::site::Easting, "32691234.56", "32691234.56", nullptr},
      {"93047", row::site::Northing, "5431234.89", "5431234.89", nullptr},
      {"93047", row::site::Northing, "5431234", "5431234.00", nullptr},
      // Austrian values elsewhere than in the home region, Berlin
      {"4713", row::site::Easting, "-65432.1", "-65432.10", nullptr},
      {"10115", row::site::Easting, "391234.56", "391234.56", nullptr},
      // too many digits, anywhere: nine before the point lie outside every
      // system as well, three after it are too many
      {"93047", row::site::Easting, "326912345.6", nullptr,
       "Wert ausserhalb des gültigen Bereiches! (-99999999.99/99999999.99)"},
      {"93047", row::site::Northing, "5431234.891", nullptr, digits},
      // the home region keeps its Gauss-Krueger ranges
      {"1010", row::site::Easting, "12345.67", "12345.67", nullptr},
      {"1010", row::site::Easting, "4512345.67", nullptr, vienna},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.postcode) + " / row " + std::to_string(c.row) + ": " + c.typed);
    EntryFixture f;
    ASSERT_NO_FATAL_FAILURE(openKb3Site(f));
    ASSERT_TRUE(f.typeInto(row::site::Postcode, c.postcode));
    const std::string before = f.page(Page::Site).code(c.row);
    const bool taken = f.typeInto(c.row, c.typed);
    if (c.stored) {
      EXPECT_TRUE(taken);
      EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front().text;
      EXPECT_EQ(f.page(Page::Site).code(c.row), c.stored);
      ASSERT_EQ(f.engine().quit(), "");
      const auto site = EntryFixture::fileLines(f.dataFolder() / "OU_Wendlach" / "KB_3" / "KB_3.bst");
      ASSERT_GT(site.size(), static_cast<std::size_t>(c.row));
      EXPECT_EQ(site[static_cast<std::size_t>(c.row - 1)],
                std::string(c.stored) + "§" + c.stored);
    } else {
      EXPECT_FALSE(taken);
      ASSERT_EQ(f.dialogs.messages.size(), 1u) << ::testing::PrintToString(f.dialogs.messageTexts());
      EXPECT_EQ(f.dialogs.messages[0].text, c.message);
      EXPECT_EQ(f.page(Page::Site).code(c.row), before);
    }
  }
}

TEST(SiteAddressFormatsTest, AnAustrianSiteTypedAgainKeepsEveryByte) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(openKb3Site(f));
  const auto before = testing::filesBelow(f.dataFolder());
  ASSERT_TRUE(f.typeInto(row::site::Postcode, "4713"));
  ASSERT_TRUE(f.typeInto(row::site::Easting, "-3412.55"));
  ASSERT_TRUE(f.typeInto(row::site::Northing, "341287.90"));
  ASSERT_TRUE(f.typeInto(row::site::GroundLevelAdriatic, "469.13"));
  ASSERT_EQ(f.engine().quit(), "");
  EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front().text;
  EXPECT_EQ(testing::filesBelow(f.dataFolder()), before);
}

}  // namespace
}  // namespace velda
