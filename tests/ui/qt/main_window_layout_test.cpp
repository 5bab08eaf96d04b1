// The main window as a user sees it: where each control stands and what it shows, the
// actions, menu, toolbar, tab order, hints and the clipboard commands. The expected places
// and texts are written from the window's layout description, one row per control, and are
// checked on the live widgets of a shown window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include "support/test_context.h"
#include "ui/qt/sdimain.h"

using quorvane::ui::TSDIAppForm;

namespace {

// The kinds of control the layout names; each shows itself differently.
enum class Kind {
  kPicture,
  kLabel,
  kStaticText,
  kEdit,
  kPanel,
  kStatusBar,
  kToolBar,
  kToolButton,
  kSeparator
};

// The layout gives no size for these toolbar buttons and no height for the separator.
constexpr int kUnstated = -1;

}  // namespace

// Lets the data table keep a Kind in a QVariant, which addColumn and QFETCH rely on. The macro
// specialises a Qt template, so it stands at global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Kind)

class MainWindowLayoutTest : public QObject {
  Q_OBJECT

 private:
  // findChild searches the whole object tree, so fields inside Panel1 and labels inside ToolBar1
  // are found from the form as well. The result is null when no object has both this name and this
  // type. A QAction is not a QWidget, so callers have to ask for it by type.
  template <typename T = QWidget>
  T* Control(TSDIAppForm& form, const char* name) {
    return form.findChild<T*>(QString::fromLatin1(name));
  }

 private slots:
  // Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
  // _data fills the table for the slot of the same name without the ending, which then runs once
  // for each row, so the two names have to change together.
  void WindowHasItsCaptionPlaceAndBackground();
  void ControlsStandWhereTheLayoutPutsThemAndShowTheirTexts_data();
  void ControlsStandWhereTheLayoutPutsThemAndShowTheirTexts();
  void ActionsHaveTheirCaptionsHintsPicturesAndShortcuts_data();
  void ActionsHaveTheirCaptionsHintsPicturesAndShortcuts();
  void ImageListHoldsFifteenDistinctPictures();
  void MenuHoldsFileAndHelpCommands();
  void ActionsOutsideTheMenuAreOnlyShortcuts();
  void TabVisitsTheEditFieldsInOrder();
  void HoveringShowsShortAndLongHints();
  void ClipboardCommandsFollowSelectionAndClipboard();
  void OpenDialogListsEveryFile();
};

void MainWindowLayoutTest::WindowHasItsCaptionPlaceAndBackground() {
  // Declared before the form, here and in the other tests, so that it is destroyed after the form
  // that was built with it.
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  form.show();
  // show() only asks for the window; positions, sizes and visibility are compared after the window
  // system has exposed it.
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(form.objectName(), QStringLiteral("SDIAppForm"));
  QCOMPARE(form.windowTitle(), QStringLiteral("SDI Application"));
  // For a top-level window pos() is the corner of the frame in screen coordinates, so the frame
  // starts four pixels beyond the upper left of the screen.
  QCOMPARE(form.pos(), QPoint(-4, -4));
  QCOMPARE(form.menuBar()->objectName(), QStringLiteral("MainMenu1"));

  // Controls are placed in the client area, which begins right under the menu bar and is
  // as wide as the toolbar and as tall as the status bar's bottom edge (681 + 19).
  QWidget* client = form.ClientArea();
  QVERIFY(form.centralWidget()->isAncestorOf(client));
  QCOMPARE(client->mapTo(&form, QPoint(0, 0)), QPoint(0, form.menuBar()->height()));
  QCOMPARE(client->size(), QSize(1024, 700));
  // The menu bar's height depends on style and font, so it is read from the live widget and added
  // to the fixed 700 rather than written as a number.
  QCOMPARE(form.size(), QSize(1024, 700 + form.menuBar()->height()));

  // Where no control stands, the window shows the button-face colour.
  const QImage shown = client->grab().toImage();
  // All three points keep clear of the controls in the table below: Panel1 ends at x = 982, Image1
  // at y = 617, and the right column of edit fields at x = 985. A control added or moved onto one
  // of them would break the colour check.
  for (const QPoint empty : {QPoint(1000, 660), QPoint(500, 640), QPoint(1010, 300)}) {
    // The grabbed image counts device pixels while the points are in widget coordinates. At a
    // ratio of 2 the point (1000, 660) is read at (2000, 1320).
    QCOMPARE(shown.pixelColor(empty * shown.devicePixelRatio()),
             form.palette().color(QPalette::Button));
  }
}

