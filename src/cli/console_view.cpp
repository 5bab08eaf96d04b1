#include "cli/console_view.h"

namespace quorvane::cli {

void ConsoleView::StartFile(const std::string& display_name) {
  display_name_ = display_name;
  fields_.clear();
  messages_.clear();
}

void ConsoleView::SetText(std::string_view field, std::string_view text) {
  fields_[std::string(field)] = std::string(text);
}

void ConsoleView::ShowPicture(std::span<const std::uint8_t> bitmap) {
  // Nothing to show it on: the conversion has checked and saved it back already.
  static_cast<void>(bitmap);
}

void ConsoleView::ShowMessage(std::string_view text) {
  messages_.emplace_back(text);
  if (echo_messages_) ShowError(text);
}

void ConsoleView::ShowError(std::string_view text) {
  if (before_output_) before_output_();
  errors_.Write(display_name_ + ": " + std::string(text) + '\n');
}

}  // namespace quorvane::cli
