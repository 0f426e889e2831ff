/*
 * Maps a page to its tab caption through a fixed array indexed by pageIndex, one entry per tab.
 * Pages that isTab rejects get an empty view.
 */
#include "dictionary/page_captions.h"

#include <array>

namespace velda {
namespace {

// Entry i is the caption of the tab whose pageIndex is i. A shorter initializer would leave the
// later tabs with empty captions.
constexpr std::array<std::string_view, kNumberOfPages> kCaptions{
    "Laufwerk + Ordner",              // 0
    "Projekt",                        // 1
    "Bohrstelle",                     // 2
    "Aufschluss",                     // 3
    "Schichten",                      // 4
    "Grundwasser",                    // 5
    "Boden/Wasserproben Aufschluss",  // 6
    "Ausbau-Detail",                  // 7
    "Pegel/Brunnen",                  // 8
    "Verfüllung",                     // 9
    "Ausbau-Sicherung",               // 10
    "Wasserproben Ausbau",            // 11
    "Daten extern sichern",           // 12
    "Zusammenstellungen",             // 13
    "Schichtbed.+Listen",             // 14
    "dxf File erstellen",             // 15
    "Rammsondierung",                 // 16
};

}  // namespace

std::string_view pageCaption(Page page) {
  // Only tab pages reach the array; every other value gets the empty caption.
  if (!isTab(page)) return {};
  return kCaptions[static_cast<std::size_t>(pageIndex(page))];
}

}  // namespace velda