// The tag of a row is the control's object name, by which the test looks it up. Positions are
// relative to the parent in the row, not to the window: Edit12 at (16, 8) in Panel1, which is
// itself at (904, 416), appears at (920, 424) in the client area.
void MainWindowLayoutTest::ControlsStandWhereTheLayoutPutsThemAndShowTheirTexts_data() {
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("text");
  const QString client = QStringLiteral("ClientArea");
  const QString tool_bar = QStringLiteral("ToolBar1");
  const QString panel = QStringLiteral("Panel1");
  const auto row = [](const char* name, Kind kind, const QString& parent, QRect geometry,
                      const char* text) {
    QTest::newRow(name) << kind << parent << geometry << QString::fromLatin1(text);
  };
  // In the order of the layout's table. The text is the design-time caption; for a toolbar
  // button it is the action the button runs.
  row("Image1", Kind::kPicture, client, {16, 48, 841, 569}, "");
  row("Label1", Kind::kLabel, client, {920, 232, 44, 16}, "Label1");
  row("StatusBar", Kind::kStatusBar, client, {0, 681, 1024, 19}, "");
  row("ToolBar1", Kind::kToolBar, client, {0, 0, 1024, 30}, "");
  // A QRect made with a width or height of kUnstated reports -1 for it again and still has the
  // right top-left corner, so the place of the button is checked and its size is left open.
  row("ToolButton1", Kind::kToolButton, tool_bar, {5, 2, kUnstated, kUnstated}, "FileOpen1");
  row("ToolButton2", Kind::kToolButton, tool_bar, {28, 2, kUnstated, kUnstated}, "FileSave1");
  // From here on each toolbar item starts where the one before it ends: 51 + 8 = 59, 59 + 76 =
  // 135, 135 + 76 = 211. A new width for one of them shifts the expected x of the items after it.
  row("ToolButton3", Kind::kSeparator, tool_bar, {51, 2, 8, kUnstated}, "");
  row("StaticText8", Kind::kStaticText, tool_bar, {59, 2, 76, 22}, "StaticText8");
  row("StaticText9", Kind::kStaticText, tool_bar, {135, 2, 76, 22}, "StaticText9");
  row("Label2", Kind::kLabel, tool_bar, {211, 2, 44, 22}, "Label2");
  row("StaticText1", Kind::kStaticText, client, {16, 632, 76, 20}, "StaticText1");
  row("StaticText2", Kind::kStaticText, client, {888, 360, 76, 20}, "StaticText2");
  row("StaticText3", Kind::kStaticText, client, {888, 344, 76, 20}, "StaticText3");
  row("StaticText4", Kind::kStaticText, client, {880, 384, 76, 20}, "StaticText4");
  row("StaticText5", Kind::kStaticText, client, {888, 312, 76, 20}, "StaticText5");
  row("StaticText6", Kind::kStaticText, client, {888, 264, 76, 20}, "StaticText6");
  row("StaticText7", Kind::kStaticText, client, {888, 288, 76, 20}, "StaticText7");
  // The edit rows, read from here down, have the same order as the tab order expected by
  // TabVisitsTheEditFieldsInOrder, with the fields of Panel1 between Edit8 and Edit9.
  row("Edit2", Kind::kEdit, client, {856, 32, 49, 24}, "Edit2");
  row("Edit3", Kind::kEdit, client, {856, 72, 57, 24}, "Edit3");
  row("Edit4", Kind::kEdit, client, {856, 112, 57, 24}, "Edit4");
  row("Edit5", Kind::kEdit, client, {856, 152, 57, 24}, "Edit5");
  row("Edit1", Kind::kEdit, client, {928, 32, 57, 24}, "Edit1");
  row("Edit7", Kind::kEdit, client, {864, 224, 41, 24}, "Edit7");
  row("Edit6", Kind::kEdit, client, {856, 192, 57, 24}, "Edit6");
  row("Edit8", Kind::kEdit, client, {928, 72, 57, 24}, "Edit8");
  // Large enough to hold its six fields whole: they reach to x = 16 + 49 = 65 of 78 and to y = 184
  // + 24 = 208 of 217. A smaller panel would fail the containment check for its fields.
  row("Panel1", Kind::kPanel, client, {904, 416, 78, 217}, "Panel1");
  row("Edit12", Kind::kEdit, panel, {16, 8, 49, 24}, "Edit12");
  row("Edit13", Kind::kEdit, panel, {16, 40, 49, 24}, "Edit13");
  row("Edit14", Kind::kEdit, panel, {16, 72, 49, 24}, "Edit14");
  row("Edit15", Kind::kEdit, panel, {16, 120, 49, 24}, "Edit15");
  row("Edit16", Kind::kEdit, panel, {16, 152, 49, 24}, "Edit16");
  row("Edit17", Kind::kEdit, panel, {16, 184, 49, 24}, "Edit17");
  row("Edit9", Kind::kEdit, client, {928, 112, 57, 24}, "Edit9");
  row("Edit10", Kind::kEdit, client, {928, 152, 57, 24}, "Edit10");
  row("Edit11", Kind::kEdit, client, {928, 192, 57, 24}, "Edit11");
}

