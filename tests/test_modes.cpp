// What the modes say of themselves, and the roads between them: every mode
// reached from every other through the menu shows the buttons it shows when
// entered straight after that one, whatever was left switched on there (the
// animation, the horizon, the ancient zodiac); each mode titles the situation
// it shows.
#include "fixture.h"

#include "app/sommaire.h"
#include "visibilite/f_date.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QTest>
#include <array>

using namespace testkit;

namespace {
struct Road {
    const char *mode;
    std::function<DialogAction(StageFixture &)> ok;
    // what is left switched on before going back to the menu
    std::function<void(StageFixture &)> leaveOn;
};

const std::vector<Road> &roads()
{
    static const std::vector<Road> list{
        {"Révolutions", [](StageFixture &fx) { return revolutionsOk(fx, false); },
         [](StageFixture &fx) {
             fx.fond.go.click(); // the animation running
             fx.revolutions.b_angle.click();
         }},
        {"Visibilité", [](StageFixture &fx) { return visibiliteOk(fx); },
         [](StageFixture &fx) {
             fx.fond.b_visibilité.click(); // the horizon
             fx.fond.b_horloge.click();
         }},
        {"Positions particulières", [](StageFixture &fx) { return positionsOk(fx, true); },
         [](StageFixture &fx) { fx.fond.go.click(); }},
        {"Zodiaque", [](StageFixture &fx) { return zodiaqueOk(fx); },
         [](StageFixture &fx) { fx.zodiaque.b_zod.click(); }}, // disables "Visibilité"
        {"La Lune", [](StageFixture &fx) { return luneOk(fx); },
         [](StageFixture &fx) { fx.fond.go.click(); }},
        {"Les saisons", [](StageFixture &fx) { return saisonsOk(fx); },
         [](StageFixture &fx) { fx.fond.go.click(); }},
    };
    return list;
}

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

void enter(StageFixture &fx, const Road &road)
{
    whenModal(road.ok(fx));
    chooseInMenu(fx.fond, QString::fromUtf8(road.mode));
}
} // namespace

class TestModes : public QObject {
    Q_OBJECT
private slots:
    void walks_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (int a = 0; a < int(roads().size()); ++a)
            for (int b = 0; b < int(roads().size()); ++b)
                if (a != b)
                    QTest::addRow("%s to %s", roads()[a].mode, roads()[b].mode) << a << b;
    }
    void walks()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        const Road &a = roads()[std::size_t(from)], &b = roads()[std::size_t(to)];
        // as the mode is entered straight after the other, nothing left on: the
        // places of some buttons follow where the mode before left theirs
        StageFixture first;
        enter(first, a);
        enter(first, b);
        QVERIFY(modalActionsDone());
        const QStringList expected = buttons(first.fond);
        QVERIFY(!expected.isEmpty());

        StageFixture fx;
        enter(fx, a);
        a.leaveOn(fx);
        const int choix = choixOf(fx.fond, QString::fromUtf8(b.mode));
        whenModal([&fx, choix](QWidget *) { fx.fond.sommaire().entry(choix).click(); });
        whenModal(b.ok(fx));
        fx.fond.b_sommaire.click();
        QVERIFY(modalActionsDone());
        QCOMPARE(fx.fond.choix, std::int16_t(choix));
        QCOMPARE(buttons(fx.fond), expected);
        QVERIFY(!fx.fond.Timer1.Enabled());
    }

    // The menu at its own twips: each line's square button and label where the
    // menu has always put them, "La Lune" one line of 600 twips lower, "Fin" last.
    void menuAtItsTwips()
    {
        StageFixture fx;
        Sommaire &menu = fx.fond.sommaire();
        QCOMPARE(menu.Width(), 4680.0);
        QCOMPARE(menu.Height(), 4710.0);
        QCOMPARE(menu.entryCount(), 6);
        struct Line {
            const char *label;
            orb::TwipRect place;
        };
        const std::array<Line, 7> lines{{{"Révolutions", {915, 360, 3255, 375}},
                                         {"Visibilité", {915, 960, 3315, 375}},
                                         {"Positions particulières", {915, 1560, 3315, 375}},
                                         {"Zodiaque", {915, 2160, 3255, 375}},
                                         {"La Lune", {915, 2760, 3255, 375}},
                                         {"Les saisons", {915, 3360, 3255, 375}},
                                         {"Fin", {915, 3960, 1095, 375}}}};
        for (int i = 0; i < 7; ++i) {
            const orb::Button &square = i < 6 ? menu.entry(i + 1) : menu.b_fin();
            const orb::Label &label = i < 6 ? menu.label(i + 1) : menu.l_fin();
            const Line &want = lines[std::size_t(i)];
            QCOMPARE(label.Caption(), QString::fromUtf8(want.label));
            QCOMPARE(square.Left(), 360.0);
            QCOMPARE(square.Top(), 360.0 + 600 * i);
            QCOMPARE(square.Width(), 375.0);
            QCOMPARE(label.Left(), want.place.left);
            QCOMPARE(label.Top(), want.place.top);
            QCOMPARE(label.Width(), want.place.width);
            QCOMPARE(label.Height(), want.place.height);
        }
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
            fx.fond.b_visibilité.click();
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
