#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "conversion/result_view.h"

namespace quorvane::testing {

// A ResultView that remembers what the conversion showed, in order.
class RecordingView : public conversion::ResultView {
 public:
  void SetText(std::string_view field, std::string_view text) override {
    fields[std::string(field)] = std::string(text);
    writes.emplace_back(std::string(field), std::string(text));
  }
  void ShowPicture(std::span<const std::uint8_t> bitmap) override {
    pictures.emplace_back(bitmap.begin(), bitmap.end());
    if (on_show_picture) on_show_picture(bitmap);
  }
  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }

  std::string Field(const std::string& name) const {
    auto it = fields.find(name);
    return it == fields.end() ? "<unset>" : it->second;
  }

  std::map<std::string, std::string> fields;
  std::vector<std::pair<std::string, std::string>> writes;
  std::vector<std::string> messages;
  // The bytes of each picture shown.
  std::vector<std::vector<std::uint8_t>> pictures;
  // What ShowPicture does besides recording: nothing unless a test sets it.
  std::function<void(std::span<const std::uint8_t>)> on_show_picture;
};

}  // namespace quorvane::testing
