#include "conversion/conversion_context.h"

#include <memory>
#include <utility>

#include "environment/environ.h"
#include "platform/locale/local_date.h"
#include "platform/locale/system_language.h"
#include "platform/locale/user_locale.h"

namespace quorvane::conversion {

KeptBuffers::KeptBuffers()
    : record(platform::MakeInLargePages<records::TMeasurementRecord>(records::ZeroFilledMemory{})) {
}

ConversionContext::ConversionContext(const platform::StartupSettings& settings,
                                     const environment::TEnvironment* snapshot,
                                     picture::PictureDecoding pictures,
                                     const PlatformNameSource& platform_names)
    : settings_(settings),
      folders_(settings.drive_c),
      encoding_(settings.locale.character_type),
      language_id_(platform::SystemDefaultLanguageId(settings.locale.messages)),
      names_(ResolveStampNames(snapshot, platform_names, encoding_)),
      pictures_(std::move(pictures)),
      state_(platform::MakeInLargePages<ConversionState>(records::ZeroFilledMemory{})) {}

ConversionContext ConversionContext::ForThisProcess(picture::PictureDecoding pictures) {
  return ConversionContext(platform::ReadStartupSettings(platform::ProcessVariables()),
                           environment::Environment, std::move(pictures));
}

const std::string& ConversionContext::DecimalSeparator() const {
  if (!decimal_separator_)
    decimal_separator_ = platform::DecimalSeparator(settings_.locale.numeric);
  return *decimal_separator_;
}

double ConversionContext::Today() const {
  return clock_ ? platform::DayNumberOfInstant(clock_()) : platform::TodayAsDayNumber();
}

void ConversionContext::Reset() {
  // In place: the memory stays mapped, and the records are zero-filled as at the start.
  ConversionState* state = state_.get();
  // Until a record is read, neither record is written: records that none was read into still
  // hold their zeros, and only the rest is made anew.
  const bool records_hold_zeros = state->SourceRecordUnread;
  std::destroy_at(state);
  if (records_hold_zeros) {
    std::construct_at(state, records::ZeroFilledMemory{});
  } else {
    std::construct_at(state);
  }
  io_ = platform::IoResult();
}

}  // namespace quorvane::conversion
