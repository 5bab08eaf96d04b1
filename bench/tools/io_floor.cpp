// The I/O floor of a conversion: the same reads and writes quorvane-convert makes for each
// file, with no work between them. Run as a process of its own, like the tool:
//   quorvane_io_floor [--durable] FILE...
// For each FILE: read the record; write the picture to ZOKA/xxxx.BMP, read it back and write it
// again; write N.txt and D.txt, read D.txt back; write Dnorm.txt and read it back; write
// FILE.vxq. With --durable the converted file is saved as a safe save must: a temporary file in
// the target's folder, fsync, rename over the target, fsync of the folder.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "records/converted_record.h"
#include "records/measurement_record.h"

namespace {

using quorvane::records::ConvertedLayout;
using quorvane::records::MeasurementLayout;

[[noreturn]] void Fail(const std::string& what) {
  std::perror(what.c_str());
  std::exit(1);
}

std::size_t ReadAll(const std::string& path, std::vector<std::uint8_t>& into) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(path);
  struct stat info {};
  if (::fstat(fd, &info) != 0) Fail(path);
  const auto size = static_cast<std::size_t>(info.st_size);
  if (into.size() < size) into.resize(size);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, into.data() + done, size - done);
    if (n <= 0) Fail(path);
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return size;
}

void WriteAll(int fd, const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) Fail(path);
    done += static_cast<std::size_t>(n);
  }
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) Fail(path);
  WriteAll(fd, path, data, size);
  if (::close(fd) != 0) Fail(path);
}

void SaveDurably(const std::string& path, const std::uint8_t* data, std::size_t size) {
  const std::string temporary = path + ".saving-" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) Fail(temporary);
  WriteAll(fd, temporary, data, size);
  if (::fsync(fd) != 0 || ::close(fd) != 0) Fail(temporary);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail(path);
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0 || ::fsync(folder_fd) != 0) Fail(folder);
  ::close(folder_fd);
}

std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
  return static_cast<std::int32_t>(value);
}

}  // namespace

int main(int argc, char** argv) {
  bool durable = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--durable") == 0) {
      durable = true;
    } else {
      files.emplace_back(argv[i]);
    }
  }
  const char* drive = std::getenv("QUORVANE_DRIVE_C");
  const std::string zoka = std::string(drive != nullptr ? drive : std::getenv("HOME")) + "/ZOKA";
  const std::string picture_path = zoka + "/xxxx.BMP";
  std::vector<std::uint8_t> record;
  std::vector<std::uint8_t> picture;
  std::vector<std::uint8_t> text;
  const std::vector<std::uint8_t> converted(ConvertedLayout::kSize, 0);
  for (const std::string& file : files) {
    if (ReadAll(file, record) < MeasurementLayout::kSize) Fail(file + ": short record");
    const auto picture_size = static_cast<std::size_t>(
        std::max<std::int32_t>(0, Int32At(record, MeasurementLayout::kPictureSize)));
    WriteFile(picture_path, record.data() + MeasurementLayout::kPictureData,
              std::min(picture_size, MeasurementLayout::kPictureCapacity));
    const std::size_t picture_bytes = ReadAll(picture_path, picture);
    WriteFile(picture_path, picture.data(), picture_bytes);

    // The scratch files have the sizes the conversion gives them: the lines as they are, then
    // 16-character normalised lines, each ended by CR LF.
    const auto lines = static_cast<std::size_t>(
        std::clamp<std::int32_t>(Int32At(record, MeasurementLayout::kLineCount), 0,
                                 static_cast<std::int32_t>(MeasurementLayout::kLineCapacity)));
    text.clear();
    for (std::size_t k = 0; k < lines; ++k) {
      const std::size_t at = MeasurementLayout::kLines + k * MeasurementLayout::kLineSize;
      text.insert(text.end(), record.begin() + static_cast<std::ptrdiff_t>(at + 1),
                  record.begin() + static_cast<std::ptrdiff_t>(at + 1 + record[at]));
      text.push_back('\r');
      text.push_back('\n');
    }
    const std::string line_count = std::to_string(lines) + "\r\n";
    WriteFile(zoka + "/TEMP/N.txt", reinterpret_cast<const std::uint8_t*>(line_count.data()),
              line_count.size());
    WriteFile(zoka + "/TEMP/D.txt", text.data(), text.size());
    ReadAll(zoka + "/TEMP/D.txt", text);
    text.assign(lines * 18, ' ');
    WriteFile(zoka + "/TEMP/Dnorm.txt", text.data(), text.size());
    ReadAll(zoka + "/TEMP/Dnorm.txt", text);

    if (durable) {
      SaveDurably(file + ".vxq", converted.data(), converted.size());
    } else {
      WriteFile(file + ".vxq", converted.data(), converted.size());
    }
  }
  return 0;
}
