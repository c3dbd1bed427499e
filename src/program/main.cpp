#include "program/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication();
    Program program;
    program.fond.Form_Load();
    return app.exec();
}
