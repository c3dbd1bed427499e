#include "bench.h"

#include <QApplication>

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
    bench::benchRevolutions(program);
    bench::benchPositions(program);
    bench::benchVisibilite(program);
    return 0;
}
