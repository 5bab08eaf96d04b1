// The names a converted record is stamped with: the environment's USERNAME, COMPUTERNAME
// and OS when it holds them, the platform's own names when it does not, cut to the stamp's
// 30 bytes at a character boundary and looked up once per run, when its context is made.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "conversion/conversion_context.h"
#include "conversion/convert_chosen_file.h"
#include "conversion/process_spectrum_file.h"
#include "conversion/stamp_names.h"
#include "platform/process/process_environment.h"
#include "platform/process/system_names.h"
#include "support/record_builder.h"
#include "support/recording_view.h"
#include "support/scoped_environment_variable.h"
#include "support/scoped_snapshot.h"
#include "support/temp_drive.h"
#include "support/test_context.h"

namespace quorvane::conversion {
namespace {

using Name = records::TConvertedRecord::Name;
using testing::ScopedEnvironmentVariable;
using testing::ScopedSnapshot;

// An environment block from texts separated by "|".
std::string Block(std::string texts) {
  for (char& c : texts) {
    if (c == '|') c = '\0';
  }
  return texts + std::string(2, '\0');
}

// A platform whose names are known.
PlatformNameSource KnownPlatform(std::optional<std::string> login) {
  return {[login] { return login; }, [] { return std::string("lab-host"); },
          [] { return std::string("Linux"); }};
}

struct NamesCase {
  const char* texts;
  std::optional<std::string> login;
  StampNames expected;
};

TEST(ResolveStampNames, TakesTheEnvironmentsNamesAndThePlatformsForThoseItLacks) {
  const platform::TextEncoding encoding("en_US.UTF-8");
  const NamesCase cases[] = {
      {"USERNAME=anna|COMPUTERNAME=LAB-PC-7|OS=Windows_NT",
       "maria",
       {"Windows_NT", "LAB-PC-7", "anna"}},
      // A variable set to the empty text is used as it is.
      {"USERNAME=|COMPUTERNAME=|OS=", "maria", {"", "", ""}},
      {"PATH=/usr/bin", "maria", {"Linux", "lab-host", "maria"}},
      {"username=anna|os=Windows_NT", "maria", {"Windows_NT", "lab-host", "anna"}},
      // Without an entry in the user database, the login variables name the user.
      {"LOGNAME=lg|USER=us", std::nullopt, {"Linux", "lab-host", "lg"}},
      {"LOGNAME=|USER=us", std::nullopt, {"Linux", "lab-host", "us"}},
      {"USERNAME=anna|LOGNAME=lg", std::nullopt, {"Linux", "lab-host", "anna"}},
      {"", std::nullopt, {"Linux", "lab-host", ""}},
  };
  for (const NamesCase& c : cases) {
    const ScopedSnapshot snapshot(Block(c.texts));
    const StampNames names =
        ResolveStampNames(&snapshot.Snapshot(), KnownPlatform(c.login), encoding);
    EXPECT_EQ(names.user, c.expected.user) << c.texts;
    EXPECT_EQ(names.computer, c.expected.computer) << c.texts;
    EXPECT_EQ(names.system, c.expected.system) << c.texts;
  }
}

TEST(ResolveStampNames, ThePlatformsNamesAreWrittenInTheAnsiCodePage) {
  const ScopedSnapshot snapshot(Block(""));
  const StampNames names = ResolveStampNames(&snapshot.Snapshot(), KnownPlatform("Νίκος"),
                                             platform::TextEncoding("el_GR.UTF-8"));
  EXPECT_EQ(names.user, "\xCD\xDF\xEA\xEF\xF2");
}

class StampNamesTest : public ::testing::Test {
 protected:
  const records::TConvertedRecord& Convert(ConversionContext& context) {
    testing::MeasurementRecordBuilder builder;
    builder.Lines({"100 2", "200 8"}).F2(1);
    builder.WriteTo(drive_.File("s.dat"));
    ConvertChosenFile(context, view_, drive_.File("s.dat"));
    return context.State().ConvertedRecord;
  }

  testing::TempDrive drive_;
  testing::RecordingView view_;
};

TEST_F(StampNamesTest, WithoutTheWindowsVariablesTheRecordNamesTheLinuxUserHostAndSystem) {
  const ScopedSnapshot snapshot(Block("HOME=/root"));
  ConversionContext context =
      testing::TestContext(drive_.Root(), "en_US.UTF-8", &snapshot.Snapshot());
  const passwd* entry = ::getpwuid(::getuid());
  const std::string user = entry != nullptr ? entry->pw_name : "";
  char host[256] = {};
  ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);

