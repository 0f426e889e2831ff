#pragma once
// The main window's captions while data is open: the start text, the
// exposure or installation and, while something is pending, its code.
#include <string>

#include "entry/entry_session.h"

namespace velda {

// The pending save as the caption shows it ("4"); empty when nothing is pending.
std::string pendingCode(const EntrySession& session);

// "... "V E L D A"    Aufschluss: B 1" and "  [4]" while pending.
std::string exposureCaption(const EntrySession& session);
// The layer page: exposure, " / ET:" and the end depth.
std::string layerCaption(const EntrySession& session);
// The backfill page: "   ET:" and the end depth.
std::string backfillCaption(const EntrySession& session);

// The installation captions. The page change writes " -- GOK[m](", the
// installation commands " GOK[m](" and, while pending, ") [" after "NÄCHSTER
// AUSBAU" but ")  [" after "VORIGER AUSBAU"; the record buttons leave the
// heights out.
enum class InstallationCaption { PageChange, NextCommand, PreviousCommand, RecordButton };
std::string installationCaption(const EntrySession& session, InstallationCaption form);
// The pipe page: installation, ") --- RUK(" and the installation's bottom.
std::string pipeCaption(const EntrySession& session);

}  // namespace velda
