#pragma once
// Address building blocks: postcode, place and street of the site page kept
// as "postcode|place|street", one address per line of a ".txt" file
// (Windows-1252, CR LF).
#include <filesystem>
#include <string>
#include <vector>

#include "base/outcome.h"
#include "store/page_grid.h"

namespace velda {

// More addresses than this in one file are not a block list but some other
// file chosen by mistake.
inline constexpr int kMaxAddressBlocks = 1000;

// The site page's postcode, place and street joined by "|".
std::string addressBlockLine(const PageGrid& sitePage);

// Appends the site page's address as one line, creating the file when it
// does not exist. An address part holding "|" or a line break would not
// split back into the same three parts, so it is refused, as is a character
// Windows-1252 cannot hold; nothing is written then.
Status appendAddressBlock(const PageGrid& sitePage, const std::filesystem::path& path);

// The addresses of a file. A damaged file (a byte Windows-1252 leaves
// undefined, a line with more than three parts, more than kMaxAddressBlocks
// lines) is refused with a message naming file and line.
Result<std::vector<std::string>> readAddressBlocks(const std::filesystem::path& path);

}  // namespace velda
