#include "conversion/spectrum_forecast.h"

#include <algorithm>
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
// The fewest lines worth a part of their own: a thread's hand-over costs what some hundred
// lines do.
constexpr std::size_t kLinesWorthAPart = 500;
// Beyond four parts, the conversion's own steps take longer than the forecast.
constexpr std::size_t kMostParts = 4;
// A normalised line of two numbers in their usual fields, with its line end.
constexpr std::size_t kNormalisedLineSize = 7 + 2 + 7 + 2;

// Whether a record of `count` lines has a spectrum the forecast can take on: from the first
// entry to at most the last.
bool HoldsASpectrum(std::int32_t count) {
  return count >= 1 && count <= static_cast<std::int32_t>(kSpectrumCapacity);
}

// Waits for the first `count` workers' tasks whichever way the function that started them ends.
class WaitsForAll {
 public:
  WaitsForAll(std::vector<std::unique_ptr<WorkerThread>>& workers, std::size_t count)
      : workers_(workers), count_(count) {}
  ~WaitsForAll() {
    for (std::size_t i = 0; i < count_; ++i) workers_[i]->Wait();
  }
  WaitsForAll(const WaitsForAll&) = delete;
  WaitsForAll& operator=(const WaitsForAll&) = delete;

 private:
  std::vector<std::unique_ptr<WorkerThread>>& workers_;
  std::size_t count_;
};

}  // namespace

SpectrumForecaster::Mode SpectrumForecaster::DefaultMode() {
#if defined(QUORVANE_MEMORY_FILES)
  // One input after another on one core, where a forecast would only be the same work done
  // twice: the tests hold it to the normalisation's own steps.
  return Mode::kOff;
#else
  return std::thread::hardware_concurrency() >= 2 ? Mode::kBeside : Mode::kOff;
#endif
}

std::size_t SpectrumForecaster::DefaultParts() {
  // The conversion and its saves keep two cores busy.
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp<std::size_t>(cores > 2 ? cores - 2 : 1, 1, kMostParts);
}

SpectrumForecaster::SpectrumForecaster(Mode mode, std::size_t parts)
    : mode_(mode),
      parts_(mode == Mode::kBeside ? std::clamp<std::size_t>(parts, 1, kMostParts) : 1) {
  for (std::size_t i = 1; i < parts_.size(); ++i) {
    part_workers_.push_back(std::make_unique<WorkerThread>());
  }
}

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
// prepared (platform/process/allocator_settings.h), not from a heap of the forecast's threads.
void SpectrumForecaster::Reserve(std::int32_t count) {
  if (!HoldsASpectrum(count)) return;
  const auto lines = static_cast<std::size_t>(count);
  const std::size_t text = lines * (kLineTextCapacity + ScratchTextWriter::kLineEnd.size());
  forecast_.lines_text.reserve(text);
  forecast_.positions.reserve(lines);
  forecast_.intensities.reserve(lines);
  forecast_.normalised_text.reserve(lines * kNormalisedLineSize);
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (i > 0) parts_[i].text.reserve(text - text * i / parts_.size() + kLineTextCapacity);
    parts_[i].normalised.reserve(lines * kNormalisedLineSize / parts_.size() + kNormalisedLineSize);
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

bool SpectrumForecaster::ReadPart(Part& part) {
  platform::IoResult io;
  ScratchTextReader file(std::move(part.text), io);
  const bool read = ReadPoints(file, io, part.first, part.last);
  part.end = file.Position();
  part.text = std::move(file).Release();  // its memory serves the next forecast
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

void SpectrumForecaster::ForEachPart(std::size_t used, void (SpectrumForecaster::*step)(Part&)) {
  // Waits for the other parts whichever way this one ends: they work on the forecast.
  const WaitsForAll others(part_workers_, used - 1);
  for (std::size_t i = 1; i < used; ++i) {
    part_workers_[i - 1]->Start([this, step, i] { (this->*step)(parts_[i]); });
  }
  (this->*step)(parts_[0]);
}

// The steps of the normalisation (normalise_spectrum.cpp) from writing the lines file to
// writing the normalised one, on the text in memory. In parts, each part is read from where
// its first line begins; that is where the part before ends unless a line there holds fewer
// than two numbers or a line end of its own, and the forecast is given up then.
bool SpectrumForecaster::Make(const records::TMeasurementRecord& source) try {
  SpectrumForecast& forecast = forecast_;
  const std::int32_t count = source.LineCount();
  if (!HoldsASpectrum(count)) return false;
  const auto lines = static_cast<std::size_t>(count);
  forecast.count = count;
  forecast.divisor = source.F2();
  const std::size_t used = std::clamp<std::size_t>(lines / kLinesWorthAPart, 1, parts_.size());
  for (std::size_t i = 0; i < used; ++i) {
    parts_[i].first = lines * i / used;
    parts_[i].last = lines * (i + 1) / used;
  }

  forecast.lines_text.clear();
  for (std::size_t k = 0, part = 0; k < lines; ++k) {
    if (part < used && k == parts_[part].first) parts_[part++].start = forecast.lines_text.size();
    ScratchTextWriter::AppendLine(forecast.lines_text, source.LineView(k + 1));
  }
  forecast.positions.resize(lines);
  forecast.intensities.resize(lines);
  for (std::size_t i = 1; i < used; ++i)
    parts_[i].text.assign(forecast.lines_text, parts_[i].start);
  parts_[0].text = std::move(forecast.lines_text);
  ForEachPart(used, &SpectrumForecaster::ReadStep);
  forecast.lines_text = std::move(parts_[0].text);
  for (std::size_t i = 0; i < used; ++i) {
    if (!parts_[i].made) return false;
    if (i + 1 < used && parts_[i].start + parts_[i].end != parts_[i + 1].start) return false;
  }

  forecast.highest = HighestValue(forecast.intensities);
  forecast.factor = StoreAsDouble(Divide(forecast.highest, forecast.divisor));
  ForEachPart(used, &SpectrumForecaster::WriteStep);
  forecast.normalised_text.clear();
  for (std::size_t i = 0; i < used; ++i) {
    if (!parts_[i].made) return false;
    forecast.normalised_text.append(parts_[i].normalised);
  }
  return true;
} catch (...) {
  // A step that fails is the normalisation's to take and to report.
  return false;
}

}  // namespace quorvane::conversion
