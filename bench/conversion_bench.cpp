/*
 * Times the conversion of one full-size measurement file, whole and stage by stage, next to the
 * bare file traffic it causes and a separate round trip of an environment block. The conversion
 * benchmarks build a scratch drive, then a context on it, and only the loop over the benchmark
 * state is timed. That context lives across rounds, so each round starts from what the last one
 * left in it. Where a stage needs input, the setup writes the source file or runs the earlier
 * stage first.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "conversion/convert_chosen_file.h"
#include "conversion/process_spectrum_file.h"
#include "conversion/save_converted_file.h"
#include "conversion/untyped_file.h"
#include "environment/environ.h"
#include "records/little_endian.h"

namespace quorvane::conversion {
namespace {

// Shows nothing, as quorvane-convert's view does; the conversion loads and re-saves the picture.
class NullView : public ResultView {
 public:
  void SetText(std::string_view, std::string_view) override {}
  void ShowPicture(std::span<const std::uint8_t>) override {}
  void ShowMessage(std::string_view) override {}
};

// A 24-bit bitmap that, with a few trailing bytes, fills the whole picture field.
std::vector<std::uint8_t> FullSizeBitmap() {
  // A row is 1000 pixels of 3 bytes, 3000 in all, which is already a multiple of four and so needs
  // no padding. Headers and pixels take 54 + 3000 * 663 = 1,989,054 bytes, which must fit in the
  // picture capacity.
  constexpr std::uint32_t kWidth = 1000, kHeight = 663, kStride = 3000;
  std::vector<std::uint8_t> bmp(records::MeasurementLayout::kPictureCapacity, 0);
  auto put32 = [&bmp](std::size_t at, std::uint32_t v) {
    records::StoreLittleEndian<std::uint32_t>(std::span(bmp).subspan(at).first<4>(), v);
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, static_cast<std::uint32_t>(bmp.size()));
  // Pixels start after the 14-byte file header and the 40-byte info header.
  put32(10, 54);
  put32(14, 40);
  put32(18, kWidth);
  put32(22, kHeight);
  // Planes and bit depth are 16-bit little-endian fields; their high bytes stay zero from the
  // fill.
  bmp[26] = 1;
  bmp[28] = 24;
  put32(34, kStride * kHeight);
  // The cast keeps the low byte, so the first pixel byte is 54 * 7 = 378, stored as 122, and the
  // pattern repeats every 256 bytes.
  for (std::size_t i = 54; i < 54 + kStride * kHeight; ++i)
    bmp[i] = static_cast<std::uint8_t>(i * 7);
  return bmp;
}

// Writes a full measurement file (10,000 lines, full-size picture) and returns its path.
std::string WriteFullMeasurementFile(const ScratchDrive& drive) {
  // This context serves only to build the file; the benchmarks make their own afterwards.
  ConversionContext context = BenchContext(drive);
  LoadFullSpectrum(context.State());
  auto& record = context.State().SourceRecord;
  record.SetF2(1000.0);
  const auto bitmap = FullSizeBitmap();
  std::copy(bitmap.begin(), bitmap.end(), record.PictureData().begin());
  record.SetPictureSize(static_cast<std::int32_t>(bitmap.size()));
  const std::string path = (drive.Root() / "full.dat").string();
  conversion::UntypedFile file(context.Io());
  file.Create(path);
  file.Write(record.Bytes());
  file.Close();
  return path;
}

void BM_WholeConversion(benchmark::State& state) {
  // Declared first so that it is destroyed last: the folder goes only after the context and view
  // are gone.
  ScratchDrive drive;
  environment::EnvironStartup();
  const std::string source = WriteFullMeasurementFile(drive);
  ConversionContext context = BenchContext(drive);
  NullView view;
  for (auto _ : state) {
    ConvertChosenFile(context, view, source);
    SaveConvertedFile(context, view);
  }
}
BENCHMARK(BM_WholeConversion)->Unit(benchmark::kMillisecond);

void BM_StageLoadAndDisplay(benchmark::State& state) {
  ScratchDrive drive;
  const std::string source = WriteFullMeasurementFile(drive);
  ConversionContext context = BenchContext(drive);
  // The stage is called directly, so the path is set here by hand.
  context.State().SourcePath.Assign(source);
  NullView view;
  for (auto _ : state) LoadAndDisplay(context, view);
}
BENCHMARK(BM_StageLoadAndDisplay)->Unit(benchmark::kMillisecond);

void BM_StageStamp(benchmark::State& state) {
  ScratchDrive drive;
  environment::EnvironStartup();
  ConversionContext context = BenchContext(drive);
  NullView view;
  for (auto _ : state) StampConvertedRecord(context, view);
}
BENCHMARK(BM_StageStamp)->Unit(benchmark::kMillisecond);

void BM_StageSave(benchmark::State& state) {
  ScratchDrive drive;
  environment::EnvironStartup();
  const std::string source = WriteFullMeasurementFile(drive);
  ConversionContext context = BenchContext(drive);
  NullView view;
  // Converting once outside the loop gives the save its record without adding to the measured
  // time.
  ConvertChosenFile(context, view, source);
  for (auto _ : state) SaveConvertedFile(context, view);
}
BENCHMARK(BM_StageSave)->Unit(benchmark::kMillisecond);

void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size,
                bool flush = false) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  benchmark::DoNotOptimize(::write(fd, data, size));
  // The flush needs the open descriptor, so it comes before the close.
  if (flush) ::fsync(fd);
  ::close(fd);
}

// The I/O floor: the same bytes a conversion reads and writes, copied without any work.
// Read the record; write the picture, read it back and write it again (export, load,
// re-save); write the three scratch files and read two back; write the converted record,
// flushed to disk when the argument is 1, as the atomic save does.
void BM_IoFloor(benchmark::State& state) {
  const bool flush = state.range(0) == 1;
  ScratchDrive drive;
  const std::string source = WriteFullMeasurementFile(drive);
  const std::string root = drive.Root().string();
  // Every read and write below shares this buffer, so it must hold the largest length used. Only
  // the sizes matter, as the bytes written are whatever the last read left.
  std::vector<std::uint8_t> buffer(records::ConvertedLayout::kSize);
  const std::size_t picture = records::MeasurementLayout::kPictureCapacity;
  const std::size_t raw_lines = 10'000 * 13, normalised_lines = 10'000 * 18;
  auto read_into = [&buffer](const std::string& path, std::size_t size) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    benchmark::DoNotOptimize(::read(fd, buffer.data(), size));
    ::close(fd);
  };
  for (auto _ : state) {
    read_into(source, records::MeasurementLayout::kSize);
    WriteBytes(root + "/ZOKA/xxxx.BMP", buffer.data(), picture);
    read_into(root + "/ZOKA/xxxx.BMP", picture);
    WriteBytes(root + "/ZOKA/xxxx.BMP", buffer.data(), picture);
    // Seven bytes are the text 10000 with CR LF.
    WriteBytes(root + "/ZOKA/TEMP/N.txt", buffer.data(), 7);
    WriteBytes(root + "/ZOKA/TEMP/D.txt", buffer.data(), raw_lines);
    read_into(root + "/ZOKA/TEMP/D.txt", raw_lines);
    WriteBytes(root + "/ZOKA/TEMP/Dnorm.txt", buffer.data(), normalised_lines);
    read_into(root + "/ZOKA/TEMP/Dnorm.txt", normalised_lines);
    WriteBytes(source + ".vxq", buffer.data(), records::ConvertedLayout::kSize, flush);
  }
}
BENCHMARK(BM_IoFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EnvironmentBlockRoundTrip(benchmark::State& state) {
  std::string block;
  for (int i = 0; i < 60; ++i) {
    block += "VARIABLE_" + std::to_string(i) + "=/usr/local/share/value/" + std::to_string(i * 31);
    block += '\0';
  }
  // A second zero after the last entry's own marks the end of the block.
  block += '\0';
  for (auto _ : state) {
    environment::TEnvironment snapshot(block.c_str());
    // Held until the round ends, so the block still exists while the copy is read from it.
    environment::EnvironmentBlockPtr built(snapshot.GetBlock());
    environment::TEnvironment copy(built.get());
    // Asks for the last of the 60 entries, in lower case although the block spells it in capitals.
    benchmark::DoNotOptimize(copy.GetValue("variable_59"));
  }
}
BENCHMARK(BM_EnvironmentBlockRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvane::conversion
