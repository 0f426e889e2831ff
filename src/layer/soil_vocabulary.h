#pragma once
// What the program itself knows about the soil codes of the reference lists:
// the three material groups of the signature columns, the organic admixtures,
// the property and structure prefixes of the consistency and state columns,
// and the investigation marks of the samples. All other codes are data.
#include <span>
#include <string>
#include <string_view>

namespace velda {

enum class ComponentRole { Main, Secondary };

// The group code ("Gr", "Sa", "Si" for a main component, "gr", "sa", "si"
// for a secondary one) of a grading variant; other codes come back unchanged.
// Codes are compared exactly: "FGR" is no gravel code.
std::string materialGroup(std::string_view code, ComponentRole role);

// Humus, peat, wood, organic and coal admixtures give way to the next
// secondary component in the signature columns.
bool isOrganicAdmixture(std::string_view code);

// The consistency code among the three property codes: the first "ld..."
// code, otherwise the first "vw..." code; empty when there is none.
std::string consistencyCode(std::span<const std::string> propertyCodes);

// The state code: the first property code with a state prefix ("br", "wh",
// "stf", "sth", "fe"), otherwise the first structure code "zl..."; empty
// when there is none.
std::string stateCode(std::span<const std::string> propertyCodes,
                      std::span<const std::string> structureCodes);

// "[B]", "[T]", "[A]", "[BT]", "[BA]" for the investigation targets with a
// mark; empty for every other code.
std::string investigationMark(std::string_view targetCode);

// Layer lines of earlier versions in the ISO abbreviations (shared with the
// layer file reader).
std::string convertOldCodeLine(std::string_view line);

}  // namespace velda
