// The command line: what each argument starts, and the answers to --help,
// --version and to what is refused, in French and in English; the language the
// user's settings and --langue choose.
#include "program/command_line.h"

#include "language/language.h"
#include "worksheet/picture_rules.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using orb::CommandLine;

// Lets std::optional<int> be held in a QVariant, as Qt's test and meta-type machinery needs for
// such values.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {
// The current test row run again by a copy of this program in a folder of
// its own, where the program finds no catalogue (nor in the data folders);
// true when it passes there.
bool rowAgainWithoutCatalogue()
{
    // The copied program and both folders live under this directory, which is removed when the
    // function returns, after the child process has finished.
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("sans/catalogue"));
    // The data folder stays empty; both XDG variables below point at it, so the standard data
    // locations hold no catalogue for the copy to find.
    if (!QDir().mkpath(folder) || !QDir().mkpath(scratch.filePath(QStringLiteral("data"))))
        return false;
    const QString copy = QDir(folder).filePath(QStringLiteral("test_command_line"));
    // The running test executable itself is copied; the destination is in a fresh directory, so
    // QFile::copy, which refuses to overwrite, meets no existing file.
    if (!QFile::copy(QCoreApplication::applicationFilePath(), copy))
        return false;
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), scratch.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), scratch.filePath(QStringLiteral("data")));
    run.setProcessEnvironment(environment);
    // Merging the channels puts the copy's stderr into the output warned about on failure.
    run.setProcessChannelMode(QProcess::MergedChannels);
    // A "function:tag" argument is QTest's way of running just one data row of one test function,
    // here the row now running in this process.
    run.start(copy, {QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                  QString::fromUtf8(QTest::currentDataTag()))});
    // 120000 ms is two minutes; a copy that has not finished by then counts as not passed.
    if (!run.waitForFinished(120000))
        return false;
    const QByteArray said = run.readAll();
    // Exit code 0 alone is not taken as proof: the output must also hold the PASS line for
    // languageOption, so this helper serves only that function's rows.
    const bool passed = run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0
                        && said.contains("PASS   : TestCommandLine::languageOption(");
    if (!passed)
        qWarning("%s", said.constData());
    return passed;
}
} // namespace

