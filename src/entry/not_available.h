#pragma once
// Operations this version of the program does not carry out yet. They say
// so and change nothing, rather than doing part of the work and looking as
// if it was done.
namespace velda {

// The building-block panel of the layer page.
inline constexpr const char* kBuildingBlocksNotAvailableMessage =
    "Schichtbausteine sind in dieser Version noch nicht verfügbar.";

}  // namespace velda
