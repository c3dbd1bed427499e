// The capital height a font draws: what the back of the room must read.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>

namespace testkit {

// The height of a capital E drawn in `font`, counted in lit rows.
inline int capitalHeight(const QFont &font)
{
    QImage image(4 * font.pixelSize() + 20, 4 * font.pixelSize() + 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(10, 3 * font.pixelSize(), QStringLiteral("E"));
    }
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 128) {
                ++rows;
                break;
            }
    return rows;
}

} // namespace testkit
