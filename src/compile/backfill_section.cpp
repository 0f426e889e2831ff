// The backfill sections, one line each: depths, material, further fields.
#include "compile/compilation_sections.h"
#include "dictionary/field_rows.h"
#include "store/store_cell.h"

namespace velda::sections {

void backfill(CompilationContext& c) {
  constexpr int kLastRow = 7;
  const auto& store = c.stores.backfill;
  c.level1("V E R F Ü L L U N G:");
  c.blankLines(1);
  for (int column = 0; column < store.columnCount(); ++column) {
    // Every stored section is listed, also one whose upper depth is still empty.
    if (!store.filled(column, row::backfill::DepthFrom)) continue;
    const auto value = [&](int row) {
      return cellValue(store.cell(column, row)).in(c.settings.codeForm);
    };
    std::string line =
        c.keyValue(store.cell(column, row::backfill::DepthFrom)).in(c.settings.codeForm) + "-" +
        value(row::backfill::DepthTo) + "/ " + value(row::backfill::Material);
    for (int row = row::backfill::Details; row <= kLastRow; ++row)
      if (!value(row).empty()) line += ", " + value(row);
    c.level2(line);
  }
}

}  // namespace velda::sections
