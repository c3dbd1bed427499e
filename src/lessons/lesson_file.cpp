/*
 * Writes a lesson's envelope as indented JSON with its fields in a fixed order, and reads it back
 * from bytes or from a file on disk, refusing anything that is not a well-formed lesson with a
 * French clause. Reading from disk goes from readLessonFile to a platform reader, which checks the
 * file's kind and size before reading a bounded number of bytes, and then to readLessonBytes,
 * which checks the raw bytes, then the JSON, then each envelope field in turn. LessonFields keeps
 * only the first fault across many field reads, so the envelope and the modes can read every field
 * and check for failure once at the end. lessonFailure turns a fault clause into a whole sentence
 * naming the file.
 */
#include "lessons/lesson_file.h"
#include "files/file_names.h"
#include "language/language.h"
#include "core/zoom.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <vector>
#include <cerrno>
#include <cmath>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orb {

namespace {

// The envelope's keys as they are written in lesson files; they are also the names quoted to the
// teacher in faults, so renaming one changes both the format and the messages.
const QString kFormatKey = QStringLiteral("format");
const QString kVersionKey = QStringLiteral("version");
const QString kModeKey = QStringLiteral("mode");
const QString kTitleKey = QStringLiteral("titre");
const QString kCommentKey = QStringLiteral("commentaire");
const QString kPenKey = QStringLiteral("epaisseur_trait");
const QString kNamesKey = QStringLiteral("noms_des_planetes");
const QString kZoomKey = QStringLiteral("zoom");
const QString kSituationKey = QStringLiteral("situation");

// Titles and comments are text for people: a bound keeps a hostile file from
// filling the memory with them, far above anything a teacher writes.

LessonRead fault(const QString &why)
{
    // A result holding a fault and no lesson; readLessonBytes and the file readers return it as
    // soon as something is refused.
    LessonRead read;
    read.fault = why;
    return read;
}

// A number as it would be typed, with the decimal comma (or point) of the
// language shown: years and counts read without a thousands separator.
QString number(double value)
{
    // Every value that is not finite is worded this way, so a fault never shows a raw "inf" or
    // "nan".
    if (!std::isfinite(value))
        return QCoreApplication::translate("LessonFile", "un nombre infini");
    // Whole values below 1e15 are written as integers with no separator, e.g. 2 gives "2" and -500
    // gives "-500"; beyond that bound a double may no longer hold every whole number exactly.
    if (std::abs(value) < 1e15 && value == std::floor(value))
        return QString::number(qint64(value));
    // Other values get six significant digits, and the point is swapped for the shown locale's
    // mark: in French 1.5 gives "1,5".
    return QString::number(value, 'g', 6).replace(QLatin1Char('.'), shownLocale().decimalPoint());
}

// Names the kind of JSON value found where another was expected, for messages such as "… devrait
// être un texte, c'est un nombre".
QString kindOf(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Null: return QCoreApplication::translate("LessonFile", "vide (null)");
    case QJsonValue::Bool: return QCoreApplication::translate("LessonFile", "un booléen");
    case QJsonValue::Double: return QCoreApplication::translate("LessonFile", "un nombre");
    case QJsonValue::String: return QCoreApplication::translate("LessonFile", "un texte");
    case QJsonValue::Array: return QCoreApplication::translate("LessonFile", "une liste");
    case QJsonValue::Object: return QCoreApplication::translate("LessonFile", "un objet");
    default: return QCoreApplication::translate("LessonFile", "indéfini");
    }
}

// Whether `bytes` look like UTF-16 text: its byte order mark, or a JSON
// text's first character followed or preceded by a zero byte.
bool utf16(const QByteArray &bytes)
{
    // This runs before the NUL byte check in readLessonBytes, so that a UTF-16 file, whose ASCII
    // characters each carry a zero byte, is told the encoding to save in rather than that it looks
    // damaged.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    // For example, "{" saved as UTF-16 little-endian starts with '{' then 0, and saved big-endian
    // starts with 0 then '{'.
    return bytes.size() >= 2 && ((bytes[0] != '\0' && bytes[1] == '\0') || (bytes[0] == '\0' && bytes[1] != '\0'));
}

// The text of a JSON string as it is written between its quotes (escapes
// read), from a text already known to be sound JSON.
QString jsonString(const QByteArray &quoted)
{
    return QJsonDocument::fromJson("[" + quoted + "]").array().at(0).toString();
}

