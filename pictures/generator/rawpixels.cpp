// rawpixels: turns a PNG picture into the program's raw pixels (rawpixels.h),
// so that the title is on screen without decoding a PNG first: decoding the
// title took a third of the program's start-up.
//
//   rawpixels INPUT.png OUTPUT.raw
#include "pictures/generator/rawpixels.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: rawpixels INPUT.png OUTPUT.raw\n";
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        err << "rawpixels: cannot read " << argv[1] << '\n';
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(pictures::toRawPixels(image)) < 0 || !out.commit()) {
        err << "rawpixels: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
