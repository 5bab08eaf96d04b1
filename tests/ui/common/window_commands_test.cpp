// The shared commands of the main window, driven through a shell that records what each
// toolkit's window would show and answers its questions as a test says.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "conversion/conversion_context.h"
#include "platform/files/chosen_file.h"
#include "support/good_record.h"
#include "support/record_builder.h"
#include "support/recording_view.h"
#include "support/temp_drive.h"
#include "support/test_context.h"
#include "ui/common/window_commands.h"
#include "ui/common/window_layout.h"

namespace quorvane::ui::common {
namespace {

namespace fs = std::filesystem;
using testing::GoodMeasurement;
using testing::MeasurementRecordBuilder;
using testing::TempDrive;

struct Box {
  std::string kind;  // "error", "message" or "question"
  std::string text;
  friend bool operator==(const Box&, const Box&) = default;
};

class RecordingShell : public WindowShell {
 public:
  std::optional<std::string> ChooseSourceFile(const std::string& folder) override {
    dialog_folders.push_back(folder);
    return chosen;
  }
  bool AskCreateOrCancel(std::string_view text) override {
    boxes.push_back({"question", std::string(text)});
    return create;
  }
  void ShowErrorBox(std::string_view text) override {
    boxes.push_back({"error", std::string(text)});
  }
  void ShowMessage(std::string_view text) override {
    boxes.push_back({"message", std::string(text)});
  }
  void ShowAboutBox() override { ++about_boxes; }
  void CloseWindow() override { closed = true; }
  void ShowStatusText(std::string_view text) override { status = text; }
  void ClearStatusText() override { status.clear(); }
  bool HandlePendingEvents() override { return !closed; }
  void SetText(std::string_view field, std::string_view text) override {
    view.SetText(field, text);
  }
  void ShowPicture(std::span<const std::uint8_t> bitmap) override { view.ShowPicture(bitmap); }

  std::optional<std::string> chosen;
  bool create = true;
  std::vector<std::string> dialog_folders;
  std::vector<Box> boxes;
  int about_boxes = 0;
  bool closed = false;
  std::string status;
  testing::RecordingView view;
};

class WindowCommandsTest : public ::testing::Test {
 protected:
  void Open(const std::string& path) {
    shell_.chosen = path;
    commands_.FileOpen1Execute();
  }

