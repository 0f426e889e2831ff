#pragma once
// What the fuzz targets share. The readers read from paths, as the program
// does, so every input is written as a file into a folder of this process
// and read from there; nothing is ever shown to anyone.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/user_dialogs.h"

namespace velda::fuzz {

// <temp>/velda_fuzz_<process id>, created on first use and removed at exit,
// so targets running side by side never share a file.
const std::filesystem::path& processFolder();

// A fresh, empty folder below the process folder for one input.
std::filesystem::path freshFolder(std::string_view name);

// The file holds exactly these bytes afterwards.
void writeBytes(const std::filesystem::path& file, std::string_view bytes);

// The input without its first byte, which selects the kind of file.
struct SelectedInput {
  int kind = 0;
  std::string_view bytes;
};
std::optional<SelectedInput> selectKind(const std::uint8_t* data, std::size_t size, int kinds);

// Takes every message, answers every question with its fallback and
// chooses no file, as batch mode does.
class QuietDialogs : public UserDialogs {
 public:
  void showMessage(MessageIcon, const std::string&) override {}
  Answer ask(MessageIcon, const std::string&, Answer fallback) override { return fallback; }
  std::optional<std::string> chooseSaveFile(const FileDialogRequest&) override { return {}; }
  std::optional<std::string> chooseOpenFile(const FileDialogRequest&) override { return {}; }
};

}  // namespace velda::fuzz
