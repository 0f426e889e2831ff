#pragma once
// One field row's definition as the dictionary writes it: "type;width;range;label".
// The grid keeps the four parts in its definition columns.
#include <string>
#include <string_view>

namespace velda {

struct FieldDefinition {
  std::string type, width, range, label;
};

// Type, width and range are taken up to the next ";" each; whatever is left is
// the label, blanks included. A definition with only three fields therefore
// has no range and its third field is the label. When a ";" is missing
// earlier (a malformed definition), type and width take the rest of the text
// and the fields after them stay empty, so nothing of the text is lost.
FieldDefinition splitDefinition(std::string_view definition);

}  // namespace velda
