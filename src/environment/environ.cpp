#include "environment/environ.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "environment/rtl_errors.h"
#include "platform/process/process_environment.h"
#include "platform/process/process_heap.h"

namespace quorvane::environment {

TEnvironment* Environment = nullptr;

namespace {

int64_t ValueLength(const TStringList::Entry& entry) {
  return entry.value ? static_cast<int64_t>(entry.value->size()) : 0;
}

// The bytes an entry takes in a block: name, "=", value and the zero byte.
int64_t EntryBlockBytes(const TStringList::Entry& entry) {
  return static_cast<int64_t>(entry.name.size()) + ValueLength(entry) + 2;
}

char* Put(char* cursor, std::string_view bytes) {
  std::memcpy(cursor, bytes.data(), bytes.size());
  return cursor + bytes.size();
}

}  // namespace

TEnvironment::TEnvironment() = default;

TEnvironment::TEnvironment(const char* block) {
  SetBlock(block);
}

TEnvironment::~TEnvironment() {
  ClearValues();
}

void TEnvironment::AddToBlockSize(int64_t bytes) {
  const int64_t size = FBlockSize + bytes;
  // The size is a signed 32-bit count; a block beyond it could never be allocated.
  if (size > std::numeric_limits<int32_t>::max()) throw EOutOfMemory();
  FBlockSize = static_cast<int32_t>(size);
}

void TEnvironment::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TEnvironment*>(source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  // The copy is made aside first, so that a snapshot assigned to itself keeps its entries; it
  // reads names as this snapshot does.
  TStringList copy(FList.Encoding());
  int64_t size = 1;
  for (const TStringList::Entry& entry : other->FList) {
    copy.Add(entry.name, entry.value);
    size += EntryBlockBytes(entry);
  }
  if (size > std::numeric_limits<int32_t>::max()) throw EOutOfMemory();
  FList = std::move(copy);
  FBlockSize = static_cast<int32_t>(size);
  FModified = true;
}

void TEnvironment::ClearValues() {
  for (int32_t index = 0; index < FList.Count(); ++index) FList.At(index).value.reset();
}

void TEnvironment::SetBlock(const char* block) {
  FList.Clear();
  FBlockSize = 1;
  if (block == nullptr) return;
  for (const char* text = block; *text != '\0';) {
    const std::string_view whole(text);
    const std::size_t equals = whole.find('=');
    const std::string_view name = whole.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : whole.substr(equals + 1);
    if (!name.empty()) {
      AddToBlockSize(static_cast<int64_t>(name.size() + value.size()) + 2);
      FList.Add(std::string(name), std::string(value));
    }
    text += whole.size() + 1;
  }
}

char* TEnvironment::GetBlock() const {
  const auto size = static_cast<std::size_t>(FBlockSize);
  EnvironmentBlockPtr block(static_cast<char*>(platform::ProcessHeapAlloc(size)));
  if (!block) throw EOutOfMemory();

  char* cursor = block.get();
  for (const TStringList::Entry& entry : FList) {
    cursor = Put(cursor, entry.name);
    *cursor++ = '=';
    if (entry.value) cursor = Put(cursor, *entry.value);
    *cursor++ = '\0';
  }
  *cursor++ = '\0';
  assert(cursor <= block.get() + size);
  // Only entries whose values were released leave bytes over; they are not left undefined.
  std::fill(cursor, block.get() + size, '\0');
  return block.release();
}

void TEnvironment::Delete(int32_t index) {
  if (index < 0 || index >= Count()) return;
  const TStringList::Entry& entry = FList.At(index);
  if (this == Environment) platform::RemoveProcessEnvironmentVariable(entry.name, FList.Encoding());
  FBlockSize -= static_cast<int32_t>(EntryBlockBytes(entry));
  FList.Delete(index);
  FModified = true;
}

std::string TEnvironment::GetValue(std::string_view name) const {
  return FindValue(name).value_or(std::string());
}

std::optional<std::string> TEnvironment::FindValue(std::string_view name) const {
  const int32_t index = FList.IndexOfName(name);
  if (index < 0) return std::nullopt;
  return FList.At(index).value.value_or(std::string());
}

std::optional<std::string> TEnvironment::ValueAt(int32_t index) const {
  return FList.At(index).value;
}

void TEnvironment::SetValueAt(int32_t index, std::string value) {
  assert(value.find('\0') == std::string::npos);
  TStringList::Entry& entry = FList.At(index);
  AddToBlockSize(static_cast<int64_t>(value.size()) - ValueLength(entry));
  if (entry.value && *entry.value != value) FModified = true;
  entry.value = std::move(value);
}

void EnvironStartup() {
  // Registered before the snapshot exists, so that the release runs whatever happens next.
  [[maybe_unused]] static const bool release_registered = std::atexit(EnvironShutdown) == 0;
  if (Environment != nullptr) return;
  // The snapshot's names and the block's texts are in the encoding of the start-up settings.
  auto snapshot = std::make_unique<TEnvironment>();
  const std::unique_ptr<char, decltype(&platform::FreeProcessEnvironmentBlock)> block(
      platform::GetProcessEnvironmentBlock(snapshot->Encoding()),
      &platform::FreeProcessEnvironmentBlock);
  snapshot->SetBlock(block.get());
  Environment = snapshot.release();
}

void EnvironShutdown() {
  delete std::exchange(Environment, nullptr);
}

}  // namespace quorvane::environment
