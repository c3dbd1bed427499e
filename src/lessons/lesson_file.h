// A lesson file: the situation a teacher prepared on the stage, kept in a file
// that a person can read and that brings the stage back as it was. UTF-8 JSON:
//
//   { "format": "orbelune-lecon", "version": 1, "mode": "zodiaque",
//     "titre": "...", "commentaire": "...", "epaisseur_trait": 2, "zoom": 3,
//     "situation": { ...the mode's own object, written and read by the mode... } }
//
// Here are the envelope, its reading and its faults, and the helper the modes
// read their own objects with. Files read are outside input: every field is
// checked, and a fault is said in French. No window here.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>

namespace orb {

inline constexpr char kLessonFormat[] = "orbelune-lecon";
// The version this program writes; it reads every version up to this one.
inline constexpr int kLessonVersion = 1;
inline constexpr char kLessonSuffix[] = "orbelune";
// A lesson is a few hundred bytes; anything much larger is not one, and is
// refused before it is read into memory.
inline constexpr qint64 kLessonMaxBytes = 1 << 20;

// The longest title or comment a lesson file may hold, in characters.
constexpr qsizetype kLongestLessonText = 10000;

struct Lesson {
    QString mode;           // the mode's name in lesson files ("revolutions")
    QJsonObject situation;  // the mode's own object
    QString titre;          // what the teacher calls the lesson; may be empty
    QString commentaire;    // free text; may be empty
    int trait = 2;          // the stage's pen (pixels) the picture was drawn with
    // "Noms des planètes" shown; a file without it leaves the names as they are
    std::optional<bool> names;
    // the zoom on the stage, one of zoom::kSteps; written only when the
    // drawing is zoomed, and a file without it opens at the whole view
    double zoom = 1;
};

// The file's bytes: indented JSON in UTF-8, fields in a fixed order.
QByteArray lessonBytes(const Lesson &lesson);

// A lesson file read, or why not.
struct LessonRead {
    std::optional<Lesson> lesson;
    QString fault; // in French, a clause to follow "n'a pas pu être ouverte : "
    bool newer = false; // written by a later version of the program
};
// Reads the envelope of a lesson file from its bytes; the mode's object is
// read by the mode.
LessonRead readLessonBytes(const QByteArray &bytes);

// Reads a lesson file from the disk, at most kLessonMaxBytes of it: a
// folder, a missing or unreadable file, a device or pipe (never opened, so
// that nothing waits on it) and a file too large are refused in French.
LessonRead readLessonFile(const QString &fileName);

// The whole message for a lesson that could not be opened, naming the file:
// "La leçon « Mars.orbelune » n'a pas pu être ouverte : …".
QString lessonFailure(const QString &fileName, const LessonRead &read);
QString lessonFailure(const QString &fileName, const QString &fault);

// The name proposed for a lesson: "Orbelune - Zodiaque - 21 mars, année
// −500, signes antiques.orbelune", from the mode's name and the title of its
// situation ("Zodiaque — 21 mars, ..."), whose leading mode name is not
// repeated; no character a file system refuses, and short enough for a disk.
QString proposedLessonName(const QString &mode, const QString &situationTitle);

// The title a lesson shows on the stage and heads its sheets with: the
// teacher's own, trimmed. None (empty) when the lesson has no title, or when
// its title is the one the save dialog proposed, the situation's title
// (`situationTitle`, as the situation opened reads), which the sheet says
// below anyway.
QString teachersTitle(const QString &titre, const QString &situationTitle);

// Reads the fields of a lesson's object one by one, keeping the first fault:
// a missing field, a field of the wrong kind, a number out of its range or not
// whole, a word that is not one of those allowed. Once a fault is found the
// later reads give defaults and change nothing.
class LessonFields {
public:
    explicit LessonFields(const QJsonObject &object, const QString &where = QString());

    bool flag(const QString &key);
    // A whole number from `low` to `high`.
    qint64 whole(const QString &key, qint64 low, qint64 high);
    // A number from `low` to `high`, whole or not.
    double decimal(const QString &key, double low, double high);
    // One of `allowed`, as written there; `what` names it in the fault
    // ("la vitesse"). Its index in `allowed`, or -1.
    int word(const QString &key, const QStringList &allowed, const QString &what);
    QJsonObject object(const QString &key);
    QJsonArray array(const QString &key);
    // A fault found by the caller (two fields that cannot go together).
    void refuse(const QString &fault);

    bool ok() const { return fault_.isEmpty(); }
    const QString &fault() const { return fault_; }

private:
    std::optional<QJsonValue> value(const QString &key);
    QString named(const QString &key) const;
    void fail(const QString &fault);
    QJsonObject object_;
    QString where_;
    QString fault_;
};

// The word that names `allowed`'s items in a fault: "Mercure, Vénus ou Mars".
QString orList(const QStringList &allowed);

} // namespace orb
