// What the modes say of themselves, and the roads between them: every mode
// reached from every other through the menu shows the buttons it shows when
// entered straight after that one, whatever was left switched on there (the
// animation, the horizon, the ancient zodiac); each mode titles the situation
// it shows.
#include "fixture.h"

#include "fond/sommaire.h"
#include "visibilite/f_date.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QTest>
#include <array>
#include <map>

using namespace testkit;

namespace {
// The buttons on the stage as the user sees them: caption, place, and whether
// they can be clicked.
QStringList buttons(Fond &f)
{
    QStringList list;
    for (const QAbstractButton *b : f.findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        if (b->isVisible())
            list << QStringLiteral("%1 at %2,%3%4")
                        .arg(b->text().replace(QLatin1Char('\n'), QLatin1Char(' ')))
                        .arg(b->x())
                        .arg(b->y())
                        .arg(b->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    list.sort();
    return list;
}

} // namespace

class TestModes : public QObject {
    Q_OBJECT
private slots:
    // Every registered mode to every other: the first opened from its
    // example lesson (what it keeps switched on: the horizon, the clock, the
    // ancient zodiac, the angle viewer), its animation running when it has
    // one, then the menu and the other's dialog answered with "Ok".
    void walks_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        StageFixture fx;
        for (const Mode *a : fx.fond.modes())
            for (const Mode *b : fx.fond.modes())
                if (a != b)
                    QTest::addRow("%s to %s", qPrintable(a->name()), qPrintable(b->name()))
                        << a->lessonName() << b->lessonName();
    }
    void walks()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        // as the mode is entered straight after the other, nothing set going:
        // the places of some buttons follow where the mode before left theirs
        StageFixture first;
        QVERIFY(openSample(first, modeNamed(first.fond, from)));
        enterThroughMenu(first, modeNamed(first.fond, to));
        QCOMPARE(first.fond.currentMode(), &modeNamed(first.fond, to));
        const QStringList expected = buttons(first.fond);
        QVERIFY(!expected.isEmpty());

        StageFixture fx;
        Mode &a = modeNamed(fx.fond, from);
        QVERIFY(openSample(fx, a));
        if (animates(a) && fx.fond.go.Visible())
            fx.fond.go.click();
        const int choix = choixOf(fx.fond, to);
        whenModal([&fx, choix](QWidget *) { fx.fond.sommaire().entry(choix).click(); });
        whenModal(answerOk);
        fx.fond.b_sommaire.click();
        dropModalActions(); // a mode that opens no dialog
        QCOMPARE(fx.fond.choix, std::int16_t(choix));
        QCOMPARE(buttons(fx.fond), expected);
        QVERIFY(!fx.fond.Timer1.Enabled());
    }

    // The menu at its own twips: a line of 600 twips for each registered mode
    // in its order, its square button and its label, the program's own
    // labels where the menu has always put them, and "Fin" last.
    void menuAtItsTwips()
    {
        StageFixture fx;
        Sommaire &menu = fx.fond.sommaire();
        const std::vector<Mode *> &modes = fx.fond.modes();
        const int count = int(modes.size());
        QCOMPARE(menu.Width(), 4680.0);
        QCOMPARE(menu.Height(), 360 + 600.0 * count + 375 + 375);
        QCOMPARE(menu.entryCount(), count);
        const std::map<QString, orb::TwipRect> known{{"Révolutions", {915, 360, 3255, 375}},
                                                    {"Visibilité", {915, 960, 3315, 375}},
                                                    {"Positions particulières", {915, 1560, 3315, 375}},
                                                    {"Zodiaque", {915, 2160, 3255, 375}},
                                                    {"La Lune", {915, 2760, 3255, 375}},
                                                    {"Les saisons", {915, 3360, 3255, 375}},
                                                    {"Fin", {915, 360.0 + 600 * count, 1095, 375}}};
        for (int i = 0; i <= count; ++i) {
            const orb::Button &square = i < count ? menu.entry(i + 1) : menu.b_fin();
            const orb::Label &label = i < count ? menu.label(i + 1) : menu.l_fin();
            const QString caption = i < count ? modes[std::size_t(i)]->menuEntry().label : QStringLiteral("Fin");
            QCOMPARE(label.Caption(), caption);
            QCOMPARE(square.Left(), 360.0);
            QCOMPARE(square.Top(), 360.0 + 600 * i);
            QCOMPARE(square.Width(), 375.0);
            QCOMPARE(label.Top(), square.Top());
            QCOMPARE(label.Left(), 915.0);
            if (const auto want = known.find(caption); want != known.end()) {
                QCOMPARE(label.Top(), want->second.top);
                QCOMPARE(label.Width(), want->second.width);
                QCOMPARE(label.Height(), want->second.height);
            }
        }
        // the program's own modes, in their order
        QStringList names;
        for (const Mode *m : modes)
            names << m->name();
        QCOMPARE(names.mid(0, 6), (QStringList{"Révolutions", "Visibilité", "Positions particulières", "Zodiaque",
                                              "La Lune", "Les saisons"}));
    }

