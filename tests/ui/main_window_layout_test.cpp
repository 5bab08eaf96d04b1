// The main window as built: controls, actions, menu, toolbar, tab order, hints and the
// clipboard commands.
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
#include "ui/sdimain.h"

using quorvane::ui::TSDIAppForm;

// Builds the main window and compares what it finds, by object name, with tables of expected
// values. A slot ending in _data fills rows for the slot of the same name without that ending,
// which then runs once for each row and uses the row's tag as the name to look up. Every run
// constructs its own TSDIAppForm, so no state of a window passes from one test to the next; the
// clipboard belongs to the whole application. Tests that depend on focus or hovering show the
// window and wait until it is active, and they poll where a result arrives through the event loop.
class MainWindowLayoutTest : public QObject {
  Q_OBJECT

 private:
  // Searches the whole tree below the form, not only its direct children, and gives nullptr when
  // no object has both this name and type T. The default finds widgets of every class; a QAction
  // is not a widget, so callers must name that type themselves.
  template <typename T = QWidget>
  T* Control(TSDIAppForm& form, const char* name) {
    return form.findChild<T*>(QString::fromLatin1(name));
  }

 private slots:
  void WindowHasItsCaptionPlaceAndClientArea();
  // Qt Test pairs these two by name alone: renaming one without the other leaves the test without
  // its rows, and QFETCH then has nothing to read.
  void ControlsHaveTheirNamesPlacesAndTexts_data();
  void ControlsHaveTheirNamesPlacesAndTexts();
  void ToolBarHoldsTheOpenAndSaveButtons();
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

void MainWindowLayoutTest::WindowHasItsCaptionPlaceAndClientArea() {
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  QCOMPARE(form.objectName(), QStringLiteral("SDIAppForm"));
  QCOMPARE(form.windowTitle(), QStringLiteral("SDI Application"));
  // The form is not shown in this test, so no window manager has had a chance to move it and the
  // position is the one the form set itself.
  QCOMPARE(form.pos(), QPoint(-4, -4));
  QCOMPARE(form.centralWidget(), form.ClientArea());
  QCOMPARE(form.ClientArea()->size(), QSize(1024, 700));
  QCOMPARE(form.menuBar()->objectName(), QStringLiteral("MainMenu1"));
  auto* status_bar = Control<QStatusBar>(form, "StatusBar");
  QVERIFY(status_bar);
  // The status bar is a child of the client area and is placed by hand there: top 681 plus height
  // 19 gives 700, the lower edge of the client area.
  QCOMPARE(status_bar->parentWidget(), form.ClientArea());
  QCOMPARE(status_bar->geometry(), QRect(0, 681, 1024, 19));
}

void MainWindowLayoutTest::ControlsHaveTheirNamesPlacesAndTexts_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("text");
  const struct {
    const char* name;
    const char* kind;
    const char* parent;
    // Relative to the parent of the same row, not to the window: Edit12 at (16, 8) in Panel1,
    // itself at (904, 416), lies at (920, 424) of the client area.
    QRect geometry;
  } controls[] = {
      {"Image1", "picture", "ClientArea", {16, 48, 841, 569}},
      {"Label1", "label", "ClientArea", {920, 232, 44, 16}},
      {"ToolBar1", "toolbar", "ClientArea", {0, 0, 1024, 30}},
      {"StaticText8", "label", "ToolBar1", {59, 2, 76, 22}},
      {"StaticText9", "label", "ToolBar1", {135, 2, 76, 22}},
      {"Label2", "label", "ToolBar1", {211, 2, 44, 22}},
      {"StaticText1", "label", "ClientArea", {16, 632, 76, 20}},
      {"StaticText2", "label", "ClientArea", {888, 360, 76, 20}},
      {"StaticText3", "label", "ClientArea", {888, 344, 76, 20}},
      {"StaticText4", "label", "ClientArea", {880, 384, 76, 20}},
      {"StaticText5", "label", "ClientArea", {888, 312, 76, 20}},
      {"StaticText6", "label", "ClientArea", {888, 264, 76, 20}},
      {"StaticText7", "label", "ClientArea", {888, 288, 76, 20}},
      {"Edit2", "edit", "ClientArea", {856, 32, 49, 24}},
      {"Edit3", "edit", "ClientArea", {856, 72, 57, 24}},
      {"Edit4", "edit", "ClientArea", {856, 112, 57, 24}},
      {"Edit5", "edit", "ClientArea", {856, 152, 57, 24}},
      {"Edit1", "edit", "ClientArea", {928, 32, 57, 24}},
      {"Edit7", "edit", "ClientArea", {864, 224, 41, 24}},
      {"Edit6", "edit", "ClientArea", {856, 192, 57, 24}},
      {"Edit8", "edit", "ClientArea", {928, 72, 57, 24}},
      {"Panel1", "panel", "ClientArea", {904, 416, 78, 217}},
      {"Edit12", "edit", "Panel1", {16, 8, 49, 24}},
      {"Edit13", "edit", "Panel1", {16, 40, 49, 24}},
      {"Edit14", "edit", "Panel1", {16, 72, 49, 24}},
      {"Edit15", "edit", "Panel1", {16, 120, 49, 24}},
      {"Edit16", "edit", "Panel1", {16, 152, 49, 24}},
      {"Edit17", "edit", "Panel1", {16, 184, 49, 24}},
      {"Edit9", "edit", "ClientArea", {928, 112, 57, 24}},
      {"Edit10", "edit", "ClientArea", {928, 152, 57, 24}},
      {"Edit11", "edit", "ClientArea", {928, 192, 57, 24}},
  };
  for (const auto& control : controls) {
    const QString kind = QString::fromLatin1(control.kind);
    // Before a file is opened, fields, labels and the panel show their own names. A picture or
    // toolbar gets an empty text here only to fill the column; the test does not compare it.
    const bool has_text = kind != "picture" && kind != "toolbar";
    QTest::newRow(control.name) << kind << QString::fromLatin1(control.parent) << control.geometry
                                << (has_text ? QString::fromLatin1(control.name) : QString());
  }
}