// A field written twice in one object of a sound JSON text, as the author
// sees it: its key, and the object it lies in when not the envelope. Empty
// when each is written once.
QString twiceWritten(const QByteArray &bytes)
{
    // One entry per open object or list. keyNext says whether the next string read is a key; it
    // starts true for an object, turns false once a key is read and turns true again after each
    // comma inside an object.
    struct Level {
        bool object;
        bool keyNext;
        QString name;     // the key this object or list is the value of
        QSet<QString> keys;
    };
    // QJsonObject keeps one value per key, so a repeated key cannot be seen in the parsed
    // document; the raw bytes are scanned instead, with a stack that follows the nesting.
    std::vector<Level> levels;
    QString lastKey;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '{' || c == '[') {
            // A new level is named after the last key read, which is the key whose value it is;
            // the envelope itself, opened first, has no name.
            levels.push_back({c == '{', c == '{', levels.empty() ? QString() : lastKey, {}});
        } else if (c == '}' || c == ']') {
            if (!levels.empty())
                levels.pop_back();
        } else if (c == ',' && !levels.empty()) {
            levels.back().keyNext = levels.back().object;
        } else if (c == '"') {
            const qsizetype start = i;
            // Skips the string up to its closing quote, stepping over each escaped character so
            // that \" does not end it. Braces, brackets and commas inside strings are therefore
            // never taken as structure.
            for (++i; i < bytes.size() && bytes[i] != '"'; ++i)
                if (bytes[i] == '\\')
                    ++i;
            // Strings read as values, and strings in lists, are passed over; only keys are
            // collected.
            if (levels.empty() || !levels.back().keyNext)
                continue;
            Level &level = levels.back();
            level.keyNext = false;
            lastKey = jsonString(bytes.mid(start, i - start + 1));
            if (level.keys.contains(lastKey)) {
                QString where;
                // Level 0 is the envelope, so the place named is the innermost named level below
                // it. For example, {"situation": {"a": 1, "a": 2}} gives "« a » (dans « situation
                // »)", while a key written twice in the envelope is named alone.
                for (std::size_t k = 1; k < levels.size(); ++k)
                    if (!levels[k].name.isEmpty())
                        where = levels[k].name;
                return where.isEmpty() ? QCoreApplication::translate("LessonFile", "« %1 »").arg(lastKey)
                                       : QCoreApplication::translate("LessonFile", "« %1 » (dans « %2 »)").arg(lastKey, where);
            }
            level.keys.insert(lastKey);
        }
    }
    return QString();
}

// What is wrong with a text read from the file: a NUL character (\u0000) or
// half of a character (a lone surrogate, \ud800), which no text a teacher
// types holds; empty when nothing is.
QString notText(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The text is walked in UTF-16 units: a high surrogate immediately followed by a low one
        // is a whole character and both units are skipped, while any other surrogate stands alone.
        const char16_t c = text.at(i).unicode();
        if (c == 0)
            return QCoreApplication::translate("LessonFile", "le caractère nul (\\u0000)");
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode()))
            ++i;
        else if (QChar::isSurrogate(c))
            return QCoreApplication::translate("LessonFile", "une moitié de caractère seule (\\u%1)")
                .arg(QString::number(c, 16).toUpper());
    }
    return QString();
}

// The first key or text of `value` (named `key`) that is not text, said in
// French; empty when every one is.
QString badText(const QString &key, const QJsonValue &value)
{
    // Looks at every string value and every object key at any depth, so a NUL character or a lone
    // surrogate hidden in the mode's situation is refused before the mode reads it.
    if (value.isString()) {
        const QString why = notText(value.toString());
        return why.isEmpty() ? why
                             : QCoreApplication::translate("LessonFile", "« %1 » contient %2, qui n'est pas du texte")
                                   .arg(key, why);
    }
    if (value.isArray()) {
        // Items of a list are reported under the key of the list itself, since they have no key of
        // their own.
        for (const QJsonValue &item : value.toArray())
            if (const QString why = badText(key, item); !why.isEmpty())
                return why;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (const QString why = notText(it.key()); !why.isEmpty())
                return QCoreApplication::translate("LessonFile", "un nom de champ (dans « %1 ») contient %2")
                    .arg(key, why);
            // Inside an object, each value is reported under its own key, so the innermost key
            // holding the bad text is the one named.
            if (const QString why = badText(it.key(), it.value()); !why.isEmpty())
                return why;
        }
    }
    return QString();
}

} // namespace

