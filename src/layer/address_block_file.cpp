/*
 * Stores address blocks from the site page as lines of "postcode|town|street" in a Windows-1252
 * file and reads them back as UTF-8. Appending refuses a part that holds "|" or a line break, and
 * any character outside Windows-1252, so each block stays one line of three parts. Reading refuses
 * the whole file when it has more than kMaxAddressBlocks lines, holds undefined bytes, or has a
 * line with three or more separators.
 */
#include "layer/address_block_file.h"

#include <algorithm>

#include "base/cp1252_character.h"
#include "base/text_codec.h"
#include "base/text_file.h"
#include "dictionary/field_rows.h"

namespace velda {
namespace {

constexpr int kAddressParts = 3;

std::string damaged(const std::filesystem::path& path, int line, const std::string& why) {
  return "Die Adressdatei \"" + path.string() + "\" ist beschädigt (Zeile " +
         std::to_string(line) + "): " + why;
}

}  // namespace

std::string addressBlockLine(const PageGrid& sitePage) {
  return sitePage.text(row::site::Postcode) + "|" + sitePage.text(row::site::Town) + "|" +
         sitePage.text(row::site::Street);
}

Status appendAddressBlock(const PageGrid& sitePage, const std::filesystem::path& path) {
  for (int row : {row::site::Postcode, row::site::Town, row::site::Street})
    if (sitePage.text(row).find_first_of("|\r\n") != std::string::npos)
      return Status::failure("Die Adresse enthält \"|\" oder einen Zeilenumbruch und kann nicht "
                             "als Baustein gespeichert werden.");
  // The line is converted as a whole, and the character named in the refusal is found by checking
  // the line again.
  const auto bytes = utf8ToCp1252(addressBlockLine(sitePage));
  if (!bytes)
    return Status::failure("Die Adresse enthält das Zeichen \"" +
                           firstCharacterOutsideCp1252(addressBlockLine(sitePage)) +
                           "\", das nicht gespeichert werden kann.");
  // Each block is appended as one line ending in CRLF.
  const std::string error = appendToFile(path, *bytes + "\r\n");
  if (!error.empty()) return Status::failure(error);
  return Status::success();
}

Result<std::vector<std::string>> readAddressBlocks(const std::filesystem::path& path) {
  using Addresses = Result<std::vector<std::string>>;
  std::string error;
  const auto bytes = readFileBytes(path, &error);
  if (!bytes) return Addresses::failure(error);
  const auto rawLines = splitLines(*bytes);
  if (static_cast<int>(rawLines.size()) > kMaxAddressBlocks)
    return Addresses::failure(damaged(path, kMaxAddressBlocks + 1,
                                      "mehr als " + std::to_string(kMaxAddressBlocks) +
                                          " Adressen."));
  std::vector<std::string> addresses;
  for (std::size_t i = 0; i < rawLines.size(); ++i) {
    const std::string& raw = rawLines[i];
    const int line = static_cast<int>(i) + 1;
    if (std::any_of(raw.begin(), raw.end(),
                    [](char c) { return isUndefinedCp1252Byte(static_cast<unsigned char>(c)); }))
      return Addresses::failure(damaged(path, line, "Zeichen außerhalb von Windows-1252."));
    // Three parts give two "|", so three or more mean a fourth part; a line with fewer separators
    // is accepted.
    if (std::count(raw.begin(), raw.end(), '|') >= kAddressParts)
      return Addresses::failure(damaged(path, line, "mehr als drei Adressteile."));
    // The whole line is kept, separators included, converted to UTF-8.
    addresses.push_back(cp1252ToUtf8(raw));
  }
  return addresses;
}

}  // namespace velda
