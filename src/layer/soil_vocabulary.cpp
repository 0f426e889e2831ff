#include "layer/soil_vocabulary.h"

#include <array>

#include "store/layer_code_conversion.h"

namespace velda {
namespace {

struct MaterialGroup {
  std::string_view mainCode;
  std::string_view secondaryCode;
  // Members that count for a main component and for a secondary component.
  std::span<const std::string_view> mainMembers;
  std::span<const std::string_view> secondaryMembers;
};

// Gravel and sand are tested with all their members whatever the role; silt
// only with the members of the matching case.
constexpr std::array<std::string_view, 17> kGravel = {
    "CGr", "CMGr", "MCGr", "MGr", "MFGr", "FMGr", "FGr", "Gr",  "cgr",
    "cmgr", "mcgr", "mgr", "mfgr", "fmgr", "fgr", "quG", "scG"};
constexpr std::array<std::string_view, 16> kSand = {
    "CSa", "CMSa", "MCSa", "MSa", "MFSa", "FMSa", "FSa", "sa",
    "csa", "cmsa", "mcsa", "msa", "mfsa", "fmsa", "fsa", "ffs"};
constexpr std::array<std::string_view, 3> kSiltMain = {"CSi", "MSi", "FSi"};
constexpr std::array<std::string_view, 3> kSiltSecondary = {"csi", "msi", "fsi"};

// clang-format off
const std::array<MaterialGroup, 3> kGroups = {{
  // main   secondary  members as main  members as secondary
  {"Gr",    "gr",      kGravel,         kGravel},
  {"Sa",    "sa",      kSand,           kSand},
  {"Si",    "si",      kSiltMain,       kSiltSecondary},
}};
// clang-format on

constexpr std::array<std::string_view, 6> kOrganicAdmixtures = {"mu", "hu", "hw", "or", "ko", "h"};

constexpr std::array<std::string_view, 5> kStatePrefixes = {"br", "wh", "stf", "sth", "fe"};

struct InvestigationMark {
  std::string_view target;
  std::string_view mark;
};
// clang-format off
constexpr std::array<InvestigationMark, 5> kInvestigationMarks = {{
  {"2",  "[B]"},
  {"8",  "[T]"},
  {"9",  "[A]"},
  {"10", "[BT]"},
  {"11", "[BA]"},
}};
// clang-format on

bool contains(std::span<const std::string_view> list, std::string_view code) {
  for (auto member : list)
    if (member == code) return true;
  return false;
}

// The consistency and structure prefixes name a code of at least two letters.
std::string firstWithPrefix(std::span<const std::string> codes, std::string_view prefix) {
  for (const auto& code : codes)
    if (code.size() >= 2 && code.starts_with(prefix)) return code;
  return {};
}

}  // namespace

std::string materialGroup(std::string_view code, ComponentRole role) {
  for (const auto& group : kGroups) {
    const auto members = role == ComponentRole::Main ? group.mainMembers : group.secondaryMembers;
    if (contains(members, code))
      return std::string(role == ComponentRole::Main ? group.mainCode : group.secondaryCode);
  }
  return std::string(code);
}

bool isOrganicAdmixture(std::string_view code) { return contains(kOrganicAdmixtures, code); }

std::string consistencyCode(std::span<const std::string> propertyCodes) {
  auto code = firstWithPrefix(propertyCodes, "ld");
  return code.empty() ? firstWithPrefix(propertyCodes, "vw") : code;
}

std::string stateCode(std::span<const std::string> propertyCodes,
                      std::span<const std::string> structureCodes) {
  for (const auto& code : propertyCodes)
    for (auto prefix : kStatePrefixes)
      if (code.starts_with(prefix)) return code;
  return firstWithPrefix(structureCodes, "zl");
}

std::string investigationMark(std::string_view targetCode) {
  for (const auto& [target, mark] : kInvestigationMarks)
    if (target == targetCode) return std::string(mark);
  return {};
}

std::string convertOldCodeLine(std::string_view line) { return std::string(convertOldLayerCode(line)); }

}  // namespace velda
