#include "program/title.h"

#include "fond/fond.h"
#include "core/numbers.h"
#include "stage/controls.h"

#include <QBackingStore>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace orb {

Title::Title(QScreen *screen)
{
    // a splash window: out of the task bar, and it takes no focus
    setFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
}

void Title::showAndWait()
{
    show();
    QElapsedTimer waited;
    waited.start();
    while (!shown_ && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

void Title::closeOnceShown(QWidget &stage)
{
    stage_ = &stage;
    stage.installEventFilter(this);
    // in any case soon after: a window manager that keeps the title above the
    // stage would keep the stage from ever drawing itself
    QTimer::singleShot(1000, this, [this] {
        close();
        deleteLater();
    });
}

void Title::paint(QPaintDevice &device) const
{
    QPainter p(&device);
    p.fillRect(QRect(QPoint(0, 0), size()), Qt::black);
    // where the stage puts it, on a stage of this size in twips
    const TwipRect place = Fond::titlePlace(twipsFromPixels(width()), twipsFromPixels(height()));
    const QRect box = pixelRect(place);
    paintPicture(p, box, Fond::titlePicture()(devicePixelRatio()), true);
}

QImage Title::picture() const
{
    QImage image(size() * devicePixelRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio());
    paint(image);
    return image;
}

void Title::exposeEvent(QExposeEvent *)
{
    if (!isExposed())
        return;
    // a picture of the window's size for this painting only
    QBackingStore store(this);
    store.resize(size());
    const QRect all(QPoint(0, 0), size());
    store.beginPaint(all);
    paint(*store.paintDevice());
    store.endPaint();
    store.flush(all);
    shown_ = true;
}

bool Title::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == stage_ && event->type() == QEvent::Paint) {
        stage_->removeEventFilter(this);
        stage_ = nullptr;
        // once the stage's frame is on the screen
        QTimer::singleShot(0, this, [this] {
            close();
            deleteLater();
        });
    }
    return false;
}

} // namespace orb
