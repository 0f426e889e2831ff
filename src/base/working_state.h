#pragma once
// The working state shared by the whole program for one run. The application
// owns exactly one instance and passes it to whoever needs it.
#include <array>
#include <filesystem>
#include <string>

#include "base/page.h"

namespace velda {

inline constexpr int kSelectedRowSlots = 15;  // folder to reference tables remember a row

// Which page's files still have to be written.
enum class PendingSave : int {
  None = 0,
  Project = 1,
  Site = 2,
  Exposure = 3,
  Layer = 4,
  Groundwater = 5,
  Sample = 6,
  Installation = 7,
  Pipe = 8,
  Backfill = 9,
  Security = 10,
  Probing = 21,
};

// A data page marks its own files as pending.
constexpr PendingSave pendingSaveOf(Page page) { return static_cast<PendingSave>(pageIndex(page)); }

struct BatchParameters {
  std::string options;   // the drawing option parameter
  std::string project;
  std::string exposure;
  std::string folder;
};

struct WorkingState {
  bool batchMode = false;
  bool bgkMode = false;
  BatchParameters batch;
  std::filesystem::path programFolder;
  Page activePage = Page::Folder;
  PerPage<int, kSelectedRowSlots> selectedRow{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
  Page editingPage = Page::Folder;
  PendingSave pendingSave = PendingSave::None;
  bool codeColumnOn = false;
  bool soilLists = true;
  bool layerTextForm = true;
  double deepestExposureDepth = 0.0;
  std::string versionLine;
};

}  // namespace velda
