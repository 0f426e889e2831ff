/*
 * Checks that pageCaption maps the page at each tab index 0 to 16 to its caption. Numbers outside
 * that range must give an empty caption.
 */
#include "dictionary/page_captions.h"

#include <gtest/gtest.h>

#include <string>

namespace velda {
namespace {

TEST(PageCaptions, NameEveryTabByItsPosition) {
  const std::string expected[] = {
      "Laufwerk + Ordner", "Projekt", "Bohrstelle", "Aufschluss", "Schichten", "Grundwasser",
      "Boden/Wasserproben Aufschluss", "Ausbau-Detail", "Pegel/Brunnen", "Verfüllung",
      "Ausbau-Sicherung", "Wasserproben Ausbau", "Daten extern sichern", "Zusammenstellungen",
      "Schichtbed.+Listen", "dxf File erstellen", "Rammsondierung"};
  // The index is streamed with each failure, so a mismatch names the tab position.
  for (int index = 0; index <= 16; ++index)
    EXPECT_EQ(pageCaption(pageAt(index)), expected[index]) << index;
}

// Negative, one-past-the-end and far-out numbers all yield an empty caption.
TEST(PageCaptions, AreEmptyForNumbersWithoutTab) {
  EXPECT_TRUE(pageCaption(pageAt(-1)).empty());
  EXPECT_TRUE(pageCaption(pageAt(17)).empty());
  EXPECT_TRUE(pageCaption(pageAt(1000)).empty());
}

}  // namespace
}  // namespace velda
