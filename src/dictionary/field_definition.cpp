#include "dictionary/field_definition.h"

namespace velda {
namespace {

// Cuts the text before the next ";" off the front of `rest`, together with
// the ";". Without a ";" the whole rest is taken when `wholeRestIfLast`,
// otherwise nothing.
std::string takeField(std::string_view& rest, bool wholeRestIfLast) {
  const auto semicolon = rest.find(';');
  if (semicolon == std::string_view::npos) {
    if (!wholeRestIfLast) return {};
    std::string field(rest);
    rest = {};
    return field;
  }
  std::string field(rest.substr(0, semicolon));
  rest.remove_prefix(semicolon + 1);
  return field;
}

}  // namespace

FieldDefinition splitDefinition(std::string_view definition) {
  FieldDefinition result;
  std::string_view rest = definition;
  result.type = takeField(rest, true);
  result.width = takeField(rest, true);
  // The range needs a ";" after it; otherwise the last field is the label.
  result.range = takeField(rest, false);
  result.label = std::string(rest);
  return result;
}

}  // namespace velda
