// The random-event test's eyes inside the running program. Preloaded into the
// real orbelune (LD_PRELOAD) with ORBELUNE_PROBE_FD naming a socket, it answers
// each line it reads there with what is on screen: the visible windows and the
// controls in them, with their rectangles in screen pixels. The program itself
// knows nothing of it.
//
// Answer, one line each, then a line ".":
//   W <id> <x> <y> <w> <h> <kind> <modal> <owner> <class> <title>
//        a visible window (kind: window, dialog, box, popup); owner: the
//        window it is transient for, 0 for none; class: its own class
//   C <x> <y> <w> <h> <class> <enabled> <text>      a control of the window above
//   A <id>                                          the active modal window, if any
//
// It also holds the title: the program's title ends by its timer, 2 s after
// the start, and a run would then depend on how fast the machine is. The probe
// keeps that timer's ticks from the program until the test sends a line "E";
// then it gives the program one tick, and every later one passes. Any other
// line only asks what is on screen.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <unistd.h>

namespace {

int probeFd = -1;

QByteArray oneLine(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.toUtf8();
}

bool interactive(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSlider *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractItemView *>(w)
           || (w->focusPolicy() & Qt::ClickFocus);
}

// What a learner reads for a control: its own text, or for a button without
// one, the label beside it on its right (the menu's square buttons).
QString textOf(const QWidget *w)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        if (!b->text().isEmpty())
            return b->text();
        const QRect g = b->geometry();
        const QLabel *best = nullptr;
        for (const QLabel *l : b->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            const QRect lg = l->geometry();
            if (!l->isVisible() || lg.left() < g.right() || lg.bottom() < g.top() || lg.top() > g.bottom())
                continue;
            if (!best || lg.left() < best->geometry().left())
                best = l;
        }
        return best ? best->text() : QString();
    }
    if (const auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    return QString();
}

QByteArray rect(const QPoint &at, const QSize &size)
{
    return QByteArray::number(at.x()) + ' ' + QByteArray::number(at.y()) + ' ' + QByteArray::number(size.width())
           + ' ' + QByteArray::number(size.height());
}

QByteArray describe()
{
    QByteArray out;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        const char *kind = qobject_cast<QMessageBox *>(top)      ? "box"
                           : top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip ? "popup"
                           : qobject_cast<QDialog *>(top)        ? "dialog"
                                                                 : "window";
        const QWidget *owner = top->parentWidget() ? top->parentWidget()->window() : nullptr;
        out += "W " + QByteArray::number(quint64(top->winId())) + ' ' + rect(top->pos(), top->size()) + ' ' + kind
               + ' ' + (top->isModal() ? '1' : '0') + ' ' + QByteArray::number(owner ? quint64(owner->winId()) : 0)
               + ' ' + top->metaObject()->className() + ' ' + oneLine(top->windowTitle()) + '\n';
        for (QWidget *c : top->findChildren<QWidget *>()) {
            if (!c->isVisible() || c->isWindow() || !interactive(c))
                continue;
            out += "C " + rect(c->mapToGlobal(QPoint(0, 0)), c->size()) + ' ' + c->metaObject()->className() + ' '
                   + (c->isEnabled() ? '1' : '0') + ' ' + oneLine(textOf(c)) + '\n';
        }
    }
    if (QWidget *modal = QApplication::activeModalWidget())
        out += "A " + QByteArray::number(quint64(modal->winId())) + '\n';
    return out + ".\n";
}

// The title's timer: the program's one timer of 2 s, without a parent.
bool titleTimer(QObject *o)
{
    const auto *timer = qobject_cast<QTimer *>(o);
    return timer && !timer->parent() && timer->interval() == 2000;
}

// Keeps the title's ticks from the program until the title is let go.
class TitleHold : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Timer || !titleTimer(watched))
            return false;
        if (!held_.contains(static_cast<QTimer *>(watched)))
            held_.append(static_cast<QTimer *>(watched));
        return true;
    }
    // The program gets the tick it was kept from, and every later one.
    void letGo()
    {
        qApp->removeEventFilter(this);
        for (QTimer *timer : std::as_const(held_))
            if (timer && timer->isActive())
                QMetaObject::invokeMethod(timer, "timeout", Qt::QueuedConnection);
        held_.clear();
    }

private:
    QList<QPointer<QTimer>> held_;
};

TitleHold *titleHold = nullptr;

void answer(QSocketNotifier *notifier)
{
    char buffer[256];
    const ssize_t n = ::read(probeFd, buffer, sizeof buffer);
    if (n <= 0) {
        if (n < 0 && errno == EINTR)
            return;
        notifier->setEnabled(false); // the test has gone
        return;
    }
    for (ssize_t i = 0; i < n; ++i) {
        if (buffer[i] == 'E' && titleHold) {
            titleHold->letGo();
            continue;
        }
        if (buffer[i] != '\n')
            continue;
        const QByteArray reply = describe();
        for (qsizetype done = 0; done < reply.size();) {
            const ssize_t w = ::write(probeFd, reply.constData() + done, size_t(reply.size() - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return;
            done += w;
        }
    }
}

void start()
{
    bool ok = false;
    probeFd = qEnvironmentVariableIntValue("ORBELUNE_PROBE_FD", &ok);
    if (!ok)
        return;
    titleHold = new TitleHold;
    qApp->installEventFilter(titleHold);
    // Listens once the event loop runs: the application is still being built here.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            auto *notifier = new QSocketNotifier(probeFd, QSocketNotifier::Read, qApp);
            QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] { answer(notifier); });
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