void MainWindowLayoutTest::ControlsHaveTheirNamesPlacesAndTexts() {
  QFETCH(QString, kind);
  QFETCH(QString, parent);
  QFETCH(QRect, geometry);
  QFETCH(QString, text);
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  // The row's tag is the object name, so a name that is wrong in the table fails at the next check
  // instead of being dereferenced.
  QWidget* control = Control(form, QTest::currentDataTag());
  QVERIFY(control);
  QCOMPARE(control->parentWidget()->objectName(), parent);
  QCOMPARE(control->geometry(), geometry);
  // The kind selects the class to cast to and the properties to compare. The last branch takes
  // every kind not named before it, so a misspelt kind is checked as a toolbar and fails the cast.
  if (kind == "edit") {
    QVERIFY(qobject_cast<QLineEdit*>(control));
    QCOMPARE(qobject_cast<QLineEdit*>(control)->text(), text);
  } else if (kind == "label") {
    auto* label = qobject_cast<QLabel*>(control);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->frameShape(), QFrame::NoFrame);
    // With plain text a label shows characters such as < as they are; the automatic format of
    // QLabel could take the same text for markup.
    QCOMPARE(label->textFormat(), Qt::PlainText);
  } else if (kind == "panel") {
    // The panel is a QLabel too, since it shows a text of its own while also being the parent of
    // Edit12 to Edit17.
    auto* panel = qobject_cast<QLabel*>(control);
    QVERIFY(panel);
    QCOMPARE(panel->text(), text);
    QCOMPARE(panel->frameShape(), QFrame::Panel);
  } else if (kind == "picture") {
    auto* picture = qobject_cast<QLabel*>(control);
    QVERIFY(picture);
    // Without scaling and aligned to the top left, a pixel of the picture keeps its coordinates in
    // the label. Code that relates positions in the label to the image would need a conversion if
    // either setting changed.
    QVERIFY(!picture->hasScaledContents());
    QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
  } else {
    QVERIFY(qobject_cast<QToolBar*>(control));
  }
}

