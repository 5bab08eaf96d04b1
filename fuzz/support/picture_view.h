#pragma once

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "conversion/result_view.h"
#include "picture/bitmap_file.h"

namespace quorvane::fuzzing {

// The window as the conversion sees it, without a window: the picture is decoded as the picture
// area decodes it, messages are counted, and every text must be UTF-8,
// since the conversion decodes the record's 8-bit texts before they reach a view.
class PictureView final : public conversion::ResultView {
 public:
  void SetText(std::string_view, std::string_view text) override { RequireUtf8(text); }
  // Decoded as the picture area decodes it.
  void ShowPicture(std::span<const std::uint8_t> bitmap) override {
    static_cast<void>(picture::DecodeBitmap(bitmap));
  }
  void ShowMessage(std::string_view text) override {
    RequireUtf8(text);
    ++messages;
  }

  int messages = 0;

 private:
  // Qt replaces every malformed sequence, so only valid UTF-8 comes back unchanged.
  static void RequireUtf8(std::string_view text) {
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    if (QString::fromUtf8(bytes).toUtf8() != bytes) std::abort();
  }
};

}  // namespace quorvane::fuzzing