// Each row builds and shows a window of its own, so no row sees what another one left behind. The
// checks common to all controls come first; the switch then casts the control to the class its
// kind calls for.
void MainWindowLayoutTest::ControlsStandWhereTheLayoutPutsThemAndShowTheirTexts() {
  QFETCH(Kind, kind);
  QFETCH(QString, parent);
  QFETCH(QRect, geometry);
  QFETCH(QString, text);
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QWidget* control = Control(form, QTest::currentDataTag());
  QVERIFY(control);

  // Its place and size within its parent, as far as the layout states them.
  QCOMPARE(control->parentWidget()->objectName(), parent);
  QCOMPARE(control->pos(), geometry.topLeft());
  if (geometry.width() != kUnstated) QCOMPARE(control->width(), geometry.width());
  if (geometry.height() != kUnstated) QCOMPARE(control->height(), geometry.height());

  // It can be seen: shown, enabled, whole inside its parent and not covered by a neighbour.
  QVERIFY(control->isVisible());
  QVERIFY(control->isEnabled());
  // geometry() is in the parent's coordinates, and so is the parent's rect(), which starts at (0,
  // 0). The status bar just fits: 681 + 19 = 700, the height of the client area.
  QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), "cut off by its parent");
  QWidget* client = form.ClientArea();
  // childAt() gives the innermost visible widget at a point. Only the centre is probed, because
  // neighbours may overlap at their edges: StaticText3 covers y = 344 to 363 and StaticText2 y =
  // 360 to 379, yet their centres at 353 and 369 belong to one label each.
  QWidget* at_centre = client->childAt(control->mapTo(client, control->rect().center()));
  // The widget found may also be a part inside the control, which counts as the control itself. If
  // nothing is found, isAncestorOf() is false for null and the message says "nothing".
  QVERIFY2(at_centre == control || control->isAncestorOf(at_centre),
           qPrintable(QStringLiteral("covered by ") +
                      (at_centre ? at_centre->objectName() : QStringLiteral("nothing"))));

  // What it shows and whether the keyboard reaches it.
  switch (kind) {
    case Kind::kEdit: {
      auto* edit = qobject_cast<QLineEdit*>(control);
      QVERIFY(edit);
      // displayText() is what the field paints under its echo mode, so a masked field would fail
      // here although its text() were right.
      QCOMPARE(edit->displayText(), text);
      QVERIFY2(!edit->isReadOnly(), "the user may type into an edit field");
      // Without the Tab flag the field would drop out of the chain that
      // TabVisitsTheEditFieldsInOrder walks through.
      QVERIFY(edit->focusPolicy() & Qt::TabFocus);
      break;
    }
    // Both kinds are built as QLabel and are held to the same rules; the layout alone tells them
    // apart.
    case Kind::kLabel:
    case Kind::kStaticText: {
      auto* label = qobject_cast<QLabel*>(control);
      QVERIFY(label);
      QCOMPARE(label->text(), text);
      // The conversion writes texts from the measurement file here; markup must show as it is.
      QCOMPARE(label->textFormat(), Qt::PlainText);
      // A label that took the focus would become an extra stop between the edit fields.
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
      break;
    }
    case Kind::kPanel: {
      auto* frame = qobject_cast<QFrame*>(control);
      QVERIFY(frame);
      QVERIFY2(frame->frameShape() != QFrame::NoFrame, "a panel shows its border");
      // A QFrame has no text of its own, so the caption is looked up as a property by name. If
      // nobody has set it, the result is an empty string and the comparison with "Panel1" fails.
      QCOMPARE(control->property("text").toString(), text);
      break;
    }
    case Kind::kPicture: {
      // Empty until a file is opened; then drawn at its own size from the top-left corner.
      auto* picture = qobject_cast<QLabel*>(control);
      QVERIFY(picture);
      QVERIFY(picture->pixmap().isNull());
      QVERIFY(picture->text().isEmpty());
      // Scaled contents would stretch any picture to the label's 841 by 569 pixels.
      QVERIFY(!picture->hasScaledContents());
      QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
      break;
    }
    case Kind::kStatusBar:
      QVERIFY(qobject_cast<QStatusBar*>(control));
      QCOMPARE(qobject_cast<QStatusBar*>(control)->currentMessage(), text);
      break;
    // A toolbar has no caption to compare, so the text of its row is not used.
    case Kind::kToolBar:
      QVERIFY(qobject_cast<QToolBar*>(control));
      break;
    case Kind::kToolButton: {
      auto* button = qobject_cast<QToolButton*>(control);
      QVERIFY(button);
      QCOMPARE(button->defaultAction()->objectName(), text);
      QVERIFY(!button->icon().isNull());
      // QIcon has no comparison operator. Equal cache keys mean that both icons refer to the same
      // contents, so a second icon loaded from the same picture would not pass.
      QCOMPARE(button->icon().cacheKey(), button->defaultAction()->icon().cacheKey());
      break;
    }
    // The separator is a vertical line drawn by a frame widget with a name and place of its own,
    // not the kind a QToolBar makes with addSeparator().
    case Kind::kSeparator:
      QVERIFY(qobject_cast<QFrame*>(control));
      QCOMPARE(qobject_cast<QFrame*>(control)->frameShape(), QFrame::VLine);
      break;
  }
}