QByteArray lessonBytes(const Lesson &lesson)
{
    // written by hand, so that the envelope's fields come first and in the
    // order a reader expects; the mode's object follows, indented
    QByteArray out = "{\n";
    // Each field is serialised alone by QJsonDocument, so escaping and the indentation of nested
    // values, such as the situation, come from the toolkit, while the order of the fields stays
    // the order of these calls.
    auto field = [&out](const QString &key, const QJsonValue &value, bool last = false) {
        QJsonObject one;
        one.insert(key, value);
        QByteArray text = QJsonDocument(one).toJson(QJsonDocument::Indented);
        // "{\n    "key": value\n}\n": the inside line(s)
        text = text.mid(2, text.size() - 5);
        out += text;
        out += last ? "\n" : ",\n";
    };
    field(kFormatKey, QString::fromLatin1(kLessonFormat));
    field(kVersionKey, kLessonVersion);
    field(kModeKey, lesson.mode);
    field(kTitleKey, lesson.titre);
    field(kCommentKey, lesson.commentaire);
    field(kPenKey, lesson.trait);
    // The names flag is written only when the lesson carries one, so a file without it leaves the
    // stage's names as they were when it is read back.
    if (lesson.names)
        field(kNamesKey, *lesson.names);
    // Only a zoomed drawing writes its zoom; reading back, a missing zoom leaves Lesson's default
    // of 1.
    if (lesson.zoom != zoom::kWhole)
        field(kZoomKey, lesson.zoom);
    // The situation comes last, so it is the field written without a trailing comma.
    field(kSituationKey, lesson.situation, true);
    out += "}\n";
    return out;
}

