/*
 * Runs the built inspector as a separate process and checks what only a real run shows: the exit
 * status, what goes to standard output and what to standard error, and which files are on disk
 * afterwards. Tests that need input write sample records into a TempDrive, run a command line
 * through the shell and judge the status and the lines that come back. RunIntoClosedPipe leaves
 * the shell out and spawns the program directly, because it needs exact control over the pipe and
 * the signal settings.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QJsonArray>
#include <QString>
#include <array>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "inspect_fixtures.h"
#include "support/program_runner.h"
#include "support/temp_drive.h"
#include "support/version_text.h"

// POSIX leaves this declaration to the program. Passing it to posix_spawn gives the child the
// test's own environment, without the LC_ALL=C that RunInspect sets.
extern char** environ;

namespace quorvane::inspect {
namespace {

using testing::ProgramRun;
using testing::TempDrive;

// Runs the real program; `arguments` are passed through the shell as they are.
ProgramRun RunInspect(const std::string& arguments) {
  // The assignment in front of the command holds for this one run only. It keeps system messages
  // in English, which the full-device test compares word for word, and keeps the user's locale
  // from deciding how the records' bytes are read.
  return testing::RunCommandLine(std::string("LC_ALL=C ") + QUORVANE_INSPECT_PROGRAM + " " +
                                 arguments);
}

// Paths must go through here before they enter a RunInspect line, since the shell would split or
// expand them. RunIntoClosedPipe takes them unquoted.
std::string Quoted(const std::string& path) {
  return testing::ShellQuoted(path);
}

std::string FileText(const std::string& path) {
  const auto bytes = testing::ReadFileBytes(path);
  return {bytes.begin(), bytes.end()};
}

// Lists folders as well as files, at every depth. The paths begin with `folder` as it was given,
// so they can be compared with names built from the same string, and the set makes the order of
// the walk irrelevant.
std::set<std::string> FolderContents(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    names.insert(entry.path().string());
  }
  return names;
}

struct SpawnedRun {
  int status = -1;  // exit status, or -1 when a signal ended the program
  std::string error_output;
};

// Runs the program with its standard output on a pipe whose reader has already gone, and
// SIGPIPE at its default, as under a shell pipeline into `head`.
SpawnedRun RunIntoClosedPipe(const std::vector<std::string>& arguments, const TempDrive& drive) {
  std::array<int, 2> ends{};
  // The read end is closed before the spawn, so the child cannot inherit it. With a reader still
  // open anywhere, small writes would succeed into the pipe's buffer and the test would prove
  // nothing.
  EXPECT_EQ(::pipe(ends.data()), 0);
  ::close(ends[0]);
  const std::string error_path = drive.File("stderr.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  // Standard error goes to a file, not to a second pipe, so the parent can simply wait for the
  // child without having to drain anything meanwhile.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, error_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t default_signals;
  sigemptyset(&default_signals);
  // A signal that is ignored stays ignored across exec. If whatever started the tests ignores
  // SIGPIPE, the child would only see a failed write, so the default action, which ends the
  // process, is restored explicitly.
  sigaddset(&default_signals, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &default_signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> argv_text{QUORVANE_INSPECT_PROGRAM};
  argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of argv_text, which must therefore not grow or change from
  // here until the spawn. The null pointer after them ends the list.
  for (std::string& argument : argv_text) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  SpawnedRun run;
  // posix_spawn does not search PATH, so argv[0] has to be a usable path to the program.
  EXPECT_EQ(::posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ), 0);
  ::close(ends[1]);
  int status = 0;
  ::waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // A program killed by SIGPIPE gives -1 here, which cannot be mistaken for a real exit status, as
  // those run from 0 to 255.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Read only after waitpid has returned, when the child can write no more.
  run.error_output = FileText(error_path);
  return run;
}

TEST(InspectProgram, PrintsOneObjectPerFileInOrderAndFailsForAnUnreadableOne) {
  TempDrive drive;
  SampleMeasurement().WriteTo(drive.File("m.dat"), 100);
  testing::WriteFileBytes(drive.File("c.vxq"), BytesOf(*SampleConverted()));
  // One byte less than 3,054,544, the size at which the sample counts as a whole record.
  SampleMeasurement().WriteTo(drive.File("short.dat"), 0, 3'054'543);
  const ProgramRun run =
      RunInspect(Quoted(drive.File("m.dat")) + " " + Quoted(drive.File("short.dat")) + " " +
                 Quoted(drive.File("c.vxq")) + " 2>/dev/null");
  // The short file stands between two good ones: it turns the status to 1, yet the file after it
  // still gets its object.
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.lines.size(), 3u);
  const QJsonObject measurement = ParseJson(run.lines[0]);
  EXPECT_EQ(Str(measurement["file"]), drive.File("m.dat"));
  EXPECT_EQ(Str(measurement["kind"]), "measurement");
  // The record holds the single byte E9 of code page 1252, and the output must carry the same
  // letter in UTF-8.
  EXPECT_EQ(Str(measurement["CommaList"]), "caf\u00e9,2,,4");
  EXPECT_EQ(measurement["Lines"].toArray().size(), 4);
  const QJsonObject too_short = ParseJson(run.lines[1]);
  EXPECT_TRUE(too_short["kind"].isNull());
  EXPECT_FALSE(Str(too_short["error"]).empty());
  const QJsonObject converted = ParseJson(run.lines[2]);
  EXPECT_EQ(Str(converted["kind"]), "converted");
  EXPECT_EQ(converted["NormFactor"].toDouble(), 8);
  // The sample's second date is 45,000 + 2 = 45,002, counted in days from 30 December 1899, which
  // is 17 March 2023.
  EXPECT_EQ(Str(converted["Date2"].toObject()["iso"]), "2023-03-17");

  // The same measurement alone gives 0, so the 1 above came from the short file.
  EXPECT_EQ(RunInspect(Quoted(drive.File("m.dat"))).status, 0);
}

TEST(InspectProgram, WrongUsageExitsWith2WithAReasonAndAPointerToHelp) {
  TempDrive drive;
  const std::string file = Quoted(drive.File("m.dat"));
  SampleMeasurement().WriteTo(drive.File("m.dat"));
  const struct {
    std::string arguments;
    std::string first_line;  // empty: any reason
  } cases[] = {
      {"--bogus " + file, "quorvane-inspect: unknown option '--bogus'"},
      {"--x=1 " + file, "quorvane-inspect: unknown option '--x'"},
      {"-q " + file, "quorvane-inspect: unknown option '-q'"},
      {"", "quorvane-inspect: no FILE given"},
      {"--plot", ""},
      {"--plot " + Quoted(drive.File("p.svg")), ""},
      {"--plot " + Quoted(drive.File("p.jpg")) + " " + file, ""},
      {"--export " + Quoted(drive.File("p.txt")) + " " + file, ""},
      {"--plot " + Quoted(drive.File("p.svg")) + " " + file + " " + file, ""},
      {"--export " + Quoted(drive.File("p.csv")) + " " + file + " " + file, ""},
      {"--plot " + Quoted(drive.File("p.svg")) + " --plot " + Quoted(drive.File("p.svg")) + " " +
           file,
       ""},
      {"--export " + Quoted(drive.File("p.csv")) + " --export " + Quoted(drive.File("p.csv")) +
           " " + file,
       ""},
      {"--export " + file + " " + file, ""},
      {"--no-json " + file, ""},
  };
  for (const auto& c : cases) {
    // The order of the redirections matters: standard error first takes over the captured output,
    // then standard output is thrown away. The lines below are therefore standard error alone.
    const ProgramRun run = RunInspect(c.arguments + " 2>&1 >/dev/null");
    EXPECT_EQ(run.status, 2) << c.arguments;
    // An assertion, because the checks below index both lines.
    ASSERT_EQ(run.lines.size(), 2u) << c.arguments;
    if (!c.first_line.empty()) {
      EXPECT_EQ(run.lines[0], c.first_line);
    }
    EXPECT_TRUE(run.lines[0].starts_with("quorvane-inspect: ")) << run.lines[0];
    EXPECT_EQ(run.lines[1], "Try 'quorvane-inspect --help'.");
  }
  // Several cases name p.svg or p.csv as a valid output and fail for another reason, so this shows
  // that usage is judged before anything is written.
  EXPECT_FALSE(std::filesystem::exists(drive.File("p.svg")));
  EXPECT_FALSE(std::filesystem::exists(drive.File("p.csv")));
  // One case passes m.dat itself to --export. Its unchanged size shows that the refused command
  // line did not overwrite the input.
  EXPECT_EQ(std::filesystem::file_size(drive.File("m.dat")), 3'054'544u);
}

TEST(InspectProgram, HelpAndVersionGoToStandardOutputAndExitWith0) {
  const ProgramRun version = RunInspect("--version");
  EXPECT_EQ(version.status, 0);
  std::string version_text;
  for (const std::string& line : version.lines) version_text += line + "\n";
  EXPECT_EQ(version_text, testing::VersionText("quorvane-inspect"));
  // The last two literals join into one string, "--help --bogus-after-help", which the shell
  // splits into two arguments. The unknown option wins over the help, hence status 2 for that
  // entry.
  for (const char* option : {"--help", "-h",
                             "--help "
                             "--bogus-after-help"}) {
    const ProgramRun help = RunInspect(std::string(option) + " 2>/dev/null");
    EXPECT_EQ(help.status, option == std::string("--help --bogus-after-help") ? 2 : 0) << option;
    if (help.status != 0) continue;
    ASSERT_FALSE(help.lines.empty());
    EXPECT_EQ(help.lines[0], "Usage: quorvane-inspect [OPTION]... FILE...");
    for (const char* heading : {"Options:", "Exit status:"}) {
      EXPECT_NE(std::find(help.lines.begin(), help.lines.end(), heading), help.lines.end())
          << heading;
    }
  }
}

TEST(InspectProgram, DoubleDashEndsTheOptions) {
  TempDrive drive;
  SampleMeasurement().WriteTo(drive.File("--help"));
  SampleMeasurement().WriteTo(drive.File("-m.dat"));
  // The command changes into the folder first so that the names can begin with a dash; a full path
  // begins with "/" and would never look like an option.
  const ProgramRun run = testing::RunCommandLine("cd " + Quoted(drive.Root()) + " && " +
                                                 QUORVANE_INSPECT_PROGRAM + " -- --help -m.dat");
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(Str(ParseJson(run.lines[0])["file"]), "--help");
  EXPECT_EQ(Str(ParseJson(run.lines[1])["kind"]), "measurement");
}

TEST(InspectProgram, WritesPicturesAndExportsButNothingNextToTheInputs) {
  TempDrive drive;
  const std::string input_folder = drive.File("in");
  const std::string output_folder = drive.File("out");
  std::filesystem::create_directories(input_folder);
  std::filesystem::create_directories(output_folder);
  const std::string measurement = input_folder + "/m.dat";
  const std::string converted = input_folder + "/c.vxq";
  SampleMeasurement().WriteTo(measurement);
  testing::WriteFileBytes(converted, BytesOf(*SampleConverted()));
  // Taken before the first run, so that anything a run adds beside the inputs shows up in the
  // comparison at the end.
  const std::set<std::string> inputs_before = FolderContents(input_folder);

  const std::string png = output_folder + "/m.png";
  const std::string svg = output_folder + "/c.svg";
  const std::string csv = output_folder + "/c.csv";
  const std::string jdx = output_folder + "/c.jdx";
  const std::string converted_png = output_folder + "/c.png";
  const ProgramRun with_json = RunInspect("--plot " + Quoted(png) + " " + Quoted(measurement));
  EXPECT_EQ(with_json.status, 0);
  EXPECT_EQ(with_json.lines.size(), 1u);
  // Uses both ways of giving a value, "--plot=NAME" and "--plot NAME", and asks for two pictures
  // and two exports in a single run.
  const ProgramRun without_json =
      RunInspect("--no-json --plot=" + Quoted(svg) + " --export " + Quoted(csv) + " --export " +
                 Quoted(jdx) + " --plot " + Quoted(converted_png) + " " + Quoted(converted));
  EXPECT_EQ(without_json.status, 0);
  EXPECT_TRUE(without_json.lines.empty());

  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(png), "PNG"));
  EXPECT_EQ(image.width(), 800);
  EXPECT_NE(FileText(svg).find(">c.vxq</text>"), std::string::npos);
  // Both pictures of one run are drawn alike: two panels, 720 pixels high.
  ASSERT_TRUE(image.load(QString::fromStdString(converted_png), "PNG"));
  EXPECT_EQ(image.height(), 720);
  EXPECT_NE(FileText(svg).find("<svg width=\"800\" height=\"720\""), std::string::npos);
  // The first row ties both spectra together: the unscaled intensity 2 divided by the sample's
  // norm factor 8 is 0.25.
  EXPECT_TRUE(FileText(csv).starts_with("position,intensity,unscaled_intensity\n100,0.25,2\n"));
  EXPECT_TRUE(FileText(jdx).starts_with("##TITLE= c.vxq\n##JCAMP-DX= 5.01\n"));

  EXPECT_EQ(FolderContents(input_folder), inputs_before);
  // Comparing the whole set, not just the five names, also catches a temporary file left beside an
  // output.
  EXPECT_EQ(FolderContents(output_folder),
            (std::set<std::string>{png, svg, csv, jdx, converted_png}));
  // The listing includes folders, so Temp itself is the one entry expected here, and the next
  // check wants it empty.
  EXPECT_TRUE(FolderContents(drive.Zoka()) == std::set<std::string>{drive.Temp()});
  EXPECT_TRUE(FolderContents(drive.Temp()).empty());
}

TEST(InspectProgram, NothingIsWrittenForAnUnreadableFile) {
  TempDrive drive;
  SampleMeasurement().WriteTo(drive.File("short.dat"), 0, 1000);
  const std::string png = drive.File("short.png");
  const std::string csv = drive.File("short.csv");
  const ProgramRun run = RunInspect("--plot " + Quoted(png) + " --export " + Quoted(csv) + " " +
                                    Quoted(drive.File("short.dat")) + " 2>/dev/null");
  EXPECT_EQ(run.status, 1);
  // The failure is still reported as one object on standard output.
  EXPECT_EQ(run.lines.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(png));
  EXPECT_FALSE(std::filesystem::exists(csv));
}

TEST(InspectProgram, AReaderThatStopsEarlyCostsNoFileAndNoMessage) {
  TempDrive drive;
  testing::WriteFileBytes(drive.File("c.vxq"), BytesOf(*SampleConverted()));
  SampleMeasurement().WriteTo(drive.File("m.dat"));
  const std::string svg = drive.File("p.svg");
  const std::string jdx = drive.File("p.jdx");

  // Status 0 rules out a death by SIGPIPE, which would show as -1. The closing text of both files
  // proves that they were written to their end although nobody read the JSON.
  const SpawnedRun drawn =
      RunIntoClosedPipe({"--plot", svg, "--export", jdx, drive.File("c.vxq")}, drive);
  EXPECT_EQ(drawn.status, 0);
  EXPECT_EQ(drawn.error_output, "");
  EXPECT_TRUE(FileText(svg).ends_with("</svg>\n"));
  EXPECT_TRUE(FileText(jdx).ends_with("##END=\n"));

  // With three inputs there is more to print after the first write has failed, and that must stay
  // silent too.
  const SpawnedRun listed =
      RunIntoClosedPipe({drive.File("m.dat"), drive.File("c.vxq"), drive.File("m.dat")}, drive);
  EXPECT_EQ(listed.status, 0);
  EXPECT_EQ(listed.error_output, "");
}

TEST(InspectProgram, AFullOutputIsAnError) {
  TempDrive drive;
  SampleMeasurement().WriteTo(drive.File("m.dat"));
  // Each write to /dev/full fails with "no space left". Unlike a reader that has gone away, this
  // loses output that somebody wanted, so it must give status 1 and a message.
  const ProgramRun run = RunInspect(Quoted(drive.File("m.dat")) + " 2>&1 >/dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.lines,
            std::vector<std::string>{"quorvane-inspect: write error: No space left on device"});
}

}  // namespace
}  // namespace quorvane::inspect