// The tag of a row is the action's object name. Tooltip and status tip are also the two halves of
// the action's "hint" property, so a change to either one changes two expectations.
void MainWindowLayoutTest::ActionsHaveTheirCaptionsHintsPicturesAndShortcuts_data() {
  QTest::addColumn<QString>("category");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("tooltip");
  QTest::addColumn<QString>("status_tip");
  QTest::addColumn<int>("image");
  QTest::addColumn<QKeySequence>("shortcut");
  const struct {
    const char* name;
    const char* category;
    const char* caption;
    const char* tooltip;
    const char* status_tip;
    // An index into ImageList1, or -1 for an action without a picture.
    int image;
    // An empty string makes an empty QKeySequence, which equals the shortcut of an action that has
    // none.
    const char* shortcut;
  } actions[] = {
      {"FileNew1", "File", "&New", "New", "Create a new file", 6, "Ctrl+N"},
      {"FileOpen1", "File", "&Open", "Open", "Open a file", 7, "Ctrl+O"},
      {"FileSave1", "File", "&Save", "Save", "Save current file", 8, "Ctrl+S"},
      {"FileSaveAs1", "File", "Save &As...", "Save As", "Save current file with different name", -1,
       ""},
      {"FileExit1", "File", "E&xit", "Exit", "Exit application", -1, ""},
      {"EditCut1", "Edit", "Cu&t", "Cut", "Cuts the selection and puts it on the Clipboard", 0,
       "Ctrl+X"},
      {"EditCopy1", "Edit", "&Copy", "Copy", "Copies the selection and puts it on the Clipboard", 1,
       "Ctrl+C"},
      {"EditPaste1", "Edit", "&Paste", "Paste", "Inserts Clipboard contents", 2, "Ctrl+V"},
      {"HelpAbout1", "Help", "&About...", "About",
       "Displays program information, version number, and copyright", -1, ""},
  };
  for (const auto& a : actions) {
    QTest::newRow(a.name) << QString::fromLatin1(a.category) << QString::fromLatin1(a.caption)
                          << QString::fromLatin1(a.tooltip) << QString::fromLatin1(a.status_tip)
                          << a.image << QKeySequence(QString::fromLatin1(a.shortcut));
  }
}

