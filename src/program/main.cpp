#include "program/program.h"
#include "program/screen.h"
#include "stage/fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const auto app = openScreen(argc, argv);
    prepareApplication();
    orb::warnMissingFonts();
    Program program;
    program.fond.Form_Load();
    return app->exec();
}
