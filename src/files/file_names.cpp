/*
 * Holds the file rules that need no window: the name proposed for a worksheet, the names refused,
 * a path's bytes and the folder a dialog starts in. pathFromBytes and bytesOfPath undo each other:
 * a byte that does not form UTF-8 is held as a code from U+DC80 to U+DCFF and turned back into
 * that byte. shownPath swaps those codes for U+FFFD for display. sheetFileName replaces most of
 * what nameProblem refuses. The first startFolder passes "Images" and "Pictures" to the second.
 */
#include "files/file_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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
            // A colon between two digits is an hour ("21:30" gives "21.30"); any other colon
            // becomes " -", or "-" after a space, so "Visible: Saturn" and "Visibles : Saturne"
            // both end as "... - Saturn(e)".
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
    // Leading dots and spaces go, since nameProblem refuses a leading dot (a hidden file);
    // "...Mars" becomes "Mars".
    while (base.startsWith(QLatin1Char('.')) || base.startsWith(QLatin1Char(' ')))
        base.remove(0, 1);
    // A title that was blank, or only dots and spaces, leaves nothing here.
    if (base.isEmpty())
        base = QStringLiteral("Orbelune");
    const QString tail = QLatin1Char('.') + suffix;
    // 255 bytes at most, cut before a whole character (never inside a pair
    // of surrogates) and without a trailing space
    while ((base + tail).toUtf8().size() > 255) {
        // One code unit is dropped, or two when the last is a low surrogate, so a pair is never
        // split; trimming then removes a space the cut left at the end.
        base.chop(base.size() > 1 && base.at(base.size() - 1).isLowSurrogate() ? 2 : 1);
        base = base.trimmed();
    }
    return base + tail;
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
        // 0xC0 and 0xC1 are left out because they could only start overlong forms, and bytes above
        // 0xF4 would pass U+10FFFF. For example "é" is C3 A9: code becomes (0x03 << 6) | 0x29 =
        // 0xE9, which is at least 0x80, so it is kept.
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
        // This rejects overlong forms (E0 80 80 gives 0, below 0x800), codes past U+10FFFF and
        // encoded surrogates (ED A0 80 gives D800). Any byte below 0x80 always passes, so a kept
        // byte is always 0x80 to 0xFF.
        whole = whole && code >= least && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (!whole) {
            // Only the lead byte is consumed; the bytes after it are read again as starts. Latin-1
            // "caf\xe9" ends with E9 and no continuation, giving U+DCE9.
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
        // A NUL cannot be part of a path's bytes.
        if (c == 0)
            return std::nullopt;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= path.size() || !QChar::isLowSurrogate(path.at(i + 1).unicode()))
                return std::nullopt;
            code = QChar::surrogateToUcs4(c, path.at(++i).unicode());
        } else if (QChar::isLowSurrogate(c)) {
            // Only U+DC80 to U+DCFF are bytes kept by pathFromBytes. A low surrogate outside that
            // range, or one with no high surrogate before it, has no bytes.
            if (c < 0xDC80 || c > 0xDCFF)
                return std::nullopt;
            // U+DCE9 gives back the byte 0xE9.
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
        // A valid pair is skipped whole; any other surrogate is a kept byte and is shown as
        // U+FFFD.
        if (QChar::isHighSurrogate(c) && i + 1 < shown.size() && QChar::isLowSurrogate(shown.at(i + 1).unicode()))
            ++i;
        else if (QChar::isSurrogate(c))
            shown[i] = QChar(QChar::ReplacementCharacter);
    }
    return shown;
}

QString nameProblem(const QString &name)
{
    // This is built before any check because several messages quote the name.
    const QString shown = QCoreApplication::translate("FileNames", "« %1 »").arg(name);
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("FileNames", "Donnez un nom au fichier.");
    const bool dotsAndSpaces = std::all_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('.') || c.isSpace();
    });
    // A name such as ".." or ". ." is caught here. Blank names were answered above.
    if (dotsAndSpaces)
        return QCoreApplication::translate("FileNames", "Le nom %1 n'a que des points et des espaces : donnez au fichier un nom avec des "
                              "lettres ou des chiffres.")
            .arg(shown);
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QCoreApplication::translate("FileNames", "Le nom du fichier contient un caractère de commande (un retour à la ligne, une "
                                  "tabulation...) : retirez-le.");
        // The colon is refused here, although sheetFileName turns it into a dot or a dash.
        if (QStringLiteral("\\:*?\"<>|").contains(c))
            return QCoreApplication::translate("FileNames", "Le nom %1 contient le caractère « %2 », que les clés USB et les cartes mémoire "
                                  "refusent. Ces caractères ne peuvent pas servir : \\ : * ? \" < > |")
                .arg(shown, c);
    }
    if (name.startsWith(QLatin1Char('.')))
        return QCoreApplication::translate("FileNames", "Le nom %1 commence par un point : le fichier serait caché et vous ne le verriez "
                              "plus dans les dossiers. Retirez le point du début.")
            .arg(shown);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // dot is above 0 because a leading dot was answered above. For "   .png", dot is 3 and "   "
    // is blank, so the message quotes ".png".
    if (dot > 0 && name.left(dot).trimmed().isEmpty())
        return QCoreApplication::translate("FileNames", "Le nom %1 n'a rien avant « %2 » : écrivez un nom devant.").arg(shown, name.mid(dot));
    // Bytes are counted in UTF-8, so an accented letter counts two.
    const qsizetype bytes = name.toUtf8().size();
    if (bytes > 255)
        return QCoreApplication::translate("FileNames", "Le nom du fichier est trop long : %1 octets, quand un disque en accepte 255 au plus "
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
    // An empty home, or a home that cleans to "/", adds no candidates from home.
    if (!home.isEmpty() && QDir::cleanPath(home) != QLatin1String("/")) {
        for (const QString &folder : inHome)
            candidates << QDir(home).filePath(folder);
        candidates << home;
    }
    candidates << working << fallback;
    // The first candidate that is not empty, does not clean to "/" and is accepted by isFolder is
    // returned in its cleaned form.
    for (const QString &folder : std::as_const(candidates))
        if (!folder.isEmpty() && QDir::cleanPath(folder) != QLatin1String("/") && isFolder(folder))
            return QDir::cleanPath(folder);
    // When no candidate qualifies, fallback is returned cleaned, without being checked.
    return QDir::cleanPath(fallback);
}

} // namespace orb
