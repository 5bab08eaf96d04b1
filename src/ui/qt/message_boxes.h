#pragma once

#include <QMessageBox>
#include <functional>
#include <string>
#include <string_view>

namespace quorvane::ui {

// Shows a prepared box and returns when it is closed. The program runs the box modally;
// tests put in a presenter that inspects the box instead of waiting for a user.
using BoxPresenter = std::function<void(QMessageBox&)>;
BoxPresenter ModalBoxPresenter();

// An information box: no icon, the application's title as caption, the text word-wrapped,
// one OK button that both Enter and Esc press.
void PrepareMessageBox(QMessageBox& box, std::string_view utf8_text);

// The box for an error that ended a command: the error icon, OK and the application title.
void PrepareErrorBox(QMessageBox& box, std::string_view utf8_message);

// Asks `question`, whether to make the ZOKA folders: Create (Enter) or Cancel (Esc).
// Whether the user chose Create.
bool AskToCreateFolders(QMessageBox& box, std::string_view question, const BoxPresenter& present);

}  // namespace quorvane::ui
