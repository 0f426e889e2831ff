/*
 * Filters edit-field input. utf8Characters splits text into characters by their lead bytes, and
 * filterEditKey decides what a single key becomes. filterEditedText compares the text before and
 * after a free edit, keeps the unchanged start and end, filters only the characters in between,
 * and then cuts them to the room the field's width leaves. textFieldLimit reads that width, and
 * characterCountSign turns it into the remaining-characters sign.
 */
#include "entry/edit_text_filter.h"

#include <algorithm>
#include <cctype>

#include "dictionary/field_rows.h"

namespace velda {
namespace {

// Concatenates the pieces in the half-open range [from, to).
std::string joined(const std::vector<std::string>& characters, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) text += characters[i];
  return text;
}

}  // namespace

// The length comes only from the lead byte: 0xF0 and above gives 4, 0xE0 gives 3, 0xC0 gives 2,
// and anything else gives 1. For example, "äb" gives "ä" (lead 0xC3, two bytes) and "b". substr
// stops at the end, so a cut-off sequence yields a shorter last piece.
std::vector<std::string> utf8Characters(const std::string& text) {
  std::vector<std::string> result;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    result.push_back(text.substr(i, length));
    i += length;
  }
  return result;
}

std::string filterEditKey(const std::string& key, const std::string& type, Page page, int row) {
  // The barrier-note row is checked before the type, so its rule replaces the number rule. Only
  // one of a, h, j or n in either case passes, and it comes back as a capital.
  if (page == Page::Security && row == row::security::BarrierNote) {
    if (key.size() != 1 || std::string("ahjnAHJN").find(key[0]) == std::string::npos) return {};
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
  }
  if (type == "N") {
    // A comma becomes a decimal point. Every multi-byte key and every other character except
    // digits, "." and "-" is dropped. Keys in other fields pass unchanged.
    if (key == ",") return ".";
    if (key.size() != 1 || std::string("0123456789.-").find(key[0]) == std::string::npos)
      return {};
  }
  return key;
}

// Only the width's leading digits count. For example, "16x" gives 16, while a width that starts
// with a non-digit gives 0, meaning no limit.
int textFieldLimit(const std::string& type, const std::string& width) {
  if (type != "C") return 0;
  int value = 0;
  for (char c : width) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

FilteredEdit filterEditedText(const std::string& before, const std::string& edited,
                              const std::string& type, const std::string& width, Page page,
                              int row) {
  const std::vector<std::string> old = utf8Characters(before);
  const std::vector<std::string> now = utf8Characters(edited);
  // The unchanged start and end; what lies between in `now` was inserted.
  std::size_t prefix = 0;
  while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix]) ++prefix;
  // The suffix is bounded by what the prefix leaves in both texts, so the two never overlap. For
  // example, "abc" edited to "abXc" gives prefix 2 and suffix 1, so only "X" counts as inserted.
  std::size_t suffix = 0;
  while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
         old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
    ++suffix;

  FilteredEdit result;
  std::vector<std::string> inserted;
  for (std::size_t i = prefix; i < now.size() - suffix; ++i) {
    const std::string kept = filterEditKey(now[i], type, page, row);
    // A pure deletion inserts nothing and so is never marked refused.
    if (kept.empty())
      result.refused = true;
    else
      inserted.push_back(kept);
  }
  const int limit = textFieldLimit(type, width);
  if (limit > 0) {
    // The room is the limit minus the characters kept around the insertion, and it is never below
    // 0. For example, with limit 5 and "xyz" pasted after "abcd", the room is 1, giving "abcdx"
    // marked refused.
    const int room = std::max(0, limit - static_cast<int>(prefix + suffix));
    if (static_cast<int>(inserted.size()) > room) {
      inserted.resize(static_cast<std::size_t>(room));
      result.refused = true;
    }
  }
  result.text = joined(now, 0, prefix) + joined(inserted, 0, inserted.size()) +
                joined(now, now.size() - suffix, now.size());
  // The cursor lands right behind what was kept of the insertion.
  result.cursor = static_cast<int>(prefix + inserted.size());
  return result;
}

std::string characterCountSign(const std::string& text, const std::string& type,
                               const std::string& width) {
  const int limit = textFieldLimit(type, width);
  if (limit <= 0) return {};
  const int used = static_cast<int>(utf8Characters(text).size());
  // The free count never goes below 0. For example, "abcd" in a width of 16 gives "12/16".
  return std::to_string(std::max(0, limit - used)) + "/" + std::to_string(limit);
}

}  // namespace velda
