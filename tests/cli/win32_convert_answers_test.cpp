// quorvane-convert.exe as a Windows user meets it, started as a separate program: paths under
// "\\?\" are taken as the system takes them, a target that another program holds open is
// reported with the reason, and a drive C that names a device is refused as one.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/wide_path.h"
#include "platform/win32_test_support.h"
#include "support/good_record.h"
#include "support/wine_path.h"

namespace quorvane::cli {
namespace {

using platform::NarrowPath;
using platform::WidePath;
using platform::win32_testing::FileBytes;
using platform::win32_testing::ScratchFolder;
using platform::win32_testing::WriteBytes;

// The program's path in Windows' form: the build gives the host's.
std::wstring ProgramPath() {
  return WidePath(testing::WinePathOfHostPath(QUORVANE_CONVERT_PROGRAM));
}

// A text as a JSON string's contents: these paths need only their backslashes doubled.
std::string InJson(const std::string& text) {
  std::string escaped;
  for (const char c : text) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return escaped;
}

// As the program's command line reads it back: the backslashes that end an argument are
// doubled, so that the closing quote is not taken for a quote of the argument's own.
std::wstring Quoted(const std::string& argument) {
  std::wstring quoted = L"\"" + WidePath(argument);
  for (auto end = argument.rbegin(); end != argument.rend() && *end == '\\'; ++end) quoted += L'\\';
  return quoted + L"\"";
}

struct ProgramRun {
  DWORD status = 0;
  std::string errors;
  std::string output;
};

std::string TextOf(const std::string& path) {
  const HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    ADD_FAILURE() << "cannot read " << path << ": " << ::GetLastError();
    return {};
  }
  std::string text;
  char buffer[4096];
  DWORD n = 0;
  while (::ReadFile(file, buffer, sizeof buffer, &n, nullptr) && n > 0) text.append(buffer, n);
  ::CloseHandle(file);
  return text;
}

// Readable while the child, or anything it started, may still hold them.
constexpr DWORD kShared = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Runs quorvane-convert.exe with `arguments` (each quoted), its standard output and error into
// files of `folder`, with QUORVANE_DRIVE_C set to `drive`.
ProgramRun Convert(const ScratchFolder& folder, const std::string& drive,
                   const std::vector<std::string>& arguments) {
  std::wstring command_line = L"quorvane-convert";
  for (const std::string& argument : arguments) command_line += L" " + Quoted(argument);
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const std::string output_file = folder.File("output.txt");
  const std::string errors_file = folder.File("errors.txt");
  const HANDLE output = ::CreateFileW(WidePath(output_file).c_str(), GENERIC_WRITE, kShared,
                                      &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  const HANDLE errors = ::CreateFileW(WidePath(errors_file).c_str(), GENERIC_WRITE, kShared,
                                      &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_NE(output, INVALID_HANDLE_VALUE);
  EXPECT_NE(errors, INVALID_HANDLE_VALUE);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = output;
  startup.hStdError = errors;
  ::SetEnvironmentVariableW(L"QUORVANE_DRIVE_C", WidePath(drive).c_str());
  PROCESS_INFORMATION started{};
  const std::wstring program = ProgramPath();
  ProgramRun run;
  // Without a console, its output going to files: nothing else holds the scratch folder's
  // files once it has ended.
  if (::CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE,
                       DETACHED_PROCESS, nullptr, nullptr, &startup, &started)) {
    ::WaitForSingleObject(started.hProcess, INFINITE);
    ::GetExitCodeProcess(started.hProcess, &run.status);
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
  } else {
    ADD_FAILURE() << "cannot start " << NarrowPath(program) << ": " << ::GetLastError();
  }
  ::SetEnvironmentVariableW(L"QUORVANE_DRIVE_C", nullptr);
  ::CloseHandle(output);
  ::CloseHandle(errors);
  run.output = TextOf(output_file);
  run.errors = TextOf(errors_file);
  return run;
}

void MakeFolder(const std::string& path) {
  ASSERT_TRUE(::CreateDirectoryW(WidePath(path).c_str(), nullptr)) << path;
}

// A drive with its ZOKA folders, and a good record in it.
struct Drive {
  ScratchFolder folder;
  std::string root = folder.File("drive");
  std::string record;

  Drive() {
    MakeFolder(root);
    MakeFolder(root + "\\ZOKA");
    MakeFolder(root + "\\ZOKA\\TEMP");
  }
  void WriteRecord(const std::string& path) {
    WriteBytes(path, testing::GoodRecord().FileBytes());
    record = path;
  }
};

TEST(Win32ConvertAnswers, APathUnderTheLongPathPrefixIsConvertedAndShownAsGiven) {
  Drive drive;
  // Folders nested until the record's name is past the system's classic limit of 260.
  std::string folder = drive.folder.Path();
  while (folder.size() < 280) {
    folder += "\\nested-folder-of-a-long-path";
    MakeFolder(folder);
  }
  const std::string short_record = drive.folder.File("r.dat");
  const std::string long_record = folder + "\\r.dat";
  struct Case {
    const char* what;
    std::string path;
    std::string target;
    std::string message;
  };
  for (const Case& row : {
           Case{"a short path", "\\\\?\\" + short_record, short_record + ".vxq",
                "Saved in the same directory"},
           Case{"a path longer than a record holds", "\\\\?\\" + long_record, "",
                "The path of the chosen file is longer than 255 characters and cannot be "
                "opened: \\\\?\\" +
                    long_record},
       }) {
    SCOPED_TRACE(row.what);
    drive.WriteRecord(row.path.substr(4));
    const ProgramRun run = Convert(drive.folder, drive.root, {"--json", row.path});
    EXPECT_EQ(run.errors, row.path + ": " + row.message + "\nconverted " +
                              (row.target.empty() ? "0, failed 1" : "1, failed 0") +
                              ", skipped 0\n");
    EXPECT_EQ(run.status, row.target.empty() ? 1u : 0u);
    if (!row.target.empty()) {
      EXPECT_NE(run.output.find("\"StaticText1\":\"" + InJson(row.path) + "\""), std::string::npos)
          << run.output;
      EXPECT_EQ(FileBytes(row.target).size(), 3'564'928u);
    }
  }
}

// Behind "\\?\" only "\" separates: the records of a walked folder go below an output folder
// named so, in the mirrored folders, by paths the system reads as they are meant, however the
// folders are written.
TEST(Win32ConvertAnswers, AnOutputFolderUnderTheLongPathPrefixTakesTheMirroredRecords) {
  // The sources named as they are or under the prefix too, and each folder with or without a
  // separator at its end.
  for (const char* sources_prefix : {"", "\\\\?\\"}) {
    for (const char* output_end : {"", "\\"}) {
      for (const char* sources_end : {"", "\\"}) {
        Drive drive;
        const std::string sources = drive.folder.File("sources");
        MakeFolder(sources);
        MakeFolder(sources + "\\2019");
        MakeFolder(sources + "\\2019\\may");
        drive.WriteRecord(sources + "\\top.dat");
        drive.WriteRecord(sources + "\\2019\\may\\r.dat");
        const std::string output = "\\\\?\\" + drive.folder.File("out");
        const std::string named_output = output + output_end;
        const std::string named_sources = sources_prefix + sources + sources_end;
        SCOPED_TRACE(named_output + " " + named_sources);
        const ProgramRun run = Convert(drive.folder, drive.root,
                                       {"--json", "--quiet", "--output-dir", named_output,
                                        named_sources, sources_prefix + drive.record});
        EXPECT_EQ(run.errors, "converted 3, failed 0, skipped 0\n");
        EXPECT_EQ(run.status, 0u);
        for (const std::string& target :
             {output + "\\top.dat.vxq", output + "\\2019\\may\\r.dat.vxq",
              output + "\\r.dat.vxq"}) {
          SCOPED_TRACE(target);
          EXPECT_EQ(FileBytes(target.substr(4)).size(), 3'564'928u);
          EXPECT_NE(run.output.find("\"target\":\"" + InJson(target) + "\""), std::string::npos)
              << run.output;
        }
      }
    }
  }
}

TEST(Win32ConvertAnswers, ATargetHeldOpenByAnotherProgramIsReportedWithTheReason) {
  Drive drive;
  drive.WriteRecord(drive.folder.File("held.dat"));
  const std::string target = drive.record + ".vxq";
  WriteBytes(target, {1, 2, 3});
  // Another program's handle without sharing, as an open document in an editor has.
  const HANDLE other = ::CreateFileW(WidePath(target).c_str(), GENERIC_READ, 0, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  const ProgramRun run = Convert(drive.folder, drive.root, {"--json", drive.record});
  ::CloseHandle(other);
  const std::string error = "I/O error 32: the file is in use by another program";
  EXPECT_EQ(run.errors, drive.record + ": " + error + "\nconverted 0, failed 1, skipped 0\n");
  EXPECT_NE(run.output.find("\"error\":\"" + error + "\""), std::string::npos) << run.output;
  EXPECT_EQ(run.status, 1u);
  EXPECT_EQ(FileBytes(target), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(Win32ConvertAnswers, ADriveCThatNamesADeviceIsRefusedAsOne) {
  Drive drive;
  drive.WriteRecord(drive.folder.File("r.dat"));
  for (const std::string& device :
       std::vector<std::string>{"NUL", "nul", "CON", "PRN", "AUX", "COM1", "LPT9", "NUL.txt",
                                drive.folder.File("CON")}) {
    SCOPED_TRACE(device);
    const ProgramRun run = Convert(drive.folder, device, {drive.record});
    EXPECT_EQ(run.errors, "quorvane-convert: QUORVANE_DRIVE_C is " + device +
                              ", which names a device, not a folder; set it to a folder, or "
                              "unset it to use C:\n");
    EXPECT_EQ(run.status, 1u);
  }
  // A folder whose name only begins like a device's is a folder like any other.
  const std::string console_folder = drive.folder.File("CONSOLE");
  MakeFolder(console_folder);
  const ProgramRun run = Convert(drive.folder, console_folder, {drive.record});
  EXPECT_NE(run.errors.find("folder " + console_folder + "\\ZOKA does not exist"),
            std::string::npos)
      << run.errors;
}

}  // namespace
}  // namespace quorvane::cli
