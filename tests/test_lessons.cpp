// Lessons on the real stage: a situation built by clicks in each mode, saved,
// and opened in a new program, gives the same state and the same picture (to
// the pixel at the same size); a bad file is refused with a French message
// naming it and its fault, and the stage stays as it was; the commands.
#include "texts/body_names.h"
#include "language/language.h"
#include "lessons/lesson_file.h"
#include "lessons/lessons.h"
#include "files/file_names.h"
#include "worksheet/picture_rules.h"
#include "fond/sommaire.h"
#include "worksheet/worksheet.h"
#include "fixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QAction>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orb;
using testkit::press;

namespace {

// What the stage shows: its screen layer and the places of its visible
// controls; the lesson's panel, which shows the title and comment of the
// lesson opened, not the situation, is left out.
struct Shown {
    QImage screen;
    QList<QRect> controls;
    QStringList captions;
};
Shown shown(Fond &f)
{
    Shown s{f.screenLayer().copy(), {}, {}};
    for (QWidget *w : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w != &f.lessonPanel())
            s.controls << w->geometry();
    for (Button *b : {&f.go, &f.b_visibilite, &f.b_horloge})
        s.captions << b->Caption();
    return s;
}

// Whether every lit pixel of one picture has its colour within a pixel in the
// other: the same shapes with another history of erasing.
bool sameShapes(const QImage &a, const QImage &b)
{
    for (const auto &[from, to] : {std::pair{&a, &b}, std::pair{&b, &a}})
        for (int y = 0; y < from->height(); ++y)
            for (int x = 0; x < from->width(); ++x) {
                const QRgb c = from->pixel(x, y) & 0xFFFFFF;
                if (c == 0)
                    continue;
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx)
                        found = to->valid(x + dx, y + dy) && (to->pixel(x + dx, y + dy) & 0xFFFFFF) == c;
                if (!found)
                    return false;
            }
    return true;
}

QJsonObject stateOf(Fond &f)
{
    return f.currentMode()->lesson();
}

// Opens a lesson file in a program and answers the message box, if one
// opens; the message said, empty when none.
QString openAnswering(Fond &f, const QString &file, bool *opened = nullptr)
{
    QString said;
    testkit::whenModal([&](QWidget *d) {
        if (auto *box = qobject_cast<QMessageBox *>(d))
            said = box->text();
        d->close();
    });
    const bool ok = f.lessons().openFile(file, &f);
    if (opened)
        *opened = ok;
    // with no box opened the action stays, and goes with the fixture
    return said;
}

// Runs `action` on the file dialog once it is the modal window, over another.
void onFileDialog(std::function<void(QFileDialog *)> action)
{
    QTimer::singleShot(5, [action] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); dialog && dialog->isVisible())
            action(dialog);
        else
            onFileDialog(action);
    });
}

} // namespace

using Road = std::function<void(testkit::StageFixture &)>;
using testkit::StageFixture;
Q_DECLARE_METATYPE(Road)
using Edit = std::function<void(QJsonObject &, QJsonObject &)>;
Q_DECLARE_METATYPE(Edit)

class TestLessons : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_;

