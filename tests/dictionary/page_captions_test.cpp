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
  for (int page = 0; page <= 16; ++page) EXPECT_EQ(pageCaption(page), expected[page]) << page;
}

TEST(PageCaptions, AreEmptyForNumbersWithoutTab) {
  EXPECT_TRUE(pageCaption(-1).empty());
  EXPECT_TRUE(pageCaption(17).empty());
  EXPECT_TRUE(pageCaption(1000).empty());
}

}  // namespace
}  // namespace velda
