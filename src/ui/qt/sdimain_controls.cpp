// The controls of the main window's client area, placed as the shared description says.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "ui/common/window_layout.h"
#include "ui/qt/sdimain.h"

namespace quorvane::ui {
namespace {

using common::ControlDescription;
using common::ControlKind;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* MakeLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // Texts come from the measurement file; markup in them must show as it is.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setProperty("autoSize", true);
  return label;
}

QLineEdit* MakeEdit(const ControlDescription& spec, QWidget* parent) {
  auto* edit = new QLineEdit(FromUtf8(spec.text), parent);
  // Like every text the conversion writes, shown from its beginning.
  edit->setCursorPosition(0);
  // The fields are narrow: what a field shows, and its whole text, cut at the field's width,
  // show on hovering.
  const auto follow_text = [edit, &spec](const QString& text) {
    edit->setToolTip(FromUtf8(common::ControlTooltip(spec, text.toStdString())));
  };
  follow_text(edit->text());
  QObject::connect(edit, &QLineEdit::textChanged, edit, follow_text);
  return edit;
}

QToolBar* MakeToolBar(QWidget* parent) {
  // A plain container here: its buttons, separator and texts sit at fixed positions, as the
  // fields that the conversion writes beside them do.
  auto* tool_bar = new QToolBar(parent);
  tool_bar->setMovable(false);
  tool_bar->setFloatable(false);
  tool_bar->setIconSize(QSize(16, 16));
  return tool_bar;
}

QWidget* MakeControl(const ControlDescription& spec, QWidget* parent) {
  const QString text = FromUtf8(spec.text);
  switch (spec.kind) {
    case ControlKind::kToolBar:
      return MakeToolBar(parent);
    case ControlKind::kToolButton: {
      auto* button = new QToolButton(parent);
      button->setAutoRaise(true);
      button->setFocusPolicy(Qt::NoFocus);
      return button;
    }
    case ControlKind::kToolSeparator: {
      auto* separator = new QFrame(parent);
      separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
      return separator;
    }
    case ControlKind::kPicture: {
      // The picture is drawn at its own size from the top-left corner, never scaled.
      auto* picture = new QLabel(parent);
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return picture;
    }
    case ControlKind::kLabel:
    case ControlKind::kStaticText:
      return MakeLabel(text, parent);
    case ControlKind::kEdit:
      return MakeEdit(spec, parent);
    case ControlKind::kPanel: {
      // A raised panel whose caption shows, centred, between the fields it holds.
      auto* panel = new QLabel(text, parent);
      panel->setTextFormat(Qt::PlainText);
      panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      panel->setAlignment(Qt::AlignCenter);
      return panel;
    }
    case ControlKind::kStatusBar:
      return new QStatusBar(parent);
  }
  return nullptr;
}

}  // namespace

// The client area keeps its fixed size; a window made smaller than it (a small screen, a
// large font) scrolls instead of cutting off the fields on the right.
void TSDIAppForm::CreateClientArea() {
  auto* scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("ClientScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  // Tab goes from field to field only, never to the scrolled view itself.
  scroller->setFocusPolicy(Qt::NoFocus);
  client_ = new QWidget(scroller);
  client_->setObjectName(QStringLiteral("ClientArea"));
  client_->resize(common::kClientWidth, common::kClientHeight);
  scroller->setWidget(client_);
  setCentralWidget(scroller);
}

void TSDIAppForm::CreateControls() {
  QMap<QString, QWidget*> parents{{QString(), client_}};
  for (const ControlDescription& spec : common::Controls()) {
    QWidget* control = MakeControl(spec, parents.value(FromUtf8(spec.parent)));
    control->setObjectName(FromUtf8(spec.name));
    const common::Rect& place = spec.place;
    control->setGeometry(place.left, place.top, place.width, place.height);
    if (spec.kind != ControlKind::kEdit) {
      const std::string tooltip = common::ControlTooltip(spec, {});
      if (!tooltip.empty()) control->setToolTip(FromUtf8(tooltip));
    }
    if (auto* button = qobject_cast<QToolButton*>(control)) {
      button->setDefaultAction(Action(spec.action));
      button->installEventFilter(this);
    }
    parents.insert(control->objectName(), control);
  }
  image_ = client_->findChild<QLabel*>(QStringLiteral("Image1"));
  status_bar_ = client_->findChild<QStatusBar*>(QStringLiteral("StatusBar"));
}

void TSDIAppForm::SetTabOrder() {
  QWidget* previous = nullptr;
  for (const std::string_view name : common::TabOrder()) {
    auto* edit = client_->findChild<QLineEdit*>(FromUtf8(name));
    if (previous) setTabOrder(previous, edit);
    previous = edit;
  }
  client_->findChild<QLineEdit*>(FromUtf8(common::TabOrder().front()))->setFocus();
}

}  // namespace quorvane::ui
