// The picture decoder module of quorvane-convert: the only part of the tool that needs Qt Gui.

#include <exception>

#include "cli/picture_decoder.h"
#include "picture/bitmap_file.h"
#include "platform/errors.h"

extern "C" __attribute__((visibility("default"))) int quorvane_picture_round_trip(
    const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out,
    std::string* error) {
  // Errors cross back as codes: the module has its own copy of the error types.
  try {
    QByteArray encoded;
    quorvane::picture::ResaveThroughDecoder({data, size}, *out, encoded);
    return quorvane::cli::kDecoderDone;
  } catch (const quorvane::EInvalidGraphic&) {
    return quorvane::cli::kDecoderInvalidGraphic;
  } catch (const std::exception& failure) {
    *error = failure.what();
    return quorvane::cli::kDecoderFailed;
  }
}
