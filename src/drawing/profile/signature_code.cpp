#include "drawing/profile/signature_code.h"

#include <algorithm>
#include <array>
#include <span>

namespace velda {
namespace {

struct CodeValue {
  std::string_view code;
  int value;
};

// The value of the code in the table; 0 for a code it does not hold.
int lookUp(std::span<const CodeValue> table, std::string_view code) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&](const CodeValue& row) { return row.code == code; });
  return found == table.end() ? 0 : found->value;
}

// ---- element codes ----

constexpr CodeValue kMainElements[] = {
    {"C", 8},   {"B", 8},   {"XFing", 8}, {"Bo", 8}, {"LBo", 8},
    {"Co", 10}, {"Gr", 11}, {"Sa", 14},   {"Si", 15}, {"Cl", 16},
};

constexpr CodeValue kSecondaryElements[] = {
    {"c", 8},   {"bo", 8},  {"co", 10}, {"gr", 11},  {"sa", 14},  {"si", 15},
    {"cl", 16}, {"gc", 21}, {"sc", 21}, {"uc", 21},  {"tc", 21},  {"kc", 21},
    {"kc1", 21}, {"kc2", 21}, {"ko", 17}, {"fos", 29}, {"h", 35},
};

// Only the second secondary component draws these silts.
constexpr CodeValue kSecondSecondaryOnlyElements[] = {{"csi", 15}, {"msi", 15}, {"fsi", 15}};

// ---- class digits ----

// d1 and d2: sand, silt and clay 1; gravel 2; stones and blocks 3.
constexpr CodeValue kMainClasses[] = {
    {"Sa", 1}, {"Si", 1}, {"Cl", 1}, {"Gr", 2},  {"C", 3},
    {"B", 3},  {"XFing", 3}, {"Bo", 3}, {"Co", 3}, {"LBo", 3},
};

// d3 beside stones and blocks (d1 = 3): gravel 1, fine admixtures 4, stones 3.
constexpr CodeValue kFirstSecondaryClassesBesideStones[] = {
    {"gr", 1}, {"sa", 4},  {"si", 4},  {"cl", 4},  {"gc", 4}, {"sc", 4}, {"uc", 4}, {"tc", 4},
    {"kc", 4}, {"kc1", 4}, {"kc2", 4}, {"fos", 4}, {"c", 3},  {"bo", 3}, {"co", 3},
};

// d3 otherwise: gravel and fine admixtures 2, stones 3.
constexpr CodeValue kFirstSecondaryClasses[] = {
    {"gr", 2}, {"sa", 2},  {"si", 2},  {"cl", 2},  {"gc", 2}, {"sc", 2}, {"uc", 2}, {"tc", 2},
    {"kc", 2}, {"kc1", 2}, {"kc2", 2}, {"fos", 2}, {"c", 3},  {"bo", 3}, {"co", 3},
};

// d4: gravel and fine admixtures 1, stones 2.
constexpr CodeValue kSecondSecondaryClasses[] = {
    {"gr", 1}, {"sa", 1},  {"si", 1},  {"cl", 1},  {"gc", 1}, {"sc", 1}, {"uc", 1}, {"tc", 1},
    {"kc", 1}, {"kc1", 1}, {"kc2", 1}, {"fos", 1}, {"c", 2},  {"bo", 2}, {"co", 2},
};

constexpr int kStonesAndBlocks = 3;

// Combinations without a grid of their own draw as a close neighbour.
struct Merge {
  int from, to;
};
constexpr std::array<Merge, 13> kMerges{{
    {2200, 2000}, {3030, 3300}, {3032, 3300}, {1032, 1030}, {2032, 2030},
    {3012, 3010}, {1330, 1300}, {2220, 2020}, {2230, 2030}, {2330, 2300},
    {3130, 3100}, {3230, 3200}, {3330, 3300},
}};

}  // namespace

int mainComponentElement(std::string_view code) { return lookUp(kMainElements, code); }

int secondaryComponentElement(std::string_view code, bool secondSecondary) {
  if (secondSecondary) {
    if (const int element = lookUp(kSecondSecondaryOnlyElements, code)) return element;
  }
  return lookUp(kSecondaryElements, code);
}

SignatureCode signatureCodeOf(const LayerComponents& components) {
  SignatureCode result;
  result.elements = {mainComponentElement(components.ha1), mainComponentElement(components.ha2),
                     secondaryComponentElement(components.na1, false),
                     secondaryComponentElement(components.na2, true)};
  const int d1 = lookUp(kMainClasses, components.ha1);
  if (d1 == 0) return result;
  const int d2 = lookUp(kMainClasses, components.ha2);
  const std::span<const CodeValue> firstSecondaryClasses =
      d1 == kStonesAndBlocks ? std::span<const CodeValue>(kFirstSecondaryClassesBesideStones)
                             : std::span<const CodeValue>(kFirstSecondaryClasses);
  const int d3 = lookUp(firstSecondaryClasses, components.na1);
  const int d4 = lookUp(kSecondSecondaryClasses, components.na2);
  const int code = d1 * 1000 + d2 * 100 + d3 * 10 + d4;
  result.classCode = code;
  for (const Merge& merge : kMerges) {
    if (merge.from != code) continue;
    result.classCode = merge.to;
    // Blocks with stones: the stones take the place of a second main component.
    if (code == 3030 || code == 3032) {
      result.elements[1] = result.elements[2];
      result.elements[2] = 0;
    }
  }
  return result;
}

}  // namespace velda
