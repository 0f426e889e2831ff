#include "drawing/drawing_template_check.h"

#include <optional>
#include <string_view>

#include "base/plain_text.h"

namespace velda {
namespace {

// Template lines may carry tabs as well as blanks around their values.
constexpr std::string_view kBlanksAndTabs = " \t";

std::optional<int> groupCode(std::string_view line) {
  return wholeNumber(trimmed(line, kBlanksAndTabs));
}

std::string lineNumber(std::size_t index) { return "Zeile " + std::to_string(index + 1); }

// Where the walk through the group pairs stands.
struct PairWalk {
  std::string openSection;  // empty while no section is open
  bool endOfFile = false;
};

// Walks the pairs lines[from] / lines[from + 1] ... up to `to` (exclusive,
// to - from even), following the sections as they open and close.
Status walkPairs(const std::vector<std::string>& lines, std::size_t from, std::size_t to,
                 PairWalk& walk) {
  for (std::size_t i = from; i + 1 < to; i += 2) {
    const auto code = groupCode(lines[i]);
    if (!code) return Status::failure(lineNumber(i) + " ist kein Gruppencode");
    if (walk.endOfFile) {
      return Status::failure("nach dem Dateiende EOF folgt in " + lineNumber(i) + " noch etwas");
    }
    if (*code != 0) continue;
    const std::string_view value = trimmed(lines[i + 1], kBlanksAndTabs);
    if (value == "SECTION") {
      if (!walk.openSection.empty()) {
        return Status::failure("der Abschnitt " + walk.openSection +
                               " ist nicht geschlossen, als in " + lineNumber(i + 1) +
                               " ein neuer beginnt");
      }
      if (i + 3 >= to || groupCode(lines[i + 2]) != 2) {
        return Status::failure("dem Abschnitt in " + lineNumber(i + 1) + " fehlt sein Name");
      }
      walk.openSection = std::string(trimmed(lines[i + 3], kBlanksAndTabs));
      i += 2;
    } else if (value == "ENDSEC") {
      if (walk.openSection.empty()) {
        return Status::failure("ENDSEC in " + lineNumber(i + 1) + " schließt keinen Abschnitt");
      }
      walk.openSection.clear();
    } else if (value == "EOF") {
      if (!walk.openSection.empty()) {
        return Status::failure("das Dateiende EOF in " + lineNumber(i + 1) +
                               " lässt den Abschnitt " + walk.openSection + " offen");
      }
      walk.endOfFile = true;
    }
  }
  return {};
}

}  // namespace

Status checkHeadTemplate(const std::vector<std::string>& headLines) {
  if (headLines.empty()) return Status::failure("sie ist leer");
  constexpr const char* kNoEntityStart =
      "sie endet nicht mit dem Gruppencode 0, auf den das erste Element folgt";
  // Pairs, then the lone group code 0 of the first entity.
  if (headLines.size() % 2 == 0) return Status::failure(kNoEntityStart);
  const std::size_t last = headLines.size() - 1;
  PairWalk walk;
  if (Status pairs = walkPairs(headLines, 0, last, walk); !pairs) return pairs;
  if (walk.endOfFile) return Status::failure("sie enthält schon das Dateiende EOF");
  if (groupCode(headLines[last]) != 0) return Status::failure(kNoEntityStart);
  if (walk.openSection != "ENTITIES") {
    return Status::failure("sie endet nicht im geöffneten Abschnitt ENTITIES");
  }
  return {};
}

Status checkEndTemplate(const std::vector<std::string>& endLines) {
  if (endLines.empty()) return Status::failure("sie ist leer");
  // The value of the last entity's closing group code 0.
  if (trimmed(endLines.front(), kBlanksAndTabs) != "ENDSEC") {
    return Status::failure("sie beginnt nicht mit ENDSEC, das den Abschnitt ENTITIES schließt");
  }
  const bool loneCode = (endLines.size() - 1) % 2 != 0;
  PairWalk walk;
  if (Status pairs = walkPairs(endLines, 1, endLines.size() - (loneCode ? 1 : 0), walk); !pairs) {
    return pairs;
  }
  if (loneCode) {
    return Status::failure(lineNumber(endLines.size() - 1) + " ist ein Gruppencode ohne Wert");
  }
  if (!walk.endOfFile) return Status::failure("sie schließt die Datei nicht mit \"0\" / \"EOF\"");
  return {};
}

}  // namespace velda
