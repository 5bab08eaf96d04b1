#include "conversion/memory_files.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace quorvane::conversion {
namespace {

struct Served {
  std::string path;
  ServedBytes bytes;
};

Served& TheServedFile() {
  static Served served;
  return served;
}

struct OwnFile {
  std::string path;
  std::vector<std::uint8_t> bytes;
};

// A conversion has a handful of own files, so a list searched in order will do; the files
// stay where they are, since their users keep pointers to them while open.
struct OwnFiles {
  bool in_memory = false;
  std::vector<std::unique_ptr<OwnFile>> files;
};

OwnFiles& TheOwnFiles() {
  static OwnFiles own;
  return own;
}

OwnFile* Find(const std::string& path) {
  for (const auto& file : TheOwnFiles().files) {
    if (file->path == path) return file.get();
  }
  return nullptr;
}

}  // namespace

void ServeFileFromMemory(const std::string& path, ServedBytes bytes) {
  Served& served = TheServedFile();
  served.path = path;
  served.bytes = bytes;
}

const ServedBytes* ServedFile(const std::string& path) {
  const Served& served = TheServedFile();
  return !served.path.empty() && served.path == path ? &served.bytes : nullptr;
}

std::size_t ReadServedBytes(const ServedBytes& bytes, std::size_t position,
                            std::span<std::uint8_t> into) {
  std::size_t count = 0;
  for (std::span<const std::uint8_t> part : {bytes.head, bytes.tail}) {
    if (position >= part.size()) {
      position -= part.size();
      continue;
    }
    part = part.subspan(position);
    position = 0;
    const std::size_t taken = std::min(part.size(), into.size() - count);
    if (taken > 0 && part.data() != into.data() + count) {
      std::memmove(into.data() + count, part.data(), taken);
    }
    count += taken;
  }
  return count;
}

void KeepOwnFilesInMemory() {
  TheOwnFiles().in_memory = true;
}

std::vector<std::uint8_t>* CreateOwnFileInMemory(const std::string& path) {
  OwnFiles& own = TheOwnFiles();
  if (!own.in_memory) return nullptr;
  OwnFile* file = Find(path);
  if (file == nullptr) {
    own.files.push_back(std::make_unique<OwnFile>(OwnFile{path, {}}));
    file = own.files.back().get();
  }
  file->bytes.clear();
  return &file->bytes;
}

bool FindOwnFileInMemory(const std::string& path, const std::vector<std::uint8_t>*& bytes) {
  if (!TheOwnFiles().in_memory) return false;
  const OwnFile* file = Find(path);
  bytes = file == nullptr ? nullptr : &file->bytes;
  return true;
}

}  // namespace quorvane::conversion
