#pragma once

#include <string>

namespace quorvane::testing {

// A temporary stand-in for drive C: a fresh folder that QUORVANE_DRIVE_C points at while
// the object lives, with ZOKA and ZOKA/TEMP made as asked. Removed with all its contents.
class TempDrive {
 public:
  enum class Folders { kNone, kZokaOnly, kZokaAndTemp };
  explicit TempDrive(Folders folders = Folders::kZokaAndTemp);
  ~TempDrive();
  TempDrive(const TempDrive&) = delete;
  TempDrive& operator=(const TempDrive&) = delete;

  const std::string& Root() const { return root_; }
  std::string Zoka() const { return root_ + "/ZOKA"; }
  std::string Temp() const { return root_ + "/ZOKA/TEMP"; }
  // A path inside the drive's root for source files of a test.
  std::string File(const std::string& name) const { return root_ + "/" + name; }

 private:
  std::string root_;
  std::string previous_;
  bool had_previous_ = false;
};

}  // namespace quorvane::testing
