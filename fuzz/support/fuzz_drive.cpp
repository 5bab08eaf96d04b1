#include "support/fuzz_drive.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace quorvane::fuzzing {
namespace {

constexpr std::string_view kPrefix = "quorvane-fuzz-";

// libFuzzer ends its child processes (fork mode, crash minimising) without running exit
// handlers, so each new process removes the folders of processes that are gone.
void RemoveFoldersOfEndedProcesses(const std::filesystem::path& base) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(base, ignored)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kPrefix)) continue;
    const std::string pid =
        name.substr(kPrefix.size(), name.find('-', kPrefix.size()) - kPrefix.size());
    if (pid.empty() || std::filesystem::exists("/proc/" + pid)) continue;
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

// Shared memory when the system has it: the conversion writes megabytes for every input.
std::string MakeRoot() {
  const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  RemoveFoldersOfEndedProcesses(base);
  std::string pattern =
      std::string(base) + "/" + std::string(kPrefix) + std::to_string(::getpid()) + "-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  std::filesystem::create_directories(pattern + "/ZOKA/TEMP");
  ::setenv("QUORVANE_DRIVE_C", pattern.c_str(), 1);
  return pattern;
}

void RemoveRoot() {
  std::error_code ignored;
  std::filesystem::remove_all(DriveRoot(), ignored);
}

}  // namespace

const std::string& DriveRoot() {
  // Never destroyed, so that the removal at exit can still name the folder.
  static const std::string* const root = [] {
    const auto* made = new std::string(MakeRoot());
    std::atexit(RemoveRoot);
    return made;
  }();
  return *root;
}

std::string DriveFile(const std::string& name) {
  return DriveRoot() + "/" + name;
}

void WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::abort();
  }
}

}  // namespace quorvane::fuzzing
