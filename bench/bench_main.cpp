#include "bench.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication();
    // A 1920 x 1080 stage, started as the program starts, without the menu.
    Program program(QRect(0, 0, 1920, 1080));
    Fond &fond = program.fond;
    fond.Form_Load();
    fond.Timer2.setEnabled(false);
    fond.Entrée.hide();
    // the modes named on the command line, or all of them
    QStringList wanted = QApplication::arguments().mid(1);
    auto run = [&wanted](const char *name) { return wanted.isEmpty() || wanted.contains(QLatin1String(name)); };
    if (run("revolutions"))
        bench::benchRevolutions(program);
    if (run("positions"))
        bench::benchPositions(program);
    if (run("visibilite"))
        bench::benchVisibilite(program);
    if (run("zodiaque"))
        bench::benchZodiaque(program);
    return 0;
}
