// The I/O floor of a conversion: the same reads and writes quorvane-convert makes for each
// file, with no work between them. Run as a process of its own, like the tool:
//   quorvane_io_floor [--durable | --overlapped] FILE...
// For each FILE: read the record; write the picture to ZOKA/xxxx.BMP once and read it back;
// write N.txt and D.txt, read D.txt back; write Dnorm.txt and read it back; write FILE.vxq.
// Every buffer is kept from file to file. Without an option the converted file is written
// plainly. With --durable it is saved as a safe save must, one file after the other: a
// temporary file in the target's folder, fsync, rename over the target, fsync of the folder.
// With --overlapped the same save's fsync, rename and folder fsync run on a second thread
// while the next files are read and written; at most kWaitingSaves files wait for it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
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

// As the conversion writes its picture and scratch files: over what they held, then cut
// where the new bytes end.
void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) Fail(path);
  WriteAll(fd, path, data, size);
  struct stat info {};
  if (::fstat(fd, &info) != 0) Fail(path);
  if (info.st_size > static_cast<off_t>(size) && ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    Fail(path);
  }
  if (::close(fd) != 0) Fail(path);
}

struct WrittenTemporary {
  int fd = -1;
  std::string temporary;
  std::string target;
};

WrittenTemporary WriteTemporary(const std::string& path, const std::uint8_t* data,
                                std::size_t size) {
  WrittenTemporary written{-1, path + ".saving-" + std::to_string(::getpid()), path};
  // Each file has its own temporary, so that saves still waiting never share one.
  written.temporary += "-" + std::to_string(std::hash<std::string>{}(path));
  written.fd = ::open(written.temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (written.fd < 0) Fail(written.temporary);
  WriteAll(written.fd, written.temporary, data, size);
  return written;
}

void FinishSave(const WrittenTemporary& written) {
  if (::fsync(written.fd) != 0 || ::close(written.fd) != 0) Fail(written.temporary);
  if (std::rename(written.temporary.c_str(), written.target.c_str()) != 0) Fail(written.target);
  const auto slash = written.target.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : written.target.substr(0, slash);
  const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0 || ::fsync(folder_fd) != 0) Fail(folder);
  ::close(folder_fd);
}

// The saves' second half on a thread of its own, in the order the files were written.
class OverlappedSaves {
 public:
  static constexpr std::size_t kWaitingSaves = 4;

  OverlappedSaves() : worker_([this] { Run(); }) {}
  ~OverlappedSaves() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    worker_.join();
  }

  void Add(WrittenTemporary written) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.size() < kWaitingSaves; });
    waiting_.push_back(std::move(written));
    changed_.notify_all();
  }

 private:
  void Run() {
    for (;;) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return done_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      const WrittenTemporary next = waiting_.front();
      lock.unlock();
      FinishSave(next);
      lock.lock();
      waiting_.pop_front();
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<WrittenTemporary> waiting_;
  bool done_ = false;
  std::thread worker_;
};

std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
  return static_cast<std::int32_t>(value);
}

}  // namespace

int main(int argc, char** argv) {
  bool durable = false;
  bool overlapped = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--durable") == 0) {
      durable = true;
    } else if (std::strcmp(argv[i], "--overlapped") == 0) {
      overlapped = true;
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
  std::optional<OverlappedSaves> saves;
  if (overlapped) saves.emplace();
  for (const std::string& file : files) {
    if (ReadAll(file, record) < MeasurementLayout::kSize) Fail(file + ": short record");
    const auto picture_size = static_cast<std::size_t>(
        std::max<std::int32_t>(0, Int32At(record, MeasurementLayout::kPictureSize)));
    WriteFile(picture_path, record.data() + MeasurementLayout::kPictureData,
              std::min(picture_size, MeasurementLayout::kPictureCapacity));
    ReadAll(picture_path, picture);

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

    if (overlapped) {
      saves->Add(WriteTemporary(file + ".vxq", converted.data(), converted.size()));
    } else if (durable) {
      FinishSave(WriteTemporary(file + ".vxq", converted.data(), converted.size()));
    } else {
      WriteFile(file + ".vxq", converted.data(), converted.size());
    }
  }
  return 0;
}