  const records::TConvertedRecord& converted = Convert(context);
  for (std::size_t copy = 1; copy <= 3; ++copy) {
    EXPECT_EQ(converted.StampedName(Name::kUser, copy), user.substr(0, 30));
    EXPECT_EQ(converted.StampedName(Name::kComputer, copy), std::string(host).substr(0, 30));
    EXPECT_EQ(converted.StampedName(Name::kSystem, copy), "Linux");
  }
  // The snapshot still holds only what the environment held.
  EXPECT_FALSE(snapshot.Snapshot().FindValue("USERNAME"));
  EXPECT_EQ(snapshot.Snapshot().Count(), 1);
}

TEST_F(StampNamesTest, ACutNeverLeavesHalfADoubleByteCharacter) {
  // Hiragana "a" is 0x82 0xA0 in code page 932; the cut at 30 would fall between its bytes.
  const std::string split = std::string(29, 'u') + "\x82\xA0" + "b";
  const std::string fitting = std::string(28, 'c') + "\x82\xA0\x82\xA0";
  const ScopedSnapshot snapshot("USERNAME=" + split + '\0' + "COMPUTERNAME=" + fitting + '\0' +
                                "OS=" + std::string(40, '\x81') + '\0' + '\0');
  ConversionContext context =
      testing::TestContext(drive_.Root(), "ja_JP.UTF-8", &snapshot.Snapshot());
  const records::TConvertedRecord& converted = Convert(context);
  EXPECT_EQ(converted.StampedName(Name::kUser, 1), std::string(29, 'u'));
  EXPECT_EQ(converted.StampedName(Name::kComputer, 2), fitting.substr(0, 30));
  EXPECT_EQ(converted.StampedName(Name::kSystem, 3), std::string(30, '\x81'));
}

TEST_F(StampNamesTest, LatinSerbianNamesAreStampedInTheLatinCodePage) {
  const ScopedEnvironmentVariable locale("LC_ALL", "sr_RS.UTF-8@latin");
  const ScopedEnvironmentVariable user("USERNAME", "Đorđe");
  char* block = platform::GetProcessEnvironmentBlock(platform::TextEncoding("sr_RS.UTF-8@latin"));
  ASSERT_NE(block, nullptr);
  const environment::TEnvironment process(block);
  platform::FreeProcessEnvironmentBlock(block);
  ConversionContext context = testing::TestContext(drive_.Root(), "sr_RS.UTF-8@latin", &process);
  const records::TConvertedRecord& converted = Convert(context);
  EXPECT_EQ(converted.StampedName(Name::kUser, 1),
            "\xD0or\xF0"
            "e");
  EXPECT_EQ(converted.LanguageId(), 0x241A);
}

// Each lookup compares the name with every variable, and names outside ASCII are compared
// letter by letter in the code page: with thousands of them, the lookups would cost far more
// than the rest of the stamping. A run looks its names up once, when its context is made,
// and stamps every file with them.
TEST_F(StampNamesTest, ARunLooksTheNamesUpOnceForAllItsFiles) {
  std::string texts;
  for (int i = 0; i < 2000; ++i) texts += "GR\xDC\xDF" + std::to_string(i) + "=x" + '\0';
  const ScopedSnapshot snapshot(texts + "COMPUTERNAME=lab" + '\0' + "OS=Windows_NT" + '\0' + '\0');
  int lookups = 0;
  PlatformNameSource platform = KnownPlatform("anna");
  platform.login_name = [&lookups] {
    ++lookups;
    return std::optional<std::string>("anna");
  };
  ConversionContext context(testing::SettingsFor(drive_.Root(), "de_DE.UTF-8"),
                            &snapshot.Snapshot(), testing::TestPictureDecoding(), platform);
  for (int file = 0; file < 3; ++file) {
    ASSERT_EQ(Convert(context).StampedName(Name::kUser, 1), "anna");
  }
  EXPECT_EQ(lookups, 1);
  // A later snapshot of the process does not reach a run that has started.
  const ScopedSnapshot later(texts + "USERNAME=berta" + '\0' + '\0');
  StampConvertedRecord(context, view_);
  EXPECT_EQ(context.State().ConvertedRecord.StampedName(Name::kUser, 1), "anna");
  EXPECT_EQ(context.State().ConvertedRecord.StampedName(Name::kComputer, 1), "lab");
}

}  // namespace
}  // namespace quorvane::conversion