LessonRead readLessonBytes(const QByteArray &bytes)
{
    // The checks go from the cheapest and least specific to the most specific: size, encoding, NUL
    // bytes, JSON syntax, the format tag, repeated keys, text content, version, and finally each
    // field. The first one that fails is the one reported.
    if (bytes.size() > kLessonMaxBytes)
        return fault(QCoreApplication::translate("LessonFile", "le fichier est bien trop gros pour être une leçon"));
    if (utf16(bytes))
        return fault(QCoreApplication::translate("LessonFile", "le fichier est écrit en UTF-16, et une leçon s'écrit en "
                                                 "UTF-8 ; enregistrez-le en UTF-8 avec votre éditeur de texte"));
    if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0)
        return fault(QCoreApplication::translate("LessonFile", "le fichier contient un octet nul (l'octet %1) : ce n'est pas "
                                                 "du texte, il est sans doute abîmé")
                         .arg(zero));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // A file that does not parse is told apart three ways: blank, begun like a lesson but
        // broken (with the byte offset where parsing stopped), or not a lesson at all.
        if (bytes.trimmed().isEmpty())
            return fault(QCoreApplication::translate("LessonFile", "le fichier est vide"));
        if (bytes.trimmed().startsWith('{'))
            return fault(QCoreApplication::translate("LessonFile", "le fichier est abîmé ou incomplet (il n'est plus lisible à partir de "
                                        "l'octet %1)")
                             .arg(error.offset));
        return fault(QCoreApplication::translate("LessonFile", "ce n'est pas un fichier de leçon d'Orbelune"));
    }
    if (!document.isObject())
        return fault(QCoreApplication::translate("LessonFile", "ce n'est pas un fichier de leçon d'Orbelune"));
    const QJsonObject o = document.object();
    // Checked before repeated keys and bad text, so a JSON file that is not a lesson is reported
    // as such rather than for its contents.
    if (o.value(kFormatKey) != QJsonValue(QString::fromLatin1(kLessonFormat)))
        return fault(QCoreApplication::translate("LessonFile", "ce n'est pas un fichier de leçon d'Orbelune (il n'annonce pas le format "
                                    "« %1 »)")
                         .arg(QString::fromLatin1(kLessonFormat)));
    if (const QString twice = twiceWritten(bytes); !twice.isEmpty())
        return fault(QCoreApplication::translate("LessonFile", "le champ %1 est écrit deux fois ; une leçon ne donne "
                                                 "chaque champ qu'une fois")
                         .arg(twice));
    for (auto it = o.begin(); it != o.end(); ++it)
        if (const QString why = badText(it.key(), it.value()); !why.isEmpty())
            return fault(why);
    const QJsonValue version = o.value(kVersionKey);
    // A missing or non-numeric version reads as -1 and so fails the "v < 1" test. Of the numbers,
    // 1.5 and 0 are refused as not positive whole numbers, while 2 goes on to the newer-version
    // branch.
    const double v = version.toDouble(-1);
    if (!version.isDouble() || !std::isfinite(v) || v != std::floor(v) || v < 1)
        return fault(QCoreApplication::translate("LessonFile", "sa version (« version ») n'est pas un nombre entier positif"));
    if (v > kLessonVersion) {
        LessonRead read = fault(QCoreApplication::translate("LessonFile", "c'est une leçon de version %1, et ce programme lit celles de "
                                               "version %2 ; installez une version plus récente d'Orbelune pour "
                                               "l'ouvrir")
                                    .arg(number(v))
                                    .arg(kLessonVersion));
        // Marked so that lessonFailure words the whole message as a lesson from a newer program
        // instead of one that could not be opened.
        read.newer = true;
        return read;
    }

    // Collects the faults of the pen, names, zoom and situation reads below; they are checked
    // together only at the end, while the mode, title and comment return at once.
    LessonFields fields(o);
    Lesson lesson;
    const QJsonValue mode = o.value(kModeKey);
    if (!mode.isString() || mode.toString().isEmpty())
        return fault(QCoreApplication::translate("LessonFile", "le mode (« mode ») manque"));
    lesson.mode = mode.toString();
    for (const auto &[key, text] : {std::pair{kTitleKey, &lesson.titre}, std::pair{kCommentKey, &lesson.commentaire}}) {
        const QJsonValue value = o.value(key);
        // A missing or null title or comment leaves it empty; any other kind of value is refused.
        if (value.isUndefined() || value.isNull())
            continue;
        if (!value.isString())
            return fault(QCoreApplication::translate("LessonFile", "« %1 » devrait être un texte, c'est %2").arg(key, kindOf(value)));
        // Counted in UTF-16 units, so a text of 10001 units is refused whatever characters it
        // holds.
        if (value.toString().size() > kLongestLessonText)
            return fault(QCoreApplication::translate("LessonFile", "« %1 » est trop long (plus de %2 caractères)")
                             .arg(key, number(double(kLongestLessonText))));
        *text = value.toString();
    }
    // Only pens 1 and 2 pass; on a fault whole gives 1, but that value is discarded when the fault
    // is returned at the end.
    lesson.trait = int(fields.whole(kPenKey, 1, 2));
    // The key is looked for first because flag would report a missing field; here an absent key
    // leaves names unset.
    if (o.contains(kNamesKey))
        lesson.names = fields.flag(kNamesKey);
    if (o.contains(kZoomKey)) {
        lesson.zoom = fields.decimal(kZoomKey, zoom::kWhole, zoom::kMost);
        // Asked only when no fault is held yet: an out-of-range zoom keeps the range message from
        // decimal, and the step message is built only for a zoom within range that falls between
        // two steps.
        if (fields.ok() && !zoom::isStep(lesson.zoom)) {
            QStringList steps;
            for (double step : zoom::kSteps)
                steps << number(step);
            // The last step is kept apart so that the message ends "… ou <last>" like a spoken
            // list.
            const QString last = steps.takeLast();
            //: between the zoom's steps, some of which have a decimal comma in French
            const QString between = QCoreApplication::translate("LessonFile", " ; ");
            //: %1 the zoom read, %2 the zoom's steps but the last, %3 the last
            fields.refuse(QCoreApplication::translate("LessonFile", "le zoom (« zoom ») vaut %1 : il va par pas "
                                                      "de %2 ou %3")
                              .arg(number(lesson.zoom), steps.join(between), last));
        }
    }
    // The situation must be present and an object; what lies inside it is checked later by the
    // mode.
    lesson.situation = fields.object(kSituationKey);
    if (!fields.ok())
        return fault(fields.fault());
    LessonRead read;
    read.lesson = lesson;
    return read;
}

namespace {

QString fileFault(int error)
{
    // Turns an errno from stat or open into a French clause; any other code is shown by its
    // number.
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("LessonFile", "ce fichier n'existe pas (ou plus)");
    case ELOOP:
        return QCoreApplication::translate("LessonFile", "ce nom est un lien qui mène à lui-même (une boucle de liens)");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("LessonFile", "vous n'avez pas le droit de lire ce fichier");
    case ENAMETOOLONG:
        return QCoreApplication::translate("LessonFile", "son nom est trop long pour le système");
    default:
        return QCoreApplication::translate("LessonFile", "le fichier n'a pas pu être lu (erreur n° %1)").arg(error);
    }
}

