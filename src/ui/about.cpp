/*
 * Lays out a small dialog of fixed size by hand: a sunken panel with the icon and four text
 * labels, and an OK button below it. The constructor builds everything once, and each show only
 * puts the focus back on the button. The widgets belong to their Qt parents, so nothing here
 * deletes them.
 */
#include "ui/about.h"

#include <algorithm>

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/image_list.h"

namespace quorvane::ui {
namespace {

// The geometry counts from the parent's corner, not the dialog's: {8, 80, ...} in the panel at 8,
// 8 is 16, 88 in the dialog. Plain text keeps QLabel from guessing at markup.
QLabel* AddLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  setFixedSize(298, 218);
  // A small, narrow face, so each notice fits the width its label is given.
  QFont small = font();
  small.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed")});
  small.setStretch(QFont::Condensed);
  small.setPixelSize(10);
  // Has to come before the comments label is measured below, as the labels inherit this font and
  // the wrapped height depends on it.
  setFont(small);
  QPalette black_text = palette();
  black_text.setColor(QPalette::WindowText, Qt::black);
  setPalette(black_text);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(8, 8, 281, 161);

  auto* icon = new QLabel(panel);
  icon->setObjectName(QStringLiteral("ProgramIcon"));
  icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  icon->setPixmap(ProgramIconPicture());
  icon->setGeometry(8, 8, 57, 49);

  AddLabel(panel, "ProductName", {88, 16, 86, 13}, QStringLiteral("Quorvane"));
  AddLabel(panel, "Version", {72, 40, 197, 13},
           QStringLiteral("Only for internal use of spectroscopy team"));
  AddLabel(panel, "Copyright", {8, 80, 95, 13}, QStringLiteral("Release 1.0, 2026"));
  QLabel* comments = AddLabel(panel, "Comments", {8, 104, 90, 13},
                              QStringLiteral("Spectroscopy team, internal support"));
  // Wrapping comes first, since the height for a width of 90 counts wrapped lines only with it on.
  // A height of 24 makes the label 90 x 24, and 13 is the least.
  comments->setWordWrap(true);
  // A wrapped line grows downwards rather than being cut off at one line.
  comments->resize(90, std::max(13, comments->heightForWidth(90)));

  ok_button_ = new QPushButton(QStringLiteral("OK"), this);
  ok_button_->setObjectName(QStringLiteral("OKButton"));
  ok_button_->setGeometry(120, 178, 65, 33);
  ok_button_->setDefault(true);
  connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
}

// Runs at every show, because the same dialog object is reused and its focus would otherwise stay
// wherever the last use left it.
void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ok_button_->setFocus();
}

}  // namespace quorvane::ui
