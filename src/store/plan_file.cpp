/*
 * Reads and writes the plan file of an exposure and edits its change index in memory. The file
 * extension comes from characters 2 and 3 of the drawing option code. readPlanFile fills PlanData
 * from the lines of readRecordLines; writePlanFile builds the same lines, joining each revision's
 * letter, description and date with "§". addRevision, deleteLastRevision and
 * setRevisionDescription change only the revisions vector, and reach the file only through a later
 * writePlanFile.
 */
#include "store/plan_file.h"

#include <algorithm>
#include <array>

#include "base/text_codec.h"
#include "store/project_folder.h"
#include "store/single_record_io.h"

namespace velda {
namespace {

// Extension by head position (character 2) and drawing kind (character 3);
// '*' stands for any kind.
struct PlanExtension {
  char head;
  char kind;
  std::string_view extension;
};

// The first matching entry wins, so 'o' with kind 'a' gives ".ipa" before the '*' entry is tried;
// 'o' with any other kind gives ".ipm".
constexpr std::array<PlanExtension, 4> kPlanExtensions{{
    {'m', 'p', ".ipm"},
    {'m', 'a', ".iam"},
    {'o', 'a', ".ipa"},
    {'o', '*', ".ipm"},
}};

// Position counts from 1; a position past the end gives a blank, so the short code "m" yields a
// blank head and a blank kind.
char codeCharacter(std::string_view code, std::size_t position) {
  return position <= code.size() ? code[position - 1] : ' ';
}

// The line of a revision: its letter, the separator the reader skips, the
// description, the separator and the date.
PlanRevision parseRevision(std::string_view line) {
  PlanRevision revision;
  // utf8Left counts characters, so a letter past "Z" that takes several bytes is taken whole.
  revision.letter = utf8Left(line, 1);
  const std::string rest = utf8Mid(line, 2);
  // The description ends at the first "§" of the rest; without one, the whole rest is the
  // description and the date stays empty.
  const auto separator = rest.find(kSectionSign);
  if (separator == std::string::npos) {
    revision.description = rest;
  } else {
    revision.description = rest.substr(0, separator);
    revision.date = rest.substr(separator + kSectionSign.size());
  }
  return revision;
}

std::string twoDigits(int value) {
  const std::string digits = std::to_string(value);
  // Pads to two digits: 7 becomes "07", while 12 stays "12".
  return digits.size() < 2 ? "0" + digits : digits;
}

// Builds "dd.mm.yyyy": day 5 becomes "05", and a year with fewer than four digits gets leading
// zeros.
std::string dateText(int year, int month, int day) {
  std::string yearDigits = std::to_string(year);
  while (yearDigits.size() < 4) yearDigits.insert(0, 1, '0');
  return twoDigits(day) + "." + twoDigits(month) + "." + yearDigits;
}

}  // namespace

std::string_view planFileExtension(std::string_view optionCode) {
  const char head = codeCharacter(optionCode, 2);
  const char kind = codeCharacter(optionCode, 3);
  for (const auto& entry : kPlanExtensions) {
    // An option code with 'm' at position 2 and 'a' at position 3 gives ".iam".
    if (entry.head == head && (entry.kind == kind || entry.kind == '*')) return entry.extension;
  }
  // Any other head position draws the head at the side.
  return kind == 'a' ? ".ipa" : ".ipm";
}

std::filesystem::path planFilePath(const std::filesystem::path& projectFolder,
                                   std::string_view exposureName,
                                   std::string_view optionCode) {
  return exposureFilePath(projectFolder, exposureName, planFileExtension(optionCode));
}

void takeDrawnAndChecked(PlanData& plan, std::string_view drawnAndChecked) {
  // Fills both names only while at least one is empty; from "A/B" drawnBy becomes "A" and
  // checkedBy "B", replacing a name already filled.
  if (!plan.drawnBy.empty() && !plan.checkedBy.empty()) return;
  const auto slash = drawnAndChecked.find('/');
  if (slash == std::string_view::npos) return;
  plan.drawnBy = std::string(drawnAndChecked.substr(0, slash));
  plan.checkedBy = std::string(drawnAndChecked.substr(slash + 1));
}

Status readPlanFile(const std::filesystem::path& path, std::string_view drawnAndChecked,
                    PlanData& plan) {
  takeDrawnAndChecked(plan, drawnAndChecked);
  const auto file = readRecordLines(path);
  if (!file) return file.status();
  if (!file->found) return Status::success();
  const auto& lines = file->lines;
  // A file with fewer than three lines gives empty fields instead of reading past the vector.
  const auto lineOrEmpty = [&lines](std::size_t index) {
    return index < lines.size() ? lines[index] : std::string();
  };
  plan.planNumber = lineOrEmpty(0);
  plan.drawnBy = lineOrEmpty(1);
  plan.checkedBy = lineOrEmpty(2);
  takeDrawnAndChecked(plan, drawnAndChecked);
  plan.revisions.clear();
  constexpr std::size_t kFieldLines = 3;
  // Example: a file of 200 lines holds 197 revision lines. 191 of them are taken, and the failure
  // reports the other 6, while plan keeps the 191 already read.
  const std::size_t inFile = lines.size() > kFieldLines ? lines.size() - kFieldLines : 0;
  const std::size_t taken = std::min(inFile, kMaxPlanRevisions);
  plan.revisions.reserve(taken);
  for (std::size_t i = 0; i < taken; ++i)
    plan.revisions.push_back(parseRevision(lines[kFieldLines + i]));
  if (inFile > taken) {
    return Status::failure("Die Datei \"" + utf8FromPath(path) + "\" enthält " +
                           std::to_string(inFile) + " Zeilen des Änderungsindex; gelesen wurden " +
                           "die ersten " + std::to_string(taken) + ", die übrigen " +
                           std::to_string(inFile - taken) + " nicht.");
  }
  return Status::success();
}

Status writePlanFile(const std::filesystem::path& path, const PlanData& plan) {
  std::vector<std::string> lines{plan.planNumber, plan.drawnBy, plan.checkedBy};
  for (const auto& revision : plan.revisions) {
    // A revision without a letter gets no line, so it is gone after the next read.
    if (revision.letter.empty()) continue;
    // The reader ends the description at the first "§"; one inside it would
    // push the rest of the description into the date.
    if (revision.description.find(kSectionSign) != std::string::npos) {
      return Status::failure("Das Zeichen \"§\" kann in der Beschreibung der Änderung " +
                             revision.letter + " nicht gespeichert werden. Die Datei \"" +
                             utf8FromPath(path) + "\" wurde nicht geschrieben.");
    }
    // Written as "letter§description§date", the form parseRevision splits.
    lines.push_back(revision.letter + std::string(kSectionSign) + revision.description +
                    std::string(kSectionSign) + revision.date);
  }
  return writeRecordLines(path, lines);
}

std::size_t addRevision(PlanData& plan) {
  // Row numbers count from 1: row 1 gives character 65 "A", and row 191 gives character 255.
  const std::size_t row = plan.revisions.size() + 1;
  // After "Z" the letters run on through the character set; the last one
  // is character 255.
  if (row > kMaxPlanRevisions) return kNoRevision;
  PlanRevision revision;
  // cp1252ToUtf8 turns the single byte into UTF-8, so letters above character 127 are stored as
  // valid text.
  revision.letter = cp1252ToUtf8(std::string(1, static_cast<char>(64 + row)));
  plan.revisions.push_back(std::move(revision));
  return plan.revisions.size() - 1;
}

bool deleteLastRevision(PlanData& plan) {
  if (plan.revisions.empty()) return false;
  plan.revisions.pop_back();
  return true;
}

void setRevisionDescription(PlanData& plan, std::size_t index, std::string description,
                            int todayYear, int todayMonth, int todayDay) {
  if (index >= plan.revisions.size()) return;
  PlanRevision& revision = plan.revisions[index];
  revision.description = std::move(description);
  // An existing date is kept, so editing the description again does not move the date to today.
  if (revision.date.empty()) revision.date = dateText(todayYear, todayMonth, todayDay);
}

}  // namespace velda
