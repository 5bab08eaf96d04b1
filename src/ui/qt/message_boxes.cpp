/*
 * Fills in message boxes that the caller owns, and leaves showing them to the caller or a
 * presenter. PrepareBox sets what the boxes share; the question box then replaces its OK button.
 */
#include "ui/qt/message_boxes.h"

#include <QCoreApplication>
#include <QPushButton>
#include <string>

#include "ui/common/application_title.h"
#include "ui/common/window_texts.h"

namespace quorvane::ui {
namespace {

void PrepareBox(QMessageBox& box, QMessageBox::Icon icon, std::string_view utf8_text) {
  box.setIcon(icon);
  box.setWindowTitle(QCoreApplication::applicationName());
  // Texts come from files and the system; markup in them must show as it is.
  box.setTextFormat(Qt::PlainText);
  // The size is passed along because a string_view need not end in a null character.
  box.setText(QString::fromUtf8(utf8_text.data(), static_cast<qsizetype>(utf8_text.size())));
  box.setStandardButtons(QMessageBox::Ok);
  auto* ok = qobject_cast<QPushButton*>(box.button(QMessageBox::Ok));
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
}

}  // namespace

BoxPresenter ModalBoxPresenter() {
  return [](QMessageBox& box) { box.exec(); };
}

void PrepareMessageBox(QMessageBox& box, std::string_view utf8_text) {
  PrepareBox(box, QMessageBox::NoIcon, utf8_text);
}

void PrepareErrorBox(QMessageBox& box, std::string_view utf8_message) {
  PrepareBox(box, QMessageBox::Critical, common::ErrorBoxText(utf8_message));
}

bool AskToCreateFolders(QMessageBox& box, std::string_view question, const BoxPresenter& present) {
  PrepareBox(box, QMessageBox::Question, question);
  // Removes the OK button from PrepareBox, which was also the default and escape button, so both
  // roles are assigned anew below.
  box.setStandardButtons(QMessageBox::NoButton);
  QPushButton* create =
      box.addButton(QString::fromUtf8(common::kCreateButtonCaption.data(),
                                      static_cast<qsizetype>(common::kCreateButtonCaption.size())),
                    QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(create);
  box.setEscapeButton(cancel);
  present(box);
  // The button itself is compared, not a result code. If the presenter returns without a click,
  // clickedButton is null and the answer is no.
  return box.clickedButton() == create;
}

}  // namespace quorvane::ui
