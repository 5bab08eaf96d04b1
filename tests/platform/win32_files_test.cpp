// The file services on Windows, run for real (under Wine on the build machines): saves that
// replace a file in one step, the folder lock between two processes, and the names that are
// never followed or opened: reparse points, devices and pipes.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/console/output_descriptor.h"
#include "platform/errors.h"
#include "platform/files/atomic_file.h"
#include "platform/files/chosen_file.h"
#include "platform/files/folder_creation.h"
#include "platform/files/folder_listing.h"
#include "platform/files/folder_lock.h"
#include "platform/files/own_file.h"
#include "platform/files/path_parts.h"
#include "platform/io_result.h"
#include "platform/win32/wide_path.h"
#include "support/own_file_openers.h"
#include "win32_test_support.h"

namespace quorvane::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::FailureCode;
using testing::FileOpener;
using win32_testing::FileBytes;
using win32_testing::ScratchFolder;
using win32_testing::WriteBytes;

const Bytes kOld{'o', 'l', 'd'};
// The CR LF pair, the zero and the bytes that are not printable make the comparison fail if a save
// writes in text mode or stops at a zero.
const Bytes kNew{'n', 'e', 'w', '\r', '\n', 0, 26, 0xFF};

// The folder of links that the host made before the tests (see win32_links.cmake).
std::optional<std::string> HostLinks() {
  wchar_t folder[MAX_PATH] = {};
  const DWORD length = ::GetEnvironmentVariableW(L"QUORVANE_TEST_LINKS", folder, MAX_PATH);
  // The call gives 0 for a variable that is unset or empty, and the size it would need when the
  // buffer is too small. On success the length leaves out the terminator, so the view below holds
  // just the path.
  if (length == 0 || length >= MAX_PATH) return std::nullopt;
  return NarrowPath(std::wstring_view(folder, length));
}

// For a link these are the attributes of the link itself, not of what it leads to, which lets the
// tests below see whether a link is still in place.
DWORD Attributes(const std::string& path) {
  return ::GetFileAttributesW(WidePath(path).c_str());
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : ListFolder(folder).entries) {
    // Entry paths begin with the folder as it was passed, so this cuts it and one separator: with
    // "C:\out", "C:\out\a.vxq" loses 7 characters and leaves "a.vxq". The folder must therefore
    // come without a separator at its end.
    names.push_back(entry.path.substr(folder.size() + 1));
  }
  return names;
}

