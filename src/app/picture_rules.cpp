#include "app/picture_rules.h"

#include "app/language.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>

namespace orb {

QString sheetFileName(const QString &title, const QString &suffix)
{
    // a colon keeps its meaning: between digits an hour's (0:00 becomes
    // 0.00), else a dash set off by spaces ("Visible: Saturn", "Visibles :
    // Saturne" become "Visible - Saturn", "Visibles - Saturne")
    QString base;
    const QString given = title.trimmed();
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QChar c = given.at(i);
        if (c == QLatin1Char(':')) {
            const bool hour = i > 0 && i + 1 < given.size() && given.at(i - 1).isDigit() && given.at(i + 1).isDigit();
            if (hour)
                base += QLatin1Char('.');
            else
                base += i > 0 && given.at(i - 1) != QLatin1Char(' ') ? QStringLiteral(" -") : QStringLiteral("-");
        } else if (QStringLiteral("/\\*?\"<>|").contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F) {
            base += QLatin1Char('-');
        } else {
            base += c;
        }
    }
    while (base.startsWith(QLatin1Char('.')) || base.startsWith(QLatin1Char(' ')))
        base.remove(0, 1);
    if (base.isEmpty())
        base = QStringLiteral("Orbelune");
    const QString tail = QLatin1Char('.') + suffix;
    // 255 bytes at most, cut before a whole character (never inside a pair
    // of surrogates) and without a trailing space
    while ((base + tail).toUtf8().size() > 255) {
        base.chop(base.size() > 1 && base.at(base.size() - 1).isLowSurrogate() ? 2 : 1);
        base = base.trimmed();
    }
    return base + tail;
}

QLocale shownLocale()
{
    if (currentLanguage() == Language::English)
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale(QLocale::French, QLocale::France);
}

QString sheetFooter(const QDateTime &when)
{
    return QCoreApplication::translate("PictureRules", "Orbelune — imprimé le %1 à %2 h %3",
                                       "the foot of a printed page: %1 the date (14 December 2026), %2 the hour "
                                       "(0 to 23), %3 the minutes (two digits)")
        .arg(shownLocale().toString(when.date(), QStringLiteral("d MMMM yyyy")))
        .arg(when.time().hour())
        .arg(when.time().minute(), 2, 10, QLatin1Char('0'));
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
    // a colour: its hue kept; its value brought down and, for a pale tint
    // (pale yellow, light red), its saturation brought up, so that it reads
    // on white as ink does
    constexpr float kValue = 0.55f, kSaturation = 0.6f;
    const QColor c = QColor::fromRgb(colour);
    float value = std::min(c.valueF(), kValue);
    const float saturation = std::max(c.hsvSaturationF(), kSaturation);
    // yellows and cyans are light at any value: darker still, until the
    // paper is at least 4.5 times as luminous as the ink
    auto luminance = [](const QColor &ink) {
        auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(ink.redF()) + 0.7152 * linear(ink.greenF()) + 0.0722 * linear(ink.blueF());
    };
    QColor ink = QColor::fromHsvF(c.hsvHueF(), saturation, value);
    while (luminance(ink) > 1.05 / 4.5 - 0.05 && value > 0.05f) {
        value -= 0.01f;
        ink = QColor::fromHsvF(c.hsvHueF(), saturation, value);
    }
    return ink.rgb();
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

LabelColours paperLabel(QColor text, QColor box)
{
    if (box.isValid() && qGray(box.rgb()) >= 160)
        return {text, box};
    return {QColor::fromRgb(paperColour(text.rgb())),
            box.isValid() ? QColor::fromRgb(paperColour(box.rgb())) : QColor()};
}

QString pathFromBytes(const QByteArray &bytes)
{
    QString path;
    path.reserve(bytes.size());
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned lead = b[i];
        // the length of the UTF-8 character it begins, its first bits, and
        // the least code point that needs that length (a longer form is not UTF-8)
        int length = 1;
        char32_t code = lead, least = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, code = lead & 0x1F, least = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, code = lead & 0x0F, least = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, code = lead & 0x07, least = 0x10000;
        else if (lead >= 0x80)
            length = 0; // not the start of a character
        bool whole = length > 0 && i + length <= n;
        for (int k = 1; whole && k < length; ++k) {
            whole = (b[i + k] & 0xC0) == 0x80;
            code = (code << 6) | (b[i + k] & 0x3F);
        }
        whole = whole && code >= least && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (!whole) {
            path += QChar(char16_t(0xDC00 + lead)); // a byte kept as it is
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            path += QChar(QChar::highSurrogate(code));
            path += QChar(QChar::lowSurrogate(code));
        } else {
            path += QChar(char16_t(code));
        }
        i += length;
    }
    return path;
}

