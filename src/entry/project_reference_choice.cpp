/*
 * Reads, changes and stores the project's reference: its EPSG coordinate code and height datum.
 * The session copy, the project file and the labels of three height rows are kept in agreement.
 * The file is written before the session changes, so a failed write leaves both the session and
 * the labels on the old reference.
 */
#include "entry/project_reference_choice.h"

#include <array>
#include <string_view>

#include "dictionary/field_rows.h"
#include "entry/open_data_writer.h"

namespace velda {
namespace {

struct DatumLabel {
  Page page;
  int row;
  std::string_view adriaticLabel;  // as the field dictionary has it
};
// Each entry names a grid row by page and row together with its label in the Adriatic form, from
// which the labels for the other datums are made.
constexpr std::array<DatumLabel, 3> kDatumLabels{{
    {Page::Site, row::site::GroundLevelAdriatic, "GOK [müA]"},
    {Page::Installation, row::installation::Point1Adriatic, "1.Höhe [müA]"},
    {Page::Installation, row::installation::Point2Adriatic, "2.Höhe [müA]"},
}};

bool projectOpen(EntrySession& s) {
  if (!s.open.projectName.empty()) return true;
  s.dialogs.showMessage(MessageIcon::Error, "kein Projekt ausgewählt");
  return false;
}

// Stores the reference; on failure the project keeps the one it had.
bool store(EntrySession& s, const ProjectReference& reference) {
  if (const Status written = writeProjectReference(openProjectFolderOf(s), reference); !written) {
    s.dialogs.showMessage(MessageIcon::Error, written.message() + " Es bleibt bei EPSG:" +
                                                  std::to_string(s.open.reference.epsgCode) +
                                                  " und " +
                                                  std::string(heightDatumName(
                                                      s.open.reference.heightDatum)) +
                                                  ".");
    return false;
  }
  s.open.reference = reference;
  labelHeightDatum(s.pages, reference.heightDatum);
  return true;
}

}  // namespace

void labelHeightDatum(Pages& pages, HeightDatum datum) {
  for (const auto& label : kDatumLabels) {
    PageGrid& page = pages[label.page];
    // Only a row that still carries its datum label (a BGK variant may not).
    const std::string current = page.label(label.row);
    bool datumLabel = false;
    for (HeightDatum any : {HeightDatum::Adriatic, HeightDatum::Nhn, HeightDatum::Nn})
      datumLabel = datumLabel || current == withHeightDatum(label.adriaticLabel, any);
    if (datumLabel) page.setCell(label.row, Col::Label, withHeightDatum(label.adriaticLabel, datum));
  }
}

void openProjectReference(EntrySession& s) {
  auto read = readProjectReference(openProjectFolderOf(s));
  // An unreadable reference file produces a warning and falls back to a default reference, so the
  // labels are always reset.
  if (!read) s.dialogs.showMessage(MessageIcon::Warning, read.message());
  s.open.reference = read ? *read : ProjectReference{};
  labelHeightDatum(s.pages, s.open.reference.heightDatum);
}

void forgetProjectReference(EntrySession& s) {
  s.open.reference = ProjectReference{};
  // With no project open, the reference and the height labels go back to the Adriatic default.
  labelHeightDatum(s.pages, HeightDatum::Adriatic);
}

bool chooseCoordinateSystem(EntrySession& s) {
  if (!projectOpen(s)) return false;
  const auto typed =
      s.dialogs.askText("Koordinatensystem des Projekts",
                        "EPSG-Code der Koordinaten (Standard " +
                            std::to_string(kDefaultEpsgCode) + ", MGI / Austria GK East):",
                        std::to_string(s.open.reference.epsgCode));
  if (!typed) return false;
  // A typed code that cannot be parsed is refused with a message naming the code that stays in
  // effect.
  const auto code = parseEpsgCode(*typed);
  if (!code) {
    s.dialogs.showMessage(MessageIcon::Error,
                          code.message() + " Es bleibt bei EPSG:" +
                              std::to_string(s.open.reference.epsgCode) + ".");
    return false;
  }
  // An unchanged code, a cancelled dialog and a refused code all return false. Only a stored
  // change returns true.
  if (*code == s.open.reference.epsgCode) return false;
  ProjectReference reference = s.open.reference;
  reference.epsgCode = *code;
  return store(s, reference);
}

bool chooseHeightDatum(EntrySession& s) {
  if (!projectOpen(s)) return false;
  // The order of this list must match the numeric values of HeightDatum. The current datum is cast
  // to its index to preselect it, and the chosen index is cast back.
  const std::vector<std::string> names = {std::string(heightDatumName(HeightDatum::Adriatic)),
                                          std::string(heightDatumName(HeightDatum::Nhn)),
                                          std::string(heightDatumName(HeightDatum::Nn))};
  const auto chosen =
      s.dialogs.chooseItem("Höhenbezug des Projekts", "Absolute Höhen in:", names,
                           static_cast<int>(s.open.reference.heightDatum));
  // A cancelled choice or an index outside the list changes nothing.
  if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(names.size())) return false;
  const auto datum = static_cast<HeightDatum>(*chosen);
  if (datum == s.open.reference.heightDatum) return false;
  ProjectReference reference = s.open.reference;
  reference.heightDatum = datum;
  return store(s, reference);
}

}  // namespace velda
