/*
 * Holds the thirteen colour groups as a fixed table of number, scheme key, default DXF colour and
 * code list, and finds the group of a soil code by scanning that table. The code lists are
 * constant arrays with static storage, so the spans inside each group stay valid for the whole run
 * of the program.
 */
#include "drawing/profile/colour_groups.h"

#include <algorithm>
#include <array>

namespace velda {
namespace {

constexpr std::string_view kRed[] = {"A", "A?", "Bw"};
constexpr std::string_view kYellow[] = {"C",  "B",  "XFing", "Bo", "LBo", "Co", "Gr", "c",
                                        "bo", "co", "gr",    "Br", "Gc",  "gc", "kk"};
constexpr std::string_view kOrange[] = {"Sa", "sa", "Sc", "sc", "Sst", "Sstf", "Sstm", "Sstg", "Sstk"};
constexpr std::string_view kOlive[] = {"Si", "si", "MSi", "FSi", "msi", "fsi", "Uc", "uc", "Ust"};
constexpr std::string_view kViolet[] = {"Cl", "cl", "Tc", "tc", "Tst", "Scht", "Tsch", "Sch"};
constexpr std::string_view kBrown[] = {"H", "h", "Mu", "Hu", "F", "Or", "Ho"};
constexpr std::string_view kDarkBlue[] = {"Kc", "kc", "kc1", "kc2", "Kst", "Kk", "kst"};
constexpr std::string_view kVioletBlue[] = {"Tmst", "Kmst", "Kme", "Mst", "Tme", "Me", "me"};
constexpr std::string_view kLightBlue[] = {"Dol", "dol"};
constexpr std::string_view kEmerald[] = {"Rw", "Gip", "gip"};
constexpr std::string_view kPink[] = {"Qut", "qut"};
constexpr std::string_view kLightBrown[] = {"Hst", "hst"};
constexpr std::string_view kLightGrey[] = {"FOS", "fos", "Z"};

constexpr std::array<ColourGroup, kColourGroupCount> kGroups{{
    {1, "-ROT_", 1, kRed},
    {2, "-GELB_", 2, kYellow},
    {3, "-ORANGE_", 30, kOrange},
    {4, "-OLIV_", 62, kOlive},
    {5, "-VIOLETT_", 211, kViolet},
    {6, "-BRAUN_", 24, kBrown},
    {7, "-DUNKELBLAU_", 4, kDarkBlue},
    {8, "-VIOLETTBLAU_", 193, kVioletBlue},
    {9, "-HELLBLAU_", 141, kLightBlue},
    {10, "-SMARAGD_", 81, kEmerald},
    {11, "-ROSA_", 241, kPink},
    {12, "-HELLBRAUN_", 42, kLightBrown},
    {13, "-HELLGRAU_", 254, kLightGrey},
}};

}  // namespace

// The array converts to a span over its thirteen entries.
std::span<const ColourGroup> colourGroups() { return kGroups; }

std::optional<int> colourGroupOf(std::string_view componentCode) {
  for (const ColourGroup& group : kGroups) {
    // Entries are compared whole and case-sensitively, so "C" matches only "C" and not "c". Groups
    // are scanned from 1 upward and the first one listing the code wins. An empty code matches no
    // entry.
    if (std::find(group.codes.begin(), group.codes.end(), componentCode) != group.codes.end())
      return group.number;
  }
  return std::nullopt;
}

}  // namespace velda