std::optional<QByteArray> bytesOfPath(const QString &path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        char32_t code = c;
        if (c == 0)
            return std::nullopt;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= path.size() || !QChar::isLowSurrogate(path.at(i + 1).unicode()))
                return std::nullopt;
            code = QChar::surrogateToUcs4(c, path.at(++i).unicode());
        } else if (QChar::isLowSurrogate(c)) {
            if (c < 0xDC80 || c > 0xDCFF)
                return std::nullopt;
            bytes += char(c - 0xDC00); // a byte pathFromBytes kept
            continue;
        }
        if (code < 0x80) {
            bytes += char(code);
        } else if (code < 0x800) {
            bytes += char(0xC0 | (code >> 6));
            bytes += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            bytes += char(0xE0 | (code >> 12));
            bytes += char(0x80 | ((code >> 6) & 0x3F));
            bytes += char(0x80 | (code & 0x3F));
        } else {
            bytes += char(0xF0 | (code >> 18));
            bytes += char(0x80 | ((code >> 12) & 0x3F));
            bytes += char(0x80 | ((code >> 6) & 0x3F));
            bytes += char(0x80 | (code & 0x3F));
        }
    }
    return bytes;
}

QString shownPath(const QString &path)
{
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t c = shown.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < shown.size() && QChar::isLowSurrogate(shown.at(i + 1).unicode()))
            ++i;
        else if (QChar::isSurrogate(c))
            shown[i] = QChar(QChar::ReplacementCharacter);
    }
    return shown;
}

QString nameProblem(const QString &name)
{
    const QString shown = QCoreApplication::translate("PictureRules", "« %1 »").arg(name);
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("PictureRules", "Donnez un nom au fichier.");
    const bool dotsAndSpaces = std::all_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('.') || c.isSpace();
    });
    if (dotsAndSpaces)
        return QCoreApplication::translate("PictureRules", "Le nom %1 n'a que des points et des espaces : donnez au fichier un nom avec des "
                              "lettres ou des chiffres.")
            .arg(shown);
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QCoreApplication::translate("PictureRules", "Le nom du fichier contient un caractère de commande (un retour à la ligne, une "
                                  "tabulation...) : retirez-le.");
        if (QStringLiteral("\\:*?\"<>|").contains(c))
            return QCoreApplication::translate("PictureRules", "Le nom %1 contient le caractère « %2 », que les clés USB et les cartes mémoire "
                                  "refusent. Ces caractères ne peuvent pas servir : \\ : * ? \" < > |")
                .arg(shown, c);
    }
    if (name.startsWith(QLatin1Char('.')))
        return QCoreApplication::translate("PictureRules", "Le nom %1 commence par un point : le fichier serait caché et vous ne le verriez "
                              "plus dans les dossiers. Retirez le point du début.")
            .arg(shown);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && name.left(dot).trimmed().isEmpty())
        return QCoreApplication::translate("PictureRules", "Le nom %1 n'a rien avant « %2 » : écrivez un nom devant.").arg(shown, name.mid(dot));
    const qsizetype bytes = name.toUtf8().size();
    if (bytes > 255)
        return QCoreApplication::translate("PictureRules", "Le nom du fichier est trop long : %1 octets, quand un disque en accepte 255 au plus "
                              "(une lettre accentuée en compte deux). Raccourcissez-le.")
            .arg(bytes);
    return QString();
}

QString startFolder(const QString &pictures, const QString &home, const QString &working, const QString &fallback,
                    const std::function<bool(const QString &)> &isFolder)
{
    return startFolder(pictures, {QStringLiteral("Images"), QStringLiteral("Pictures")}, home, working, fallback,
                       isFolder);
}

