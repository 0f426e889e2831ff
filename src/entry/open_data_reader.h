#pragma once
// Opening a project or an exposure: their files are read into the pages and
// record stores. A file that could not be read completely is reported as
// unread data; what could be read stays. Nothing is written but the short
// sign of an intact project file forced to its folder's name.
#include "entry/entry_session.h"

namespace velda {

// Reads the project file of open.projectName into the project page; the name
// becomes the folder's name and the exposure counter follows the file.
void openProject(EntrySession& session);

// Reads the site, exposure, record and security files of open.exposureName,
// checks the layers and shows record 1 of every record page.
void openExposure(EntrySession& session);

// The largest "Tiefe bis[m]" of the exposure's sections.
double deepestSectionDepth(const PageGrid& exposurePage);

}  // namespace velda
