#include "conversion/spectrum_forecast.h"

#include <utility>

#include "conversion/conversion_state.h"
#include "conversion/scratch_text_file.h"
#include "conversion/scratch_text_reader.h"
#include "conversion/spectrum_arithmetic.h"
#include "platform/io_result.h"

namespace quorvane::conversion {
namespace {

// How many lines pass between two looks at whether the forecast is given up.
constexpr std::size_t kLinesBetweenLooks = 256;
// The longest line of the lines file, its line end not included.
constexpr std::size_t kLineTextCapacity = 50;
// A normalised line of two numbers in their usual fields, with its line end.
constexpr std::size_t kNormalisedLineSize = 7 + 2 + 7 + 2;

}  // namespace

SpectrumForecaster::Mode SpectrumForecaster::DefaultMode() {
#if defined(QUORVANE_MEMORY_FILES)
  // One input after another on one core: the forecast's steps are covered, and no thread
  // outlives an input.
  return Mode::kOnThisThread;
#else
  return std::thread::hardware_concurrency() > 1 ? Mode::kOnItsOwnThread : Mode::kOff;
#endif
}

SpectrumForecaster::SpectrumForecaster(Mode mode) : mode_(mode) {}

SpectrumForecaster::~SpectrumForecaster() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  giving_up_ = true;
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SpectrumForecaster::Begin(const records::TMeasurementRecord& source) {
  End();
  if (mode_ == Mode::kOff) return;
  giving_up_ = false;
  if (mode_ == Mode::kOnThisThread) {
    made_ = Make(source);
    begun_ = true;
    return;
  }
  Reserve(source.LineCount());
  {
    const std::lock_guard lock(mutex_);
    job_ = &source;
    begun_ = true;
    made_ = false;
  }
  changed_.notify_all();
  if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
}

const SpectrumForecast* SpectrumForecaster::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return job_ == nullptr && !working_; });
  return begun_ && made_ ? &forecast_ : nullptr;
}

void SpectrumForecaster::End() {
  giving_up_ = true;
  std::unique_lock lock(mutex_);
  job_ = nullptr;
  changed_.wait(lock, [this] { return !working_; });
  begun_ = false;
  made_ = false;
}

void SpectrumForecaster::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || job_ != nullptr; });
    if (stopping_) return;
    const records::TMeasurementRecord& source = *std::exchange(job_, nullptr);
    working_ = true;
    lock.unlock();
    const bool made = Make(source);
    lock.lock();
    made_ = made && !giving_up_;
    working_ = false;
    changed_.notify_all();
  }
}

// The memory of a forecast comes from the conversion's thread, whose heap the process has
// prepared (platform/process/allocator_settings.h), not from a heap of the forecast's thread.
void SpectrumForecaster::Reserve(std::int32_t count) {
  if (count < 1 || count > static_cast<std::int32_t>(kSpectrumCapacity)) return;
  const auto lines = static_cast<std::size_t>(count);
  forecast_.lines_text.reserve(lines * (kLineTextCapacity + ScratchTextWriter::kLineEnd.size()));
  forecast_.positions.reserve(lines);
  forecast_.intensities.reserve(lines);
  forecast_.normalised_text.reserve(lines * kNormalisedLineSize);
}

bool SpectrumForecaster::ReadPoints(ScratchTextReader& file, platform::IoResult& io) try {
  for (std::size_t k = 0; k < forecast_.positions.size(); ++k) {
    if (k % kLinesBetweenLooks == 0 && giving_up_) return false;
    const SpectrumPoint point = ReadSpectrumPoint(file);
    if (io.Fetch() != 0) return false;
    forecast_.positions[k] = StoreAsDouble(point.position);
    forecast_.intensities[k] = StoreAsDouble(point.intensity);
  }
  return true;
} catch (...) {
  return false;
}

// The steps of the normalisation (normalise_spectrum.cpp) from writing the lines file to
// writing the normalised one, on the text in memory.
bool SpectrumForecaster::Make(const records::TMeasurementRecord& source) try {
  SpectrumForecast& forecast = forecast_;
  const std::int32_t count = source.LineCount();
  if (count < 1 || count > static_cast<std::int32_t>(kSpectrumCapacity)) return false;
  const auto lines = static_cast<std::size_t>(count);
  forecast.count = count;
  forecast.divisor = source.F2();

  forecast.lines_text.clear();
  for (std::size_t k = 1; k <= lines; ++k) {
    ScratchTextWriter::AppendLine(forecast.lines_text, source.LineView(k));
  }

  platform::IoResult io;
  ScratchTextReader file(std::move(forecast.lines_text), io);
  forecast.positions.resize(lines);
  forecast.intensities.resize(lines);
  const bool read = ReadPoints(file, io);
  forecast.lines_text = std::move(file).Release();  // its memory serves the next forecast
  if (!read) return false;

  forecast.highest = HighestValue(forecast.intensities);
  forecast.factor = StoreAsDouble(Divide(forecast.highest, forecast.divisor));
  forecast.normalised_text.clear();
  for (std::size_t k = 0; k < lines; ++k) {
    if (k % kLinesBetweenLooks == 0 && giving_up_) return false;
    AppendNormalisedLine(forecast.normalised_text, forecast.positions[k], forecast.intensities[k],
                         forecast.factor);
    forecast.normalised_text.append(ScratchTextWriter::kLineEnd);
  }
  return true;
} catch (...) {
  // A step that fails is the normalisation's to take and to report.
  return false;
}

}  // namespace quorvane::conversion