#ifdef Q_OS_WIN
// Windows: the same refusals, the file found by its name through the toolkit.
LessonRead readLessonFileByName(const QString &fileName, QByteArray *bytes)
{
    // Mirrors the POSIX checks with the toolkit: missing, a folder, not an ordinary file, or too
    // large. Any failure to open is worded as a refused permission.
    const QFileInfo info(fileName);
    if (!info.exists())
        return fault(fileFault(ENOENT));
    if (info.isDir())
        return fault(QCoreApplication::translate("LessonFile", "c'est un dossier, pas un fichier"));
    if (!info.isFile())
        return fault(QCoreApplication::translate("LessonFile", "ce n'est pas un fichier ordinaire"));
    if (info.size() > kLessonMaxBytes)
        return fault(QCoreApplication::translate("LessonFile", "le fichier est bien trop gros pour être une leçon (%1 octets)")
                         .arg(number(double(info.size()))));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fault(fileFault(EACCES));
    *bytes = file.read(kLessonMaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fault(QCoreApplication::translate("LessonFile", "le fichier n'a pas pu être lu jusqu'au bout (erreur de lecture du disque)"));
    return {};
}
#else
// Reads at most kLessonMaxBytes + 1 bytes of the file at `path` (POSIX), by
// its bytes: a folder, a device or pipe (never opened for reading, so that
// nothing waits on it), a file too large and one that cannot be read are
// refused in French.
LessonRead readLessonFilePosix(const QByteArray &path, QByteArray *bytes)
{
    struct stat st {};
    // stat follows links, so a link to a lesson is read, and a loop of links is reported through
    // ELOOP.
    if (::stat(path.constData(), &st) != 0)
        return fault(fileFault(errno));
    if (S_ISDIR(st.st_mode))
        return fault(QCoreApplication::translate("LessonFile", "c'est un dossier, pas un fichier"));
    if (!S_ISREG(st.st_mode))
        return fault(QCoreApplication::translate("LessonFile", "ce n'est pas un fichier ordinaire"));
    // The size is refused before anything is read, so a large file is never loaded into memory.
    if (st.st_size > kLessonMaxBytes)
        return fault(QCoreApplication::translate("LessonFile", "le fichier est bien trop gros pour être une leçon (%1 octets)")
                         .arg(number(double(st.st_size))));
    // not blocking, and checked again once open: a pipe put in its place
    // since is not waited on
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return fault(fileFault(errno));
    // The kind is checked again on the open descriptor itself, which is the file that will
    // actually be read, whatever the name points to by now.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fault(QCoreApplication::translate("LessonFile", "ce n'est pas un fichier ordinaire"));
    }
    QFile file;
    // AutoCloseHandle hands the descriptor to the QFile once it is open; when the open fails, the
    // descriptor is closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fault(QCoreApplication::translate("LessonFile", "le fichier n'a pas pu être lu (%1)").arg(file.errorString()));
    }
    // bounded even where the size said is not the size read (a file growing, /proc)
    *bytes = file.read(kLessonMaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fault(QCoreApplication::translate("LessonFile", "le fichier n'a pas pu être lu jusqu'au bout (erreur de lecture du disque)"));
    // An empty fault tells readLessonFile that the bytes were read.
    return {};
}
#endif

} // namespace

LessonRead readLessonFile(const QString &fileName)
{
    // The name is turned into the bytes the system calls take; a name that cannot be turned, or
    // that gives no bytes, is reported as a missing file.
    const std::optional<QByteArray> path = bytesOfPath(fileName);
    if (!path || path->isEmpty())
        return fault(QCoreApplication::translate("LessonFile", "ce fichier n'existe pas (ou plus)"));
    QByteArray bytes;
#ifdef Q_OS_WIN
    const LessonRead opened = readLessonFileByName(fileName, &bytes);
#else
    const LessonRead opened = readLessonFilePosix(*path, &bytes);
#endif
    // Read failures are returned as they are, so the disk's fault reaches the caller unchanged;
    // only bytes read whole are parsed.
    if (!opened.fault.isEmpty())
        return opened;
    return readLessonBytes(bytes);
}

