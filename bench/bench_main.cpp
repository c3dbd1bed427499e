#include "bench.h"
#include "services.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    orb::installFontSubstitutes();
    // A 1920 x 1080 stage, started as the program starts, without the menu.
    Fond fond(QRect(0, 0, 1920, 1080));
    fond.Form_Load();
    fond.Timer2.setEnabled(false);
    fond.Entrée.hide();
    bench::benchRevolutions(fond);
    bench::benchPositions(fond);
    return 0;
}
