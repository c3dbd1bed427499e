#include "stage/services.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <array>
#include <cstdlib>
#include <cstring>
#ifndef Q_OS_WIN
#include <xcb/xcb.h>
#endif

namespace orb {

QColor QBColor(int n)
{
    static constexpr std::array<QRgb, 16> kPalette{
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    return QColor::fromRgb(kPalette[std::size_t(n) & 15]);
}

namespace {
#ifdef Q_OS_WIN
// On Windows a dialog owned by the stage has no task bar button of its own.
void keepOutOfTaskBar(QWidget &) {}
#else
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// Asks the window manager to keep a dialog out of the task bar and the pager:
// the stage is the program's one entry there. The state is set on the window
// before it is mapped, where the toolkit adds its own states to it; a window
// manager drops it when the window is hidden, so it is set at every showing.
void keepOutOfTaskBar(QWidget &w)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *c = x11->connection();
    const xcb_atom_t states[] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(w.winId()), atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM,
                        32, 2, states);
    xcb_flush(c);
}
#endif

// Keeps every dialog within the user's reach, the toolkit's own (the file and
// print dialogs, their questions, the message boxes) as well as the program's:
// out of the task bar, and back at once, in front and with the keyboard focus
// where it was, when a window manager minimises it (its button, a key, a
// panel's menu). Over a full-screen stage nothing else would bring it back, and
// the stage takes no click while a modal dialog is open; some window managers
// minimise the stage with its dialog.
class DialogsInReach : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowStateChange)
            return false;
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (!dialog || !dialog->isWindow())
            return false;
        if (type == QEvent::Show)
            keepOutOfTaskBar(*dialog); // sent before the window is mapped
        else if (dialog->isMinimized())
            QTimer::singleShot(0, dialog, [dialog] { comeBack(*dialog); });
        return false;
    }

private:
    static void comeBack(QWidget &w)
    {
        if (!w.isVisible() || !w.isMinimized())
            return;
        w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
        w.show();
        w.raise();
        w.activateWindow();
    }
};
} // namespace

void makeStageToggle(QAction &action, const QKeySequence &key, std::function<bool()> mayAct,
                     std::function<void(bool)> apply)
{
    action.setCheckable(true);
    action.setChecked(false);
    action.setShortcut(key);
    QObject::connect(&action, &QAction::triggered, &action,
                     [&action, mayAct = std::move(mayAct), apply = std::move(apply)](bool on) {
                         if (!mayAct()) {
                             action.setChecked(!on);
                             return;
                         }
                         apply(on);
                     });
}

void makeStageCommand(QAction &action, const QList<QKeySequence> &keys, std::function<bool()> mayAct,
                      std::function<void()> apply)
{
    action.setShortcuts(keys);
    QObject::connect(&action, &QAction::triggered, &action, [mayAct = std::move(mayAct), apply = std::move(apply)] {
        if (mayAct())
            apply();
    });
}

void watchStage(QWidget &stage, QObject &watcher, bool on)
{
    QList<QWidget *> watched = stage.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    watched << &stage;
    for (QWidget *widget : watched) {
        if (widget != &stage && widget->isWindow())
            continue;
        if (on)
            widget->installEventFilter(&watcher);
        else
            widget->removeEventFilter(&watcher);
    }
}

void showModal(QDialog &dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    // On the screen of the window that opens it: the stage may stand on any screen.
    if (QWidget *owner = dialog.parentWidget())
        dialog.setScreen(owner->screen());
    dialog.exec();
}

namespace {
// Waits for the last modal window to close, then runs its action once. Any
// window that hides may have been the last one: the check comes once the
// toolkit has taken it off its list of modal windows.
class NoDialogWaiter : public QObject {
public:
    NoDialogWaiter(QObject *context, std::function<void()> action) : QObject(context), action_(std::move(action))
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            QTimer::singleShot(0, this, [this] { tryNow(); });
        return false;
    }

private:
    void tryNow()
    {
        if (!action_ || QApplication::activeModalWidget())
            return;
        qApp->removeEventFilter(this);
        const std::function<void()> action = std::move(action_);
        action_ = nullptr;
        deleteLater();
        action(); // may run a dialog's own event loop: nothing of this object is used after
    }
    std::function<void()> action_;
};
} // namespace

void whenNoDialog(QObject *context, std::function<void()> action)
{
    if (!QApplication::activeModalWidget()) {
        action();
        return;
    }
    new NoDialogWaiter(context, std::move(action));
}

void warn(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Warning", "Attention !"), message, QMessageBox::Ok, parent);
    if (parent)
        box.setScreen(parent->screen());
    box.exec();
}

void keepDialogsInReach()
{
    static DialogsInReach *const inReach = new DialogsInReach; // lives as long as the program
    qApp->removeEventFilter(inReach);
    qApp->installEventFilter(inReach);
}

namespace {
std::function<void()> &endAction()
{
    static std::function<void()> action = [] {
        // Leave every event loop, the modal dialogs' included, with status 0:
        // the handlers still on the stack return without waiting for input.
        QApplication::closeAllWindows();
        QCoreApplication::exit(0);
    };
    return action;
}
} // namespace

void End()
{
    endAction()();
}

void setEndAction(std::function<void()> action)
{
    endAction() = std::move(action);
}

} // namespace orb
