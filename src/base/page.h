#pragma once
// The pages of the main window, one per tab, in tab order: the folder tab,
// the eleven data pages and the tool tabs. Whatever counts pages by their
// position (arrays kept per page, the window's tab index) turns a page into
// that number with pageIndex() and back with pageAt(), nowhere else.
#include <array>
#include <cstddef>
#include <span>

namespace velda {

enum class Page : int {
  Folder = 0,
  Project = 1,
  Site = 2,
  Exposure = 3,
  Layer = 4,
  Groundwater = 5,
  Sample = 6,
  Installation = 7,
  Pipe = 8,
  Backfill = 9,
  Security = 10,
  WaterSample = 11,
  ExternalBackup = 12,
  Compilations = 13,
  ReferenceTables = 14,
  Drawing = 15,
  Probing = 16,
};

inline constexpr int kNumberOfPages = 17;  // tabs 0..16

constexpr int pageIndex(Page page) { return static_cast<int>(page); }
constexpr Page pageAt(int index) { return static_cast<Page>(index); }
// Whether the value names one of the tabs (a tab index from outside may not).
constexpr bool isTab(Page page) {
  return pageIndex(page) >= 0 && pageIndex(page) < kNumberOfPages;
}

// Every page in tab order.
inline constexpr std::array<Page, kNumberOfPages> kAllPages{
    Page::Folder,         Page::Project,      Page::Site,        Page::Exposure,
    Page::Layer,          Page::Groundwater,  Page::Sample,      Page::Installation,
    Page::Pipe,           Page::Backfill,     Page::Security,    Page::WaterSample,
    Page::ExternalBackup, Page::Compilations, Page::ReferenceTables, Page::Drawing,
    Page::Probing};

// The pages first to last in tab order, both included.
constexpr std::span<const Page> pagesFromTo(Page first, Page last) {
  return std::span<const Page>(kAllPages).subspan(
      static_cast<std::size_t>(pageIndex(first)),
      static_cast<std::size_t>(pageIndex(last) - pageIndex(first) + 1));
}

// The data pages hold field rows that files and record stores mirror.
inline constexpr Page kFirstDataPage = Page::Project;
inline constexpr Page kLastDataPage = Page::WaterSample;
constexpr bool isDataPage(Page page) { return page >= kFirstDataPage && page <= kLastDataPage; }
inline constexpr std::span<const Page> kDataPages = pagesFromTo(kFirstDataPage, kLastDataPage);

// A value kept for each of the first N pages in tab order.
template <typename T, std::size_t N>
struct PerPage {
  using iterator = typename std::array<T, N>::iterator;
  using const_iterator = typename std::array<T, N>::const_iterator;
  std::array<T, N> values;

  static constexpr bool has(Page page) {
    return pageIndex(page) >= 0 && static_cast<std::size_t>(pageIndex(page)) < N;
  }
  T& operator[](Page page) { return values.at(static_cast<std::size_t>(pageIndex(page))); }
  const T& operator[](Page page) const {
    return values.at(static_cast<std::size_t>(pageIndex(page)));
  }
  void fill(const T& value) { values.fill(value); }
  auto begin() { return values.begin(); }
  auto end() { return values.end(); }
  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }
  bool operator==(const PerPage&) const = default;
};

}  // namespace velda
