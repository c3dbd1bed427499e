#include "app/picture_rules.h"

#include <QColor>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace orb {

QString proposedImageName(const QString &mode, const QDateTime &when)
{
    // hours written "21h45": a colon is refused by some file systems
    const QString stamp = when.toString(QStringLiteral("yyyy-MM-dd HH'h'mm"));
    // the mode names itself: what a file system refuses in a name becomes a dash
    QString part = mode;
    for (QChar &c : part)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 32)
            c = QLatin1Char('-');
    if (mode.isEmpty())
        return QStringLiteral("Orbelune - %1.png").arg(stamp);
    return QStringLiteral("Orbelune - %1 - %2.png").arg(part, stamp);
}

QString printTitle(const QString &mode, const QDateTime &when)
{
    const QString date = QLocale(QLocale::French, QLocale::France).toString(when.date(), QStringLiteral("d MMMM yyyy"));
    const QString stamp = QStringLiteral("%1, %2").arg(date, when.toString(QStringLiteral("HH'h'mm")));
    if (mode.isEmpty())
        return QStringLiteral("Orbelune – %1").arg(stamp);
    return QStringLiteral("Orbelune – %1 – %2").arg(mode, stamp);
}

QByteArray imageFormat(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return "png";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "jpeg";
    return QByteArray();
}

QRgb paperColour(QRgb colour)
{
    const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
    const int high = std::max({r, g, b}), low = std::min({r, g, b});
    // a grey, or nearly: its lightness turned over
    if (high - low < 24) {
        const int grey = 255 - (r + g + b) / 3;
        return qRgb(grey, grey, grey);
    }
    // a pale tint (the boxes of the clock and the angles): already fit for paper
    if (low >= 160)
        return qRgb(r, g, b);
    // a colour: its hue and saturation kept, its value brought down to one
    // that reads on white
    constexpr int kReadable = 150;
    if (high <= kReadable)
        return qRgb(r, g, b);
    return qRgb(r * kReadable / high, g * kReadable / high, b * kReadable / high);
}

QImage onPaper(const QImage &picture)
{
    QImage paper = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < paper.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(paper.scanLine(y));
        for (int x = 0; x < paper.width(); ++x)
            line[x] = paperColour(line[x]);
    }
    return paper;
}

QRectF fitCentred(const QSizeF &picture, const QRectF &area)
{
    if (picture.isEmpty() || area.isEmpty())
        return QRectF(area.center(), QSizeF(0, 0));
    const QSizeF size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    QRectF fitted(QPointF(), size);
    fitted.moveCenter(area.center());
    return fitted;
}

} // namespace orb