TEST(Win32Save, TheReplacedFileKeepsItsAttributes) {
  const ScratchFolder folder;
  const std::string target = folder.File("kept.vxq");
  WriteBytes(target, kOld);
  // A newly made file is not hidden by itself, so finding that bit after the save shows it was
  // carried over from the file that was replaced.
  ASSERT_TRUE(::SetFileAttributesW(WidePath(target).c_str(),
                                   FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  IoResult io;
  ASSERT_TRUE(ReplaceFileAtomically(target, kNew, io));
  EXPECT_EQ(FileBytes(target), kNew);
  EXPECT_NE(Attributes(target) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_NE(Attributes(target) & FILE_ATTRIBUTE_ARCHIVE, 0u);
}

// Both ways of blocking the replacement must end alike, with the old bytes in place and no
// exception, and differ only in the code that the save leaves in io.
TEST(Win32Save, ATargetInUseOrReadOnlyKeepsTheOldFileAndGivesTheIoError) {
  enum class Hold { kOpenWithoutSharing, kReadOnly };
  for (const Hold hold : {Hold::kOpenWithoutSharing, Hold::kReadOnly}) {
    SCOPED_TRACE(hold == Hold::kReadOnly ? "read-only" : "in use");
    const ScratchFolder folder;
    const std::string target = folder.File("held.vxq");
    WriteBytes(target, kOld);
    HANDLE other = INVALID_HANDLE_VALUE;
    if (hold == Hold::kOpenWithoutSharing) {
      // Share mode 0 refuses any other opening of the file while this handle lives, so the
      // replacement meets a sharing violation.
      other = ::CreateFileW(WidePath(target).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
      ASSERT_NE(other, INVALID_HANDLE_VALUE);
    } else {
      ASSERT_TRUE(::SetFileAttributesW(WidePath(target).c_str(), FILE_ATTRIBUTE_READONLY));
    }
    IoResult io;
    EXPECT_FALSE(ReplaceFileAtomically(target, kNew, io));
    const int32_t code = io.Fetch();
    // Each branch also ends its hold on the target. The handle must be closed before the bytes are
    // read below, since it shares nothing, and a read-only file could not be deleted afterwards.
    if (hold == Hold::kOpenWithoutSharing) {
      EXPECT_EQ(code, io_code::kSharingViolation);
      EXPECT_EQ(EInOutError(code).Message(), "I/O error 32");
      ::CloseHandle(other);
    } else {
      EXPECT_EQ(code, io_code::kAccessDenied);
      EXPECT_EQ(EInOutError(code).Message(), "File access denied");
      ::SetFileAttributesW(WidePath(target).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    EXPECT_EQ(FileBytes(target), kOld);
    // The target is the only name left: the failed save took its temporary file away again.
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"held.vxq"});
  }
}

TEST(Win32Files, AReparsePointAtAFileNameIsRefusedAndNotFollowed) {
  const std::optional<std::string> links = HostLinks();
  if (!links) GTEST_SKIP() << "QUORVANE_TEST_LINKS names no folder of links";
  // N.txt and t.vxq are links to the folder ZOKA.
  for (const FileOpener& opener : testing::FileOpeners()) {
    SCOPED_TRACE(opener.name);
    // A save is tried at the name of a converted record and raises an exception at a link, while
    // the other openers take the text file's name and report the refusal as a code.
    const bool save = opener.rule == FileOpener::Rule::kSave;
    const std::string name = *links + (save ? "\\t.vxq" : "\\N.txt");
    if (save) {
      IoResult io;
      EXPECT_THROW(opener.open(name, io), ENotRegularFile);
    } else {
      EXPECT_EQ(FailureCode([&](IoResult& io) { opener.open(name, io); }), io_code::kAccessDenied);
    }
    // The link must still be a link: had a save put a file in its place, the reparse bit would be
    // gone. The empty ZOKA folder then shows that nothing was written through it.
    EXPECT_NE(Attributes(name) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
    EXPECT_EQ(Names(*links + "\\ZOKA"), std::vector<std::string>{});
  }
}

TEST(Win32Files, DeviceAndPipeNamesAreRefusedWithoutBeingOpened) {
  const ScratchFolder folder;
  const std::wstring pipe_name =
      L"\\\\.\\pipe\\quorvane-files-test-" + std::to_wstring(::GetCurrentProcessId());
  // PIPE_NOWAIT lets the ConnectNamedPipe call below return at once instead of waiting for a
  // client. The pipe is really there, so an opener that tried its name would connect to it.
  const HANDLE pipe = ::CreateNamedPipeW(pipe_name.c_str(), PIPE_ACCESS_DUPLEX,
                                         PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 4096, 4096, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  // A device name is reserved in any folder, in either case and with an extension, so "nul.txt"
  // and "com1.vxq" in the scratch folder must be refused just like "NUL".
  const std::string names[] = {
      "CON", "NUL", "nul.txt", folder.File("NUL"), folder.File("com1.vxq"), NarrowPath(pipe_name)};
  for (const FileOpener& opener : testing::FileOpeners()) {
    for (const std::string& name : names) {
      SCOPED_TRACE(std::string(opener.name) + ", " + name);
      EXPECT_EQ(FailureCode([&](IoResult& io) { opener.open(name, io); }), io_code::kAccessDenied);
    }
  }
  // No client ever came: the pipe still listens.
  EXPECT_FALSE(::ConnectNamedPipe(pipe, nullptr));
  // An opener that had connected, even if it closed the pipe again at once, would have left a
  // different error here.
  EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_PIPE_LISTENING));
  ::CloseHandle(pipe);
  // A refused device name must not turn up as an ordinary file in the scratch folder either.
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{});
}

TEST(Win32Files, APathLongerThan260CharactersIsSavedWrittenAndRead) {
  const ScratchFolder folder;
  std::string path = folder.Path();
  // CreateDirectoryW makes one level at a time, so each folder is made before the next is added.
  // Each step adds 34 characters and the digits of the length so far: from 60 the path grows to
  // 96, 132, 169 and on to 317, where the loop ends.
  while (path.size() < 300) {
    path += "\\a-folder-with-a-rather-long-name-" + std::to_string(path.size());
    ASSERT_TRUE(::CreateDirectoryW(WidePath(path).c_str(), nullptr)) << path;
  }
  const std::string target = path + "\\measurement.dat.vxq";
  ASSERT_GT(target.size(), 260u);
  IoResult io;
  // The first save creates the target and the second replaces it, so both ways of putting a file
  // in place are tried with the long path.
  ASSERT_TRUE(ReplaceFileAtomically(target, kOld, io));
  ASSERT_TRUE(ReplaceFileAtomically(target, kNew, io));
  Bytes read;
  // The limit of 1 MiB is far above the few bytes written, so the choice of what to do beyond it
  // plays no part in either read.
  OwnFileContents contents = ReadOwnFile(target, 1 << 20, BeyondLimit::kNothing, read);
  EXPECT_EQ(contents.error, 0);
  EXPECT_EQ(read, kNew);

  const std::string own = path + "\\D.txt";
  {
    // The block ends the life of the created file before it is read again by name.
    OpenedFile created = CreateOwnFile(own);
    ASSERT_TRUE(created.file.IsOpen()) << created.error;
    ASSERT_EQ(WriteFully(created.file, kOld).error, 0);
  }
  contents = ReadOwnFile(own, 1 << 20, BeyondLimit::kFirstPart, read);
  EXPECT_EQ(contents.error, 0);
  EXPECT_EQ(read, kOld);
  EXPECT_EQ(io.Fetch(), 0);
}

TEST(Win32Files, AFolderListingLooksThroughLinksToFilesButNotIntoLinkedFolders) {
  const std::optional<std::string> links = HostLinks();
  if (!links) GTEST_SKIP() << "QUORVANE_TEST_LINKS names no folder of links";
  const std::string folder = *links + "\\list";
  const FolderListing listing = ListFolder(folder);
  EXPECT_FALSE(listing.failure);
  using Kind = FolderEntry::Kind;
  // The entries are compared by position, so the listing must come sorted by name. A link to a
  // file counts as a file, but a link to a folder is kOther, which keeps it apart from the real
  // folder.
  const std::vector<std::pair<std::string, Kind>> expected = {{"a-folder", Kind::kFolder},
                                                              {"b-file", Kind::kFile},
                                                              {"c-link", Kind::kFile},
                                                              {"d-folder-link", Kind::kOther}};
  // The loop and the size checks below index the entries, so a wrong count has to end the test
  // here.
  ASSERT_EQ(listing.entries.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(listing.entries[i].path, folder + "\\" + expected[i].first);
    EXPECT_EQ(listing.entries[i].kind, expected[i].second);
  }
  EXPECT_EQ(listing.entries[1].size, 5u);
  // The size given for a link is that of the file it leads to.
  EXPECT_EQ(listing.entries[2].size, 5u);
}

// The one look at whether a name is a folder, which the walk, the making of folders and the
// check of the ZOKA folders share: links are followed to what they lead to.
TEST(Win32Files, IsFolderIsTrueForAFolderAndALinkToOneOnly) {
  const std::optional<std::string> links = HostLinks();
  if (!links) GTEST_SKIP() << "QUORVANE_TEST_LINKS names no folder of links";
  const ScratchFolder folder;
  WriteBytes(folder.File("file"), kOld);
  // Besides links, the cases cover a folder name with a separator at its end, a link that leads
  // nowhere, a missing name and a path that runs through a file. The last three are simply false,
  // not errors.
  const std::pair<std::string, bool> cases[] = {
      {*links + "\\list\\a-folder", true}, {*links + "\\list\\d-folder-link", true},
      {*links + "\\linked", true},         {folder.Path() + "\\", true},
      {*links + "\\list\\b-file", false},  {*links + "\\list\\c-link", false},
      {*links + "\\dangling", false},      {folder.File("none"), false},
      {folder.File("file\\below"), false},
  };
  for (const auto& [name, is_folder] : cases) {
    EXPECT_EQ(IsFolder(name), is_folder) << name;
  }
}

// The folders below an output folder are made one by one, and a link or junction in the place
// of one is not gone through.
TEST(Win32Files, FoldersBelowAnOutputFolderAreMadeButNeverThroughALink) {
  const ScratchFolder folder;
  // Both separators are accepted in the relative path, and none of its three levels exists yet.
  MakeFoldersBelow(folder.Path(), "2019\\may/week 1");
  EXPECT_NE(Attributes(folder.File("2019\\may\\week 1")) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  WriteBytes(folder.File("taken"), kOld);
  // Gives the message of the error, or an empty text when the folders were made. Any other kind of
  // exception passes through and fails the test.
  const auto failure = [](const std::string& base, const std::string& relative) {
    try {
      MakeFoldersBelow(base, relative);
    } catch (const EFolderNotMade& error) {
      return error.Message();
    }
    return std::string();
  };
  // With position 0, rfind matches only at the start, so the system's own reason after the bracket
  // is left open. The message names "taken", the level that could not be made, not the whole path
  // asked for.
  EXPECT_EQ(failure(folder.Path(), "taken\\below")
                .rfind("Cannot create the folder " + folder.File("taken") + " (", 0),
            0u);

  const std::optional<std::string> links = HostLinks();
  if (!links) GTEST_SKIP() << "QUORVANE_TEST_LINKS names no folder of links";
  const std::string list = *links + "\\list";
  EXPECT_EQ(failure(list, "d-folder-link\\new"),
            "Cannot create the folder " + list +
                "\\d-folder-link (it is a link or junction, which is not followed); the "
                "converted record was not saved");
  EXPECT_EQ(Attributes(list + "\\a-folder\\new"), INVALID_FILE_ATTRIBUTES);
}

TEST(Win32Files, AFolderThatCannotBeListedSaysWhy) {
  const ScratchFolder folder;
  const FolderListing missing = ListFolder(folder.File("none"));
  EXPECT_TRUE(missing.entries.empty());
  // The reason is the system's message without the full stop and line end that Windows puts after
  // it.
  EXPECT_EQ(missing.failure,
            std::optional<std::string>("The system cannot find the path specified"));
  WriteBytes(folder.File("a-file"), kOld);
  EXPECT_TRUE(ListFolder(folder.File("a-file")).failure);
}

TEST(Win32Files, AChosenFileIsFoundWhateverItsNameButAFolderIsRefused) {
  const ScratchFolder folder;
  // Greek and Czech letters, whatever the ANSI code page.
  const std::string chosen =
      folder.File("\xCE\xBC\xCE\xAD\xCF\x84\xCF\x81\xCE\xB7\xCF\x83\xCE\xB7-\xC5\x99.dat");
  WriteBytes(chosen, Bytes(10, 'x'));
  const OpenedFile opened = OpenChosenFileForReading(chosen);
  ASSERT_TRUE(opened.file.IsOpen()) << opened.error;
  EXPECT_EQ(SizeOfFile(opened.file).bytes, 10u);
  EXPECT_EQ(WhyFileIsUnreadable(chosen), std::nullopt);
  const InputFile input = OpenInputFile(chosen);
  EXPECT_EQ(input.failure, InputFile::Failure::kNone);
  EXPECT_EQ(input.size, 10u);

  struct Refused {
    std::string path;
    int32_t code;
    const char* reason;
    InputFile::Failure input_failure;
  };
  // A missing last name and a missing folder above it have different codes and reasons, but
  // OpenInputFile gives kSizeUnknown for both. Only a folder has a failure of its own there.
  const Refused refused[] = {
      {folder.Path(), io_code::kAccessDenied, "Access is denied", InputFile::Failure::kIsFolder},
      {folder.File("none.dat"), io_code::kFileNotFound, "The system cannot find the file specified",
       InputFile::Failure::kSizeUnknown},
      {folder.File("none\\x.dat"), io_code::kPathNotFound,
       "The system cannot find the path specified", InputFile::Failure::kSizeUnknown},
  };
  for (const Refused& row : refused) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(OpenChosenFileForReading(row.path).error, row.code);
    EXPECT_EQ(WhyFileIsUnreadable(row.path), std::optional<std::string>(row.reason));
    EXPECT_EQ(OpenInputFile(row.path).failure, row.input_failure);
  }
}

// A Windows name may hold a surrogate without its partner: listed, it still names its file.
TEST(Win32Files, ANameWithAnUnpairedSurrogateIsListedAndOpened) {
  const ScratchFolder folder;
  // 0xD800 is the first half of a surrogate pair, and the "b" after it is no second half.
  const std::wstring name = std::wstring(L"a") + wchar_t{0xD800} + L"b.dat";
  const HANDLE made = ::CreateFileW((WidePath(folder.Path()) + L"\\" + name).c_str(), GENERIC_WRITE,
                                    0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  // Wine keeps names as UTF-8 on the host's file system, which cannot hold such a name.
  if (made == INVALID_HANDLE_VALUE) {
    GTEST_SKIP() << "this system makes no file of such a name (error " << ::GetLastError() << ")";
  }
  DWORD written = 0;
  ASSERT_TRUE(::WriteFile(made, "0123456789", 10, &written, nullptr));
  ::CloseHandle(made);

  const FolderListing listing = ListFolder(folder.Path());
  ASSERT_EQ(listing.entries.size(), 1u);
  const FolderEntry& entry = listing.entries.front();
  // 0xD800 is written in the three-byte pattern of UTF-8, which gives ED A0 80. The literal is
  // split because "b" is a hexadecimal digit and would otherwise be read as part of the last
  // escape.
  EXPECT_EQ(entry.path, folder.File("a\xED\xA0\x80"
                                    "b.dat"));
  EXPECT_EQ(entry.kind, FolderEntry::Kind::kFile);
  EXPECT_EQ(entry.size, 10u);
  const InputFile input = OpenInputFile(entry.path);
  EXPECT_EQ(input.failure, InputFile::Failure::kNone);
  EXPECT_EQ(input.size, 10u);
  // The converted record goes beside it, under its name.
  IoResult io;
  ASSERT_TRUE(ReplaceFileAtomically(entry.path + ".vxq", Bytes(4, 'v'), io));
  // The lookup uses the original wide name, so it succeeds only if the three bytes were turned
  // back into the same lone surrogate.
  EXPECT_NE(::GetFileAttributesW((WidePath(folder.Path()) + L"\\" + name + L".vxq").c_str()),
            INVALID_FILE_ATTRIBUTES);
}

TEST(Win32Files, StandardStreamTextKeepsItsLineEndsAsTheyAre) {
  const ScratchFolder folder;
  const std::string path = folder.File("out.json");
  {
    OpenedFile opened = CreateOwnFile(path);
    ASSERT_TRUE(opened.file.IsOpen());
    // The descriptor takes over the open file, and both end with the block, before the bytes are
    // read back.
    OutputDescriptor out(std::move(opened.file));
    out.Write("{\"a\":1}\n");
    out.Write("{\"b\":\"\xCE\xB1\"}\n");
    EXPECT_EQ(out.FailureCode(), 0);
  }
  // In text mode each "\n" would become "\r\n", and the 19 bytes expected here would be 21.
  const std::string text = "{\"a\":1}\n{\"b\":\"\xCE\xB1\"}\n";
  EXPECT_EQ(FileBytes(path), Bytes(text.begin(), text.end()));
}

// The command shown to a user whose ZOKA folders are missing makes them when typed into
// cmd.exe, folders above included, also where the path has blanks or cmd's own characters.
TEST(Win32Files, TheCommandThatMakesAFolderWorksInCmd) {
  const ScratchFolder folder;
  // The later paths need quoting: a blank would split the path into two folders, and a bare "&"
  // would end the command and start another.
  for (const std::string below : {"ZOKA\\TEMP", "lab data\\ZOKA\\TEMP", "a&b (2)\\ZOKA\\TEMP"}) {
    const std::string path = folder.File(below);
    const std::string command = MakeFolderCommand(path);
    SCOPED_TRACE(command);
    EXPECT_EQ(command.rfind("mkdir ", 0), 0u);
    // std::system hands the line to cmd.exe /c.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the folder bit too, so it must be ruled out
    // before that bit is tested.
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
  }
}

// Behind "\\?\" the system takes a path as it is written: only "\" separates, and the folder
// of a file in a drive's root is that root, not the volume.
TEST(Win32Paths, ALongPathPrefixIsKeptAndOnlyBackslashesSeparateBehindIt) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  };
  // A drive's root keeps its backslash, because "C:" alone means the current folder of that drive.
  // The slash in "a/b.dat" belongs to the name behind the prefix, while in "C:/data/s1.dat" it
  // separates.
  for (const Case& row : {
           Case{"C:\\data\\s1.dat", "C:\\data", "s1.dat"},
           Case{"C:\\s1.dat", "C:\\", "s1.dat"},
           Case{"C:s1.dat", "C:", "s1.dat"},
           Case{"C:/data/s1.dat", "C:/data", "s1.dat"},
           Case{"\\\\?\\C:\\data\\s1.dat", "\\\\?\\C:\\data", "s1.dat"},
           Case{"\\\\?\\C:\\s1.dat", "\\\\?\\C:\\", "s1.dat"},
           Case{"\\\\?\\C:\\data\\a/b.dat", "\\\\?\\C:\\data", "a/b.dat"},
           Case{"\\\\?\\UNC\\server\\share\\s1.dat", "\\\\?\\UNC\\server\\share", "s1.dat"},
       }) {
    SCOPED_TRACE(row.path);
    const PathParts parts = SplitPath(row.path);
    EXPECT_EQ(parts.folder, row.folder);
    EXPECT_EQ(parts.name, row.name);
  }
}

TEST(Win32Paths, AbsolutePathsPutTheCurrentFolderInFrontOfRelativeOnesOnly) {
  const ScratchFolder folder;
  wchar_t previous[MAX_PATH] = {};
  // The current folder belongs to the whole process, so it is noted here and put back below.
  // Windows also will not remove a folder that is some process's current one.
  ASSERT_NE(::GetCurrentDirectoryW(MAX_PATH, previous), 0u);
  ASSERT_TRUE(::SetCurrentDirectoryW(WidePath(folder.Path()).c_str()));
  EXPECT_EQ(AbsolutePath("s1.dat"), folder.File("s1.dat"));
  // "sub" is never made: the ".." is worked out from the text of the path alone.
  EXPECT_EQ(AbsolutePath("sub\\..\\s1.dat"), folder.File("s1.dat"));
  ::SetCurrentDirectoryW(previous);
  // These come back character for character, even with a "/" or a ".." in them, unlike the
  // relative path above.
  for (const char* absolute :
       {"C:\\data\\s1.dat", "C:\\data/s1.dat", "\\\\server\\share\\s1.dat",
        "\\\\?\\C:\\data\\s1.dat", "\\\\?\\C:\\data\\..\\s1.dat", "\\\\.\\C:\\s1.dat"}) {
    EXPECT_EQ(AbsolutePath(absolute), absolute);
  }
}

}  // namespace
}  // namespace quorvane::platform
