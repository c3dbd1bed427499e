#include "stage/form.h"

#include "core/numbers.h"
#include "stage/services.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace orb {

namespace {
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
} // namespace

Form::Form(QWidget *parent, const QString &caption, double width, double height, QColor back, bool closeBox)
    : QDialog(parent), width_(width), height_(height), closeBox_(closeBox)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(caption);
    setFixedSize(int(std::lround(pixelsFromTwips(width))), int(std::lround(pixelsFromTwips(height))));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    setPalette(pal);
    setAutoFillBackground(true);
}

void Form::setLeft(double v)
{
    left_ = v;
    place();
}

void Form::setTop(double v)
{
    top_ = v;
    place();
}

void Form::place()
{
    move(int(std::lround(pixelsFromTwips(left_))), int(std::lround(pixelsFromTwips(top_))));
}

void Form::showModal()
{
    keepOutOfTaskBar(*this);
    orb::showModal(*this);
}

void Form::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Minimised by the window manager (its button, a key, a panel's menu): back
    // at once, once the window manager has finished.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(0, this, &Form::comeBack);
}

void Form::comeBack()
{
    if (!isVisible() || !isMinimized())
        return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Form::reject()
{
    if (closeBox_)
        QDialog::reject();
}

void Form::closeEvent(QCloseEvent *event)
{
    if (closeBox_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

} // namespace orb