private slots:
    void initTestCase()
    {
        QVERIFY(scratch_.isValid());
        // a home of the test's own, with its documents folder, where the
        // lesson dialogs open
        qputenv("HOME", QFile::encodeName(scratch_.path()));
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(QDir(scratch_.path()).mkpath(QStringLiteral("Documents")));
    }

    // "Enregistrer la leçon…" (Ctrl+Maj+S) in the stage's menu proposes a
    // name in the documents folder and writes the lesson there; "Ouvrir une
    // leçon…" (Ctrl+O) on the menu "Sommaire" opens it, the menu gone. No
    // command while the title is shown.
    void commands()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        QAction &save = f.lessons().saveAction();
        QAction &open = f.lessons().openAction();
        QCOMPARE(save.shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QCOMPARE(open.shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QVERIFY(f.worksheet().menu().actions().contains(&save));
        QVERIFY(f.worksheet().menu().actions().contains(&open));
        QVERIFY(f.sommaire().actions().contains(&open));
        QCOMPARE(f.sommaire().contextMenuPolicy(), Qt::ActionsContextMenu);

        testkit::enterZodiaque(fx);
        fx.zodiaque.b_zod.click();
        f.bodyNames().setShown(true);
        QString folder, proposed, title, proposedTitle;
        const QString documents = QDir(scratch_.filePath(QStringLiteral("Documents"))).absolutePath();
        testkit::whenModal([&](QWidget *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            if (!dialog)
                return d->close(), void();
            title = dialog->windowTitle();
            folder = dialog->directory().absolutePath();
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                proposed = edit->text();
            // the lesson's title, proposed as the situation's, and a comment, both given here
            if (auto *titre = dialog->findChild<QLineEdit *>(QStringLiteral("lessonTitle"))) {
                proposedTitle = titre->text();
                titre->setText(QStringLiteral("  Les signes antiques "));
            }
            if (auto *comment = dialog->findChild<QPlainTextEdit *>(QStringLiteral("lessonComment")))
                comment->setPlainText(QStringLiteral("Le Soleil n'est plus dans le Bélier.\nPourquoi ?"));
            static_cast<QDialog *>(dialog)->accept();
        });
        save.trigger();
        QVERIFY(testkit::modalActionsDone());
        QCOMPARE(title, QStringLiteral("Enregistrer la leçon"));
        QCOMPARE(folder, documents);
        QCOMPARE(proposed, QStringLiteral("Orbelune - Zodiaque - 13 décembre, année 2000, signes antiques.orbelune"));
        const QString file = QDir(documents).filePath(proposed);
        const Lessons::Reading written = f.lessons().read(file);
        QVERIFY2(written.failure.isEmpty(), qPrintable(written.failure));
        QCOMPARE(proposedTitle, f.currentMode()->situationTitle());
        QCOMPARE(written.lesson.titre, QStringLiteral("Les signes antiques"));
        QCOMPARE(written.lesson.commentaire, QStringLiteral("Le Soleil n'est plus dans le Bélier.\nPourquoi ?"));
        QCOMPARE(written.lesson.names, std::optional<bool>(true));

        // from the menu, in another program
        testkit::StageFixture other;
        Fond &g = other.fond;
        testkit::whenModal([&](QWidget *menu) {
            QCOMPARE(menu, static_cast<QWidget *>(&g.sommaire()));
            // the file dialog opens over the menu, which stays open beneath it
            onFileDialog([&](QFileDialog *dialog) {
                folder = dialog->directory().absolutePath();
                dialog->selectFile(file);
                static_cast<QDialog *>(dialog)->accept();
            });
            g.lessons().openAction().trigger();
        });
        g.sommaire().showModal();
        QVERIFY(testkit::modalActionsDone());
        QCOMPARE(folder, documents);
        QVERIFY(!g.sommaire().isVisible());
        QCOMPARE(g.modeName(), QStringLiteral("Zodiaque"));
        QCOMPARE(g.currentMode()->lesson(), f.currentMode()->lesson());
        QVERIFY(g.bodyNames().shown());
        // the save dialog proposes the lesson's title and comment while its
        // situation is shown, and the situation's own once it has changed
        auto proposedAbout = [&g] {
            QStringList about;
            testkit::whenModal([&about](QWidget *d) {
                auto *titre = d->findChild<QLineEdit *>(QStringLiteral("lessonTitle"));
                auto *comment = d->findChild<QPlainTextEdit *>(QStringLiteral("lessonComment"));
                if (titre && comment)
                    about << titre->text() << comment->toPlainText();
                d->close();
            });
            g.lessons().saveAction().trigger();
            testkit::modalActionsDone();
            return about;
        };
        QCOMPARE(proposedAbout(),
                 (QStringList{"Les signes antiques", "Le Soleil n'est plus dans le Bélier.\nPourquoi ?"}));
        other.zodiaque.b_avance.click();
        QCOMPARE(proposedAbout(), (QStringList{g.currentMode()->situationTitle(), QString()}));
        other.zodiaque.b_recul.click(); // the lesson's situation again, and its words
        QCOMPARE(proposedAbout(),
                 (QStringList{"Les signes antiques", "Le Soleil n'est plus dans le Bélier.\nPourquoi ?"}));

        // during the title, nothing
        testkit::StageFixture starting;
        starting.fond.Timer2.setEnabled(true);
        QVERIFY(starting.fond.titleShown());
        starting.fond.lessons().saveAction().trigger();
        starting.fond.lessons().openAction().trigger();
        QVERIFY(!QApplication::activeModalWidget());
        starting.fond.Timer2.setEnabled(false);
    }

    // In English the save dialog speaks English and proposes an English name;
    // the lesson it writes keeps the program's own words and opens, the same
    // situation, in a French program.
    void savedInEnglish()
    {
        // a folder of its own: no file there that the dialog would ask to replace
        const QString folder = scratch_.filePath(QStringLiteral("english"));
        QVERIFY(QDir().mkpath(folder));
        QString title, proposed;
        QJsonObject situation;
        // the French lessons' folder in the side bar of a French dialog, which
        // the toolkit keeps in settings shared by every session of the user
        const QString frenchExamples = Lessons::examplesFolder();
        QList<QUrl> frenchPlaces, englishPlaces;
        {
            testkit::StageFixture fx;
            onFileDialog([&](QFileDialog *dialog) {
                frenchPlaces = dialog->sidebarUrls();
                dialog->close();
            });
            fx.fond.lessons().openAction().trigger();
            QVERIFY(testkit::modalActionsDone());
        }
        {
            // French again on the way out, whatever happens in English
            const LanguageScope english(Language::English);
            testkit::StageFixture fx;
            testkit::enterZodiaque(fx);
            fx.zodiaque.b_zod.click();
            testkit::whenModal([&](QWidget *d) {
                auto *dialog = qobject_cast<QFileDialog *>(d);
                if (!dialog)
                    return d->close(), void();
                title = dialog->windowTitle();
                englishPlaces = dialog->sidebarUrls();
                if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    proposed = edit->text();
                dialog->selectFile(QDir(folder).filePath(proposed));
                static_cast<QDialog *>(dialog)->accept();
            });
            fx.fond.lessons().saveAction().trigger();
            QVERIFY(testkit::modalActionsDone());
            situation = fx.fond.currentMode()->lesson();
        }
        QCOMPARE(title, QStringLiteral("Save the lesson"));
        // each dialog its own side bar: the English one names no French folder
        if (!frenchExamples.isEmpty())
            QVERIFY(frenchPlaces.contains(QUrl::fromLocalFile(frenchExamples)));
        QVERIFY(!englishPlaces.isEmpty());
        for (const QUrl &place : std::as_const(englishPlaces))
            QVERIFY2(!place.toLocalFile().endsWith(QStringLiteral("/lecons")), qPrintable(place.toString()));
        testkit::StageFixture fr;
        QVERIFY(fr.fond.lessons().openFile(QDir(folder).filePath(proposed), nullptr));
        QCOMPARE(fr.fond.modeName(), QStringLiteral("Zodiaque"));
        QCOMPARE(fr.fond.currentMode()->lesson(), situation);
        QVERIFY2(proposed.startsWith(QStringLiteral("Orbelune - Zodiac - ")) && proposed.endsWith(QStringLiteral(".orbelune")),
                 qPrintable(proposed));
    }

    // The road's situation saved and opened in another program: at the same
    // size the same state and pixels (where the picture as it stands keeps
    // no traces of its history, the very pixels; otherwise those of its
    // redrawing), at another size the same state and situation.
    void reopened_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<bool>("exact");
        using namespace testkit;
        QTest::newRow("Révolutions, starting picture") << Road([](auto &fx) { enterRevolutions(fx, true); }) << true;
        QTest::newRow("Révolutions, steps, the viewer at 245°, running at Rapide") << Road([](auto &fx) {
            enterRevolutions(fx, false);
            whenModal([&fx](QWidget *) {
                fx.animation.fv().Option1[3]->option()->click();
                fx.animation.fv().Command1.click();
            });
            fx.fond.b_vitesses.click();
            press(fx.fond.b_pas_a_pas, 30);
            fx.revolutions.b_angle.click();
            fx.revolutions.HSAngle.setValue(245);
            fx.fond.go.click();
        }) << true;
        QTest::newRow("Révolutions, the viewer hidden again") << Road([](auto &fx) {
            enterRevolutions(fx, false);
            fx.revolutions.b_angle.click();
            press(fx.fond.b_pas_a_pas, 7);
            fx.revolutions.b_angle.click();
        }) << true;
        QTest::newRow("Positions particulières, Vénus at the start") << Road([](auto &fx) { enterPositions(fx, false); }) << true;
        QTest::newRow("Positions particulières, Mars after 40 steps") << Road([](auto &fx) {
            enterPositions(fx, true);
            press(fx.fond.b_pas_a_pas, 40);
        }) << false;
        QTest::newRow("Visibilité, the planets") << Road([](auto &fx) { enterVisibilite(fx); }) << true;
        QTest::newRow("Visibilité, the horizon turned, the clock shown") << Road([](auto &fx) {
            enterVisibilite(fx);
            fx.fond.b_visibilite.click();
            press(fx.fond.b_tourne, 3);
            fx.fond.b_horloge.click();
        }) << true;
        QTest::newRow("Zodiaque, the signs laid over") << Road([](auto &fx) {
            enterZodiaque(fx);
            fx.zodiaque.b_zod.click();
        }) << true;
        QTest::newRow("Zodiaque, 2000 years back") << Road([](auto &fx) {
            enterZodiaque(fx);
            fx.zodiaque.b_zod.click();
            press(fx.zodiaque.b_recul, 20);
        }) << true;
        QTest::newRow("Zodiaque, the horizon turned") << Road([](auto &fx) {
            enterZodiaque(fx);
            fx.fond.b_visibilite.click();
            press(fx.fond.b_tourne, 2);
        }) << false;
        QTest::newRow("La Lune, the full moon of an eclipse") << Road([](auto &fx) { testkit::enterLune(fx); }) << true;
        QTest::newRow("La Lune, ten days on") << Road([](auto &fx) {
            testkit::enterLune(fx);
            press(fx.fond.b_pas_a_pas, 40);
        }) << false;
        QTest::newRow("Les saisons, 40 days on") << Road([](auto &fx) {
            enterSaisons(fx);
            press(fx.fond.b_pas_a_pas, 40);
        }) << true;
        // every registered mode from its example lesson, a few steps on where it animates
        StageFixture program;
        for (const Mode *mode : program.fond.modes()) {
            const QString name = mode->lessonName();
            QTest::addRow("%s, its example lesson, steps on", qPrintable(mode->name())) << Road([name](auto &fx) {
                Mode &m = modeNamed(fx.fond, name);
                QVERIFY(openSample(fx, m));
                if (animates(m))
                    press(fx.fond.b_pas_a_pas, 3);
            }) << false;
        }
    }
    void reopened()
    {
        QFETCH(Road, road);
        QFETCH(bool, exact);
        const QString file = scratch_.filePath(QString::fromUtf8(QTest::currentDataTag()) + ".orbelune");
        QJsonObject state;
        QString title, day;
        int choix = 0;
        Shown before, redrawn;
        {
            testkit::StageFixture fx;
            Fond &f = fx.fond;
            road(fx);
            QVERIFY(testkit::modalActionsDone());
            QCOMPARE(Lessons::write(file, f.lessons().current()), QString());
            state = stateOf(f);
            title = f.currentMode()->situationTitle();
            day = fx.animation.af_jour.Visible() ? fx.animation.af_jour.Caption() : QString();
            choix = f.choix;
            before = shown(f);
            // the picture drawn again from the state, as the stage does at a new ratio
            const int pen = f.DrawWidth();
            const bool autoRedraw = f.AutoRedraw();
            f.setAutoRedraw(true);
            f.Cls();
            QVERIFY(f.currentMode()->redraw());
            f.setDrawWidth(pen);
            f.setAutoRedraw(autoRedraw);
            redrawn = shown(f);
        }
        for (const QSize size : {QSize(1024, 768), QSize(1280, 600)}) {
            testkit::StageFixture fx(size.width(), size.height());
            Fond &f = fx.fond;
            bool opened = false;
            QCOMPARE(openAnswering(f, file, &opened), QString());
            QVERIFY(opened);
            QCOMPARE(int(f.choix), choix);
            QJsonObject expected = state;
            if (expected.contains("en_marche"))
                expected.insert("en_marche", false);
            QCOMPARE(stateOf(f), expected);
            QCOMPARE(f.currentMode()->situationTitle(), title);
            QCOMPARE(fx.animation.af_jour.Visible() ? fx.animation.af_jour.Caption() : QString(), day);
            // a running animation opens paused
            QVERIFY(!f.Timer1.Enabled());
            if (size != QSize(1024, 768))
                continue;
            const Shown after = shown(f);
            QCOMPARE(after.controls, before.controls);
            if (exact) {
                QCOMPARE(after.screen, before.screen);
            } else {
                QCOMPARE(after.screen, redrawn.screen);
                QVERIFY(sameShapes(after.screen, before.screen));
            }
        }
    }

    // The lesson each registered mode keeps in its folder, written at the
    // current version of its object, opens whole: the mode's state is the
    // file's situation, every field as the mode writes it now (a running
    // animation opens paused), the picture's pen the file's, and the names
    // of the bodies, which it does not mention, stay as they were, shown or
    // hidden.
    void everyExampleOpensWhole_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("namesShown");
        StageFixture program;
        for (const Mode *mode : program.fond.modes())
            for (const bool names : {false, true})
                QTest::addRow("%s, names %s", qPrintable(mode->name()), names ? "shown" : "hidden")
                    << mode->lessonName() << names;
    }
    void everyExampleOpensWhole()
    {
        QFETCH(QString, mode);
        QFETCH(bool, namesShown);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        Mode &m = testkit::modeNamed(f, mode);
        const QString file = testkit::sampleFile(m);
        QVERIFY2(!file.isEmpty(), qPrintable(mode + QStringLiteral(".orbelune is not in the mode's folder")));
        const Lessons::Reading reading = f.lessons().read(file);
        QVERIFY2(reading.failure.isEmpty(), qPrintable(reading.failure));
        QCOMPARE(reading.mode, &m);
        QVERIFY(!reading.lesson.names.has_value());
        f.bodyNames().setShown(namesShown);
        QCOMPARE(openAnswering(f, file), QString());
        QCOMPARE(f.currentMode(), &m);
        QCOMPARE(m.lessonPen(f.DrawWidth()), reading.lesson.trait);
        QJsonObject expected = reading.lesson.situation;
        if (expected.contains("en_marche"))
            expected.insert("en_marche", false);
        QCOMPARE(stateOf(f), expected);
        QVERIFY(!f.Timer1.Enabled());
        QCOMPARE(f.bodyNames().shown(), namesShown);
        QCOMPARE(f.bodyNames().placed().empty(), !namesShown);
    }

    // Every fault of a file said in French with the file's name, and the
    // stage, its state and its buttons as they were.
    void badFile_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // the file, when no edit
        QTest::addColumn<QString>("mode");     // the valid lesson edited: its mode
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("says");
        const Edit none;
        auto row = [](const char *name, const char *mode, Edit edit, const char *says) {
            QTest::newRow(name) << QByteArray() << QString::fromLatin1(mode) << edit << QString::fromUtf8(says);
        };
        auto bytes = [none](const char *name, const QByteArray &b, const char *says) {
            QTest::newRow(name) << b << QString() << none << QString::fromUtf8(says);
        };
        bytes("not JSON", "Bonjour la classe", "ce n'est pas un fichier de leçon d'Orbelune");
        bytes("empty", "", "le fichier est vide");
        bytes("JSON, not an object", "[1, 2, 3]", "ce n'est pas un fichier de leçon d'Orbelune");
        bytes("another format", R"({"format": "carte-du-ciel", "version": 1})", "n'annonce pas le format « orbelune-lecon »");
        bytes("NaN", R"({"format": "orbelune-lecon", "version": 1, "pas": NaN})", "abîmé ou incomplet");
        // text that no teacher types, and a field given twice, said as the
        // author sees it
        const QByteArray head = R"({"format": "orbelune-lecon", "version": 1, "mode": "revolutions", )";
        bytes("a raw NUL", head + QByteArray("\"titre\": \"a\0b\"}", 15), "le fichier contient un octet nul");
        bytes("\\u0000", head + R"("titre": "a\u0000b"})", "« titre » contient le caractère nul (\\u0000)");
        bytes("a lone surrogate", head + R"("commentaire": "a\ud800b"})",
              "« commentaire » contient une moitié de caractère seule (\\uD800)");
        bytes("a lone surrogate in the situation", head + R"("situation": {"notes": ["\udc00"]}})",
              "« notes » contient une moitié de caractère seule");
        bytes("\"mode\" twice", head + R"("mode": "zodiaque", "situation": {}})",
              "le champ « mode » est écrit deux fois");
        bytes("\"mode\" twice, once escaped", head + R"("mo\u0064e": "zodiaque"})",
              "le champ « mode » est écrit deux fois");
        bytes("a field of the situation twice", head + R"("situation": {"pas": 1, "pas": 2}})",
              "le champ « pas » (dans « situation ») est écrit deux fois");
        const QString text = QStringLiteral(R"({"format": "orbelune-lecon", "version": 1})");
        QByteArray littleEndian("\xFF\xFE"), bigEndian;
        for (QChar c : text) {
            littleEndian += char(c.unicode() & 0xFF);
            littleEndian += char(c.unicode() >> 8);
            bigEndian += char(c.unicode() >> 8);
            bigEndian += char(c.unicode() & 0xFF);
        }
        bytes("UTF-16 with its mark", littleEndian, "le fichier est écrit en UTF-16");
        bytes("UTF-16 without a mark", bigEndian, "le fichier est écrit en UTF-16");
        row("a newer version", "revolutions", [](QJsonObject &l, QJsonObject &) { l["version"] = 2; },
            "vient d'une version plus récente d'Orbelune");
        row("a zoom between the steps", "revolutions", [](QJsonObject &l, QJsonObject &) { l["zoom"] = 2.5; },
            "le zoom (« zoom ») vaut 2,5 : il va par pas de 1 ; 1,5 ; 2 ; 3 ; 4 ; 6 ou 8");
        row("version 0", "revolutions", [](QJsonObject &l, QJsonObject &) { l["version"] = 0; },
            "sa version (« version ») n'est pas un nombre entier positif");
        row("an unknown mode", "revolutions", [](QJsonObject &l, QJsonObject &) { l["mode"] = "saturnales"; },
            "le mode « saturnales » est inconnu");
        row("an unknown planet", "revolutions",
            [](QJsonObject &, QJsonObject &s) { s["planetes"] = QJsonArray{"Mercure", "Vulcain"}; },
            "la planète « Vulcain » (« planete ») est inconnue");
        row("an unknown planet of Visibilité", "visibilite",
            [](QJsonObject &, QJsonObject &s) {
                QJsonObject p = s["planetes"].toObject();
                p["Vulcain"] = p["Mars"];
                s["planetes"] = p;
            },
            "la planète « Vulcain » (dans « planetes ») est inconnue");
        row("a day that does not exist", "visibilite", [](QJsonObject &, QJsonObject &s) { s["jour"] = 32; },
            "« jour » vaut 32 : il faut un nombre entier de 1 à 31");
        row("a month that does not exist", "zodiaque", [](QJsonObject &, QJsonObject &s) { s["mois"] = 13; },
            "« mois » vaut 13");
        row("a year outside the dialog's list", "visibilite", [](QJsonObject &, QJsonObject &s) { s["annee"] = 1999; },
            "« annee » vaut 1999 : il faut un nombre entier de 2000 à 2040");
        row("year 10^30", "zodiaque", [](QJsonObject &, QJsonObject &s) { s["annee"] = 1e30; }, "« annee » vaut 1e+30");
        row("-1 steps", "positions", [](QJsonObject &, QJsonObject &s) { s["pas"] = -1; }, "« pas » vaut -1");
        row("half a step", "revolutions", [](QJsonObject &, QJsonObject &s) { s["pas"] = 1.5; }, "« pas » vaut 1,5");
        row("steps as text", "positions", [](QJsonObject &, QJsonObject &s) { s["pas"] = "dix"; },
            "« pas » devrait être un nombre entier, c'est un texte");
        row("an unknown speed", "positions", [](QJsonObject &, QJsonObject &s) { s["vitesse"] = "Folle"; },
            "la vitesse « Folle » (« vitesse ») est inconnue ; Orbelune connaît Très lente, Lente, Moyenne ou Rapide");
        row("a missing field", "zodiaque", [](QJsonObject &, QJsonObject &s) { s.remove("signes_antiques"); },
            "le champ « signes_antiques » manque");
        row("a missing situation", "visibilite", [](QJsonObject &l, QJsonObject &) { l.remove("situation"); },
            "le champ « situation » manque");
        row("the signs with the observer", "zodiaque",
            [](QJsonObject &, QJsonObject &s) {
                s["signes_antiques"] = true;
                s["observateur"] = true;
            },
            "les signes antiques et l'observateur ne se montrent pas ensemble");
        row("a day its month does not have", "lune", [](QJsonObject &, QJsonObject &s) { s["jour"] = 30; s["mois"] = 2; },
            "le 30 février 2028 n'existe pas");
        row("a year outside the Moon's range", "lune", [](QJsonObject &, QJsonObject &s) { s["annee"] = 2101; },
            "« annee » vaut 2101 : il faut un nombre entier de 1900 à 2100");
        row("a minute of 60", "lune", [](QJsonObject &, QJsonObject &s) { s["minute"] = 60; }, "« minute » vaut 60");
        row("a latitude beyond the pole", "saisons", [](QJsonObject &, QJsonObject &s) { s["latitude"] = 91; },
            "« latitude » vaut 91 : il faut un nombre de -90 à 90");
        row("a latitude that is not its place's", "saisons", [](QJsonObject &, QJsonObject &s) { s["latitude"] = 45; },
            "« latitude » vaut 45, mais Paris est à 48,86");
        row("an unknown place", "saisons", [](QJsonObject &, QJsonObject &s) { s["comparaison"] = "Tombouctou"; },
            "le lieu comparé « Tombouctou » (« comparaison ») est inconnu");
        row("31 February", "saisons",
            [](QJsonObject &, QJsonObject &s) {
                s["mois"] = 2;
                s["jour"] = 31;
            },
            "le 31/2/2026 n'existe pas");
        row("a start before 1900", "saisons", [](QJsonObject &, QJsonObject &s) { s["jours_depuis_le_depart"] = 50000; },
            "le départ serait avant 1900");
        row("a title that is not text", "revolutions", [](QJsonObject &l, QJsonObject &) { l["titre"] = 3; },
            "« titre » devrait être un texte, c'est un nombre");
    }
    void badFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mode);
        QFETCH(Edit, edit);
        QFETCH(QString, says);
        if (edit) {
            // a sound lesson of that mode, spoilt
            const QString sound = testkit::sampleFile(mode);
            QFile in(sound);
            QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(sound));
            QJsonObject lesson = QJsonDocument::fromJson(in.readAll()).object();
            QJsonObject situation = lesson["situation"].toObject();
            edit(lesson, situation);
            if (lesson.contains("situation"))
                lesson["situation"] = situation;
            bytes = QJsonDocument(lesson).toJson();
        }
        const QString file = scratch_.filePath(QStringLiteral("Ma leçon.orbelune"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        refusedAndNothingChanged(file, says);
    }

    // What is not a lesson file at all, on the disk.
    void notAFile()
    {
        const QString folder = scratch_.filePath(QStringLiteral("Un dossier.orbelune"));
        QVERIFY(QDir().mkpath(folder));
        refusedAndNothingChanged(folder, QStringLiteral("c'est un dossier, pas un fichier"));
        refusedAndNothingChanged(scratch_.filePath(QStringLiteral("Absente.orbelune")),
                                 QStringLiteral("ce fichier n'existe pas"));
        // a named pipe is never opened: reading it would wait for a writer forever
        const QString pipe = scratch_.filePath(QStringLiteral("Tube.orbelune"));
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        refusedAndNothingChanged(pipe, QStringLiteral("ce n'est pas un fichier ordinaire"));
        // 50 MB of garbage is refused by its size, before it is read
        const QString huge = scratch_.filePath(QStringLiteral("Énorme.orbelune"));
        QFile big(huge);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(50 * 1024 * 1024));
        big.close();
        refusedAndNothingChanged(huge, QStringLiteral("le fichier est bien trop gros pour être une leçon"));
        // a truncated lesson
        QFile sound(testkit::sampleFile(QStringLiteral("zodiaque")));
        QVERIFY(sound.open(QIODevice::ReadOnly));
        const QByteArray whole = sound.readAll();
        const QString cut = scratch_.filePath(QStringLiteral("Coupée.orbelune"));
        QFile half(cut);
        QVERIFY(half.open(QIODevice::WriteOnly));
        half.write(whole.left(whole.size() / 2));
        half.close();
        refusedAndNothingChanged(cut, QStringLiteral("le fichier est abîmé ou incomplet"));
        // a file the user may not read (root reads it all the same)
        const QString locked = scratch_.filePath(QStringLiteral("Fermée.orbelune"));
        QVERIFY(QFile::copy(sound.fileName(), locked));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
        if (::geteuid() != 0)
            refusedAndNothingChanged(locked, QStringLiteral("vous n'avez pas le droit de lire ce fichier"));
        // links that lead nowhere: in a loop, or to no file
        const QByteArray loop = QFile::encodeName(scratch_.filePath(QStringLiteral("Boucle.orbelune")));
        QVERIFY(::symlink(loop.constData(), loop.constData()) == 0);
        refusedAndNothingChanged(QFile::decodeName(loop), QStringLiteral("une boucle de liens"));
        const QByteArray dangling = QFile::encodeName(scratch_.filePath(QStringLiteral("Lien.orbelune")));
        QVERIFY(::symlink("/nulle/part.orbelune", dangling.constData()) == 0);
        refusedAndNothingChanged(QFile::decodeName(dangling), QStringLiteral("ce fichier n'existe pas"));
    }

    // A file whose name is not UTF-8 (written in Latin-1) opens by its bytes;
    // its name is shown with what cannot be read replaced.
    void nameInAnotherEncoding()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        QFile sound(testkit::sampleFile(QStringLiteral("zodiaque")));
        QVERIFY(sound.open(QIODevice::ReadOnly));
        const QByteArray lesson = sound.readAll();
        const QByteArray name = QFile::encodeName(scratch_.path()) + "/caf\xe9-latin1.orbelune";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, lesson.constData(), std::size_t(lesson.size())), ssize_t(lesson.size()));
        ::close(fd);
        bool opened = false;
        const QString said = openAnswering(f, orb::pathFromBytes(name), &opened);
        QVERIFY2(opened, qPrintable(said));
        QCOMPARE(f.currentMode()->lessonName(), QStringLiteral("zodiaque"));
        // spoilt, it is named as well as it can be
        const int spoil = ::open(name.constData(), O_WRONLY | O_TRUNC);
        QVERIFY(spoil >= 0);
        ::close(spoil);
        const QString refused = orb::lessonFailure(orb::pathFromBytes(name), orb::readLessonFile(orb::pathFromBytes(name)));
        QVERIFY2(refused.startsWith(QStringLiteral("La leçon « caf\uFFFD-latin1.orbelune » n'a pas pu être ouverte : "
                                                   "le fichier est vide")),
                 qPrintable(refused));
    }

private:
    void refusedAndNothingChanged(const QString &file, const QString &says)
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        testkit::enterRevolutions(fx, false);
        press(f.b_pas_a_pas, 5);
        const QJsonObject state = stateOf(f);
        const Shown before = shown(f);
        const int choix = f.choix;
        bool opened = true;
        const QString said = openAnswering(f, file, &opened);
        QVERIFY(!opened);
        QVERIFY2(said.startsWith(QStringLiteral("La leçon « %1 »").arg(QFileInfo(file).fileName())), qPrintable(said));
        QVERIFY2(said.contains(says), qPrintable(said));
        QCOMPARE(int(f.choix), choix);
        QCOMPARE(stateOf(f), state);
        const Shown after = shown(f);
        QCOMPARE(after.controls, before.controls);
        QCOMPARE(after.captions, before.captions);
        QVERIFY(after.screen == before.screen);
    }
};

QTEST_MAIN(TestLessons)
#include "test_lessons.moc"