QString startFolder(const QString &preferred, const QStringList &inHome, const QString &home, const QString &working,
                    const QString &fallback, const std::function<bool(const QString &)> &isFolder)
{
    QStringList candidates{preferred};
    if (!home.isEmpty() && QDir::cleanPath(home) != QLatin1String("/")) {
        for (const QString &folder : inHome)
            candidates << QDir(home).filePath(folder);
        candidates << home;
    }
    candidates << working << fallback;
    for (const QString &folder : std::as_const(candidates))
        if (!folder.isEmpty() && QDir::cleanPath(folder) != QLatin1String("/") && isFolder(folder))
            return QDir::cleanPath(folder);
    return QDir::cleanPath(fallback);
}

QString writeFailure(const QString &file, int error, WriteCulprit culprit)
{
    const QFileInfo info(file);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    const QString head = QCoreApplication::translate("PictureRules", "Le fichier « %1 » n'a pas été enregistré dans le dossier « %2 »")
                             .arg(info.fileName(), folder);
    QString why;
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        why = QCoreApplication::translate("PictureRules", "le disque est plein. Libérez de la place ou choisissez un autre disque.");
        break;
    case EACCES:
    case EPERM:
        why = culprit == WriteCulprit::File
                  ? QCoreApplication::translate("PictureRules", "ce fichier existe déjà et il est protégé contre l'écriture (lecture seule). "
                                   "Choisissez un autre nom.")
                  : QCoreApplication::translate("PictureRules", "vous n'avez pas le droit d'écrire dans ce dossier. Choisissez-en un autre.");
        break;
    case EROFS:
        why = QCoreApplication::translate("PictureRules", "ce disque est protégé contre l'écriture (lecture seule). Choisissez un autre "
                             "dossier.");
        break;
    case ENAMETOOLONG:
        why = QCoreApplication::translate("PictureRules", "le nom est trop long. Raccourcissez-le.");
        break;
    case ENOENT:
    case ENOTDIR:
        why = culprit == WriteCulprit::Link
                  ? QCoreApplication::translate("PictureRules", "ce nom est un lien vers un fichier qui n'existe pas ; "
                                                "l'enregistrer créerait un fichier ailleurs. Choisissez un autre nom.")
                  : QCoreApplication::translate("PictureRules", "ce dossier n'existe pas.");
        break;
    case ELOOP:
        why = QCoreApplication::translate("PictureRules", "ce nom est un lien qui mène à lui-même (une boucle de liens). "
                                          "Choisissez un autre nom.");
        break;
    case EEXIST:
        why = QCoreApplication::translate("PictureRules", "un fichier spécial (un tube ou un périphérique) porte déjà ce nom. "
                                          "Choisissez un autre nom.");
        break;
    case EISDIR:
        why = QCoreApplication::translate("PictureRules", "un dossier porte déjà ce nom. Choisissez un autre nom.");
        break;
    case EFBIG:
        why = QCoreApplication::translate("PictureRules", "le fichier est trop gros pour ce disque.");
        break;
    case EIO:
        why = QCoreApplication::translate("PictureRules", "le disque ne répond pas correctement (erreur de lecture ou d'écriture). "
                             "A-t-il été retiré ?");
        break;
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        why = QCoreApplication::translate("PictureRules", "le système manque de ressources. Fermez d'autres programmes et réessayez.");
        break;
    default:
        why = QCoreApplication::translate("PictureRules", "le système a refusé l'écriture (erreur n° %1).").arg(error);
        break;
    }
    //: %1 the sentence saying the file was not written, %2 why
    return QCoreApplication::translate("PictureRules", "%1 : %2").arg(head, why);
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

