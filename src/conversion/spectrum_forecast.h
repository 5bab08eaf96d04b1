#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "conversion/scratch_text_reader.h"
#include "conversion/worker_thread.h"
#include "platform/io_result.h"
#include "records/measurement_record.h"

namespace quorvane::conversion {

// A conversion's spectrum numbers worked out ahead, on threads of their own, while the
// conversion exports the picture and saves it back. The normalisation writes the lines file
// and reads it back; the forecast reads the text it will write, in memory, with the same
// steps, and goes on to the highest intensity, the factor and the normalised file's text. The
// normalisation takes a forecast only when the file it read back holds exactly that text and
// what it divides by is the same, so that its numbers and files are those its own steps would
// give. Where a step would fail, no forecast is made: the normalisation then takes every step
// itself, the failure included.
struct SpectrumForecast {
  std::int32_t count = 0;  // lines, 1 to 10,000
  double divisor = 0;      // the record's F2, which the factor was worked out with
  std::string lines_text;  // the lines file, as the normalisation writes it
  // Lines 1 to count, at 0 to count - 1.
  std::vector<double> positions;
  std::vector<double> intensities;
  double highest = 0;
  double factor = 0;
  std::string normalised_text;  // the normalised file, line ends included
};

class SpectrumForecaster {
 public:
  enum class Mode {
    kOff,           // no forecasts: every conversion takes its own steps
    kOnThisThread,  // made when begun, on the conversion's thread
    kBeside         // made beside the conversion, the lines in parts, a thread each
  };
  // Beside the conversion where the machine has cores to spare for it; none where it would
  // only take the conversion's own time.
  static Mode DefaultMode();
  // As many parts as the machine has cores to spare besides the conversion's and its saves',
  // up to four.
  static std::size_t DefaultParts();

  explicit SpectrumForecaster(Mode mode = DefaultMode(), std::size_t parts = DefaultParts());
  ~SpectrumForecaster() { End(); }
  SpectrumForecaster(const SpectrumForecaster&) = delete;
  SpectrumForecaster& operator=(const SpectrumForecaster&) = delete;

  // Begins the forecast of the spectrum of `source`, whose bytes must not change until End.
  void Begin(const records::TMeasurementRecord& source);
  // Waits for the forecast begun; null when none was begun or none could be made. It stays
  // as it is until the next Begin.
  const SpectrumForecast* Wait();
  // Gives the forecast up, once no thread reads the record: Wait returns null until the
  // next Begin.
  void End();

 private:
  // The lines from `first` to before `last` (counted from 0) and what is made of them.
  struct Part {
    std::size_t first = 0;
    std::size_t last = 0;
    std::size_t start = 0;   // where the first of them begins in the lines text
    std::string text;        // the lines text from `start` on
    std::size_t end = 0;     // where reading them stopped, in `text`
    std::string normalised;  // their lines of the normalised file
    bool made = false;
  };

  void Reserve(std::int32_t count);
  bool Make(const records::TMeasurementRecord& source);
  // Reads lines `first` to before `last` from `file`, whose failures are set in `io`, into
  // the forecast's numbers.
  bool ReadPoints(ScratchTextReader& file, platform::IoResult& io, std::size_t first,
                  std::size_t last);
  bool ReadPart(Part& part);
  bool WriteLines(std::string& out, std::size_t first, std::size_t last);
  // Runs `step` for each part in use, the first on this thread and every other on a thread of
  // its own, and returns when all are done.
  void ForEachPart(std::size_t used, void (SpectrumForecaster::*step)(Part& part));
  void ReadStep(Part& part) { part.made = ReadPart(part); }
  void WriteStep(Part& part) { part.made = WriteLines(part.normalised, part.first, part.last); }

  Mode mode_;
  SpectrumForecast forecast_;
  std::vector<Part> parts_;
  bool made_ = false;
  bool begun_ = false;
  std::atomic<bool> giving_up_ = false;
  // Last, so that they end before what their tasks use: the thread that makes the forecast,
  // and one for each part after the first.
  WorkerThread forecasting_;
  std::vector<std::unique_ptr<WorkerThread>> part_workers_;
};

// A forecast begun for one conversion and given up whichever way the conversion ends.
class SpectrumForecastScope {
 public:
  SpectrumForecastScope(SpectrumForecaster& forecaster, const records::TMeasurementRecord& source)
      : forecaster_(forecaster) {
    forecaster_.Begin(source);
  }
  ~SpectrumForecastScope() { forecaster_.End(); }
  SpectrumForecastScope(const SpectrumForecastScope&) = delete;
  SpectrumForecastScope& operator=(const SpectrumForecastScope&) = delete;

 private:
  SpectrumForecaster& forecaster_;
};

}  // namespace quorvane::conversion
