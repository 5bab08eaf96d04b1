#include "conversion/stamp_names.h"

#include <cstdint>

#include "environment/environ.h"
#include "platform/system_names.h"
#include "platform/text_encoding.h"

namespace quorvane::conversion {
namespace {

constexpr std::size_t kLookupLimit = 255;

std::optional<std::string> SnapshotValue(const environment::TEnvironment* snapshot,
                                         const char* variable) {
  if (snapshot == nullptr) return std::nullopt;
  return snapshot->FindValue(variable);
}

// The snapshot holds ANSI texts already; the platform's names are turned into ANSI.
std::string Limited(std::string_view ansi) {
  return std::string(platform::AnsiPrefix(ansi, kLookupLimit));
}

std::string UserName(const environment::TEnvironment* snapshot,
                     const PlatformNameSource& platform) {
  if (auto value = SnapshotValue(snapshot, "USERNAME")) return *value;
  if (auto login = platform.login_name()) return platform::LocaleToAnsi(*login);
  for (const char* variable : {"LOGNAME", "USER"}) {
    auto value = SnapshotValue(snapshot, variable);
    if (value && !value->empty()) return *value;
  }
  return {};
}

}  // namespace

PlatformNameSource SystemNameSource() {
  return {platform::RealUserLoginName, platform::HostName, platform::OperatingSystemName};
}

StampNames ResolveStampNames(const environment::TEnvironment* snapshot,
                             const PlatformNameSource& platform) {
  StampNames names;
  names.user = Limited(UserName(snapshot, platform));
  const auto computer = SnapshotValue(snapshot, "COMPUTERNAME");
  names.computer = Limited(computer ? *computer : platform::LocaleToAnsi(platform.host_name()));
  const auto system = SnapshotValue(snapshot, "OS");
  names.system = Limited(system ? *system : platform::LocaleToAnsi(platform.system_name()));
  return names;
}

const StampNames& StampNamesOfThisRun() {
  struct Resolved {
    std::uint64_t revision;
    int code_page;
    StampNames names;
  };
  static std::optional<Resolved> resolved;
  // Tests put other snapshots and locales in place; any change resolves the names again.
  const environment::TEnvironment* snapshot = environment::Environment;
  const std::uint64_t revision = snapshot != nullptr ? snapshot->Revision() : 0;
  const int code_page = platform::AnsiCodePage();
  if (!resolved || resolved->revision != revision || resolved->code_page != code_page) {
    resolved = Resolved{revision, code_page, ResolveStampNames(snapshot, SystemNameSource())};
  }
  return resolved->names;
}

}  // namespace quorvane::conversion
