#pragma once
// The open project's reference systems: read with the project, chosen by
// the user ("Koordinatensystem (EPSG) …", "Höhenbezug …"), and the page
// labels that name the absolute height datum following the chosen one.
#include "entry/entry_session.h"

namespace velda {

// Reads P.bzg of the open project (the defaults when there is none) and
// labels the pages by its height datum. A file that cannot be understood
// is reported; the project then has the defaults.
void openProjectReference(EntrySession& session);

// The defaults again, labels included: no project is open.
void forgetProjectReference(EntrySession& session);

// Labels the site and installation rows that name the absolute datum
// ("GOK [müA]", "1.Höhe [müA]", "2.Höhe [müA]") by the datum.
void labelHeightDatum(Pages& pages, HeightDatum datum);

// Asks for the EPSG code of the open project and stores it. True when a
// new code was stored.
bool chooseCoordinateSystem(EntrySession& session);

// Asks for the height datum of the open project, stores it and relabels
// the pages. True when a new datum was stored.
bool chooseHeightDatum(EntrySession& session);

}  // namespace velda