void MainWindowLayoutTest::ToolBarHoldsTheOpenAndSaveButtons() {
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  // A button counts as visible only once its window is shown, and showing also lets the toolbar
  // settle its layout before the places are compared.
  form.show();
  const struct {
    const char* name;
    const char* action;
    QRect geometry;
  } buttons[] = {{"ToolButton1", "FileOpen1", {5, 2, 23, 22}},
                 {"ToolButton2", "FileSave1", {28, 2, 23, 22}}};
  for (const auto& expected : buttons) {
    auto* button = Control<QToolButton>(form, expected.name);
    QVERIFY2(button, expected.name);
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("ToolBar1"));
    QCOMPARE(button->geometry(), expected.geometry);
    QVERIFY(button->isVisible());
    QCOMPARE(button->defaultAction()->objectName(), QString::fromLatin1(expected.action));
    // Copies of one QIcon share a cache key, so this checks that the button carries the action's
    // own icon and not a lookalike loaded separately.
    QCOMPARE(button->icon().cacheKey(), button->defaultAction()->icon().cacheKey());
  }
  // Despite its name this is a plain frame drawn as a vertical line. The places join without gaps:
  // 5 + 23 = 28, 28 + 23 = 51, and 51 + 8 = 59, where StaticText8 begins.
  auto* separator = Control<QFrame>(form, "ToolButton3");
  QVERIFY(separator);
  QCOMPARE(separator->geometry(), QRect(51, 2, 8, 22));
  QCOMPARE(separator->frameShape(), QFrame::VLine);
}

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
    // Index into the form's ImageList1, or -1 for an action without a picture.
    int image;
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
  auto* action = Control<QAction>(form, QTest::currentDataTag());
  QVERIFY(action);
  QCOMPARE(action->parent()->objectName(), QStringLiteral("ActionList1"));
  QCOMPARE(action->property("category").toString(), category);
  QCOMPARE(action->text(), caption);
  // The action keeps the undivided hint as a property beside the two halves: for FileOpen1 it is
  // "Open|Open a file", with "Open" as tooltip and "Open a file" as status tip.
  QCOMPARE(action->property("hint").toString(), tooltip + "|" + status_tip);
  QCOMPARE(action->toolTip(), tooltip);
  QCOMPARE(action->statusTip(), status_tip);
  QCOMPARE(action->property("imageIndex").toInt(), image);
  // The sign must be tested before the list is indexed, because at(-1) is out of range.
  if (image < 0) {
    QVERIFY(action->icon().isNull());
  } else {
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
    // QIcon does not enlarge a pixmap to the size asked for, so the next check also catches a
    // picture smaller than 16 by 16.
    const QImage picture = icon.pixmap(QSize(16, 16)).toImage();
    QCOMPARE(picture.size(), QSize(16, 16));
    // QImage compares pixels, so each picture is held against those before it. It is appended only
    // afterwards, or it would match itself.
    QVERIFY2(!pictures.contains(picture), "two images of the list are the same");
    pictures.append(picture);
  }
}

void MainWindowLayoutTest::MenuHoldsFileAndHelpCommands() {
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  const QList<QAction*> top = form.menuBar()->actions();
  // The loop below reads entries 0 and 1, so the count is settled first.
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
    // The separator N1 is an action like the others, so comparing the names in order also fixes
    // where the dividing line stands.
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
  for (const auto& pair : pairs) {
    auto* item = Control<QAction>(form, pair.item);
    auto* action = Control<QAction>(form, pair.action);
    QCOMPARE(item->text(), action->text());
    QCOMPARE(item->statusTip(), action->statusTip());
    QCOMPARE(item->shortcut(), action->shortcut());
    // An action without a picture, such as FileExit1 with image -1, passes whatever its item
    // shows; otherwise both must hold the same icon.
    QCOMPARE(item->icon().cacheKey() == action->icon().cacheKey() || action->icon().isNull(), true);
    // The spy listens to the action while the item is triggered, so a count of 1 means the item
    // passes the command on exactly once. Of the four pairs only FileExit1 is run; the others are
    // compared without being triggered.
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
    // A shortcut works only while its action is attached to some widget. These actions have no
    // menu item or button, so the form itself must be the one object they are added to; removing
    // them from it would silence their keys.
    const QList<QObject*> users = Control<QAction>(form, name)->associatedObjects();
    QCOMPARE(users, QList<QObject*>{&form});
  }
}

