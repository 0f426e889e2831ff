#pragma once
// Plan number, drawn-by, checked-by and the change index of a drawing, kept
// per exposure and drawing kind in a small file in the exposure folder:
// line 1 plan number, 2 drawn by, 3 checked by, then one line per revision
// "letter§description§date".
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"

namespace velda {

struct PlanRevision {
  std::string letter;       // "A" for the first revision, "B" for the second, ...
  std::string description;
  std::string date;         // "dd.mm.yyyy"
  friend bool operator==(const PlanRevision&, const PlanRevision&) = default;
};

struct PlanData {
  std::string planNumber;
  std::string drawnBy;
  std::string checkedBy;
  std::vector<PlanRevision> revisions;  // the change index, row 1 first
  friend bool operator==(const PlanData&, const PlanData&) = default;
};

// ".ipm" for the profile (head on top or at the side), ".iam" for the
// installation with the head on top, ".ipa" for the installation beside the
// profile; by characters 2 and 3 of the drawing option code.
std::string_view planFileExtension(std::string_view optionCode);

// exposure folder / E + extension, E the folder-safe exposure name.
std::filesystem::path planFilePath(const std::filesystem::path& projectFolder,
                                   std::string_view exposureName,
                                   std::string_view optionCode);

// The project's "gezeichnet / geprüft" text "Mayer/Huber" fills drawn-by and
// checked-by while one of them is empty: the text before the first "/" and
// the text after it, blanks kept. Without a "/" nothing changes.
void takeDrawnAndChecked(PlanData& plan, std::string_view drawnAndChecked);

// The change index holds as many revisions as there are letters for them:
// character 65 ("A") to character 255.
inline constexpr std::size_t kMaxPlanRevisions = 255 - 64;

// Reads the plan file into plan (the change index is replaced); the names
// of drawnAndChecked fill empty drawn-by and checked-by before and after
// reading. A missing file keeps the fields; a failure when the file cannot
// be read, or when it holds more revisions than the change index can: then
// the first kMaxPlanRevisions are read and the message counts the rest.
Status readPlanFile(const std::filesystem::path& path, std::string_view drawnAndChecked,
                    PlanData& plan);

// Replaces the file with the three fields and every revision that has a
// letter. A text that would not read back the same (a "§" in a description,
// a line break, a character outside the Windows character set) is refused
// and nothing is written.
Status writePlanFile(const std::filesystem::path& path, const PlanData& plan);

// "neuer Index": appends a revision with the next letter (character 64 +
// row number: "A", "B", ...) and no description or date; returns its index,
// or kNoRevision when the character set has no letter left.
inline constexpr std::size_t kNoRevision = static_cast<std::size_t>(-1);
std::size_t addRevision(PlanData& plan);

// "letzte Zeile löschen": removes the last revision; false when there is none.
bool deleteLastRevision(PlanData& plan);

// Leaving the description field: the text becomes the revision's
// description; a revision without a date gets today's, "dd.mm.yyyy".
void setRevisionDescription(PlanData& plan, std::size_t index, std::string description,
                            int todayYear, int todayMonth, int todayDay);

}  // namespace velda