void MainWindowLayoutTest::ActionsHaveTheirCaptionsHintsPicturesAndShortcuts() {
  QFETCH(QString, category);
  QFETCH(QString, caption);
  QFETCH(QString, tooltip);
  QFETCH(QString, status_tip);
  QFETCH(int, image);
  QFETCH(QKeySequence, shortcut);
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  // The window is not shown here: the actions exist as soon as the form is built, and their
  // properties do not depend on its being visible.
  auto* action = Control<QAction>(form, QTest::currentDataTag());
  QVERIFY(action);
  // The actions are children of an object of their own rather than of the window directly; the
  // recursive search in Control still finds them.
  QCOMPARE(action->parent()->objectName(), QStringLiteral("ActionList1"));
  QCOMPARE(action->property("category").toString(), category);
  QCOMPARE(action->text(), caption);
  // The two hints are joined by a bar, short one first: FileOpen1 has "Open|Open a file".
  QCOMPARE(action->property("hint").toString(), tooltip + "|" + status_tip);
  QCOMPARE(action->toolTip(), tooltip);
  QCOMPARE(action->statusTip(), status_tip);
  QCOMPARE(action->property("imageIndex").toInt(), image);
  if (image < 0) {
    QVERIFY(action->icon().isNull());
  } else {
    // The action has to share the very icon of the list. Images 0 to 2 serve the Edit commands and
    // 6 to 8 the File commands; the list has to be long enough for the index before at() is
    // called.
    QCOMPARE(action->icon().cacheKey(), form.ImageList1().at(image).cacheKey());
  }
  QCOMPARE(action->shortcut(), shortcut);
}

void MainWindowLayoutTest::ImageListHoldsFifteenDistinctPictures() {
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  const QList<QIcon>& images = form.ImageList1();
  QCOMPARE(images.size(), 15);
  QList<QImage> pictures;
  for (const QIcon& icon : images) {
    // pixmap() may give a smaller picture than asked for, and an empty one for an icon without
    // contents, so the size is compared before the picture is used.
    const QImage picture = icon.pixmap(QSize(16, 16)).toImage();
    QCOMPARE(picture.size(), QSize(16, 16));
    // contains() compares images by their pixels, and each picture is held against all that came
    // before it. Two icons with different cache keys but the same drawing are still caught.
    QVERIFY2(!pictures.contains(picture), "two images of the list are the same");
    pictures.append(picture);
  }
}

