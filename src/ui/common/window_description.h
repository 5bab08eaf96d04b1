#pragma once

// The main window described once, for every toolkit that draws it (Qt on Linux, Win32 on
// Windows). Nothing here includes a toolkit's or a system's header.
//
// - window_layout.h: the window's caption and frame, and every control (name, kind, parent,
//   place and size at 96 DPI, design-time text, what it shows of a record) in creation
//   order (Controls(), FindControl()), the tab order, the fields a conversion writes, and
//   the tooltip of each control (ControlTooltip()).
// - window_actions.h: ActionList1 (Actions(): name, category, caption, hint, image index,
//   shortcut as key and modifiers), the hints' short and long parts (ShortHint(),
//   LongHint()), Ctrl+Q, and MainMenu1 (MainMenu()).
// - image_pictures.h: the 15 pictures of ImageList1 and the program's icon as ARGB pixels.
// - about_box_layout.h: the About box's caption, size, items and texts.
// - application_title.h: the application title rule and the "." rule of the error box.
// - window_texts.h: the texts of the ZOKA folders' boxes.
// - window_shell.h: WindowShell, what a toolkit's window implements: the fields, picture
//   and message box of ResultView, the open dialog, the Create/Cancel question, the error
//   box, the About box, closing, the status text, and handling events while a command
//   waits for the ZOKA folder.
// - window_commands.h: WindowCommands, the commands written once against WindowShell:
//   New, Open (the missing-folder question, the refusals, the conversion, clearing what it
//   did not show), Save, Exit, About, opening a dropped or named file, the guard that shows
//   an escaped error, and the open dialog's folder (that of the last file opened).
//
// A toolkit's window makes one WindowCommands over itself, builds its controls from
// Controls() and its actions from Actions() and MainMenu(), and routes each action,
// drop and start file to the commands.

#include "ui/common/about_box_layout.h"
#include "ui/common/application_title.h"
#include "ui/common/image_pictures.h"
#include "ui/common/window_actions.h"
#include "ui/common/window_commands.h"
#include "ui/common/window_layout.h"
#include "ui/common/window_shell.h"
#include "ui/common/window_texts.h"