void MainWindowLayoutTest::TabVisitsTheEditFieldsInOrder() {
  quorvane::conversion::ConversionContext context = quorvane::testing::ProcessContext();
  TSDIAppForm form(context);
  form.show();
  // Without an active window there is no focus widget, and the next line would dereference null.
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit2"));
  // All 17 edit fields, starting after Edit2, which has the focus at first. The last press must
  // return to Edit2, which shows that the order closes into a ring and that no other control takes
  // the focus.
  const QStringList expected = {"Edit3",  "Edit4",  "Edit5",  "Edit1",  "Edit7",  "Edit6",
                                "Edit8",  "Edit12", "Edit13", "Edit14", "Edit15", "Edit16",
                                "Edit17", "Edit9",  "Edit10", "Edit11", "Edit2"};
  QStringList visited;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    // Each press goes to the field the previous one moved to, so the widget is asked for anew
    // every time.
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

  QTest::mouseMove(open_button);
  QTRY_COMPARE(status_bar->currentMessage(), QStringLiteral("Open a file"));
  // Sending the request directly avoids waiting for the hover delay. The event needs the same
  // point twice, in the button's coordinates and in those of the screen.
  QHelpEvent tooltip_request(QEvent::ToolTip, QPoint(4, 4), open_button->mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(open_button, &tooltip_request);
  QTRY_COMPARE(QToolTip::text(), QStringLiteral("Open"));

  // Edit1 gives no status hint, so moving there must clear the message the button left.
  QTest::mouseMove(Control(form, "Edit1"));
  QTRY_COMPARE(status_bar->currentMessage(), QString());

  QMenuBar* menu = form.menuBar();
  // Entries of a menu bar are not widgets, so the pointer is aimed at the middle of the entry's
  // rectangle with a hand-made move event, no button held.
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
  // Text left on the clipboard by an earlier program would enable Paste and break the first check.
  clipboard->clear();

  edit1->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), edit1);
  QVERIFY(!cut->isEnabled() && !copy->isEnabled() && !paste->isEnabled());

  // The first four characters of "Edit1", which is why the clipboard holds "Edit" after copying.
  edit1->setSelection(0, 4);
  QVERIFY(cut->isEnabled() && copy->isEnabled());
  copy->trigger();
  QCOMPARE(clipboard->text(), QStringLiteral("Edit"));
  // Checked without polling: the command must be enabled as soon as the clipboard changes, with no
  // turn of the event loop in between.
  QVERIFY(paste->isEnabled());

  edit3->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), edit3);
  QVERIFY2(!cut->isEnabled(), "the selection belongs to the field that lost the focus");
  // Position 5 is the end of "Edit3", and placing the cursor drops any selection, so the paste
  // appends instead of replacing.
  edit3->setCursorPosition(5);
  paste->trigger();
  QCOMPARE(edit3->text(), QStringLiteral("Edit3Edit"));

  // Cutting the first five of "Edit3Edit" leaves "Edit" and puts "Edit3" on the clipboard; the
  // selection goes with the text, so Cut is disabled again.
  edit3->setSelection(0, 5);
  cut->trigger();
  QCOMPARE(edit3->text(), QStringLiteral("Edit"));
  QCOMPARE(clipboard->text(), QStringLiteral("Edit3"));
  QVERIFY(!cut->isEnabled());

  // Neither focus nor selection changes here, so Paste must follow the clipboard itself.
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
  // AnyFile lets the dialog return a name that does not exist, so whoever uses the result must
  // cope with a file that cannot be opened.
  QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
  QCOMPARE(form.SaveDialog().nameFilters(), QStringList{"All Files (*.*)"});

  QTemporaryDir folder;
  // One name has no dot: the filter's *.* must mean every file, as its label says, and not only
  // names that contain a dot.
  for (const char* name : {"spectrum.dat", "NODOT"}) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  dialog->setDirectory(folder.path());
  // Reaches into Qt's own dialog, which keeps its listing in this model.
  auto* listing = dialog->findChild<QFileSystemModel*>();
  QVERIFY(listing);
  const QModelIndex root = listing->index(folder.path());
  // The model reads the folder in the background, so the rows appear some time after the directory
  // is set.
  QTRY_COMPARE(listing->rowCount(root), 2);
  QStringList names;
  for (int row = 0; row < 2; ++row) names << listing->index(row, 0, root).data().toString();
  // The order of rows is the model's affair; sorting keeps the comparison independent of it.
  names.sort();
  QCOMPARE(names, (QStringList{"NODOT", "spectrum.dat"}));
}

// Supplies main with a QApplication and runs the private slots. The class is defined in a source
// file, so its generated moc code has to be included after it.
QTEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
