#include "fond.h"
#include "services.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    orb::installFontSubstitutes();
    Fond fond;
    fond.Form_Load();
    return app.exec();
}
