// One more mode, registered by one line, goes through the program as the
// program's own do: the menu shows it after the last of them and before
// "Fin", it is entered, draws, steps, resets and is saved with its name;
// the program's modes stay as they were, to the pixel.
#include "texts/body_names.h"
#include "fixture.h"
#include "essai/essai.h"

#include "fond/sommaire.h"
#include "worksheet/worksheet.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {
// The program with the test's mode: the one line that adds a mode.
struct WithTrialMode : testkit::StageFixture {
    Essai lune{fond, animation};
};

QRect placeOf(const orb::Control &c)
{
    return c.widget()->geometry();
}

QImage shown(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

class TestEssai : public QObject {
    Q_OBJECT
private slots:
    void menuShowsItAfterTheProgramsModes()
    {
        WithTrialMode fx;
        testkit::StageFixture plainProgram;
        Sommaire &plain = plainProgram.fond.sommaire();
        Sommaire &menu = fx.fond.sommaire();
        const int last = plain.entryCount(); // the program's last mode
        QCOMPARE(menu.entryCount(), last + 1);
        QCOMPARE(menu.label(last).Caption(), plain.label(last).Caption());
        QCOMPARE(menu.label(last + 1).Caption(), QStringLiteral("Mode d'essai"));
        QCOMPARE(menu.entry(last + 1).Top(), menu.entry(last).Top() + 600);
        QCOMPARE(menu.b_fin().Top(), menu.entry(last + 1).Top() + 600);
        QCOMPARE(menu.l_fin().Top(), menu.b_fin().Top());
        QCOMPARE(menu.Height(), plain.Height() + 600);
        // the lines above it as the program's own menu draws them
        const QImage a = shown(&plain), b = shown(&menu);
        const int above = int(menu.entry(last + 1).Top() / 15) - 5;
        QCOMPARE(b.copy(0, 0, b.width(), above), a.copy(0, 0, a.width(), above));
    }

    void entersDrawsStepsAndResets()
    {
        WithTrialMode fx;
        Fond &f = fx.fond;
        Essai &l = fx.lune;
        const int choix = testkit::choixOf(f, QStringLiteral("essai"));
        f.sommaire().entry(choix).click();
        QCOMPARE(f.choix, std::int16_t(choix));
        QCOMPARE(f.modeName(), QStringLiteral("Mode d'essai"));
        QCOMPARE(l.situationTitle(), QStringLiteral("Mode d'essai — nouvelle lune"));
        for (const orb::Control *c : std::initializer_list<const orb::Control *>{
                 &l.lune, &l.b_pleine, &f.go, &f.b_pas_a_pas, &f.b_init, &f.b_sommaire, &f.b_quitter, &f.Terre})
            QVERIFY(c->Visible());
        // the Moon between the Earth and the Sun, its own picture on the screen
        const QRect start = placeOf(l.lune);
        QVERIFY(start.center().x() > placeOf(f.Terre).center().x());
        QCOMPARE(shown(&f).pixel(start.center()), qRgb(0xD8, 0xD8, 0xD0));
        QVERIFY(std::any_of(fx.journal.begin(), fx.journal.end(),
                            [](const orb::Drawn &d) { return d.kind == orb::Drawn::Circle && d.x2 == 900; }));

        // its body is named with the others
        f.bodyNames().setShown(true);
        QStringList named;
        for (const auto &n : f.bodyNames().placed())
            named << n.name;
        QCOMPARE(named, (QStringList{"Soleil", "Terre", "Satellite"}));
        f.bodyNames().setShown(false);

        f.b_pas_a_pas.click();
        QCOMPARE(l.angle(), 30);
        QVERIFY(placeOf(l.lune) != start);
        f.b_init.click(); // "Réinitialiser"
        QCOMPARE(l.angle(), 0);
        QCOMPARE(placeOf(l.lune), start);
        QVERIFY(l.b_pleine.Visible());

        // its own control: the full moon, beyond the Earth
        l.b_pleine.click();
        QCOMPARE(l.situationTitle(), QStringLiteral("Mode d'essai — pleine lune"));
        QVERIFY(placeOf(l.lune).center().x() < placeOf(f.Terre).center().x());
        // clearing the stage takes the mode's body and control away with the rest
        f.EffaceFond();
        QVERIFY(!l.lune.Visible());
        QVERIFY(!l.b_pleine.Visible());
    }

    // "Enregistrer l'image…" proposes the mode's name; on white paper the Moon
    // is laid as it is, as the bodies of the program's modes are.
    void savedWithItsName()
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QTemporaryDir home, scratch;
        qputenv("HOME", QFile::encodeName(home.path()));
        WithTrialMode fx;
        Fond &f = fx.fond;
        f.sommaire().entry(testkit::choixOf(f, QStringLiteral("essai"))).click();
        const QString file = scratch.filePath(QStringLiteral("lune.png"));
        QString proposed;
        testkit::whenModal([&](QWidget *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            if (!dialog)
                return d->close(), void();
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->selectFile(file);
            static_cast<QDialog *>(dialog)->accept();
        });
        f.worksheet().save();
        QVERIFY(testkit::modalActionsDone());
        QCOMPARE(proposed, QStringLiteral("Mode d'essai — nouvelle lune.png"));
        const QImage saved = QImageReader(file).read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved, f.worksheet().picture(f.worksheet().sharpPictures()).convertToFormat(QImage::Format_RGB32));
        const QRect box = f.worksheet().box();
        const QPoint moon = placeOf(fx.lune.lune).center() - box.topLeft();
        QCOMPARE(f.worksheet().picture(orb::Worksheet::Look{true, 1, 0}).pixel(moon), qRgb(0xD8, 0xD8, 0xD0));
    }

    // Each of the program's modes draws the same stage, to the pixel, with
    // the test-only mode registered beside them.
    void theProgramsModesUnchanged_data() { testkit::modeRows(); }
    void theProgramsModesUnchanged()
    {
        QFETCH(QString, mode);
        testkit::StageFixture plainProgram;
        QVERIFY(testkit::openSample(plainProgram, testkit::modeNamed(plainProgram.fond, mode)));
        WithTrialMode withTrial;
        QVERIFY(testkit::openSample(withTrial, testkit::modeNamed(withTrial.fond, mode)));
        QCOMPARE(withTrial.fond.choix, plainProgram.fond.choix);
        // the picture without the buttons, whose look follows which window is active
        QCOMPARE(withTrial.fond.worksheet().picture(false), plainProgram.fond.worksheet().picture(false));
        // and the buttons: the same ones, at the same places, with the same captions
        const auto buttons = [](Fond &f) {
            QStringList list;
            for (const QAbstractButton *b : f.findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
                if (b->isVisible())
                    list << QStringLiteral("%1 %2,%3").arg(b->text()).arg(b->x()).arg(b->y());
            return list;
        };
        QCOMPARE(buttons(withTrial.fond), buttons(plainProgram.fond));
    }
};

QTEST_MAIN(TestEssai)
#include "test_essai.moc"
