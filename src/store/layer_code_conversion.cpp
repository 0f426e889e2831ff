/*
 * Converts one line of a layer file from the old component abbreviations to the current ones by a
 * single exact lookup of the whole line in a table of 48 pairs, which is turned into a hash map on
 * first use. A line that is in the table comes back as a view of the new line literal. Any other
 * line comes back as the caller's own view, so the caller must keep that text alive while it uses
 * the result.
 */
#include "store/layer_code_conversion.h"

#include <array>
#include <unordered_map>
#include <utility>

namespace velda {
namespace {

// Only whole lines match, so no converted line is caught by another rule
// ("H§Humus" -> "Hu§Humus" and "Ht§Torf" -> "H§Torf" in any order).
// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 48> kOldLayerCodes = {{
  {"fG§Feinkies",                       "FGr§Feinkies"},
  {"FHp§Faulschlamm",                   "F§Faulschlamm"},
  {"fmG§Fein-Mittelkies",               "FMGr§Fein-Mittelkies"},
  {"fmS§Fein-Mittelsand",               "FMSa§Fein-Mittelsand"},
  {"fS§Feinsand",                       "FSa§Feinsand"},
  {"G§Kies",                            "Gr§Kies"},
  {"gG§Grobkies",                       "CGr§Grobkies"},
  {"gmG§Grob-Mittelkies",               "CMGr§Grob-Mittelkies"},
  {"gmS§Grob-Mittelsand",               "CMSa§Grob-Mittelsand"},
  {"gS§Grobsand",                       "CSa§Grobsand"},
  {"H§Humus",                           "Hu§Humus"},
  {"Ht§Torf",                           "H§Torf"},
  {"mfG§Mittel-Feinkies",               "MFGr§Mittel-Feinkies"},
  {"mfS§Mittel-Feinsand",               "MFSa§Mittel-Feinsand"},
  {"mG§Mittelkies",                     "MGr§Mittelkies"},
  {"mgG§Mittel-Grobkies",               "MCGr§Mittel-Grobkies"},
  {"mgS§Mittel-Grobsand",               "MCSa§Mittel-Grobsand"},
  {"mS§Mittelsand",                     "MSa§Mittelsand"},
  {"S§Sand",                            "Sa§Sand"},
  {"T§Ton",                             "Cl§Ton"},
  {"U§Schluff",                         "Si§Schluff"},
  {"gU§Grobschluff",                    "CSi§Grobschluff"},
  {"X§Steine",                          "Co§Steine"},
  {"Y§Blöcke",                          "Bo§Blöcke"},
  {"h§humos",                           "hu§humos"},
  {"org§mit organischen Bestandteilen", "or§mit organischen Bestandteilen"},
  {"y§blockig",                         "bo§blockig"},
  {"x§steinig",                         "co§steinig"},
  {"g§kiesig",                          "gr§kiesig"},
  {"gg§grobkiesig",                     "cgr§grobkiesig"},
  {"gmg§grob-mittelkiesig",             "cmgr§grob-mittelkiesig"},
  {"mgg§mittel-grobkiesig",             "mcgr§mittel-grobkiesig"},
  {"mg§mittelkiesig",                   "mgr§mittelkiesig"},
  {"mfg§mittel-feinkiesig",             "mfgr§mittel-feinkiesig"},
  {"fmg§fein-mittelkiesig",             "fmgr§fein-mittelkiesig"},
  {"fg§feinkiesig",                     "fgr§feinkiesig"},
  {"s§sandig",                          "sa§sandig"},
  {"gs§grobsandig",                     "csa§grobsandig"},
  {"gms§grob-mittelsandig",             "cmsa§grob-mittelsandig"},
  {"mgs§mittel-grobsandig",             "mcsa§mittel-grobsandig"},
  {"ms§mittelsandig",                   "msa§mittelsandig"},
  {"mfs§mittel-feinsandig",             "mfsa§mittel-feinsandig"},
  {"fms§fein-mittelsandig",             "fmsa§fein-mittelsandig"},
  {"fs§feinsandig",                     "fsa§feinsandig"},
  {"u§schluffig",                       "si§schluffig"},
  {"gu§grubschluffig",                  "csi§grubschluffig"},
  {"t§tonig",                           "cl§tonig"},
  {"ht§torfig",                         "h§torfig"},
}};
// clang-format on

const std::unordered_map<std::string_view, std::string_view>& conversionIndex() {
  // Built once, on the first call, from views of the literals in kOldLayerCodes, so keys and
  // values live for the whole program; a repeated key in the table would keep only its first pair,
  // because the range constructor does not overwrite.
  static const std::unordered_map<std::string_view, std::string_view> index(
      kOldLayerCodes.begin(), kOldLayerCodes.end());
  return index;
}

}  // namespace

// The match is exact and case-sensitive over code, section sign and text: "S§Sand" gives
// "Sa§Sand", but "S§Sand " with a trailing blank or "s§Sand" is returned unchanged, and a line
// already in the new form such as "Sa§Sand" is not a key, so converting twice changes nothing
// more.
std::string_view convertOldLayerCode(std::string_view line) {
  const auto& index = conversionIndex();
  const auto found = index.find(line);
  // The not-found case hands back the argument view itself rather than a copy, so no allocation
  // happens for the usual line that needs no conversion.
  return found == index.end() ? line : found->second;
}

}  // namespace velda
