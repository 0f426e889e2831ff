#pragma once
// The page "Rammsondierung": built from the exposure's end depth and filled
// from the probing file when it is shown, written back when it is left, and
// its header, free text and drawing settings as the user sets them.
#include <string>

#include "entry/entry_session.h"

namespace velda {

enum class ProbingHeaderField { TipArea, DropHeight, HammerMass };

// The page is shown: what another page left pending is written first, then
// one row per 10 cm down to the end depth is built and the probing file read
// into it (the header from the exposure type when there is no file). The
// cursor stands on the first row that is shown.
void showProbingPage(EntrySession& session);

// A change of the page marks the probing file as pending ("RS").
void markProbingChanged(EntrySession& session);

// Writes the probing file now. On failure the message is shown, the change
// stays pending and false is returned.
bool writeProbingPage(EntrySession& session);

// The grid, a header field or the page itself is left: a pending change is
// written. False when it could not be.
bool leaveProbingPage(EntrySession& session);

// A header field is left with the text it holds: digits and blanks up to the
// field's positions are taken (unfilled positions blank) and written; any
// other text is refused with a message and the field keeps its value.
bool setProbingHeader(EntrySession& session, ProbingHeaderField field, const std::string& text);

// The free text field is left: a text that the file can carry is taken and
// written.
bool setProbingFreeText(EntrySession& session, const std::string& text);

// "M 1:100", "M 1:50", "M 1:25"; any other denominator is ignored.
void setProbingScale(EntrySession& session, int denominator);
void setProbingAdriatic(EntrySession& session, bool adriatic);
void setProbingPdf(EntrySession& session, bool pdf);

// The header field as the page shows it.
const std::string& probingHeader(const EntrySession& session, ProbingHeaderField field);

}  // namespace velda
