#pragma once
// What batch mode checks before it opens anything: the data folder, the
// project and the exposure named on the command line must exist as the
// folder tree holds them. A name that leads nowhere would otherwise be chosen
// like a new one, and the run would read, write and draw beside the data.
// Every check only looks; none reads or writes a data file.
#include <filesystem>
#include <string>

namespace velda {

// Empty when the folder can be the data folder; else the German log line:
// no folder given, none there, or a folder that itself holds a project file.
std::string batchDataFolderProblem(const std::string& folder);

// Empty when the project file and the site file of the exposure are there;
// else the German log line naming the project or exposure not found and why.
std::string batchExposureProblem(const std::filesystem::path& dataFolder,
                                 const std::string& project, const std::string& exposure);

}  // namespace velda
