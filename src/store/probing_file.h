#pragma once
// The probing file E.rso: a header line "tip area§drop height§hammer
// mass§free text", then one line "depth§blows" per 10 cm row of the probing
// grid. The three header numbers are masked fields of fixed width whose
// unfilled positions are blanks; an empty tip area is two blanks.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "store/unread_report.h"

namespace velda {

inline constexpr int kTipAreaPositions = 2;
inline constexpr int kDropHeightPositions = 3;
inline constexpr int kHammerMassPositions = 3;

struct ProbingRow {
  std::string depth;    // column 0 "bis Tiefe [m]"
  std::string plotted;  // column 1, computed by the diagram, never stored
  std::string blows;    // column 2 "Schläge / 10cm"
};

struct ProbingSheet {
  std::string tipArea;     // "Spitze [cm2]", 2 positions
  std::string dropHeight;  // "Fallhöhe [cm]", 3 positions
  std::string hammerMass;  // "Bärmasse [kg]", 3 positions
  std::string freeText;
  std::vector<ProbingRow> rows{ProbingRow{}};  // row 0 is the header row
};

struct ProbingDefaults {
  std::string tipArea;
  std::string dropHeight;
  std::string hammerMass;
};

// The header values an exposure type of a dynamic probing ("51" to "57")
// stands for; nullopt for any other type.
std::optional<ProbingDefaults> probingDefaultsFor(std::string_view exposureType);

// What a masked field of the given positions holds for a value: cut to the
// positions, unfilled positions blank.
std::string maskedField(std::string_view value, int positions);

// Refused for an empty exposure name, whose file would land in the project
// folder itself.
Status writeProbingFile(const ProbingSheet& sheet, const std::filesystem::path& projectFolder,
                        std::string_view exposureName);

// The probing grid has at most this many rows, the header row included: one
// per 10 cm down to 49.90 m.
inline constexpr std::size_t kProbingGridRows = 500;

struct ProbingRead {
  bool found = false;
  bool headerTaken = false;  // false when the header's tip area was empty
  UnreadReport unread;       // refused numbers, rows past the grid
};

// Clears the grid's data rows, then fills them from the file; a file longer
// than the grid extends it up to kProbingGridRows rows, and the rows beyond
// are not read but counted in unread. A depth or blow count that is an
// insane number is left empty. A missing file gives the defaults of the exposure
// type and an empty free text. A failure when the file exists but cannot be
// read; the grid's data rows then stay empty.
Result<ProbingRead> readProbingFile(ProbingSheet& sheet, const std::filesystem::path& projectFolder,
                                    std::string_view exposureName,
                                    const ProbingDefaults& defaults);

}  // namespace velda