    // Each registered mode is titled by its name alone before it is entered,
    // and by its name and what its stage shows once it shows a situation.
    void everyModeTitlesItsSituation_data() { modeRows(); }
    void everyModeTitlesItsSituation()
    {
        QFETCH(QString, mode);
        StageFixture fx;
        Mode &m = modeNamed(fx.fond, mode);
        QCOMPARE(m.situationTitle(), m.name());
        QVERIFY(openSample(fx, m));
        QVERIFY2(m.situationTitle().startsWith(m.name() + QStringLiteral(" — ")), qPrintable(m.situationTitle()));
    }

    void situationTitles()
    {
        {
            StageFixture fx;
            QCOMPARE(fx.revolutions.situationTitle(), QStringLiteral("Révolutions"));
            enterRevolutions(fx, false);
            QCOMPARE(fx.revolutions.situationTitle(), QStringLiteral("Révolutions — Mercure, Vénus, la Terre, Mars"));
        }
        {
            StageFixture fx;
            enterPositions(fx, true);
            QCOMPARE(fx.positions.situationTitle(), QStringLiteral("Positions particulières — Mars, 180°"));
        }
        {
            StageFixture fx;
            enterVisibilite(fx);
            const int year = fx.visibilite.choice().year;
            QCOMPARE(fx.visibilite.situationTitle(), QStringLiteral("Visibilité — 13 décembre %1, 0 h 00").arg(year));
            fx.fond.b_visibilite.click();
            fx.fond.b_tourne.click();
            fx.fond.b_tourne.click();
            fx.fond.b_tourne.click();
            // and what the observer sees
            QCOMPARE(fx.visibilite.situationTitle(), QStringLiteral("Visibilité — 13 décembre %1, 1 h 30 — %2")
                                                         .arg(year)
                                                         .arg(fx.visibilite.af_visibles.Caption()));
            QVERIFY(fx.visibilite.af_visibles.Caption().contains(QStringLiteral("Visible")));
        }
        {
            StageFixture fx;
            whenModal([&fx](QWidget *) {
                F_Date &d = fx.visibilite.f_date();
                d.Combo1.setListIndex(13);
                d.Combo2.setListIndex(11);
                d.c_exactes.box()->click();
                d.Command1.click();
            });
            chooseInMenu(fx.fond, QStringLiteral("Visibilité"));
            QVERIFY(fx.visibilite.situationTitle().endsWith(QStringLiteral(", 0 h 00 (positions exactes)")));
            QVERIFY(fx.visibilite.situationTitle().startsWith(QStringLiteral("Visibilité — 14 décembre ")));
        }
        {
            StageFixture fx;
            enterZodiaque(fx);
            QCOMPARE(fx.zodiaque.situationTitle(), QStringLiteral("Zodiaque — 13 décembre"));
            fx.zodiaque.b_zod.click();
            for (int i = 0; i < 25; ++i)
                fx.zodiaque.b_recul.click();
            QCOMPARE(fx.zodiaque.situationTitle(), QStringLiteral("Zodiaque — 13 décembre, année −500, signes antiques"));
        }
        {
            StageFixture fx;
            QCOMPARE(fx.lune.situationTitle(), QStringLiteral("La Lune"));
            enterLune(fx);
            QCOMPARE(fx.lune.situationTitle(),
                     QStringLiteral("La Lune — 31 décembre 2028, 16 h 48 TU, pleine lune, éclipse de Lune"));
            press(fx.fond.b_pas_a_pas, 4); // a day on
            QCOMPARE(fx.lune.situationTitle(), QStringLiteral("La Lune — 1 janvier 2029, 16 h 48 TU, gibbeuse décroissante"));
        }
    }
};

QTEST_MAIN(TestModes)
#include "test_modes.moc"