// Most checks call the command-line functions directly with version "1.2"; where a file-exists
// predicate is passed, the answer it gives decides whether a named lesson counts as found.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void accepted_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("window");
        QTest::addColumn<QString>("lesson");
        // Taken when the rows are built; a relative lesson is expected back joined to this folder,
        // e.g. "Leçon du 14.orbelune" becomes here + "/Leçon du 14.orbelune".
        const QString here = QDir::currentPath();
        // Screen 0 stands for no screen asked: the primary screen, whole.
        QTest::newRow("nothing: the primary screen, whole") << QStringList{} << 0 << false << "";
        QTest::newRow("--ecran 2") << QStringList{"--ecran", "2"} << 2 << false << "";
        QTest::newRow("--ecran=1") << QStringList{"--ecran=1"} << 1 << false << "";
        QTest::newRow("--fenetre") << QStringList{"--fenetre"} << 0 << true << "";
        QTest::newRow("both, any order") << QStringList{"--fenetre", "--ecran", "3"} << 3 << true << "";
        QTest::newRow("one dash reads as two") << QStringList{"-ecran", "2", "-fenetre"} << 2 << true << "";
        QTest::newRow("in English") << QStringList{"--window", "--screen", "2"} << 2 << true << "";
        QTest::newRow("French and English mixed") << QStringList{"--fenetre", "--screen=4"} << 4 << true << "";
        QTest::newRow("a lesson, made absolute")
            << QStringList{"Leçon du 14.orbelune"} << 0 << false << here + "/Leçon du 14.orbelune";
        QTest::newRow("a lesson in a window")
            << QStringList{"--fenetre", "/srv/leçons/Mars.orbelune"} << 0 << true << "/srv/leçons/Mars.orbelune";
        // After "--" an option name is read as a lesson, and made absolute like any other relative
        // lesson.
        QTest::newRow("a lesson named like an option, after --")
            << QStringList{"--", "--fenetre"} << 0 << false << here + "/--fenetre";
    }
    void accepted()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, screen);
        QFETCH(bool, window);
        QFETCH(QString, lesson);
        // The predicate says every file exists, so a lesson argument is accepted; an empty
        // exitStatus means the program goes on rather than stopping.
        const CommandLine line =
            orb::readCommandLine(QStringList{"orbelune"} + arguments, "1.2", [](const QString &) { return true; });
        QVERIFY2(!line.exitStatus, qPrintable(line.text));
        QCOMPARE(line.options.screen, screen);
        QCOMPARE(line.options.window, window);
        QCOMPARE(line.options.lesson, lesson);
        // No row here asks for large text, so it must stay off.
        QVERIFY(!line.options.large);
    }

    // "Grand texte", in either spelling.
    void largeText()
    {
        for (const char *option : {"--grand-texte", "--large-text", "-grand-texte"}) {
            // Called without a predicate; these arguments name no lesson.
            const CommandLine line = orb::readCommandLine({"orbelune", option}, "1.2");
            QVERIFY2(!line.exitStatus && line.options.large, option);
        }
    }

    // --help and --version answer on the standard output and stop with 0; the
    // rest is refused with a French reason, the usage and status 2.
    void answered_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("begins");
        const QString usage = "Utilisation : orbelune [options]";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage;
        QTest::newRow("-h, with other options") << QStringList{"--fenetre", "-h"} << 0 << usage;
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "Orbelune 1.2\n";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << "Orbelune 1.2\n";
        QTest::newRow("unknown option")
            << QStringList{"--plein-ecran"} << 2 << "orbelune : option inconnue « --plein-ecran ».";
        QTest::newRow("unknown option with a value")
            << QStringList{"--vitesse=3"} << 2 << "orbelune : option inconnue « --vitesse ».";
        QTest::newRow("a lesson that does not exist")
            << QStringList{"cours.orbelune"} << 2 << "orbelune : la leçon « cours.orbelune » n'existe pas.";
        QTest::newRow("two lessons") << QStringList{"a.orbelune", "b.orbelune"} << 2
                                     << "orbelune : une seule leçon à la fois : « b.orbelune » en plus de « a.orbelune ».";
        QTest::newRow("--ecran without its number")
            << QStringList{"--ecran"} << 2 << "orbelune : --ecran demande un numéro d'écran.";
        QTest::newRow("--fenetre given a value")
            << QStringList{"--fenetre=1"} << 2 << "orbelune : l'option « --fenetre » ne prend pas de valeur.";
        QTest::newRow("--help given a value")
            << QStringList{"--help=x"} << 2 << "orbelune : l'option « --help » ne prend pas de valeur.";
        QTest::newRow("-v given a value, after a good option")
            << QStringList{"--ecran", "1", "-v=2"} << 2 << "orbelune : l'option « -v » ne prend pas de valeur.";
        // The echoed argument is cut to 40 characters, 39 of them plus an ellipsis; for "--" +
        // huge the dashes count, so the option row expects "--", 37 x's and "…".
        const QString huge(100000, QChar('x'));
        const QString cut = QString(39, QChar('x')) + QString::fromUtf8("…");
        QTest::newRow("a huge argument is cut")
            << QStringList{huge} << 2 << QString::fromUtf8("orbelune : la leçon « %1 » n'existe pas.").arg(cut);
        QTest::newRow("a huge unknown option is cut")
            << QStringList{"--" + huge} << 2 << QString::fromUtf8("orbelune : option inconnue « --%1 ».").arg(cut.mid(2));
        // Only the start of this refusal is compared, up to "n'est pas".
        QTest::newRow("a huge screen number is cut")
            << QStringList{"--ecran", huge} << 2 << QString::fromUtf8("orbelune : « %1 » n'est pas").arg(cut);
        // Though 0 means no screen asked when options are read, "--ecran 0" is refused like a
        // word.
        QTest::newRow("--ecran 0") << QStringList{"--ecran", "0"} << 2
                                   << "orbelune : « 0 » n'est pas un numéro d'écran";
        QTest::newRow("--ecran deux") << QStringList{"--ecran", "deux"} << 2
                                      << "orbelune : « deux » n'est pas un numéro d'écran";
    }
    void answered()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, begins);
        // no file exists
        const CommandLine line =
            orb::readCommandLine(QStringList{"orbelune"} + arguments, "1.2", [](const QString &) { return false; });
        QCOMPARE(line.exitStatus, std::optional<int>(status));
        QVERIFY2(line.text.startsWith(begins), qPrintable(line.text));
        // Refusals carry the usage after their reason; --help and --version rows do not go through
        // this check.
        if (status == orb::kRefusedStatus)
            QVERIFY2(line.text.contains("Utilisation : orbelune [options]"), qPrintable(line.text));
        // the usage and a line: never a huge argument whole
        QVERIFY2(line.text.size() < 2500, "an argument was echoed whole");
    }

    // The usage names every option and its value, in French, in 78 columns.
    void usage()
    {
        const QString text = orb::readCommandLine({"orbelune", "--help"}, "1.2").text;
        for (const char *expected : {"-h, --help", "-v, --version", "--ecran, --screen <N>", "--fenetre, --window",
                                     "1024 × 768", "Sans cette option : l'écran", "[LEÇON.orbelune]",
                                     "--independant, --independent", "--langue, --language <fr|en>",
                                     "--grand-texte, --large-text"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // Each row of the help is measured in QChar units against 78 columns.
        for (const QString &row : text.split('\n'))
            QVERIFY2(row.size() <= 78, qPrintable(row));
    }

    // French unless the user's interface languages put English before French.
    void languageFor_data()
    {
        // The interface languages are given as lists, as the environment named in each row would
        // yield them, so the machine's own settings play no part.
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("english");
        QTest::newRow("LANG=C") << QStringList{"C"} << false;
        QTest::newRow("nothing") << QStringList{} << false;
        QTest::newRow("LANG=en_US.UTF-8") << QStringList{"en-US", "en-Latn-US", "en"} << true;
        QTest::newRow("LANGUAGE=en_GB:fr") << QStringList{"en-GB", "en-Latn-GB", "fr", "fr-FR"} << true;
        QTest::newRow("LANGUAGE=fr:en") << QStringList{"fr", "fr-FR", "en"} << false;
        QTest::newRow("French of Canada") << QStringList{"fr-CA", "fr"} << false;
        QTest::newRow("German, then English") << QStringList{"de-DE", "de", "en-GB"} << true;
        QTest::newRow("German only") << QStringList{"de-DE", "de"} << false;
        QTest::newRow("underscores, capitals") << QStringList{"EN_au"} << true;
        // "eno" is not English although it begins with "en", so French is kept.
        QTest::newRow("a language that only begins with en") << QStringList{"eno", "fr"} << false;
    }
    void languageFor()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, english);
        QCOMPARE(orb::languageFor(uiLanguages), english ? orb::Language::English : orb::Language::French);
    }

    // --langue: read before the rest, the last one given winning; a language
    // Orbelune does not speak is refused, naming the option.
    void languageOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // -1 none asked; else the language then spoken: 0 French, 1 English
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("refusal");
        // where the English catalogue lies: beside the program, or nowhere the
        // program looks (an installation without it)
        QTest::addColumn<bool>("catalogue");
        QTest::newRow("none") << QStringList{"--fenetre"} << -1 << "" << true;
        QTest::newRow("--langue en") << QStringList{"--langue", "en"} << 1 << "" << true;
        QTest::newRow("--langue=FR") << QStringList{"--langue=FR"} << 0 << "" << true;
        QTest::newRow("--language en") << QStringList{"--language", "en"} << 1 << "" << true;
        QTest::newRow("--language=fr after --langue en") << QStringList{"--langue", "en", "--language=fr"} << 0 << "" << true;
        QTest::newRow("-langue en, with others") << QStringList{"--fenetre", "-langue", "en", "--ecran", "1"} << 1 << "" << true;
        QTest::newRow("the last one wins") << QStringList{"--langue", "en", "--langue", "fr"} << 0 << "" << true;
        // After "--", "--langue" is a lesson name, so no language is asked.
        QTest::newRow("after --, a lesson") << QStringList{"--", "--langue"} << -1 << "" << true;
        // The refusal is checked before anything else is, so this row stops early.
        QTest::newRow("a language Orbelune does not speak")
            << QStringList{"--langue", "de"} << -1
            << "orbelune : « de » n'est pas une langue d'Orbelune : --langue demande fr (français) ou en (anglais)." << true;
        QTest::newRow("no value") << QStringList{"--fenetre", "--langue"} << -1
                                  << "orbelune : --langue demande une langue : fr ou en." << true;
        // English asked without its catalogue: French throughout, rather than
        // French texts with English dates
        QTest::newRow("--langue en, without its catalogue") << QStringList{"--langue", "en"} << 0 << "" << false;
    }
    void languageOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, asked);
        QFETCH(QString, refusal);
        QFETCH(bool, catalogue);
        const QStringList all = QStringList{"orbelune"} + arguments;
        // languageAsked reads only the language options, ahead of the full reading; its answer
        // must match whether a language was asked at all.
        const std::optional<orb::Language> early = orb::languageAsked(all);
        QCOMPARE(early.has_value(), asked >= 0);
        const CommandLine line = orb::readCommandLine(all, "1.2", [](const QString &) { return true; });
        if (!refusal.isEmpty()) {
            QCOMPARE(line.exitStatus, std::optional<int>(orb::kRefusedStatus));
            QVERIFY2(line.text.startsWith(refusal), qPrintable(line.text));
            return;
        }
        QVERIFY2(!line.exitStatus, qPrintable(line.text));
        // When a catalogue is findable here, the catalogue-less row is rerun in a copy where
        // catalogueFolder() is expected to come back empty, so the copy takes the branch below
        // instead of starting yet another copy.
        if (!catalogue && !orb::catalogueFolder().isEmpty()) {
            // this row again in a copy of this program, in a folder where
            // no catalogue is found
            QVERIFY(rowAgainWithoutCatalogue());
            return;
        }
        // Without a catalogue the early reading still reports English, as asked, while the spoken
        // language checked below is French; options.language is not compared in this case.
        if (!catalogue)
            QVERIFY(early && *early == orb::Language::English);
        else
            QCOMPARE(line.options.language, early);
        if (asked < 0)
            return;
        // the language spoken, and the default locale, which dates and numbers
        // are written with, the same as the pictures and pages use
        orb::useLanguage(*early);
        const orb::Language spoken = orb::currentLanguage();
        // A default-constructed QLocale is the process's default locale, the one useLanguage sets
        // for dates and numbers.
        const QLocale written, pictures = orb::shownLocale();
        const QString usage = orb::readCommandLine({"orbelune", "--help"}, "1.2").text;
        orb::useLanguage(orb::Language::French);
        const orb::Language expected = asked == 1 ? orb::Language::English : orb::Language::French;
        QCOMPARE(spoken, expected);
        QCOMPARE(written, pictures);
        QCOMPARE(written.language(), asked == 1 ? QLocale::English : QLocale::French);
        // The help text is read while the asked language is in use, so its first words show which
        // language the usage came out in.
        QVERIFY2(usage.startsWith(asked == 1 ? "Usage: orbelune" : "Utilisation : orbelune"), qPrintable(usage));
    }

    // In English, from the catalogue the build made: the usage, the refusals
    // and the screens; back in French afterwards.
    void english()
    {
        // As in languageOption, every English text is captured before French is restored, so a
        // failed check cannot leave English in place.
        orb::useLanguage(orb::Language::English);
        const QString help = orb::readCommandLine({"orbelune", "--help"}, "1.2").text;
        const QString refused = orb::readCommandLine({"orbelune", "--plein-ecran"}, "1.2").text;
        const QString wrong = orb::readCommandLine({"orbelune", "--langue", "de"}, "1.2").text;
        // Screen 2 asked of a system with one screen: the English form of the single-screen
        // refusal checked in French by screens.
        const QString screens = orb::refuseScreen(2, {orb::describeScreen("VGA-1", 1024, 768, true)});
        orb::useLanguage(orb::Language::French);
        QVERIFY2(help.startsWith("Usage: orbelune [options] [LESSON.orbelune]\n"), qPrintable(help));
        for (const char *expected : {"--language, --langue <fr|en>", "--screen, --ecran <N>", "--window, --fenetre",
                                     "--independent, --independant", "--large-text, --grand-texte", "Chooses the language",
                                     "Shows this help and stops."})
            QVERIFY2(help.contains(QString::fromUtf8(expected)), expected);
        for (const QString &row : help.split('\n'))
            QVERIFY2(row.size() <= 78, qPrintable(row));
        QVERIFY2(refused.startsWith(QString::fromUtf8("orbelune: unknown option “--plein-ecran”.\n\nUsage:")),
                 qPrintable(refused));
        QVERIFY2(wrong.startsWith(QString::fromUtf8("orbelune: “de” is not one of Orbelune's languages")),
                 qPrintable(wrong));
        QCOMPARE(screens, QString("orbelune: there is no screen 2; the system knows only one:\n"
                                  "  1: VGA-1, 1024 × 768, primary screen\n"));
        // The usage is French again once French is restored.
        QVERIFY(orb::readCommandLine({"orbelune", "--help"}, "1.2").text.startsWith("Utilisation : orbelune"));
    }

    void screens()
    {
        const QStringList two{orb::describeScreen("HDMI-1", 1920, 1080, true),
                              orb::describeScreen("VGA-1", 1024, 768, false)};
        QCOMPARE(two.at(0), QString("HDMI-1, 1920 × 1080, écran principal"));
        QCOMPARE(orb::describeScreen("", 800, 600, false), QString("800 × 600"));
        // An empty answer accepts the screen: 0, none asked, or any number up to the count known,
        // here 2.
        QVERIFY(orb::refuseScreen(0, two).isEmpty());
        QVERIFY(orb::refuseScreen(2, two).isEmpty());
        // Three asked of two screens lists both, numbered from 1; only the primary one carries
        // "écran principal".
        QCOMPARE(orb::refuseScreen(3, two),
                 QString("orbelune : il n'y a pas d'écran 3 ; le système connaît ces écrans :\n"
                         "  1 : HDMI-1, 1920 × 1080, écran principal\n"
                         "  2 : VGA-1, 1024 × 768\n"));
        // With one screen known the wording changes from "ces écrans" to "n'en connaît qu'un".
        QCOMPARE(orb::refuseScreen(2, two.mid(0, 1)),
                 QString("orbelune : il n'y a pas d'écran 2 ; le système n'en connaît qu'un :\n"
                         "  1 : HDMI-1, 1920 × 1080, écran principal\n"));
    }
};

// The tests run without a GUI application; this main also reads the "function:tag" argument the
// copy is started with.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
