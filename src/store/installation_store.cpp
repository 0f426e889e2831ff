/*
 * Keeps installation records in step with the page and with the stores that refer to them. It
 * handles the number row in stored form, the rest water level label chosen by the first measuring
 * point's code, renames carried into the pipe and water sample stores, and the installation list
 * built from designations.
 */
#include "store/installation_store.h"

#include <array>
#include <utility>

#include "dictionary/field_rows.h"
#include "store/pipe_store.h"
#include "store/store_cell.h"

namespace velda {
namespace {

// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kRestWaterLevelLabels = {{
  {"1",  "RWSP ab ROK"},
  {"2",  "RWSP ab ÜSR-OK"},
  {"3",  "RWSP ab Verschl.-OK"},
  {"4",  "RWSP ab Peilr.-OK"},
  {"5",  "RWSP ab Schachtdeckel-OK"},
  {"6",  "RWSP ab Aussenr.-OK"},
  {"7",  "RWSP ab Innenr.-OK"},
  {"8",  "RWSP ab Brunnendeckel-OK"},
  {"9",  "RWSP ab Brunnenschacht-OK"},
  {"10", "RWSP ab GOK"},
  {"11", "RWSP ab X-Pl.-OK"},
  {"12", "RWSP ab Kugelh.-OK"},
}};
// clang-format on

}  // namespace

void storeInstallationNumber(RecordStore& store, int column, const PageGrid& page) {
  const auto& code = page.code(row::installation::Number);
  // The page's code becomes both code and text of the stored cell: code "3" is stored as "3§3".
  store.setCell(column, row::installation::Number, code + std::string(kSectionSign) + code);
}

void showInstallationExtras(int n, PageGrid& page) {
  page.setCode(row::installation::Number, std::to_string(n));
  page.setText(row::installation::Number, std::to_string(n));
  // A code not in the table, such as an empty one, keeps whatever label the row already has.
  if (auto label = restWaterLevelLabel(page.code(row::installation::Point1Kind)))
    page.setCell(row::installation::RestWaterLevel, Col::Label, std::string(*label));
}

std::optional<std::string_view> restWaterLevelLabel(std::string_view measuringPointCode) {
  // Codes are matched exactly as text, so "01" finds no label.
  for (const auto& [code, label] : kRestWaterLevelLabels)
    if (code == measuringPointCode) return label;
  return std::nullopt;
}

void renameInstallation(RecordStore& pipes, RecordStore& waterSamples, int installation,
                        const std::string& oldName, const std::string& newName) {
  // Names are compared in stored cell form, with an empty text after §.
  const std::string oldCell = oldName + std::string(kSectionSign);
  const std::string newCell = newName + std::string(kSectionSign);
  // Installations outside 1 to kMaxInstallations have no pipe row, but their water samples are
  // still renamed.
  if (installation >= 1 && installation <= kMaxInstallations) {
    const int row = pipeStoreRow(installation, kPipeDesignationOffset);
    // Every filled designation cell in that pipe row gets the new name, whatever name it held
    // before.
    for (int column = 0; column < pipes.columnCount(); ++column)
      if (pipes.filled(column, row)) pipes.setCell(column, row, newCell);
  }
  for (int column = 0; column < waterSamples.columnCount(); ++column)
    if (waterSamples.cell(column, row::water_sample::Installation) == oldCell)
      waterSamples.setCell(column, row::water_sample::Installation, newCell);
}

void fillInstallationList(const RecordStore& installations, std::vector<std::string>& texts,
                          std::vector<std::string>& codes) {
  texts.clear();
  codes.clear();
  for (int column = 0; column < installations.columnCount(); ++column) {
    auto name = utf8WithoutLastCharacter(installations.cell(column, row::installation::Designation));
    // The list ends at the first installation without a designation, so later columns are not
    // listed.
    if (name.empty()) break;
    texts.push_back(name);
    codes.push_back(std::move(name));
  }
}

}  // namespace velda
