#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "conversion/scratch_text_reader.h"
#include "platform/io_result.h"
#include "records/measurement_record.h"

namespace quorvane::conversion {

// A conversion's spectrum numbers worked out ahead, on a thread of their own, while the
// conversion exports the picture and saves it back. The normalisation writes the lines file
// and reads it back; the forecast reads the text it will write, in memory, with the same steps,
// and goes on to the highest intensity, the factor and the normalised file's text. The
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
    kOff,            // no forecasts: every conversion takes its own steps
    kOnThisThread,   // made when begun, on the conversion's thread (fuzz builds)
    kOnItsOwnThread  // made beside the conversion
  };
  // On a thread of its own where the machine has a second core to run it; none otherwise,
  // where it would only take the conversion's own time.
  static Mode DefaultMode();

  explicit SpectrumForecaster(Mode mode = DefaultMode());
  ~SpectrumForecaster();
  SpectrumForecaster(const SpectrumForecaster&) = delete;
  SpectrumForecaster& operator=(const SpectrumForecaster&) = delete;

  // Begins the forecast of the spectrum of `source`, whose bytes must not change until End.
  void Begin(const records::TMeasurementRecord& source);
  // Waits for the forecast begun; null when none was begun or none could be made. It stays
  // as it is until the next Begin.
  const SpectrumForecast* Wait();
  // Gives the forecast up, once its thread no longer reads the record: Wait returns null
  // until the next Begin.
  void End();

 private:
  void Reserve(std::int32_t count);
  bool Make(const records::TMeasurementRecord& source);
  // The lines file's numbers, into the forecast's positions and intensities.
  bool ReadPoints(ScratchTextReader& file, platform::IoResult& io);
  void Work();

  Mode mode_;
  SpectrumForecast forecast_;
  bool made_ = false;

  std::mutex mutex_;
  std::condition_variable changed_;
  const records::TMeasurementRecord* job_ = nullptr;  // begun, not yet taken by the thread
  bool working_ = false;
  bool begun_ = false;  // a forecast was begun and not given up
  bool stopping_ = false;
  std::atomic<bool> giving_up_ = false;
  std::thread thread_;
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
