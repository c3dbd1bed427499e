// picturegen: draws Orbelune's pictures (the splash, the Sun and planets, the
// window icon) and writes them as PNG files into the folder given as argument.
// The drawings themselves are in drawings.cpp, which the program uses too.

#include "pictures/generator/drawings.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <cstring>

namespace {

bool save(const QImage& image, const QDir& folder, const QString& name, QTextStream& err)
{
    QImage copy = image;
    // A fixed resolution keeps the files identical whatever the screen says.
    copy.setDotsPerMeterX(3780);
    copy.setDotsPerMeterY(3780);
    const QString path = folder.filePath(name);
    if (!copy.save(path, "PNG")) {
        err << "picturegen: cannot write " << path << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Drawing needs no screen: run offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        err << "usage: picturegen OUTPUT_FOLDER\n";
        return 2;
    }
    QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "picturegen: cannot create " << args.at(1) << '\n';
        return 1;
    }

    for (const QString& name : pictures::names()) {
        if (!save(pictures::draw(name), folder, name + QStringLiteral(".png"), err))
            return 1;
    }
    // The splash, French and English, at twice its size, for screens of ratio
    // 2: too large to be drawn while the program opens.
    if (!save(pictures::draw(QStringLiteral("entree"), 2), folder, QStringLiteral("entree@2x.png"), err))
        return 1;
    // The English title differs from the French one in its subtitle alone:
    // the rows where they differ, with the first one's place in "Top", laid
    // over the French title's pixels when the program speaks English.
    for (int ratio : {1, 2}) {
        const QImage french = pictures::draw(QStringLiteral("entree"), ratio);
        const QImage english = pictures::draw(QStringLiteral("entree-en"), ratio);
        int top = english.height(), bottom = -1;
        for (int y = 0; y < english.height(); ++y)
            if (std::memcmp(french.constScanLine(y), english.constScanLine(y), std::size_t(english.bytesPerLine())) != 0) {
                top = std::min(top, y);
                bottom = y;
            }
        QImage band = english.copy(0, top, english.width(), bottom - top + 1);
        band.setText(QStringLiteral("Top"), QString::number(top));
        const QString name = ratio == 1 ? QStringLiteral("entree-en.png") : QStringLiteral("entree-en@2x.png");
        if (bottom < top || !save(band, folder, name, err))
            return 1;
    }
    return 0;
}
