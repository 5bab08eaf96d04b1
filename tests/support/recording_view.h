#pragma once

#include <functional>
#include <map>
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
  void ShowPicture(const std::string& path) override {
    pictures.push_back(path);
    if (on_show_picture) on_show_picture(path);
  }
  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }

  std::string Field(const std::string& name) const {
    auto it = fields.find(name);
    return it == fields.end() ? "<unset>" : it->second;
  }

  std::map<std::string, std::string> fields;
  std::vector<std::pair<std::string, std::string>> writes;
  std::vector<std::string> messages;
  std::vector<std::string> pictures;
  // What ShowPicture does besides recording: nothing unless a test sets it.
  std::function<void(const std::string&)> on_show_picture;
};

}  // namespace quorvane::testing
