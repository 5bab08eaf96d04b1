#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorvane::conversion {

// The main window as the conversion sees it. Texts are UTF-8: the conversion decodes the
// record's 8-bit texts from the ANSI code page before they reach a view.
class ResultView {
 public:
  virtual ~ResultView() = default;
  // Sets the text of the control with this object name (Edit1, StaticText4, Label2, ...).
  virtual void SetText(std::string_view field, std::string_view text) = 0;
  // Shows the picture the conversion has loaded, checked and saved back: the bytes of its
  // bitmap file as saved, empty for an empty picture.
  virtual void ShowPicture(std::span<const std::uint8_t> bitmap) = 0;
  // Shows a modal message with an OK button and returns when it is closed.
  virtual void ShowMessage(std::string_view text) = 0;

  // False for a view that shows no control's text (SetText is then never called): the
  // conversion then spares itself the texts, and the locale lookups some of them need.
  virtual bool ShowsTexts() const { return true; }

  // Another conversion is using the ZOKA folder: shown once before this one waits for it.
  virtual void ShowWaiting(std::string_view text) { static_cast<void>(text); }
  // Asked between tries to take the ZOKA folder; false gives the wait up and ends the
  // conversion. A view that can show progress keeps itself responsive here.
  virtual bool KeepWaiting() { return true; }
};

}  // namespace quorvane::conversion
