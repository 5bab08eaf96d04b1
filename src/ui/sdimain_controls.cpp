// The controls of the main window's client area, placed at fixed positions.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "ui/sdimain.h"

namespace quorvane::ui {
namespace {

enum class Kind { kPicture, kLabel, kStaticText, kEdit, kPanel };

struct ControlSpec {
  const char* name;
  Kind kind;
  const char* parent;  // nullptr for the client area
  int left, top, width, height;
  const char* text;  // the design-time text, kept until the conversion writes the field
};

// In creation order, which is also the stacking order.
constexpr ControlSpec kControls[] = {
    {"Image1", Kind::kPicture, nullptr, 16, 48, 841, 569, ""},
    {"Label1", Kind::kLabel, nullptr, 920, 232, 44, 16, "Label1"},
    {"StaticText8", Kind::kStaticText, "ToolBar1", 59, 2, 76, 22, "StaticText8"},
    {"StaticText9", Kind::kStaticText, "ToolBar1", 135, 2, 76, 22, "StaticText9"},
    {"Label2", Kind::kLabel, "ToolBar1", 211, 2, 44, 22, "Label2"},
    {"StaticText1", Kind::kStaticText, nullptr, 16, 632, 76, 20, "StaticText1"},
    {"StaticText2", Kind::kStaticText, nullptr, 888, 360, 76, 20, "StaticText2"},
    {"StaticText3", Kind::kStaticText, nullptr, 888, 344, 76, 20, "StaticText3"},
    {"StaticText4", Kind::kStaticText, nullptr, 880, 384, 76, 20, "StaticText4"},
    {"StaticText5", Kind::kStaticText, nullptr, 888, 312, 76, 20, "StaticText5"},
    {"StaticText6", Kind::kStaticText, nullptr, 888, 264, 76, 20, "StaticText6"},
    {"StaticText7", Kind::kStaticText, nullptr, 888, 288, 76, 20, "StaticText7"},
    {"Edit2", Kind::kEdit, nullptr, 856, 32, 49, 24, "Edit2"},
    {"Edit3", Kind::kEdit, nullptr, 856, 72, 57, 24, "Edit3"},
    {"Edit4", Kind::kEdit, nullptr, 856, 112, 57, 24, "Edit4"},
    {"Edit5", Kind::kEdit, nullptr, 856, 152, 57, 24, "Edit5"},
    {"Edit1", Kind::kEdit, nullptr, 928, 32, 57, 24, "Edit1"},
    {"Edit7", Kind::kEdit, nullptr, 864, 224, 41, 24, "Edit7"},
    {"Edit6", Kind::kEdit, nullptr, 856, 192, 57, 24, "Edit6"},
    {"Edit8", Kind::kEdit, nullptr, 928, 72, 57, 24, "Edit8"},
    {"Panel1", Kind::kPanel, nullptr, 904, 416, 78, 217, "Panel1"},
    {"Edit12", Kind::kEdit, "Panel1", 16, 8, 49, 24, "Edit12"},
    {"Edit13", Kind::kEdit, "Panel1", 16, 40, 49, 24, "Edit13"},
    {"Edit14", Kind::kEdit, "Panel1", 16, 72, 49, 24, "Edit14"},
    {"Edit15", Kind::kEdit, "Panel1", 16, 120, 49, 24, "Edit15"},
    {"Edit16", Kind::kEdit, "Panel1", 16, 152, 49, 24, "Edit16"},
    {"Edit17", Kind::kEdit, "Panel1", 16, 184, 49, 24, "Edit17"},
    {"Edit9", Kind::kEdit, nullptr, 928, 112, 57, 24, "Edit9"},
    {"Edit10", Kind::kEdit, nullptr, 928, 152, 57, 24, "Edit10"},
    {"Edit11", Kind::kEdit, nullptr, 928, 192, 57, 24, "Edit11"},
};

constexpr const char* kTabOrder[] = {"Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit1",  "Edit7",
                                     "Edit6",  "Edit8",  "Edit12", "Edit13", "Edit14", "Edit15",
                                     "Edit16", "Edit17", "Edit9",  "Edit10", "Edit11"};

QLabel* MakeLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // Texts come from the measurement file; markup in them must show as it is.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setProperty("autoSize", true);
  return label;
}

QWidget* MakeControl(const ControlSpec& spec, QWidget* parent) {
  const QString text = QString::fromLatin1(spec.text);
  switch (spec.kind) {
    case Kind::kPicture: {
      // The picture is drawn at its own size from the top-left corner, never scaled.
      auto* picture = new QLabel(parent);
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return picture;
    }
    case Kind::kLabel:
    case Kind::kStaticText:
      return MakeLabel(text, parent);
    case Kind::kEdit: {
      auto* edit = new QLineEdit(text, parent);
      // Like every text the conversion writes, shown from its beginning.
      edit->setCursorPosition(0);
      // The fields are narrow: the whole text, cut at the field's width, shows on hovering.
      edit->setToolTip(text);
      QObject::connect(edit, &QLineEdit::textChanged, edit, &QWidget::setToolTip);
      return edit;
    }
    case Kind::kPanel: {
      // A raised panel whose caption shows, centred, between the fields it holds.
      auto* panel = new QLabel(text, parent);
      panel->setTextFormat(Qt::PlainText);
      panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      panel->setAlignment(Qt::AlignCenter);
      return panel;
    }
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
  client_->resize(1024, 700);
  scroller->setWidget(client_);
  setCentralWidget(scroller);
}

// The toolbar is a plain container here: its buttons, separator and texts sit at fixed
// positions, as the fields that the conversion writes beside them do.
void TSDIAppForm::CreateToolBar() {
  auto* tool_bar = new QToolBar(client_);
  tool_bar->setObjectName(QStringLiteral("ToolBar1"));
  tool_bar->setMovable(false);
  tool_bar->setFloatable(false);
  tool_bar->setIconSize(QSize(16, 16));
  tool_bar->setGeometry(0, 0, 1024, 30);

  const struct {
    const char* name;
    const char* action;
    int left;
  } buttons[] = {{"ToolButton1", "FileOpen1", 5}, {"ToolButton2", "FileSave1", 28}};
  for (const auto& spec : buttons) {
    auto* button = new QToolButton(tool_bar);
    button->setObjectName(QString::fromLatin1(spec.name));
    button->setDefaultAction(Action(spec.action));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(spec.left, 2, 23, 22);
  }
  auto* separator = new QFrame(tool_bar);
  separator->setObjectName(QStringLiteral("ToolButton3"));
  separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  separator->setGeometry(51, 2, 8, 22);
}

void TSDIAppForm::CreateControls() {
  QMap<QString, QWidget*> parents{{QString(), client_}};
  parents.insert(QStringLiteral("ToolBar1"), client_->findChild<QToolBar*>("ToolBar1"));
  for (const ControlSpec& spec : kControls) {
    QWidget* control = MakeControl(spec, parents.value(QString::fromLatin1(spec.parent)));
    control->setObjectName(QString::fromLatin1(spec.name));
    control->setGeometry(spec.left, spec.top, spec.width, spec.height);
    parents.insert(control->objectName(), control);
  }
  image_ = client_->findChild<QLabel*>(QStringLiteral("Image1"));
}

void TSDIAppForm::CreateStatusBar() {
  status_bar_ = new QStatusBar(client_);
  status_bar_->setObjectName(QStringLiteral("StatusBar"));
  status_bar_->setGeometry(0, 681, 1024, 19);
}

void TSDIAppForm::SetTabOrder() {
  QWidget* previous = nullptr;
  for (const char* name : kTabOrder) {
    auto* edit = client_->findChild<QLineEdit*>(QString::fromLatin1(name));
    if (previous) setTabOrder(previous, edit);
    previous = edit;
  }
  client_->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setFocus();
}

}  // namespace quorvane::ui
