#pragma once
// Whether a project file is one the program could have written: exactly its
// 14 lines, each a field line "code§text", nothing but Windows-1252
// characters and no control bytes. Only such a file may be repaired; any
// other (a file in UTF-16, binary content, two million lines) would lose
// what is left of it when rewritten with 14 lines.
#include <string>
#include <vector>

namespace velda {

// Empty for an intact file, else the reason in German ("42 statt 14 Zeilen").
std::string projectFileDamage(const std::vector<std::string>& utf8Lines);

}  // namespace velda
