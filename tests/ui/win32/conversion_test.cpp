// Files opened through the window's real commands: the fields show what quorvane-convert.exe
// reports in its JSON for the same record, the picture shows, Save writes the record, a
// dropped file is converted, an error is shown once with its ".", and the missing folders
// are asked about.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/win32/wide_path.h"
#include "platform/win32/wide_text.h"
#include "support/program_runner.h"
#include "support/wine_path.h"
#include "text/utf8.h"
#include "ui/win32/message_boxes.h"
#include "window_fixture.h"

namespace quorvane::testing {
namespace {

using ui::win32::BoxKind;

// The members of the object "fields" in a JSON line of quorvane-convert --json: the control
// names and the texts shown in them. Enough of JSON for the program's own lines: texts with
// the escapes it writes.
std::map<std::string, std::string> JsonFields(const std::string& line) {
  std::map<std::string, std::string> fields;
  std::size_t at = line.find("\"fields\":{");
  if (at == std::string::npos) return fields;
  at += 10;
  const auto read_text = [&line, &at]() {
    std::string read;
    ++at;  // the opening quote
    while (at < line.size() && line[at] != '"') {
      if (line[at] != '\\') {
        read += line[at++];
        continue;
      }
      const char escaped = line[at + 1];
      at += 2;
      switch (escaped) {
        case 'n':
          read += '\n';
          break;
        case 't':
          read += '\t';
          break;
        case 'r':
          read += '\r';
          break;
        case 'u': {
          const auto code = static_cast<char32_t>(std::stoul(line.substr(at, 4), nullptr, 16));
          at += 4;
          text::AppendUtf8(read, code);
          break;
        }
        default:
          read += escaped;
          break;
      }
    }
    ++at;  // the closing quote
    return read;
  };
  while (at < line.size() && line[at] == '"') {
    const std::string name = read_text();
    ++at;  // ':'
    fields[name] = read_text();
    if (at < line.size() && line[at] == ',') ++at;
  }
  return fields;
}

class ConversionTest : public WindowTest {};

TEST_F(ConversionTest, FieldsShowWhatTheConvertProgramReportsForTheSameRecord) {
  MeasurementRecordBuilder record = GoodMeasurement();
  record.ShortText(3, "\xE4\xF6 8-bit & text").ShortText(5, "");  // ANSI letters, an "&"; empty
  // Written as the open dialog gives it, with the system's separators.
  std::string source = drive_.File("m1.dat");
  std::replace(source.begin(), source.end(), '/', '\\');
  record.WriteTo(source);

  OpenThroughMenu(source);
  EXPECT_TRUE(boxes_.empty()) << "a box after a good file";
  EXPECT_EQ(Window().Image1().PictureSize().cx, 4);
  EXPECT_EQ(Window().Image1().PictureSize().cy, 3);

  const std::filesystem::path reports = std::filesystem::path(drive_.Root()) / "reports";
  std::filesystem::create_directory(reports);
  const ProgramRun run = RunCommandLine(ShellQuoted(WinePathOfHostPath(QUORVANE_CONVERT_PROGRAM)) +
                                        " --json --output-dir " + ShellQuoted(reports.string()) +
                                        " " + ShellQuoted(source));
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 1u);
  const std::map<std::string, std::string> fields = JsonFields(run.lines[0]);
  ASSERT_GE(fields.size(), 20u) << run.lines[0];
  for (const auto& [field, text] : fields) {
    ASSERT_NE(Field(field.c_str()), nullptr) << field;
    EXPECT_EQ(FieldText(field.c_str()), text) << field;
  }
  // The fields no conversion writes keep their design-time texts.
  for (const char* field : {"StaticText2", "StaticText3", "Edit8", "Edit9", "Edit10", "Edit11"}) {
    EXPECT_EQ(fields.count(field), 0u) << field;
    EXPECT_EQ(FieldText(field), field);
  }

  SendMessageW(Window().Handle(), WM_COMMAND,
               MAKEWPARAM(ui::win32::MainWindow::ActionId("FileSave1"), 0), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].kind, BoxKind::kMessage);
  EXPECT_EQ(boxes_[0].text, L"Saved in the same directory");
  EXPECT_EQ(std::filesystem::file_size(source + ".vxq"), 3'564'928u);
}

