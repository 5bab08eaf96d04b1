#include "conversion/stamp_names.h"

#include "environment/environ.h"
#include "platform/locale/text_encoding.h"
#include "platform/process/system_names.h"

namespace quorvane::conversion {
namespace {

constexpr std::size_t kLookupLimit = 255;

std::optional<std::string> SnapshotValue(const environment::TEnvironment* snapshot,
                                         const char* variable) {
  // Without a snapshot every variable counts as not set.
  if (snapshot == nullptr) return std::nullopt;
  return snapshot->FindValue(variable);
}

std::string UserName(const environment::TEnvironment* snapshot, const PlatformNameSource& platform,
                     const platform::TextEncoding& encoding) {
  // A USERNAME set to the empty text ends the search here, whereas an empty LOGNAME or USER below
  // is passed over.
  if (auto value = SnapshotValue(snapshot, "USERNAME")) return *value;
  if (auto login = platform.login_name()) return encoding.LocaleToAnsi(*login);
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
                             const PlatformNameSource& platform,
                             const platform::TextEncoding& encoding) {
  // The snapshot holds ANSI texts already; the platform's names are turned into ANSI.
  const auto limited = [&encoding](std::string_view ansi) {
    return std::string(encoding.AnsiPrefix(ansi, kLookupLimit));
  };
  StampNames names;
  names.user = limited(UserName(snapshot, platform, encoding));
  const auto computer = SnapshotValue(snapshot, "COMPUTERNAME");
  // The host name is asked for only when COMPUTERNAME is not set; an empty value is kept.
  names.computer = limited(computer ? *computer : encoding.LocaleToAnsi(platform.host_name()));
  const auto system = SnapshotValue(snapshot, "OS");
  names.system = limited(system ? *system : encoding.LocaleToAnsi(platform.system_name()));
  return names;
}

}  // namespace quorvane::conversion
