/*
 * Gives each fuzz process its own temp folder, named by process id, which is created on the first
 * call to processFolder and removed when its static object is destroyed at exit. freshFolder
 * empties and recreates a named folder below it for each input, writeBytes puts the input there as
 * a file, and selectKind splits off the leading byte that picks the kind.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

namespace velda::fuzz {
namespace {

struct ProcessFolder {
  std::filesystem::path path;
  ProcessFolder()
      : path(std::filesystem::temp_directory_path() /
             ("velda_fuzz_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~ProcessFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

const std::filesystem::path& processFolder() {
  // A function-local static, so the folder is created once, on first use, and removed at process
  // exit.
  static const ProcessFolder folder;
  return folder.path;
}

std::filesystem::path freshFolder(std::string_view name) {
  const auto folder = processFolder() / std::string(name);
  std::error_code ec;
  // Removing first, with errors caught in ec, empties a folder left by an earlier input and does
  // nothing when none exists.
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder);
  return folder;
}

void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::optional<SelectedInput> selectKind(const std::uint8_t* data, std::size_t size, int kinds) {
  if (size == 0) return std::nullopt;
  // kinds must be positive; the first byte modulo kinds picks the kind, so byte 7 with 3 kinds
  // selects 1, and the rest of the input follows without that byte.
  return SelectedInput{data[0] % kinds,
                       std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

}  // namespace velda::fuzz
