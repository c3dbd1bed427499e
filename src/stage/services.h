// The window services the rest of the program uses: colours, dialogs,
// the warning box and the end of the program.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QDialog;
class QKeySequence;
class QObject;
class QWidget;

namespace orb {

// Colour n (0 to 15) of the 16-colour palette: 0 black, 3 (0,128,128),
// 4 (128,0,0), 7 (192,192,192), ...
QColor QBColor(int n);
inline QColor RGB(int red, int green, int blue) { return QColor(red, green, blue); }
// The pale yellow of the dialogs, the menu and the displays, and the light grey
// of the frames and the calendar.
inline const QColor kPaleYellow{0xFF, 0xFF, 0xC0};
inline const QColor kLightGrey{0xC0, 0xC0, 0xC0};

// Makes `action` a checkable command, off, with `key`: checked or unchecked
// by its menu entry or its key, it hands its new state to `apply`, unless
// `mayAct` says the stage is busy (the title or a dialog up), when it stays
// as it was.
void makeStageToggle(QAction &action, const QKeySequence &key, std::function<bool()> mayAct,
                     std::function<void(bool)> apply);

// Makes `action` a stage command with `keys`: chosen from its menu entry or
// by a key, it runs `apply`, unless `mayAct` says the stage is busy.
void makeStageCommand(QAction &action, const QList<QKeySequence> &keys, std::function<bool()> mayAct,
                      std::function<void()> apply);

// Sets `watcher` as an event filter of `stage` and of its children (the
// windows over it left out), or takes it away: what follows the stage's
// controls as they move, show, hide or change.
void watchStage(QWidget &stage, QObject &watcher, bool on);

// Shows a dialog modal: returns when the dialog hides.
void showModal(QDialog &dialog);

// Runs `action` once no modal window is shown: at once when none is, else as
// soon as the last one has closed. What opens a dialog that no click asked for
// at that moment (the menu at the end of the title) goes through it, so that
// two modal windows are never shown at once: a learner could otherwise work
// the one beneath, or leave it waiting behind the other. Dropped with
// `context`.
void whenNoDialog(QObject *context, std::function<void()> action);

// The warning box: warning icon, the message, title "Attention !", one OK
// button.
void warn(QWidget *parent, const QString &message);

// From now on every dialog, the toolkit's own (file, print, message boxes)
// included, stays out of the task bar and comes back at once if a window
// manager minimises it. Called as the application starts.
void keepDialogsInReach();

// Ends the program at once with status 0, whatever windows are open. Tests
// replace what it does.
void End();
void setEndAction(std::function<void()> action);

} // namespace orb
