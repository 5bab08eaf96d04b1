#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "conversion/conversion_state.h"
#include "conversion/fixed_folders.h"
#include "conversion/spare_buffers.h"
#include "conversion/spectrum_forecast.h"
#include "conversion/stamp_names.h"
#include "picture/resave_bitmap.h"
#include "platform/io_result.h"
#include "platform/locale/startup_settings.h"
#include "platform/locale/text_encoding.h"
#include "platform/process/large_pages.h"
#include "records/measurement_record.h"

namespace quorvane::environment {
class TEnvironment;
}

namespace quorvane::conversion {

// Memory kept from one file to the next, so that a batch does not hand megabytes back to the
// system and fault them in again for every file. It holds nothing a conversion reads back.
struct KeptBuffers {
  KeptBuffers();
  // The record is read here first, so that a failed read leaves SourceRecord as it was.
  platform::LargePagesPtr<records::TMeasurementRecord> record;
  SpareBuffers text;
  std::vector<std::uint8_t> picture_read;
  std::vector<std::uint8_t> picture_written;
};

// Everything a run of conversions works with. A program makes one when it starts and carries
// it from file to file: the records and what one conversion leaves for the next (nothing is
// cleared between conversions), the pending I/O result code, what the run took from its
// surroundings at start-up, how it loads pictures, and memory kept between files.
class ConversionContext {
 public:
  // `snapshot` is the environment whose variables name the stamps (null: none is set).
  ConversionContext(const platform::StartupSettings& settings,
                    const environment::TEnvironment* snapshot, picture::PictureDecoding pictures,
                    const PlatformNameSource& platform_names = SystemNameSource());

  // The context of this process: its settings read from the environment now, the stamps'
  // names from the process-wide snapshot, which EnvironStartup has taken before.
  static ConversionContext ForThisProcess(picture::PictureDecoding pictures);

  // Back to a new context's state: zero-filled records, no source, no pending code. What
  // was taken at start-up stays, and so does the kept memory.
  void Reset();

  ConversionState& State() { return *state_; }
  const ConversionState& State() const { return *state_; }
  platform::IoResult& Io() { return io_; }
  KeptBuffers& Buffers() { return buffers_; }
  // Works out a conversion's spectrum numbers beside it (spectrum_forecast.h).
  SpectrumForecaster& Forecaster() { return *forecaster_; }
  void SetSpectrumForecasts(SpectrumForecaster::Mode mode, std::size_t parts = 1) {
    forecaster_ = std::make_unique<SpectrumForecaster>(mode, parts);
  }

  const platform::StartupSettings& Settings() const { return settings_; }
  const FixedFolders& Folders() const { return folders_; }
  const platform::TextEncoding& Encoding() const { return encoding_; }
  // The decimal separator of displayed parameters, as UTF-8: looked up in the locale's data
  // when first asked for, and kept for the rest of the run. A run that displays nothing (the
  // command-line tool without its JSON report) never looks it up.
  const std::string& DecimalSeparator() const;
  // The language the converted records are stamped with.
  std::uint16_t LanguageId() const { return language_id_; }
  const StampNames& Names() const { return names_; }
  const picture::PictureDecoding& Pictures() const { return pictures_; }

  // Whether a conversion takes the ZOKA folder's lock. Off only at the user's word that no
  // other conversion uses the folder.
  bool LocksZokaFolder() const { return locks_zoka_folder_; }
  void SetLocksZokaFolder(bool locks) { locks_zoka_folder_ = locks; }

  // Whether a record whose stored picture is not a valid bitmap is converted all the same, its
  // picture exported as it is and neither loaded nor saved back. Off unless the user asks, for
  // archives where a damaged picture would otherwise cost the spectrum.
  bool KeepsInvalidPictures() const { return keeps_invalid_pictures_; }
  void SetKeepsInvalidPictures(bool keeps) { keeps_invalid_pictures_ = keeps; }

  // The clock that dates the converted records: the system's local date by default.
  using Clock = std::function<std::time_t()>;
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  // The local calendar day of the clock's current instant, as a day number.
  double Today() const;

 private:
  platform::StartupSettings settings_;
  FixedFolders folders_;
  platform::TextEncoding encoding_;
  mutable std::optional<std::string> decimal_separator_;
  std::uint16_t language_id_;
  StampNames names_;
  picture::PictureDecoding pictures_;
  bool locks_zoka_folder_ = true;
  bool keeps_invalid_pictures_ = false;
  Clock clock_;  // none: the system's local date (TodayAsDayNumber)

  platform::LargePagesPtr<ConversionState> state_;
  platform::IoResult io_;
  KeptBuffers buffers_;
  // After the state: its thread, which may read the source record, ends first.
  std::unique_ptr<SpectrumForecaster> forecaster_ = std::make_unique<SpectrumForecaster>();
};

}  // namespace quorvane::conversion