QString lessonFailure(const QString &fileName, const LessonRead &read)
{
    // Only the file's own name is shown, not its folder: "/…/Mars.orbelune" is named «
    // Mars.orbelune ».
    if (read.newer)
        return QCoreApplication::translate("LessonFile", "La leçon « %1 » vient d'une version plus récente d'Orbelune : %2.")
            .arg(shownPath(QFileInfo(fileName).fileName()), read.fault);
    return lessonFailure(fileName, read.fault);
}

QString lessonFailure(const QString &fileName, const QString &fault)
{
    return QCoreApplication::translate("LessonFile", "La leçon « %1 » n'a pas pu être ouverte : %2.").arg(shownPath(QFileInfo(fileName).fileName()), fault);
}

QString proposedLessonName(const QString &mode, const QString &situationTitle)
{
    QString situation = situationTitle.trimmed();
    // Drops a leading "mode — " written with an em dash, an en dash or a hyphen. For example, mode
    // "Zodiaque" with the title "Zodiaque — 21 mars" leaves "21 mars", so the name becomes
    // "Orbelune - Zodiaque - 21 mars" before it is cleaned.
    for (const QString &dash : {QStringLiteral(" — "), QStringLiteral(" – "), QStringLiteral(" - ")})
        if (situation.startsWith(mode + dash)) {
            situation = situation.mid(mode.size() + dash.size()).trimmed();
            break;
        }
    // A title that is just the mode's name adds nothing, giving "Orbelune - Zodiaque".
    if (situation == mode)
        situation.clear();
    QString name = QStringLiteral("Orbelune");
    // Empty parts are left out, so no stray " - " appears when the mode or the situation is blank.
    for (const QString &part : {mode.trimmed(), situation})
        if (!part.isEmpty())
            name += QStringLiteral(" - ") + part;
    // cleaned and kept within a disk's 255 bytes as the pictures' names are
    return sheetFileName(name, QLatin1String(kLessonSuffix));
}

LessonFields::LessonFields(const QJsonObject &object, const QString &where) : object_(object), where_(where) {}

// Without a `where`, a key is named alone, « zoom »; with one, it is followed by its place in the
// file, for faults raised while reading a mode's nested objects.
QString LessonFields::named(const QString &key) const
{
    //: a field of a lesson file: %1 its key, %2 where it lies in the file
    return where_.isEmpty() ? QCoreApplication::translate("LessonFile", "« %1 »").arg(key)
                            : QCoreApplication::translate("LessonFile", "« %1 » (%2)").arg(key, where_);
}

// Only the first fault is kept; a later one is dropped, so the message the teacher sees names the
// earliest problem in reading order.
void LessonFields::fail(const QString &fault)
{
    if (fault_.isEmpty())
        fault_ = fault;
}

void LessonFields::refuse(const QString &fault)
{
    fail(fault);
}

// The single gate for every typed read: once a fault is held, it gives nothing and adds no
// message, which makes every later read return its default.
std::optional<QJsonValue> LessonFields::value(const QString &key)
{
    if (!ok())
        return std::nullopt;
    const QJsonValue v = object_.value(key);
    if (v.isUndefined()) {
        fail(QCoreApplication::translate("LessonFile", "le champ %1 manque").arg(named(key)));
        return std::nullopt;
    }
    return v;
}

bool LessonFields::flag(const QString &key)
{
    const std::optional<QJsonValue> v = value(key);
    if (!v)
        return false;
    if (!v->isBool()) {
        fail(QCoreApplication::translate("LessonFile", "%1 devrait valoir true ou false, c'est %2").arg(named(key), kindOf(*v)));
        return false;
    }
    return v->toBool();
}

// Returns `low` when the field is missing, when a fault is already held, or when the value is
// refused. For example, whole("epaisseur_trait", 1, 2) on 2.5 reports "… vaut 2,5 : il faut un
// nombre entier de 1 à 2".
qint64 LessonFields::whole(const QString &key, qint64 low, qint64 high)
{
    const std::optional<QJsonValue> v = value(key);
    if (!v)
        return low;
    const double d = v->toDouble();
    // A number that is not whole is refused even inside the range, with the same message as one
    // out of range.
    if (!v->isDouble() || !std::isfinite(d) || d != std::floor(d) || d < double(low) || d > double(high)) {
        if (!v->isDouble())
            fail(QCoreApplication::translate("LessonFile", "%1 devrait être un nombre entier, c'est %2").arg(named(key), kindOf(*v)));
        else
            fail(QCoreApplication::translate("LessonFile", "%1 vaut %2 : il faut un nombre entier de %3 à %4")
                     .arg(named(key), number(d), number(double(low)), number(double(high))));
        return low;
    }
    return qint64(d);
}

