#include "app/picture_rules.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cerrno>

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

QString nameProblem(const QString &name)
{
    const QString shown = QStringLiteral("« %1 »").arg(name);
    if (name.trimmed().isEmpty())
        return QStringLiteral("Donnez un nom au fichier.");
    const bool dotsAndSpaces = std::all_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('.') || c.isSpace();
    });
    if (dotsAndSpaces)
        return QStringLiteral("Le nom %1 n'a que des points et des espaces : donnez au fichier un nom avec des "
                              "lettres ou des chiffres.")
            .arg(shown);
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QStringLiteral("Le nom du fichier contient un caractère de commande (un retour à la ligne, une "
                                  "tabulation...) : retirez-le.");
        if (QStringLiteral("\\:*?\"<>|").contains(c))
            return QStringLiteral("Le nom %1 contient le caractère « %2 », que les clés USB et les cartes mémoire "
                                  "refusent. Ces caractères ne peuvent pas servir : \\ : * ? \" < > |")
                .arg(shown, c);
    }
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("Le nom %1 commence par un point : le fichier serait caché et vous ne le verriez "
                              "plus dans les dossiers. Retirez le point du début.")
            .arg(shown);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && name.left(dot).trimmed().isEmpty())
        return QStringLiteral("Le nom %1 n'a rien avant « %2 » : écrivez un nom devant.").arg(shown, name.mid(dot));
    const qsizetype bytes = name.toUtf8().size();
    if (bytes > 255)
        return QStringLiteral("Le nom du fichier est trop long : %1 octets, quand un disque en accepte 255 au plus "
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
    const QString head = QStringLiteral("Le fichier « %1 » n'a pas été enregistré dans le dossier « %2 »")
                             .arg(info.fileName(), folder);
    QString why;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        why = QStringLiteral("le disque est plein. Libérez de la place ou choisissez un autre disque.");
        break;
    case EACCES:
    case EPERM:
        why = culprit == WriteCulprit::File
                  ? QStringLiteral("ce fichier existe déjà et il est protégé contre l'écriture (lecture seule). "
                                   "Choisissez un autre nom.")
                  : QStringLiteral("vous n'avez pas le droit d'écrire dans ce dossier. Choisissez-en un autre.");
        break;
    case EROFS:
        why = QStringLiteral("ce disque est protégé contre l'écriture (lecture seule). Choisissez un autre "
                             "dossier.");
        break;
    case ENAMETOOLONG:
        why = QStringLiteral("le nom est trop long. Raccourcissez-le.");
        break;
    case ENOENT:
    case ENOTDIR:
        why = QStringLiteral("ce dossier n'existe pas.");
        break;
    case EISDIR:
        why = QStringLiteral("un dossier porte déjà ce nom. Choisissez un autre nom.");
        break;
    case EFBIG:
        why = QStringLiteral("le fichier est trop gros pour ce disque.");
        break;
    case EIO:
        why = QStringLiteral("le disque ne répond pas correctement (erreur de lecture ou d'écriture). "
                             "A-t-il été retiré ?");
        break;
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        why = QStringLiteral("le système manque de ressources. Fermez d'autres programmes et réessayez.");
        break;
    default:
        why = QStringLiteral("le système a refusé l'écriture (erreur n° %1).").arg(error);
        break;
    }
    return head + QStringLiteral(" : ") + why;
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
