// The lesson file without any window: the envelope written and read back, the
// name proposed for a lesson, and the fields read with their faults.
#include "language/language.h"
#include "lessons/lesson_file.h"
#include "files/file_names.h"

#include <QJsonDocument>
#include <QTest>

using namespace orb;

// Every test calls the reader and writer functions directly, on bytes and strings, without opening
// a file.
class TestLessonFile : public QObject {
    Q_OBJECT
private slots:
    // What is written is read back as it was, the envelope's fields first.
    void writtenThenRead()
    {
        Lesson lesson;
        lesson.mode = "zodiaque";
        lesson.titre = "Le zodiaque il y a 2000 ans";
        // A line break, French quotes and escaped double quotes all pass through the JSON encoding
        // and must come back unchanged.
        lesson.commentaire = "Ligne 1\nLigne 2 « guillemets » et \"autres\"";
        lesson.trait = 1;
        lesson.situation = QJsonObject{{"jour", 21}, {"mois", 3}};
        const QByteArray bytes = lessonBytes(lesson);
        // The exact leading bytes are pinned, so changing the indentation or the order of format,
        // version and mode breaks this check. The message prints the whole output.
        QVERIFY2(bytes.startsWith("{\n    \"format\": \"orbelune-lecon\",\n    \"version\": 1,\n    \"mode\": \"zodiaque\""),
                 bytes.constData());
        const LessonRead read = readLessonBytes(bytes);
        QVERIFY2(read.lesson, qPrintable(read.fault));
        QCOMPARE(read.lesson->mode, lesson.mode);
        QCOMPARE(read.lesson->titre, lesson.titre);
        QCOMPARE(read.lesson->commentaire, lesson.commentaire);
        QCOMPARE(read.lesson->trait, 1);
        QCOMPARE(read.lesson->situation, lesson.situation);
        // the title and the comment may be left out
        const LessonRead bare = readLessonBytes(R"({"format": "orbelune-lecon", "version": 1, "mode": "lune",
                                                    "epaisseur_trait": 2, "situation": {}})");
        QVERIFY2(bare.lesson, qPrintable(bare.fault));
        QCOMPARE(bare.lesson->titre, QString());
    }

    void newerVersion()
    {
        // Only format and version are given. The newer flag is still set, so the version is judged
        // before any missing field.
        const LessonRead read = readLessonBytes(R"({"format": "orbelune-lecon", "version": 3})");
        QVERIFY(read.newer);
        // The message names only the file, "Mars.orbelune", not its folder.
        QCOMPARE(lessonFailure("/home/prof/Mars.orbelune", read),
                 QString("La leçon « Mars.orbelune » vient d'une version plus récente d'Orbelune : c'est une "
                         "leçon de version 3, et ce programme lit celles de version 1 ; installez une version plus "
                         "récente d'Orbelune pour l'ouvrir."));
    }

    // The proposed name: the mode and its situation, no character a disk
    // refuses, 255 bytes at most, and a name the save dialog takes.
    void proposedNames_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("name");
        QTest::newRow("the situation after the mode's name")
            << "Zodiaque" << "Zodiaque — 21 mars, année −500, signes antiques"
            << "Orbelune - Zodiaque - 21 mars, année −500, signes antiques.orbelune";
        QTest::newRow("the name alone") << "Révolutions" << "Révolutions" << "Orbelune - Révolutions.orbelune";
        // The "/" become "-" and ": " becomes " - ". The mode is put in front because the
        // situation does not begin with it.
        QTest::newRow("a situation worded otherwise")
            << "Visibilité" << "14/12/2026: 21 h 00" << "Orbelune - Visibilité - 14-12-2026 - 21 h 00.orbelune";
        // Backslash, *, ?, the double quote, <, >, | and the tab each become "-".
        QTest::newRow("refused characters") << "Lune" << "Lune — a\\b*c?d\"e<f>g|h\ti"
                                            << "Orbelune - Lune - a-b-c-d-e-f-g-h-i.orbelune";
    }
    void proposedNames()
    {
        QFETCH(QString, mode);
        QFETCH(QString, situation);
        QFETCH(QString, name);
        QCOMPARE(proposedLessonName(mode, situation), name);
        QCOMPARE(nameProblem(name), QString());
    }
    void longSituationsAreShortened()
    {
        // 300 'é' take 600 bytes in UTF-8, so the situation must be cut, yet the ".orbelune"
        // ending survives.
        const QString name = proposedLessonName("Révolutions", "Révolutions — " + QString(300, QChar(u'é')));
        QVERIFY(name.toUtf8().size() <= 255);
        QVERIFY(name.endsWith(".orbelune"));
        QCOMPARE(nameProblem(name), QString());
    }

    // The first fault is kept, and the reads after it change nothing.
    void fields()
    {
        const QJsonObject o{{"pas", 3}, {"vitesse", "Lente"}, {"angles", "oui"}, {"rayon", 400}};
        LessonFields f(o);
        QCOMPARE(f.whole("pas", 0, 10), 3);
        // word returns the index of the value in the list, so "Lente" gives 0.
        QCOMPARE(f.word("vitesse", {"Lente", "Rapide"}, "la vitesse"), 0);
        QVERIFY(f.ok());
        QCOMPARE(f.flag("angles"), false);
        QCOMPARE(f.fault(), QString("« angles » devrait valoir true ou false, c'est un texte"));
        // 400 is outside 0 to 360, but the result is 0 and the fault still names "angles": only
        // the first fault is kept.
        QCOMPARE(f.whole("rayon", 0, 360), 0);
        QCOMPARE(f.fault(), QString("« angles » devrait valoir true ou false, c'est un texte"));
        QCOMPARE(orList({"Mercure", "Vénus", "Mars"}), QString("Mercure, Vénus ou Mars"));
    }

    // In English a bad file is refused in English, its numbers with a
    // decimal point; French comes back with its own words.
    void faultsInEnglish()
    {
        // The language is global. It is set back before any QCOMPARE, so a failing comparison
        // cannot leave English on for later tests.
        useLanguage(Language::English);
        const QString newer = lessonFailure("/home/teacher/Mars.orbelune",
                                            readLessonBytes(R"({"format": "orbelune-lecon", "version": 3})"));
        const QString foreign = lessonFailure("/tmp/notes.orbelune", readLessonBytes("Dear class,"));
        // The second argument names the section, shown in parentheses. 2.5 fails because it is not
        // a whole number, though it lies within range.
        LessonFields f(QJsonObject{{"rayon", 2.5}, {"vitesse", "Lente"}}, "situation");
        f.whole("rayon", 0, 360);
        const QString fault = f.fault();
        LessonFields g(QJsonObject{{"vitesse", "Turbo"}});
        g.word("vitesse", {"Lente", "Moyenne", "Rapide"}, "the speed");
        const QString unknown = g.fault();
        useLanguage(Language::French);
        QCOMPARE(newer, QString("The lesson “Mars.orbelune” comes from a newer version of Orbelune: it is a lesson of "
                                "version 3, and this program reads those of version 1; install a newer version of "
                                "Orbelune to open it."));
        QCOMPARE(foreign, QString("The lesson “notes.orbelune” could not be opened: it is not an Orbelune lesson file."));
        QCOMPARE(fault, QString("“rayon” (situation) is 2.5: it must be a whole number from 0 to 360"));
        QCOMPARE(unknown, QString("the speed “Turbo” (“vitesse”) is unknown; Orbelune knows Lente, Moyenne or Rapide"));
        // Read after the switch back, the same foreign file is refused in French.
        QCOMPARE(lessonFailure("/tmp/notes.orbelune", readLessonBytes("Chère classe,")),
                 QString("La leçon « notes.orbelune » n'a pas pu être ouverte : ce n'est pas un fichier de leçon "
                         "d'Orbelune."));
    }
};

// No GUI application is built, since nothing here needs a widget.
QTEST_GUILESS_MAIN(TestLessonFile)
#include "test_lesson_file.moc"
