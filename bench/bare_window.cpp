// The yardstick of the start-up: the least a Qt program does to show a black
// full-screen window. Its time to the first black frame is what the program's
// time to its title is held against.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    window.setAutoFillBackground(true);
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
    return app.exec();
}