double LessonFields::decimal(const QString &key, double low, double high)
{
    const std::optional<QJsonValue> v = value(key);
    if (!v)
        return low;
    const double d = v->toDouble();
    // The same as whole without the whole-number test: on a fault, or for a value such as 0.5 when
    // low is 1, it returns `low`.
    if (!v->isDouble() || !std::isfinite(d) || d < low || d > high) {
        if (!v->isDouble())
            fail(QCoreApplication::translate("LessonFile", "%1 devrait être un nombre, c'est %2").arg(named(key), kindOf(*v)));
        else
            fail(QCoreApplication::translate("LessonFile", "%1 vaut %2 : il faut un nombre de %3 à %4")
                     .arg(named(key), number(d), number(low), number(high)));
        return low;
    }
    return d;
}

int LessonFields::word(const QString &key, const QStringList &allowed, const QString &what)
{
    const std::optional<QJsonValue> v = value(key);
    if (!v)
        return -1;
    if (!v->isString()) {
        fail(QCoreApplication::translate("LessonFile", "%1 devrait être un texte, c'est %2").arg(named(key), kindOf(*v)));
        return -1;
    }
    // The comparison is exact and case-sensitive, so "Mars" and "mars" are different words.
    const int at = int(allowed.indexOf(v->toString()));
    if (at < 0) {
        // The gender of the message follows the article of `what`: "la vitesse" takes "inconnue",
        // and anything else, "le mode" for one, takes "inconnu".
        const bool feminine = what.startsWith(QStringLiteral("la "));
        QString shown = v->toString();
        // A word read of over 40 characters is cut to 39 followed by an ellipsis, keeping the
        // message short.
        if (shown.size() > 40)
            shown = shown.left(39) + QStringLiteral("…");
        // %1 what the word names ("la planète"), %2 the word read, %3 the
        // field, %4 the words allowed
        fail((feminine ? QCoreApplication::translate("LessonFile", "%1 « %2 » (%3) est inconnue ; Orbelune connaît %4",
                                                     "%1 a feminine noun with its article (la planète), %2 the word "
                                                     "read, %3 the field, %4 the words allowed")
                       : QCoreApplication::translate("LessonFile", "%1 « %2 » (%3) est inconnu ; Orbelune connaît %4",
                                                     "%1 a masculine noun with its article (le mode), %2 the word "
                                                     "read, %3 the field, %4 the words allowed"))
                 .arg(what, shown, named(key), orList(allowed)));
    }
    // -1 when the word is missing, not a text or not allowed; a fault is recorded in each of these
    // cases.
    return at;
}

QJsonObject LessonFields::object(const QString &key)
{
    const std::optional<QJsonValue> v = value(key);
    if (!v)
        return {};
    if (!v->isObject()) {
        fail(QCoreApplication::translate("LessonFile", "%1 devrait être un objet { … }, c'est %2").arg(named(key), kindOf(*v)));
        return {};
    }
    return v->toObject();
}

QJsonArray LessonFields::array(const QString &key)
{
    const std::optional<QJsonValue> v = value(key);
    if (!v)
        return {};
    if (!v->isArray()) {
        fail(QCoreApplication::translate("LessonFile", "%1 devrait être une liste [ … ], c'est %2").arg(named(key), kindOf(*v)));
        return {};
    }
    return v->toArray();
}

QString orList(const QStringList &allowed)
{
    // With no item this gives an empty text, and with one item that item alone.
    if (allowed.size() < 2)
        return allowed.join(QString());
    //: the last of a list of choices: %1 the others, joined by commas, %2 the last
    return QCoreApplication::translate("LessonFile", "%1 ou %2")
        .arg(allowed.mid(0, allowed.size() - 1).join(QStringLiteral(", ")), allowed.last());
}

QString teachersTitle(const QString &titre, const QString &situationTitle)
{
    const QString own = titre.trimmed();
    // Both sides are trimmed before they are compared, so a title that differs from the
    // situation's only by surrounding spaces still counts as the proposed one and gives an empty
    // title.
    return own == situationTitle.trimmed() ? QString() : own;
}

} // namespace orb
