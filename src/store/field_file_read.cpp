/*
 * Reads the lines of a single-record file into a page grid, then checks that page's number fields.
 * Fields holding insane numbers are emptied and reported, fields holding non-numbers are reported,
 * and lines beyond what the format knows are counted. readFieldLines fills the rows first, so both
 * checks see the stored code and text of each row, and all messages collect in one UnreadReport.
 */
#include "store/field_file_read.h"

#include <algorithm>

#include "store/field_line.h"
#include "store/number_field_check.h"

namespace velda {

FieldFileRead readFieldFile(const std::vector<std::string>& lines, PageGrid& grid, Page page,
                            std::string_view fileShown, int knownLines) {
  FieldFileRead read;
  read.linesBeyondPage = readFieldLines(lines, grid);

  RefusedNumbers refused;
  // Only rows that a line reached are checked: with 40 rows and 30 lines, rows 1 to 30.
  const int lastRow = std::min(grid.rowCount() - 1, static_cast<int>(lines.size()));
  for (int row = 1; row <= lastRow; ++row) {
    if (!isNumberField(page, row)) continue;
    const std::string& code = grid.code(row);
    const std::string& text = grid.text(row);
    // The code is checked first and is reported when insane; otherwise the text is the refused
    // value.
    const bool codeInsane = isInsaneNumber(code);
    if (!codeInsane && !isInsaneNumber(text)) continue;
    refused.add(numberFieldLabel(page, row), codeInsane ? code : text);
    grid.setCode(row, {});
    grid.setText(row, {});
    read.refusedRows.push_back(row);
  }
  if (!refused.empty()) read.unread.add(refused.message(fileShown));

  NonNumbers nonNumbers;
  // Rows emptied above are checked again here with their now empty code and text.
  for (int row = 1; row <= lastRow; ++row) {
    if (!isNumberField(page, row)) continue;
    const std::string& code = grid.code(row);
    // The code is the value when present; the text is used only for rows without a code.
    const std::string& value = code.empty() ? grid.text(row) : code;
    if (!isNumberText(value)) nonNumbers.add(numberFieldLabel(page, row), value, 0, row);
  }
  if (!nonNumbers.empty()) read.unread.add(nonNumbers.message(fileShown));

  const auto known = static_cast<std::size_t>(std::max(knownLines, grid.rowCount() - 1));
  if (lines.size() > known)
    read.unread.add(linesNotReadMessage(fileShown, lines.size() - known, known));
  return read;
}

std::string fileCutShortMessage(std::string_view fileShown, std::size_t linesFound,
                                std::size_t linesOfKind) {
  // A file with as many lines as its kind, or more, is not cut short; extra lines are reported by
  // linesNotReadMessage.
  if (linesFound >= linesOfKind) return {};
  return "Die Datei " + std::string(fileShown) + " hat nur " + std::to_string(linesFound) +
         " von " + std::to_string(linesOfKind) +
         " Zeilen und wurde nur zum Teil gelesen; die fehlenden Felder bleiben leer.";
}

std::string linesNotReadMessage(std::string_view fileShown, std::size_t count,
                                std::size_t lastLineRead) {
  return "Die Datei " + std::string(fileShown) + " wurde nur bis Zeile " +
         std::to_string(lastLineRead) + " gelesen; " + std::to_string(count) +
         (count == 1 ? " weitere Zeile wurde" : " weitere Zeilen wurden") + " nicht gelesen.";
}

}  // namespace velda
