#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "conversion/result_view.h"
#include "platform/console/output_descriptor.h"

namespace quorvane::cli {

// Shows a conversion on the console: messages go to the error stream, prefixed with the
// file's name; field texts and messages are kept for the JSON report.
class ConsoleView : public conversion::ResultView {
 public:
  explicit ConsoleView(platform::OutputDescriptor& errors) : errors_(errors) {}

  // `display_name` is the file's name as the error stream shows it.
  void StartFile(const std::string& display_name);
  void SetText(std::string_view field, std::string_view text) override;
  // Field texts are made and kept only for a view that keeps them (for the JSON report).
  bool ShowsTexts() const override { return keeps_fields_; }
  void KeepFields(bool keep) { keeps_fields_ = keep; }
  void ShowPicture(std::span<const std::uint8_t> bitmap) override;
  void ShowMessage(std::string_view text) override;
  // The wait for the ZOKA folder is said once on the error stream, not kept as a message.
  void ShowWaiting(std::string_view text) override { ShowError(text); }
  bool KeepWaiting() override { return !keep_waiting_ || keep_waiting_(); }
  // Decides whether a wait for the ZOKA folder goes on, e.g. until the user interrupts.
  void SetKeepWaiting(std::function<bool()> keep_waiting) {
    keep_waiting_ = std::move(keep_waiting);
  }
  // Shows a line on the error stream without keeping it as a message.
  void ShowError(std::string_view text);
  // Whether messages are also written to the error stream; they are kept either way.
  void EchoMessages(bool echo) { echo_messages_ = echo; }
  // Runs before each line is written, e.g. to take a progress display off the line.
  void BeforeOutput(std::function<void()> hook) { before_output_ = std::move(hook); }

  const std::map<std::string, std::string>& Fields() const { return fields_; }
  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  platform::OutputDescriptor& errors_;
  std::string display_name_;
  std::map<std::string, std::string> fields_;
  std::vector<std::string> messages_;
  std::function<void()> before_output_;
  std::function<bool()> keep_waiting_;
  bool echo_messages_ = true;
  bool keeps_fields_ = true;
};

}  // namespace quorvane::cli