  TempDrive drive_;
  conversion::ConversionContext context_ = testing::ProcessContext();
  RecordingShell shell_;
  WindowCommands commands_{context_, shell_};
};

// A mistyped name, a folder or a converted record is answered with one box naming the file
// and the reason, and nothing of the file opened before is lost: it is still shown and saved.
TEST_F(WindowCommandsTest, AFileThatIsNotConvertedIsAnsweredWithOneBox) {
  const std::string good = drive_.File("good.dat");
  GoodMeasurement().WriteTo(good);
  Open(good);
  ASSERT_TRUE(shell_.boxes.empty());
  fs::create_directory(drive_.File("a folder"));
  GoodMeasurement().WriteTo(drive_.File("good.dat.vxq"));
  const std::string refused[] = {drive_.File("sampel.dat"), drive_.File("a folder"),
                                 drive_.File("good.dat.vxq")};
  for (const std::string& path : refused) {
    shell_.boxes.clear();
    Open(path);
    const std::string reason = platform::WhyFileIsUnreadable(path).value_or(
        "already a converted record; not converted again");
    EXPECT_EQ(shell_.boxes, (std::vector<Box>{{"error", path + ": " + reason + "."}})) << path;
    EXPECT_EQ(shell_.view.Field("StaticText1"), good);
  }
  shell_.boxes.clear();
  commands_.FileSave1Execute();
  EXPECT_EQ(shell_.boxes, (std::vector<Box>{{"message", "Saved in the same directory"}}));
  EXPECT_TRUE(fs::exists(good + ".vxq"));
  EXPECT_FALSE(fs::exists(drive_.File("sampel.dat.vxq")));
}

// The dialog starts where the user last found a file in this run: nowhere of its own before
// the first, then in the folder of the file named on the command line or chosen last, even
// when that file was not converted.
TEST_F(WindowCommandsTest, TheOpenDialogStartsInTheFolderOfTheLastFileOpened) {
  fs::create_directories(drive_.File("first"));
  fs::create_directories(drive_.File("second"));
  const std::string first = drive_.File("first/a.dat");
  GoodMeasurement().WriteTo(first);
  commands_.FileOpen1Execute();
  commands_.OpenFile(first);
  Open(drive_.File("second/mistyped.dat"));
  commands_.FileOpen1Execute();
  EXPECT_EQ(shell_.dialog_folders,
            (std::vector<std::string>{"", drive_.File("first"), drive_.File("second")}));
  EXPECT_EQ(commands_.OpenDialogFolder(), drive_.File("second"));
}

TEST_F(WindowCommandsTest, CancellingTheDialogChangesNothing) {
  commands_.FileOpen1Execute();
  EXPECT_EQ(shell_.dialog_folders.size(), 1u);
  EXPECT_TRUE(shell_.boxes.empty());
  EXPECT_TRUE(shell_.view.writes.empty());
}

// What a conversion that an error ended did not show is cleared, so that nothing of the file
// before stands beside this one's path; the error is shown with the "." rule.
TEST_F(WindowCommandsTest, AnErrorEndsTheConversionClearsWhatItDidNotShowAndIsShown) {
  GoodMeasurement().WriteTo(drive_.File("good.dat"));
  Open(drive_.File("good.dat"));
  ASSERT_EQ(shell_.view.Field("Edit14"), "Sample 24 of the long series");
  MeasurementRecordBuilder bad = GoodMeasurement();
  bad.Picture({'X', 'Y', 0, 0});
  bad.WriteTo(drive_.File("bad.dat"));
  shell_.boxes.clear();
  Open(drive_.File("bad.dat"));
  EXPECT_EQ(shell_.boxes, (std::vector<Box>{{"error", "Bitmap image is not valid."}}));
  EXPECT_EQ(shell_.view.Field("StaticText1"), drive_.File("bad.dat"));
  EXPECT_EQ(shell_.view.Field("Edit14"), "");
  EXPECT_TRUE(shell_.view.pictures.back().empty());
}

TEST_F(WindowCommandsTest, MissingFoldersAreAskedForAndMadeOnCreate) {
  fs::remove_all(drive_.Zoka());
  const std::string source = drive_.File("s.dat");
  GoodMeasurement().WriteTo(source);
  shell_.create = false;
  Open(source);
  ASSERT_EQ(shell_.boxes.size(), 1u);
  EXPECT_EQ(shell_.boxes[0].kind, "question");
  // The folder by its native path: on Windows ZOKA follows a backslash.
  EXPECT_EQ(shell_.boxes[0].text.find("The folder " + drive_.Root()), 0u);
  EXPECT_NE(shell_.boxes[0].text.find("ZOKA does not exist"), std::string::npos);
  EXPECT_FALSE(fs::exists(drive_.Zoka()));
  EXPECT_EQ(shell_.view.Field("StaticText1"), "<unset>");

  shell_.create = true;
  shell_.boxes.clear();
  Open(source);
  EXPECT_EQ(shell_.boxes.size(), 1u);
  EXPECT_TRUE(fs::is_directory(drive_.Temp()));
  EXPECT_EQ(shell_.view.Field("StaticText1"), source);
}

// The conversion writes only the fields the window clears for it, and each of them says in
// its tooltip what it shows.
TEST_F(WindowCommandsTest, AConversionWritesTheFieldsTheDescriptionNames) {
  GoodMeasurement().WriteTo(drive_.File("s.dat"));
  Open(drive_.File("s.dat"));
  ASSERT_TRUE(shell_.boxes.empty());
  std::vector<std::string> written;
  for (const auto& [field, text] : shell_.view.fields) written.push_back(field);
  std::vector<std::string> described(ConversionFields().begin(), ConversionFields().end());
  std::ranges::sort(described);
  EXPECT_EQ(written, described);
  for (const std::string& field : written) {
    const ControlDescription* control = FindControl(field);
    ASSERT_NE(control, nullptr) << field;
    EXPECT_FALSE(control->shows.empty()) << field;
  }
}

// A hint shown when a command began belongs to the item the command came from; afterwards the
// status bar is empty.
TEST_F(WindowCommandsTest, TheStatusBarIsEmptyAfterACommand) {
  shell_.status = "Open a file";
  commands_.FileOpen1Execute();
  EXPECT_EQ(shell_.status, "");
}

TEST_F(WindowCommandsTest, ExitAboutAndNew) {
  commands_.FileNew1Execute();
  EXPECT_TRUE(shell_.boxes.empty());
  commands_.HelpAbout1Execute();
  EXPECT_EQ(shell_.about_boxes, 1);
  commands_.FileExit1Execute();
  EXPECT_TRUE(shell_.closed);
}

// A command asked for while another one waits is not started.
TEST_F(WindowCommandsTest, NoCommandStartsWhileAnotherRuns) {
  int runs = 0;
  commands_.RunGuarded([&] {
    EXPECT_TRUE(commands_.Running());
    commands_.RunGuarded([&] { ++runs; });
    commands_.FileOpen1Execute();
  });
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(shell_.dialog_folders.empty());
  EXPECT_FALSE(commands_.Running());
}

}  // namespace
}  // namespace quorvane::ui::common
