#include "fond.h"
#include "services.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon32.png")));
    orb::installFontSubstitutes();
    Fond fond;
    fond.Form_Load();
    return app.exec();
}
