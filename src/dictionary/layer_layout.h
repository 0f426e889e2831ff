#pragma once
// How the layer page lays out the layer and its two embedded layers. Each of
// the three has the same block of component rows (two main components and
// three secondary components with their attributes, size attributes and
// sizes, then the supplement): embedded layer 1 repeats the layer's block 41
// rows further down, embedded layer 2 78 rows further down. Their
// descriptions (colours, forms, properties, structure features) are laid out
// alike as well, 40 and 77 rows further down.
#include <algorithm>
#include <array>
#include <cstddef>

#include "dictionary/field_rows.h"

namespace velda::layer_layout {

inline constexpr std::array<int, 3> kBlockOffsets{0, 41, 78};
inline constexpr std::array<int, 3> kDescriptionOffsets{0, 40, 77};

// The component rows of the layer's own block.
inline constexpr std::array<int, 5> kComponentRows{
    row::layer::MainComponent1, row::layer::MainComponent2, row::layer::SecondaryComponent1,
    row::layer::SecondaryComponent2, row::layer::SecondaryComponent3};
inline constexpr std::array<int, 2> kMainComponentRows{row::layer::MainComponent1,
                                                       row::layer::MainComponent2};
// A component's size attribute stands right below it, its size below that.
constexpr int sizeAttributeOf(int component) { return component + 1; }
constexpr int sizeOf(int component) { return component + 2; }
inline constexpr std::array<int, 5> kSizeAttributeRows{
    sizeAttributeOf(row::layer::MainComponent1), sizeAttributeOf(row::layer::MainComponent2),
    sizeAttributeOf(row::layer::SecondaryComponent1),
    sizeAttributeOf(row::layer::SecondaryComponent2),
    sizeAttributeOf(row::layer::SecondaryComponent3)};

// The rows of the layer's block in all three blocks.
template <std::size_t N>
constexpr std::array<int, N * 3> inEveryBlock(const std::array<int, N>& rows) {
  std::array<int, N * 3> all{};
  std::size_t i = 0;
  for (int offset : kBlockOffsets)
    for (int row : rows) all[i++] = row + offset;
  return all;
}

// Whether row is one of the layer block's rows in any of the three blocks.
template <std::size_t N>
constexpr bool inAnyBlock(int row, const std::array<int, N>& rows) {
  const auto all = inEveryBlock(rows);
  return std::find(all.begin(), all.end(), row) != all.end();
}

// Description rows of the layer (colours to structure features) in all three.
template <std::size_t N>
constexpr std::array<int, N * 3> inEveryDescription(const std::array<int, N>& rows) {
  std::array<int, N * 3> all{};
  std::size_t i = 0;
  for (int offset : kDescriptionOffsets)
    for (int row : rows) all[i++] = row + offset;
  return all;
}

// The colours of the layer and of each embedded layer.
inline constexpr auto kColourRows = inEveryDescription(std::array{row::layer::LayerColours});

static_assert(row::layer::MainComponent1 + kBlockOffsets[1] == row::layer::Embedded1MainComponent);
static_assert(row::layer::MainComponent1 + kBlockOffsets[2] == row::layer::Embedded2MainComponent);
static_assert(row::layer::LayerSupplement + kBlockOffsets[1] == row::layer::Embedded1Supplement);
static_assert(row::layer::LayerSupplement + kBlockOffsets[2] == row::layer::Embedded2Supplement);
static_assert(kColourRows[1] == row::layer::Embedded1Colours);
static_assert(kColourRows[2] == row::layer::Embedded2Colours);

}  // namespace velda::layer_layout
