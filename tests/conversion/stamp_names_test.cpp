// The names a converted record is stamped with: the environment's USERNAME, COMPUTERNAME
// and OS when it holds them, the platform's own names when it does not, cut to the stamp's
// 30 bytes at a character boundary and looked up once per run.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "conversion/conversion_state.h"
#include "conversion/open_source_file.h"
#include "conversion/process_spectrum_file.h"
#include "conversion/stamp_names.h"
#include "environment/process_environment.h"
#include "platform/io_result.h"
#include "platform/system_names.h"
#include "support/record_builder.h"
#include "support/recording_view.h"
#include "support/scoped_environment_variable.h"
#include "support/scoped_snapshot.h"
#include "support/temp_drive.h"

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
  const ScopedEnvironmentVariable locale("LC_ALL", "en_US.UTF-8");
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
    const StampNames names = ResolveStampNames(&snapshot.Snapshot(), KnownPlatform(c.login));
    EXPECT_EQ(names.user, c.expected.user) << c.texts;
    EXPECT_EQ(names.computer, c.expected.computer) << c.texts;
    EXPECT_EQ(names.system, c.expected.system) << c.texts;
  }
}

TEST(ResolveStampNames, ThePlatformsNamesAreWrittenInTheAnsiCodePage) {
  const ScopedEnvironmentVariable locale("LC_ALL", "el_GR.UTF-8");
  const ScopedSnapshot snapshot(Block(""));
  const StampNames names = ResolveStampNames(&snapshot.Snapshot(), KnownPlatform("Νίκος"));
  EXPECT_EQ(names.user, "\xCD\xDF\xEA\xEF\xF2");
}

class StampNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    platform::FetchIoResult();
  }

  const records::TConvertedRecord& Convert() {
    testing::MeasurementRecordBuilder builder;
    builder.Lines({"100 2", "200 8"}).F2(1);
    builder.WriteTo(drive_.File("s.dat"));
    ConvertChosenFile(view_, drive_.File("s.dat"));
    return State().ConvertedRecord;
  }

  testing::TempDrive drive_;
  testing::RecordingView view_;
};

TEST_F(StampNamesTest, WithoutTheWindowsVariablesTheRecordNamesTheLinuxUserHostAndSystem) {
  const ScopedEnvironmentVariable locale("LC_ALL", "en_US.UTF-8");
  const ScopedSnapshot snapshot(Block("HOME=/root"));
  const passwd* entry = ::getpwuid(::getuid());
  const std::string user = entry != nullptr ? entry->pw_name : "";
  char host[256] = {};
  ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);

  const records::TConvertedRecord& converted = Convert();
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
  const ScopedEnvironmentVariable locale("LC_ALL", "ja_JP.UTF-8");
  // Hiragana "a" is 0x82 0xA0 in code page 932; the cut at 30 would fall between its bytes.
  const std::string split = std::string(29, 'u') + "\x82\xA0" + "b";
  const std::string fitting = std::string(28, 'c') + "\x82\xA0\x82\xA0";
  const ScopedSnapshot snapshot("USERNAME=" + split + '\0' + "COMPUTERNAME=" + fitting + '\0' +
                                "OS=" + std::string(40, '\x81') + '\0' + '\0');
  const records::TConvertedRecord& converted = Convert();
  EXPECT_EQ(converted.StampedName(Name::kUser, 1), std::string(29, 'u'));
  EXPECT_EQ(converted.StampedName(Name::kComputer, 2), fitting.substr(0, 30));
  EXPECT_EQ(converted.StampedName(Name::kSystem, 3), std::string(30, '\x81'));
}

TEST_F(StampNamesTest, LatinSerbianNamesAreStampedInTheLatinCodePage) {
  const ScopedEnvironmentVariable locale("LC_ALL", "sr_RS.UTF-8@latin");
  const ScopedEnvironmentVariable user("USERNAME", "Đorđe");
  char* block = environment::GetProcessEnvironmentBlock();
  ASSERT_NE(block, nullptr);
  const environment::TEnvironment process(block);
  environment::FreeProcessEnvironmentBlock(block);
  environment::TEnvironment* const previous =
      std::exchange(environment::Environment, const_cast<environment::TEnvironment*>(&process));
  const records::TConvertedRecord& converted = Convert();
  environment::Environment = previous;
  EXPECT_EQ(converted.StampedName(Name::kUser, 1),
            "\xD0or\xF0"
            "e");
  EXPECT_EQ(converted.LanguageId(), 0x241A);
}

// Each lookup compares the name with every variable, and names outside ASCII are compared
// letter by letter in the code page: with thousands of them, the lookups cost far more
// than the rest of the stamping. Later files reuse the names of the first.
TEST_F(StampNamesTest, LaterFilesDoNotLookTheNamesUpAgain) {
  const ScopedEnvironmentVariable locale("LC_ALL", "de_DE.UTF-8");
  std::string texts;
  for (int i = 0; i < 2000; ++i) texts += "GR\xDC\xDF" + std::to_string(i) + "=x" + '\0';
  const ScopedSnapshot snapshot(texts + "USERNAME=anna" + '\0' + '\0');
  Convert();
  ASSERT_EQ(State().ConvertedRecord.StampedName(Name::kUser, 1), "anna");

  using Clock = std::chrono::steady_clock;
  const ScopedSnapshot again(texts + "USERNAME=berta" + '\0' + '\0');
  const auto start = Clock::now();
  StampConvertedRecord(view_);
  const auto first = Clock::now() - start;
  for (int file = 0; file < 10; ++file) StampConvertedRecord(view_);
  const auto ten_more = Clock::now() - start - first;
  EXPECT_EQ(State().ConvertedRecord.StampedName(Name::kUser, 1), "berta");
  EXPECT_LT(ten_more, first) << "the names are looked up for every file";
}

}  // namespace
}  // namespace quorvane::conversion
