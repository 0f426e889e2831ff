// The reference files of the program folder through their real readers:
// listen.dat and schichten.dat (scrambled line by line) and bohrmeister.dat
// (plain); the first byte selects the file. The lists a field offers are
// then prepared from what was read, as opening a list field does.
#include <array>
#include <string_view>

#include "dictionary/field_dictionary.h"
#include "dictionary/list_preparation.h"
#include "dictionary/reference_files.h"
#include "dictionary/reference_tables.h"
#include "fuzz_support.h"
#include "store/pages.h"

namespace {

using namespace velda;

constexpr std::array<std::string_view, 3> kFiles = {kCodeListsFile, kLayerConditionsFile,
                                                     kDrillMastersFile};
// Lists of listen.dat, the drill masters and the lists built from schichten.dat.
constexpr std::array<std::string_view, 12> kListNumbers = {"3",  "4",  "8",  "49", "50", "51",
                                                           "52", "54", "55", "56", "57", "x"};
constexpr int kMainComponentRow = 4;
constexpr int kSizeAttributeRow = 5;  // its list looks at the row above

const FieldDictionary& dictionary() {
  static const FieldDictionary built = buildFieldDictionary(false, false);
  return built;
}

void prepareEveryList(const ReferenceTables& tables, PageGrid& layerPage) {
  // The first component read stands in the layer, so the attribute lists find it.
  layerPage.setText(kMainComponentRow,
                    tables.matrix.cell(matrix_row::kText, matrix_col::kFirstComponent));
  for (bool soilLists : {true, false}) {
    for (int selectedRow : {kMainComponentRow, kSizeAttributeRow, 7}) {
      ListContext context;
      context.soilLists = soilLists;
      context.layerSelectedRow = selectedRow;
      for (auto number : kListNumbers) {
        SelectionLists lists;
        prepareList(number, tables, context, layerPage, lists);
      }
    }
  }
}

void readFile(int kind, std::string_view bytes) {
  const auto programFolder = fuzz::freshFolder("program");
  fuzz::writeBytes(programFolder / std::string(kFiles[static_cast<std::size_t>(kind)]), bytes);
  ReferenceTables tables;
  switch (kind) {
    case 0: readCodeLists(programFolder, tables.lists); break;
    case 1: readLayerConditions(programFolder, tables.matrix); break;
    default: readDrillMasters(programFolder, tables.lists); break;
  }
  Pages pages;
  installFieldDictionary(dictionary(), pages);
  prepareEveryList(tables, pages[Page::Layer]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = fuzz::selectKind(data, size, static_cast<int>(kFiles.size()));
  if (input) readFile(input->kind, input->bytes);
  return 0;
}
