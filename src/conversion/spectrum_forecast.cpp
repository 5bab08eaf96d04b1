#include "conversion/spectrum_forecast.h"

#include <thread>
#include <utility>

#include "conversion/conversion_state.h"
#include "conversion/scratch_text_file.h"
#include "conversion/spectrum_arithmetic.h"
#include "platform/io_result.h"

namespace quorvane::conversion {
namespace {

// How many lines pass between two looks at whether the forecast is given up.
constexpr std::size_t kLinesBetweenLooks = 256;
// From how many lines on the two halves of a spectrum are worked out side by side: a
// thread's hand-over costs what some hundred lines do.
constexpr std::size_t kLinesWorthHalving = 1'000;
// The longest line of the lines file, its line end not included.
constexpr std::size_t kLineTextCapacity = 50;
// A normalised line of two numbers in their usual fields, with its line end.
constexpr std::size_t kNormalisedLineSize = 7 + 2 + 7 + 2;

// Waits for a worker's task whichever way the function that started it ends.
class WaitsAtEnd {
 public:
  explicit WaitsAtEnd(WorkerThread& worker) : worker_(worker) {}
  ~WaitsAtEnd() { worker_.Wait(); }
  WaitsAtEnd(const WaitsAtEnd&) = delete;
  WaitsAtEnd& operator=(const WaitsAtEnd&) = delete;