void MainWindowLayoutTest::MenuHoldsFileAndHelpCommands() {
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  const QList<QAction*> top = form.menuBar()->actions();
  // A failed QCOMPARE leaves the function, so at(0) and at(1) below are reached only when both
  // menus exist.
  QCOMPARE(top.size(), 2);
  const struct {
    const char* name;
    const char* caption;
    const char* status_tip;
    QStringList items;
  } menus[] = {
      {"File1",
       "&File",
       "File related commands",
       {"FileOpenItem", "FileSaveItem", "N1", "FileExitItem"}},
      {"Help1", "&Help", "Help topics", {"HelpAboutItem"}},
  };
  for (int i = 0; i < 2; ++i) {
    QMenu* menu = top.at(i)->menu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QString::fromLatin1(menus[i].name));
    QCOMPARE(menu->title(), QString::fromLatin1(menus[i].caption));
    QCOMPARE(top.at(i)->statusTip(), QString::fromLatin1(menus[i].status_tip));
    QStringList items;
    // The names are gathered first and compared as one list, so a missing, extra or misplaced item
    // fails as well as a wrong one.
    for (QAction* item : menu->actions()) items << item->objectName();
    QCOMPARE(items, menus[i].items);
  }
  // Each item shows its action's caption, hint and shortcut, and runs it.
  const struct {
    const char* item;
    const char* action;
  } pairs[] = {{"FileOpenItem", "FileOpen1"},
               {"FileSaveItem", "FileSave1"},
               {"FileExitItem", "FileExit1"},
               {"HelpAboutItem", "HelpAbout1"}};
  // A menu item and its action are two separate QAction objects with different names, so the link
  // between them has to be checked property by property.
  for (const auto& pair : pairs) {
    auto* item = Control<QAction>(form, pair.item);
    auto* action = Control<QAction>(form, pair.action);
    QCOMPARE(item->text(), action->text());
    QCOMPARE(item->statusTip(), action->statusTip());
    QCOMPARE(item->shortcut(), action->shortcut());
    // An action without a picture, such as FileExit1, sets no condition on the icon of its item.
    QCOMPARE(item->icon().cacheKey() == action->icon().cacheKey() || action->icon().isNull(), true);
    // The spy listens to the action while the item is triggered, so a count of 1 proves that the
    // item passes the command on, and does so once. Only the Exit item is run; for the other three
    // the comparison of what they show is the whole check.
    QSignalSpy triggered(action, &QAction::triggered);
    if (QString::fromLatin1(pair.action) == QStringLiteral("FileExit1")) {
      item->trigger();
      QCOMPARE(triggered.count(), 1);
    }
  }
  QVERIFY(Control<QAction>(form, "N1")->isSeparator());
}

void MainWindowLayoutTest::ActionsOutsideTheMenuAreOnlyShortcuts() {
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  for (const char* name : {"FileNew1", "FileSaveAs1", "EditCut1", "EditCopy1", "EditPaste1"}) {
    // associatedObjects() lists what an action has been added to. The window as the sole entry
    // means that no menu or toolbar button offers the action, while its shortcut, if it has one,
    // still works because the action belongs to a widget of the active window.
    const QList<QObject*> users = Control<QAction>(form, name)->associatedObjects();
    QCOMPARE(users, QList<QObject*>{&form});
  }
}

void MainWindowLayoutTest::TabVisitsTheEditFieldsInOrder() {
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  form.show();
  // focusWidget() is null until a window of the program is active, and the next line dereferences
  // it.
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit2"));
  // The list starts after Edit2, which has the focus at first, and ends with it: 17 presses for 17
  // fields bring the focus full circle, which also shows that no other control stops the Tab key.
  const QStringList expected = {"Edit3",  "Edit4",  "Edit5",  "Edit1",  "Edit7",  "Edit6",
                                "Edit8",  "Edit12", "Edit13", "Edit14", "Edit15", "Edit16",
                                "Edit17", "Edit9",  "Edit10", "Edit11", "Edit2"};
  QStringList visited;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    // The key goes to whichever field has the focus at that moment, since every press moves it on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(visited, expected);
}

