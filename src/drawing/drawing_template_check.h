#pragma once
// The shape a drawing needs from its templates, checked before a drawing is
// made: a head template cut short or an end template that does not close the
// file would give a drawing that no reader opens.
//
// Both templates are read as group code lines and value lines in turn. The
// head ends inside the opened ENTITIES section with a group code 0 line, so
// that the first entity's type follows; the end template starts with the
// value "ENDSEC" that closes the ENTITIES section, closes every section it
// opens and ends the file with the pair "0" / "EOF". Every value is read by
// its group code: a real number must be finite and within +-10,000,000 mm,
// an integer within its range, a handle hexadecimal; anything else would
// pass "nan", an absurd coordinate or a broken group into the drawing.
#include <string>
#include <vector>

#include "base/outcome.h"

namespace velda {

// Success when the head template can carry entities, else a failure with
// the German reason ("sie endet nicht im geöffneten Abschnitt ENTITIES").
Status checkHeadTemplate(const std::vector<std::string>& headLines);

// Success when the end template closes the drawing file, else a failure
// with the German reason.
Status checkEndTemplate(const std::vector<std::string>& endLines);

}  // namespace velda