// The picture at its own size from the area's top-left corner: its pixels there, the area's
// background right of and below it.
TEST_F(ConversionTest, ThePictureIsDrawnAtItsOwnSizeFromTheTopLeft) {
  ShowAndActivate();
  const std::string source = drive_.File("picture.dat");
  GoodMeasurement().WriteTo(source);  // 4 x 3 pixels of red 0x80, green 0x40, blue 0x20
  OpenThroughMenu(source);
  const HWND area = Field("Image1");
  RedrawWindow(area, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  const HDC dc = GetDC(area);
  const COLORREF picture = RGB(0x80, 0x40, 0x20);
  EXPECT_EQ(GetPixel(dc, 0, 0), picture);
  EXPECT_EQ(GetPixel(dc, 3, 2), picture);
  EXPECT_NE(GetPixel(dc, 4, 0), picture);
  EXPECT_NE(GetPixel(dc, 0, 3), picture);
  EXPECT_NE(GetPixel(dc, 100, 100), picture);
  ReleaseDC(area, dc);
}

TEST_F(ConversionTest, TheOpenDialogStartsInTheFolderOfTheLastFileOpened) {
  const std::filesystem::path folder = std::filesystem::path(drive_.Root()) / "data";
  std::filesystem::create_directory(folder);
  const std::string source = (folder / "m.dat").string();
  GoodMeasurement().WriteTo(source);
  OpenThroughMenu(source);
  OpenThroughMenu(source);
  ASSERT_EQ(dialog_folders_.size(), 2u);
  EXPECT_EQ(dialog_folders_[0], "");
  EXPECT_EQ(std::filesystem::path(dialog_folders_[1]), folder);
}

TEST_F(ConversionTest, AnErrorIsShownOnceWithItsFullStopAndTheWindowCarriesOn) {
  // A picture that is no bitmap ends the conversion with an error.
  const std::string source = drive_.File("bad-picture.dat");
  GoodMeasurement().Picture({'N', 'O', 'T', 'B', 'M', 'P'}).WriteTo(source);
  OpenThroughMenu(source);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].kind, BoxKind::kError);
  EXPECT_EQ(boxes_[0].text, L"Bitmap image is not valid.");
  EXPECT_EQ(FieldText("StaticText1"), source);

  boxes_.clear();
  const std::string good = drive_.File("good.dat");
  GoodMeasurement().WriteTo(good);
  OpenThroughMenu(good);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(FieldText("Label1"), "2/3");
}

TEST_F(ConversionTest, AShortFileIsTooOld) {
  const std::string source = drive_.File("short.dat");
  MeasurementRecordBuilder().WriteTo(source, 0, 100);
  OpenThroughMenu(source);
  ASSERT_FALSE(boxes_.empty());
  EXPECT_EQ(boxes_[0].kind, BoxKind::kMessage);
  EXPECT_EQ(boxes_[0].text, L"Too old file");
}

TEST_F(ConversionTest, AConvertedRecordIsRefused) {
  const std::string source = drive_.File("m.dat.vxq");
  GoodMeasurement().WriteTo(source);
  OpenThroughMenu(source);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].kind, BoxKind::kError);
  EXPECT_EQ(FieldText("StaticText1"), "StaticText1");
}

// A file dropped on the window is converted once the drop has returned.
TEST_F(ConversionTest, ADroppedFileIsConverted) {
  const std::string source = drive_.File("dropped.dat");
  GoodMeasurement().WriteTo(source);
  const std::wstring wide = platform::WidePath(source);
  const std::size_t bytes = sizeof(DROPFILES) + (wide.size() + 2) * sizeof(wchar_t);
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::copy(wide.begin(), wide.end(), reinterpret_cast<wchar_t*>(drop + 1));
  GlobalUnlock(memory);
  PostMessageW(Window().Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
  ASSERT_TRUE(PumpUntil([this, &source] { return FieldText("StaticText1") == source; }));
  EXPECT_EQ(FieldText("Label1"), "2/3");
}

class MissingFoldersTest : public WindowTest {
 protected:
  MissingFoldersTest() : WindowTest(TempDrive::Folders::kNone) {}
};

TEST_F(MissingFoldersTest, CancelConvertsNothingAndCreateMakesTheFolders) {
  const std::string source = drive_.File("m.dat");
  GoodMeasurement().WriteTo(source);
  answer_ = IDCANCEL;
  OpenThroughMenu(source);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].kind, BoxKind::kCreateOrCancel);
  EXPECT_EQ(FieldText("StaticText1"), "StaticText1");
  EXPECT_FALSE(std::filesystem::exists(drive_.Temp()));

  boxes_.clear();
  answer_ = IDOK;
  OpenThroughMenu(source);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(drive_.Temp()));
  EXPECT_EQ(FieldText("StaticText1"), source);
}

}  // namespace
}  // namespace quorvane::testing