namespace orb {

QRect cropBox(const QList<QRectF> &parts, const QSize &stage)
{
    const QRect whole(QPoint(), stage);
    QRectF box;
    for (const QRectF &part : parts)
        box = box.isNull() ? part : box.united(part);
    box &= QRectF(whole);
    if (box.isEmpty())
        return whole;
    const double margin = std::max(8.0, 0.03 * std::max(box.width(), box.height()));
    box.adjust(-margin, -margin, margin, margin);
    return box.toAlignedRect() & whole;
}

SheetLayout sheetLayout(const QRectF &drawing, const QList<QRectF> &items, const QSize &stage)
{
    SheetLayout layout;
    if (drawing.isEmpty()) {
        layout.crop = cropBox(items, stage);
        return layout;
    }
    const double reach = 0.1 * std::max(drawing.width(), drawing.height());
    const QRectF near = drawing.adjusted(-reach, -reach, reach, reach);
    QList<QRectF> parts{drawing};
    QRectF aside;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].intersects(near)) {
            parts << items[i];
            continue;
        }
        layout.moved << i;
        aside = aside.isNull() ? items[i] : aside.united(items[i]);
    }
    if (!layout.moved.isEmpty()) {
        // the corner of what stays, beyond the labels round the rings
        QRectF staying;
        for (const QRectF &part : std::as_const(parts))
            staying = staying.isNull() ? part : staying.united(part);
        layout.shift = staying.topLeft() - aside.topLeft();
        // The rings and orbits fill the disc the drawing's box holds: where
        // the corner is too small for the items moved, they would cover a
        // ring, and go beside the drawing, on its left, instead.
        const QRectF placed = aside.translated(layout.shift);
        const QPointF centre = drawing.center();
        const QPointF inner(std::clamp(centre.x(), placed.left(), placed.right()),
                            std::clamp(centre.y(), placed.top(), placed.bottom()));
        const double u = (inner.x() - centre.x()) / (drawing.width() / 2);
        const double v = (inner.y() - centre.y()) / (drawing.height() / 2);
        if (u * u + v * v < 1) {
            constexpr double kBeside = 8; // pixels between the items and the drawing
            layout.shift = QPointF(staying.left() - kBeside - aside.width(), staying.top()) - aside.topLeft();
        }
        parts << aside.translated(layout.shift);
    }
    layout.crop = cropBox(parts, stage);
    return layout;
}

QRectF drawnExtent(const std::vector<Drawn> &drawn)
{
    std::size_t from = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].kind == Drawn::Cls && drawn[i].persistent)
            from = i + 1;
    QRectF circles;
    for (std::size_t i = from; i < drawn.size(); ++i) {
        const Drawn &d = drawn[i];
        if (d.kind != Drawn::Circle || (d.colour & 0xFFFFFF) == 0)
            continue;
        const double r = std::abs(d.x2);
        const QRectF box(d.x1 - r, d.y1 - r, 2 * r, 2 * r);
        circles = circles.isNull() ? box : circles.united(box);
    }
    return circles;
}

QRect litBox(const QImage &picture)
{
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (line[x] & 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

double reservedPoints(bool situationLine)
{
    // a line of title, a gap, then a gap and a line of footer
    return kTitlePoints * 1.3 + kTitlePoints * 0.6 + kFooterPoints * 0.6 + kFooterPoints * 1.3
           + (situationLine ? kSituationPoints * 1.3 : 0);
}

double pointsPerPixel(const QSizeF &picture, const QSizeF &area)
{
    if (picture.isEmpty() || area.isEmpty())
        return 0;
    return std::min(area.width() / picture.width(), area.height() / picture.height());
}

QPageLayout::Orientation bestOrientation(const QSizeF &picture, QPageLayout page)
{
    auto scale = [&](QPageLayout::Orientation o) {
        page.setOrientation(o);
        const QSizeF area = page.paintRect(QPageLayout::Point).size() - QSizeF(0, reservedPoints());
        return pointsPerPixel(picture, area);
    };
    return scale(QPageLayout::Portrait) > scale(QPageLayout::Landscape) ? QPageLayout::Portrait
                                                                         : QPageLayout::Landscape;
}

double sharpRatio(double pointsPerPixel, double dpi)
{
    // points are 1/72 inch: a pixel takes pointsPerPixel / 72 inch
    const double ratio = std::ceil(dpi * pointsPerPixel / 72 * 100) / 100;
    return std::clamp(ratio, 1.0, 8.0);
}

double smallestLabelPixels(double pointsPerPixel, double points)
{
    return pointsPerPixel > 0 ? points / pointsPerPixel : 0;
}

QSizeF referenceArea(const QSizeF &picture)
{
    QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                   QPageLayout::Millimeter);
    a4.setOrientation(bestOrientation(picture, a4));
    return a4.paintRect(QPageLayout::Point).size() - QSizeF(0, reservedPoints());
}

} // namespace orb
