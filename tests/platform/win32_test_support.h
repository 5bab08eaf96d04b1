#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::platform::win32_testing {

// A fresh folder under the system's temporary folder, removed with all its contents, however
// deep, when it goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "\\" + name; }

 private:
  std::string path_;
};

std::vector<std::uint8_t> FileBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The test program itself, started again with `arguments`; returns the process handle.
void* StartThisProgram(const std::string& arguments);

}  // namespace quorvane::platform::win32_testing