void MainWindowLayoutTest::HoveringShowsShortAndLongHints() {
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  auto* status_bar = Control<QStatusBar>(form, "StatusBar");
  auto* open_button = Control<QToolButton>(form, "ToolButton1");

  // The pointer is moved to the middle of the button, and the status bar follows once the events
  // have been handled. QTRY_COMPARE keeps the event loop running and compares again until the text
  // matches or its time is up.
  QTest::mouseMove(open_button);
  QTRY_COMPARE(status_bar->currentMessage(), QStringLiteral("Open a file"));
  // A tooltip normally appears after the pointer has rested for a while. Sending the help event
  // directly skips that delay; it needs the same point in the button's coordinates and in those of
  // the screen.
  QHelpEvent tooltip_request(QEvent::ToolTip, QPoint(4, 4), open_button->mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(open_button, &tooltip_request);
  QTRY_COMPARE(QToolTip::text(), QStringLiteral("Open"));

  // Moving on to a control without a long hint has to clear the message, not leave the last one
  // standing.
  QTest::mouseMove(Control(form, "Edit1"));
  QTRY_COMPARE(status_bar->currentMessage(), QString());

  QMenuBar* menu = form.menuBar();
  // The headings of a menu bar are not widgets, so the hover is aimed at the rectangle of the
  // first one, the File menu. No button is held, hence the menu is highlighted without being
  // clicked.
  const QPoint file_item = menu->actionGeometry(menu->actions().at(0)).center();
  QMouseEvent hover(QEvent::MouseMove, file_item, menu->mapToGlobal(file_item), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(menu, &hover);
  QTRY_COMPARE(status_bar->currentMessage(), QStringLiteral("File related commands"));
}

void MainWindowLayoutTest::ClipboardCommandsFollowSelectionAndClipboard() {
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  auto* cut = Control<QAction>(form, "EditCut1");
  auto* copy = Control<QAction>(form, "EditCopy1");
  auto* paste = Control<QAction>(form, "EditPaste1");
  auto* edit1 = Control<QLineEdit>(form, "Edit1");
  auto* edit3 = Control<QLineEdit>(form, "Edit3");
  QClipboard* clipboard = QGuiApplication::clipboard();
  // The clipboard is shared with whatever ran before, so it is emptied to give the paste command a
  // known state.
  clipboard->clear();

  // setFocus() without a reason selects nothing, whereas reaching a field with the Tab key would
  // select all its text and enable cut and copy at once.
  edit1->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), edit1);
  QVERIFY(!cut->isEnabled() && !copy->isEnabled() && !paste->isEnabled());

  edit1->setSelection(0, 4);
  // No events are processed between the selection and this check, so the commands have to follow
  // within the call itself. The same holds for the paste command after copying and after clearing
  // the clipboard.
  QVERIFY(cut->isEnabled() && copy->isEnabled());
  copy->trigger();
  QCOMPARE(clipboard->text(), QStringLiteral("Edit"));
  QVERIFY(paste->isEnabled());

  edit3->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), edit3);
  QVERIFY2(!cut->isEnabled(), "the selection belongs to the field that lost the focus");
  // Position 5 is the end of "Edit3", so pasting "Edit" there gives "Edit3Edit".
  edit3->setCursorPosition(5);
  paste->trigger();
  QCOMPARE(edit3->text(), QStringLiteral("Edit3Edit"));

  // The first five characters are "Edit3": the cut leaves "Edit" in the field, replaces "Edit" on
  // the clipboard and ends the selection, which disables the command again.
  edit3->setSelection(0, 5);
  cut->trigger();
  QCOMPARE(edit3->text(), QStringLiteral("Edit"));
  QCOMPARE(clipboard->text(), QStringLiteral("Edit3"));
  QVERIFY(!cut->isEnabled());

  clipboard->clear();
  QVERIFY(!paste->isEnabled());
}

void MainWindowLayoutTest::OpenDialogListsEveryFile() {
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  QFileDialog* dialog = &form.OpenDialog();
  QCOMPARE(dialog->objectName(), QStringLiteral("OpenDialog"));
  QCOMPARE(dialog->nameFilters(), QStringList{"All Files (*.*)"});
  QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
  // With AnyFile the dialog also accepts a typed name for which no file exists.
  QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
  QCOMPARE(form.SaveDialog().nameFilters(), QStringList{"All Files (*.*)"});

  QTemporaryDir folder;
  // Read literally, the pattern *.* asks for a dot in the name. The second file has none, so it
  // proves that the filter really lets every file through.
  for (const char* name : {"spectrum.dat", "NODOT"}) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  dialog->setDirectory(folder.path());
  // The listing is read from the model inside Qt's own file dialog, without showing the dialog. A
  // null result would mean that the dialog does not have these widgets.
  auto* listing = dialog->findChild<QFileSystemModel*>();
  QVERIFY(listing);
  const QModelIndex root = listing->index(folder.path());
  // QFileSystemModel reads a folder in the background, so the rows arrive some time after the
  // directory is set.
  QTRY_COMPARE(listing->rowCount(root), 2);
  QStringList names;
  for (int row = 0; row < 2; ++row) names << listing->index(row, 0, root).data().toString();
  // The order of the model's rows is not part of the check. sort() goes by character code, which
  // puts the capital N before the small s.
  names.sort();
  QCOMPARE(names, (QStringList{"NODOT", "spectrum.dat"}));
}

QTEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
