#include "fond.h"
#include "services.h"
#include "startup_checks.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    const auto app = orb::openScreen(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    orb::installFontSubstitutes();
    orb::warnMissingFonts();
    Fond fond;
    fond.Form_Load();
    return app->exec();
}
