/*
 * Builds conversion contexts for tests, either from explicit settings or from the process's
 * environment. The overload that takes a folder and a locale goes through SettingsFor to the one
 * that takes settings, and both ways of making a context decode pictures as TestPictureDecoding
 * says.
 */
#include "support/test_context.h"

namespace quorvane::testing {

platform::StartupSettings SettingsFor(const std::string& drive_c, const std::string& locale) {
  platform::StartupSettings settings;
  settings.locale = {locale, locale, locale, locale};
  settings.drive_c = drive_c;
  return settings;
}

conversion::ConversionContext TestContext(const platform::StartupSettings& settings,
                                          const environment::TEnvironment* snapshot) {
  return conversion::ConversionContext(settings, snapshot, TestPictureDecoding());
}

conversion::ConversionContext TestContext(const std::string& drive_c, const std::string& locale,
                                          const environment::TEnvironment* snapshot) {
  return TestContext(SettingsFor(drive_c, locale), snapshot);
}

conversion::ConversionContext ProcessContext() {
  return conversion::ConversionContext::ForThisProcess(TestPictureDecoding());
}

}  // namespace quorvane::testing