 private:
  WorkerThread& worker_;
};

}  // namespace

SpectrumForecaster::Mode SpectrumForecaster::DefaultMode() {
#if defined(QUORVANE_MEMORY_FILES)
  // One input after another on one core: the forecast's steps are covered, and no thread
  // outlives an input.
  return Mode::kOnThisThread;
#else
  // The conversion and its saves keep two cores busy.
  const unsigned cores = std::thread::hardware_concurrency();
  if (cores >= 4) return Mode::kInTwoHalves;
  return cores >= 2 ? Mode::kOnItsOwnThread : Mode::kOff;
#endif
}

SpectrumForecaster::SpectrumForecaster(Mode mode) : mode_(mode) {}

void SpectrumForecaster::Begin(const records::TMeasurementRecord& source) {
  End();
  if (mode_ == Mode::kOff) return;
  giving_up_ = false;
  begun_ = true;
  if (mode_ == Mode::kOnThisThread) {
    made_ = Make(source);
    return;
  }
  Reserve(source.LineCount());
  forecasting_.Start([this, &source] { made_ = Make(source); });
}

const SpectrumForecast* SpectrumForecaster::Wait() {
  forecasting_.Wait();
  return begun_ && made_ && !giving_up_ ? &forecast_ : nullptr;
}

void SpectrumForecaster::End() {
  giving_up_ = true;
  forecasting_.Wait();
  begun_ = false;
  made_ = false;
}

// The memory of a forecast comes from the conversion's thread, whose heap the process has
// prepared (platform/process/allocator_settings.h), not from a heap of the forecast's thread.
void SpectrumForecaster::Reserve(std::int32_t count) {
  if (count < 1 || count > static_cast<std::int32_t>(kSpectrumCapacity)) return;
  const auto lines = static_cast<std::size_t>(count);
  const std::size_t text = lines * (kLineTextCapacity + ScratchTextWriter::kLineEnd.size());
  forecast_.lines_text.reserve(text);
  forecast_.positions.reserve(lines);
  forecast_.intensities.reserve(lines);
  forecast_.normalised_text.reserve(lines * kNormalisedLineSize);
  if (mode_ == Mode::kInTwoHalves) {
    second_half_.text.reserve(text / 2 + kLineTextCapacity);
    second_half_.normalised.reserve(lines * kNormalisedLineSize / 2 + kNormalisedLineSize);
  }
}

bool SpectrumForecaster::ReadPoints(ScratchTextReader& file, platform::IoResult& io,
                                    std::size_t first, std::size_t last) try {
  for (std::size_t k = first; k < last; ++k) {
    if ((k - first) % kLinesBetweenLooks == 0 && giving_up_) return false;
    const SpectrumPoint point = ReadSpectrumPoint(file);
    if (io.Fetch() != 0) return false;
    forecast_.positions[k] = StoreAsDouble(point.position);
    forecast_.intensities[k] = StoreAsDouble(point.intensity);
  }
  return true;
} catch (...) {
  return false;
}

bool SpectrumForecaster::ReadHalf(Half& half) {
  platform::IoResult io;
  ScratchTextReader file(std::move(half.text), io);
  const bool read = ReadPoints(file, io, half.first, half.last);
  half.end = file.Position();
  half.text = std::move(file).Release();  // its memory serves the next forecast
  return read;
}

bool SpectrumForecaster::WriteLines(std::string& out, std::size_t first, std::size_t last) try {
  out.clear();
  for (std::size_t k = first; k < last; ++k) {
    if ((k - first) % kLinesBetweenLooks == 0 && giving_up_) return false;
    AppendNormalisedLine(out, forecast_.positions[k], forecast_.intensities[k], forecast_.factor);
    out.append(ScratchTextWriter::kLineEnd);
  }
  return true;
} catch (...) {
  return false;
}

// The steps of the normalisation (normalise_spectrum.cpp) from writing the lines file to
// writing the normalised one, on the text in memory. In halves, the second half is read
// from where its first line begins; that is where the first half's reading ends unless a
// line holds fewer than two numbers or a line end of its own, and the forecast is given up
// then.
bool SpectrumForecaster::Make(const records::TMeasurementRecord& source) try {
  SpectrumForecast& forecast = forecast_;
  const std::int32_t count = source.LineCount();
  if (count < 1 || count > static_cast<std::int32_t>(kSpectrumCapacity)) return false;
  const auto lines = static_cast<std::size_t>(count);
  forecast.count = count;
  forecast.divisor = source.F2();
  const std::size_t half =
      mode_ == Mode::kInTwoHalves && lines >= kLinesWorthHalving ? lines / 2 : lines;

  forecast.lines_text.clear();
  std::size_t second_half_start = 0;
  for (std::size_t k = 1; k <= lines; ++k) {
    if (k == half + 1) second_half_start = forecast.lines_text.size();
    ScratchTextWriter::AppendLine(forecast.lines_text, source.LineView(k));
  }
  forecast.positions.resize(lines);
  forecast.intensities.resize(lines);

  Half first_half;
  first_half.last = half;
  first_half.text = std::move(forecast.lines_text);
  {
    const WaitsAtEnd second_read(second_half_worker_);
    if (half < lines) {
      second_half_.first = half;
      second_half_.last = lines;
      second_half_.text.assign(first_half.text, second_half_start);
      second_half_worker_.Start([this] { second_half_.made = ReadHalf(second_half_); });
    }
    first_half.made = ReadHalf(first_half);
  }
  forecast.lines_text = std::move(first_half.text);
  if (!first_half.made) return false;
  if (half < lines && !(second_half_.made && first_half.end == second_half_start)) return false;

  forecast.highest = HighestValue(forecast.intensities);
  forecast.factor = StoreAsDouble(Divide(forecast.highest, forecast.divisor));
  {
    const WaitsAtEnd second_write(second_half_worker_);
    if (half < lines) {
      second_half_worker_.Start([this] {
        second_half_.made =
            WriteLines(second_half_.normalised, second_half_.first, second_half_.last);
      });
    }
    first_half.made = WriteLines(forecast.normalised_text, 0, half);
  }
  if (!first_half.made) return false;
  if (half < lines) {
    if (!second_half_.made) return false;
    forecast.normalised_text.append(second_half_.normalised);
  }
  return true;
} catch (...) {
  // A step that fails is the normalisation's to take and to report.
  return false;
}

}  // namespace quorvane::conversion
