/*
 * Matches a client or orderer name exactly, case and spacing included, against the three names
 * that stand for a logo.
 */
#include "drawing/cover/logo_kind.h"

namespace velda {

std::optional<LogoKind> logoForName(std::string_view name) {
  if (name == "ZK 41 Orvendal") return LogoKind::Department;
  if (name == "Korvat") return LogoKind::TransitNewBuild;
  if (name == "KORVAT GmbH & Co KG") return LogoKind::TransitPlanning;
  return std::nullopt;
}

}  // namespace velda
