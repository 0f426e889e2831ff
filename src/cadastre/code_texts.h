#pragma once
// The texts the reference data gives the codes of list fields, for a
// cadastre that wants "Bohrung mit Ausbau zur Messstelle" where the file
// holds "8". Lists below 50 come from listen.dat and bohrmeister.dat, the
// soil components and their attributes from schichten.dat.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "dictionary/reference_tables.h"

namespace velda {

class CodeTexts {
 public:
  explicit CodeTexts(const ReferenceTables& tables);

  // nullopt when the list has no entry with that code.
  std::optional<std::string> text(int list, std::string_view code) const;

 private:
  std::map<std::pair<int, std::string>, std::string, std::less<>> texts_;
};

}  // namespace velda
