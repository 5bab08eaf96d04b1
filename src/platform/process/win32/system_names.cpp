#include "platform/process/system_names.h"

#include <windows.h>

#include <array>

namespace quorvane::platform {

std::optional<std::string> RealUserLoginName() {
  // A user name has at most 256 characters (UNLEN), each at most two bytes in the code page.
  std::array<char, 2 * 256 + 1> name{};
  auto size = static_cast<DWORD>(name.size());
  if (!GetUserNameA(name.data(), &size) || size == 0) return std::nullopt;
  // The size counts the ending zero.
  return std::string(name.data(), size - 1);
}

std::string HostName() {
  std::array<char, 2 * MAX_COMPUTERNAME_LENGTH + 1> name{};
  auto size = static_cast<DWORD>(name.size());
  if (!GetComputerNameA(name.data(), &size)) return {};
  // Here the size leaves the ending zero out.
  return std::string(name.data(), size);
}

std::string OperatingSystemName() {
  return "Windows_NT";
}

}  // namespace quorvane::platform
