/*
 * Builds the About dialog from the shared item list, one widget for each item, and puts the focus
 * on OK whenever the dialog is shown. Size, font and colours are set on the dialog before the
 * items are made, because the children inherit them and the wrapped labels are measured with that
 * font. Items find their parents by name as the list is walked, so the list's order matters.
 */
#include "ui/qt/about.h"

#include <QFrame>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <algorithm>
#include <string_view>

#include "ui/common/about_box_layout.h"
#include "ui/qt/image_list.h"

namespace quorvane::ui {
namespace {

using common::AboutItemKind;

// The length is passed along because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Plain text keeps Qt from reading a text with tags in it as rich text. The top alignment replaces
// Qt's default of centring a label's text vertically.
QLabel* MakeLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(FromUtf8(common::kAboutBoxName));
  setWindowTitle(FromUtf8(common::kAboutBoxCaption));
  setFixedSize(common::kAboutBoxWidth, common::kAboutBoxHeight);
  // A small, narrow face, so each notice fits the width its label is given.
  QFont small = font();
  // The second family is used where the first is not installed.
  small.setFamilies({FromUtf8(common::kAboutBoxFontName), QStringLiteral("DejaVu Sans Condensed")});
  small.setStretch(QFont::Condensed);
  small.setPixelSize(common::kAboutBoxFontPixels);
  setFont(small);
  QPalette black_text = palette();
  black_text.setColor(QPalette::WindowText, Qt::black);
  setPalette(black_text);

  // Maps item names to their widgets; the empty name stands for the dialog itself. A parent has to
  // come before its children in the list, since a name not yet entered yields a null parent and
  // the child would not become part of the dialog.
  QMap<QString, QWidget*> parents{{QString(), this}};
  for (const common::AboutItem& item : common::AboutBoxItems()) {
    QWidget* parent_widget = parents.value(FromUtf8(item.parent));
    const QString text = FromUtf8(item.text);
    const common::Rect& place = item.place;
    QWidget* widget = nullptr;
    switch (item.kind) {
      case AboutItemKind::kSunkenPanel: {
        auto* panel = new QFrame(parent_widget);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        widget = panel;
        break;
      }
      case AboutItemKind::kProgramIcon: {
        auto* icon = new QLabel(parent_widget);
        icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        icon->setPixmap(ProgramIconPicture());
        widget = icon;
        break;
      }
      case AboutItemKind::kLabel:
        widget = MakeLabel(parent_widget, text);
        break;
      case AboutItemKind::kWrappedLabel: {
        QLabel* label = MakeLabel(parent_widget, text);
        label->setWordWrap(true);
        widget = label;
        break;
      }
      case AboutItemKind::kOkButton:
        ok_button_ = new QPushButton(text, parent_widget);
        // As the default button it answers Enter; accept() then hides the dialog without
        // destroying it, so it can be shown again.
        ok_button_->setDefault(true);
        connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
        widget = ok_button_;
        break;
    }
    widget->setObjectName(FromUtf8(item.name));
    widget->setGeometry(place.left, place.top, place.width, place.height);
    if (item.kind == AboutItemKind::kWrappedLabel) {
      // A wrapped line grows downwards rather than being cut off at one line.
      auto* label = static_cast<QLabel*>(widget);
      // The larger height wins: a label placed at 200 by 13 whose text needs 39 pixels at that
      // width becomes 200 by 39, while a text that fits keeps its given height.
      label->resize(place.width, std::max(place.height, label->heightForWidth(place.width)));
    }
    // The key is the object name, so this has to follow setObjectName().
    parents.insert(widget->objectName(), widget);
  }
}

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The dialog is reused, so the focus is put back on OK at each showing. This relies on the item
  // list holding an OK button, as the pointer is set nowhere else.
  ok_button_->setFocus();
}

}  // namespace quorvane::ui
