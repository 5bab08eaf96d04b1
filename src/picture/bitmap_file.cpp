#include "picture/bitmap_file.h"

#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "picture/bitmap_check.h"
#include "picture/rle_bitmap.h"
#include "platform/errors.h"
#include "platform/fixed_folders.h"
#include "platform/os_error.h"
#include "platform/regular_file.h"

namespace quorvane::picture {
namespace {

// No picture the program exports comes near this; a larger file is refused before it is read
// whole into memory.
constexpr std::size_t kMaxFileSize = std::size_t{1} << 28;

std::string FileErrorText(const char* what, const std::string& path, int32_t os_error) {
  return std::string(what) + " \"" + platform::DisplayPath(path) + "\". " +
         platform::OsErrorText(os_error);
}

[[noreturn]] void RaiseCannotOpen(const std::string& path, int error_number) {
  throw EFOpenError(
      FileErrorText("Cannot open file", path, platform::OsErrorFromErrno(error_number, path)));
}

[[noreturn]] void RaiseCannotCreate(const std::string& path, int error_number) {
  throw EFOpenError(
      FileErrorText("Cannot create file", path, platform::OsErrorFromErrno(error_number, path)));
}

// Closes the descriptor when an error leaves the function early.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now; returns false, with errno set, when the close itself fails.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  // The picture's folder may be shared: a link or a pipe at its name is refused.
  const platform::OpenedFile opened = platform::OpenRegularFileForReading(path);
  if (opened.fd < 0) throw EFOpenError(FileErrorText("Cannot open file", path, opened.error));
  FileDescriptor file(opened.fd);
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[65536];
  for (;;) {
    const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      RaiseCannotOpen(path, errno);
    }
    if (got == 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > kMaxFileSize) throw EInvalidGraphic();
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}

void WriteWholeFile(const std::string& path, const QByteArray& bytes) {
  const platform::OpenedFile opened = platform::CreateRegularFile(path);
  if (opened.fd < 0) throw EFOpenError(FileErrorText("Cannot create file", path, opened.error));
  FileDescriptor file(opened.fd);
  qsizetype written = 0;
  while (written < bytes.size()) {
    const ssize_t put = ::write(file.Get(), bytes.constData() + written,
                                static_cast<std::size_t>(bytes.size() - written));
    if (put < 0) {
      if (errno == EINTR) continue;
      RaiseCannotCreate(path, errno);
    }
    written += put;
  }
  if (!file.Close()) RaiseCannotCreate(path, errno);
}

// A pixel whose index lies beyond a short palette shows black. The writer would store such
// a picture with fewer bits per pixel, cutting those indices to real colours, so the
// palette is filled up with black to every index the pixels can hold.
void FillPalette(QImage& image) {
  if (image.colorCount() == 0 || image.depth() > 8) return;
  const int indices = 1 << image.depth();
  if (image.colorCount() >= indices) return;
  QList<QRgb> palette = image.colorTable();
  palette.resize(indices, qRgb(0, 0, 0));
  image.setColorTable(palette);
}

QImage ReadWithQt(const std::vector<std::uint8_t>& bytes) {
  // Qt reads chars; the checked bytes are handed over without a copy.
  const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QImage Decode(const std::vector<std::uint8_t>& bytes) {
  if (FindBitmapFault(bytes) != BitmapFault::kNone) throw EInvalidGraphic();
  QImage image = IsRunLengthEncoded(bytes) ? DecodeRunLengthBitmap(bytes) : ReadWithQt(bytes);
  if (image.isNull()) throw EInvalidGraphic();
  // The bitmap writer keeps no alpha channel; the picture shown is the one saved back.
  if (image.hasAlphaChannel()) image = image.convertToFormat(QImage::Format_RGB32);
  FillPalette(image);
  return image;
}

QByteArray Encode(const QImage& image) {
  QByteArray encoded;
  if (image.isNull()) return encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "BMP")) throw EInvalidGraphic();
  return encoded;
}

}  // namespace

QImage LoadAndResaveBitmap(const std::string& native_path) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(native_path);
  QImage image = bytes.empty() ? QImage() : Decode(bytes);
  WriteWholeFile(native_path, Encode(image));
  return image;
}

}  // namespace quorvane::picture
