// "Visibilité" through its real windows: the position dialog with its lists, rows,
// "Auto" buttons and refusals; the planets placed at their longitudes with the
// Sun, the protractor and the direction labels; the observer's horizon turning
// with the Earth, the clock, and the stage left without a trace after the turns.
#include "fixture.h"
#include "fuzzy.h"

#include "language/language.h"
#include "fond/sommaire.h"
#include "core/calendar.h"
#include "core/visibility.h"
#include "stage/services.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace orb;

Q_DECLARE_METATYPE(orb::Planet)

namespace {
constexpr double kX = 9369.6, kY = 5760; // the Sun on a 15360 x 11520 stage

void setDate(F_Date &d, int day, int month, int year)
{
    d.Combo1.setListIndex(day - 1);
    d.Combo2.setListIndex(month - 1);
    d.Combo3.setListIndex(d.Combo3.indexOf(QString::number(year)));
}

// Ticks a planet's box as a user does, so that its row follows.
void check(F_Date &d, Planet p, bool on)
{
    if ((d.row(p).c.Value() == 1) != on)
        d.row(p).c.box()->click();
}

// The five planets ticked and placed by "Auto", row after row.
void placeAllByAuto(F_Date &d)
{
    for (Planet p : kNakedEyePlanets) {
        check(d, p, true);
        d.row(p).autoButton.click();
    }
}

// Enters the mode from the menu; `choose` acts on the dialog, then "Ok" closes it.
void enter(testkit::StageFixture &fx, const std::function<void(F_Date &)> &choose = {})
{
    testkit::enterVisibilite(fx.fond, [&fx, choose](QWidget *) {
        F_Date &d = fx.visibilite.f_date();
        if (choose)
            choose(d);
        d.Command1.click();
    });
    QVERIFY(testkit::modalActionsDone());
}

// What the warning box showed; it answers the next one with its OK button.
struct Warning {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};
std::shared_ptr<Warning> answerNextWarning()
{
    auto seen = std::make_shared<Warning>();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [seen, poll] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(1, *poll);
            return;
        }
        *seen = {box->text(), box->windowTitle(), box->icon(), int(box->buttons().size())};
        box->button(QMessageBox::Ok)->click();
        *poll = nullptr;
    };
    QTimer::singleShot(0, *poll);
    return seen;
}

QPointF centreOf(const Control &c)
{
    return {c.Left() + halfSize(c.Width()), c.Top() + halfSize(c.Height())};
}
} // namespace

class TestVisibilite : public QObject {
    Q_OBJECT
private slots:
    // At first opening: 1 janvier 2000, the lists up to 2040, every row greyed at
    // 0°, today's date on "Aujourd'hui", the dialog centred on the stage.
    void firstOpening()
    {
        testkit::StageFixture fx;
        F_Date &d = fx.visibilite.f_date();
        bool seen = false;
        enter(fx, [&](F_Date &d) {
            seen = d.isVisible();
            QCOMPARE(d.windowTitle(), QStringLiteral("Saisie des positions"));
            QCOMPARE(d.Left(), 4297.0);
            QCOMPARE(d.Top(), 2445.0);
            QCOMPARE(d.Combo1.Text(), QStringLiteral("1"));
            QCOMPARE(d.Combo2.Text(), QStringLiteral("janvier"));
            QCOMPARE(d.Combo3.Text(), QStringLiteral("2000"));
            QCOMPARE(d.Combo1.ListCount(), 31);
            QCOMPARE(d.Combo2.ListCount(), 12);
            QCOMPARE(d.Combo3.ListCount(), 41);
            QCOMPARE(d.Combo3.indexOf(QStringLiteral("2040")), 40);
            QCOMPARE(d.Date_jour.Caption(),
                     QStringLiteral("Aujourd'hui ") + formatDate(today(), QStringLiteral("d/mm/yyyy")));
            for (Planet p : kNakedEyePlanets) {
                const F_Date::Row &w = d.row(p);
                QCOMPARE(w.c.Value(), 0);
                QCOMPARE(w.HS.Value(), 0);
                QCOMPARE(w.af.Caption(), QStringLiteral("0°"));
                for (const Control *c : std::initializer_list<const Control *>{&w.zero, &w.HS, &w.full, &w.af,
                                                                                &w.autoButton})
                    QVERIFY(!c->Enabled());
            }
        });
        QVERIFY(seen);
        QVERIFY(!d.isVisible());
    }

    void todaysDate()
    {
        testkit::StageFixture fx;
        enter(fx, [](F_Date &d) {
            d.Date_jour.click();
            const QDate now = today();
            QCOMPARE(d.Combo1.Text(), formatDate(now, QStringLiteral("d")));
            QCOMPARE(d.Combo2.Text(), formatDate(now, QStringLiteral("mmmm")));
            QCOMPARE(d.Combo3.Text(), QString::number(yearInList(now.year())));
        });
    }

    // A date without its day or its month is refused with a warning; the dialog
    // stays open and nothing is drawn or changed.
    void refusals_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("message");
        QTest::newRow("no day") << -1 << 4 << QStringLiteral(" Choisir un jour.");
        QTest::newRow("no month") << 4 << -1 << QStringLiteral(" Choisir un mois.");
        QTest::newRow("neither") << -1 << -1 << QStringLiteral(" Choisir un jour.");
    }
    void refusals()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, message);
        testkit::StageFixture fx;
        fx.visibilite.angle_Terre = 123;
        std::shared_ptr<Warning> warning;
        bool stayedOpen = false;
        std::size_t drawnBefore = 0, drawnAfter = 0;
        enter(fx, [&](F_Date &d) {
            d.Combo1.setListIndex(day);
            d.Combo2.setListIndex(month);
            drawnBefore = fx.journal.size();
            warning = answerNextWarning();
            d.Command1.click();
            stayedOpen = d.isVisible();
            drawnAfter = fx.journal.size();
            QCOMPARE(fx.visibilite.angle_Terre, 123.0f);
            setDate(d, 21, 3, 2000);
        });
        QCOMPARE(warning->text, message);
        QCOMPARE(warning->title, QStringLiteral("Attention !"));
        QCOMPARE(warning->icon, QMessageBox::Warning);
        QCOMPARE(warning->buttons, 1);
        QVERIFY(stayedOpen);
        QCOMPARE(drawnAfter, drawnBefore);
        QCOMPARE(fx.visibilite.angle_Terre, 0.0f); // the valid date afterwards
    }

    // A row follows its box: checked, it is enabled with its bar where it was;
    // unchecked, the bar goes back to 0 and the row turns grey. The value label
    // follows the bar while it is dragged as well as after a change.
    void rowsFollowTheirBox()
    {
        testkit::StageFixture fx;
        enter(fx, [](F_Date &d) {
            for (Planet p : kNakedEyePlanets) {
                F_Date::Row &w = d.row(p);
                check(d, p, true);
                QVERIFY(w.HS.Enabled() && w.af.Enabled() && w.autoButton.Enabled() && w.zero.Enabled());
                w.HS.setValue(125);
                QCOMPARE(w.af.Caption(), QStringLiteral("125°"));
                w.HS.bar()->setSliderDown(true);
                w.HS.bar()->setSliderPosition(200);
                QCOMPARE(w.af.Caption(), QStringLiteral("200°"));
                w.HS.bar()->setSliderDown(false);
                check(d, p, false);
                QCOMPARE(w.HS.Value(), 0);
                QCOMPARE(w.af.Caption(), QStringLiteral("0°"));
                QVERIFY(!w.HS.Enabled() && !w.af.Enabled() && !w.autoButton.Enabled() && !w.full.Enabled());
                check(d, p, true);
                QCOMPARE(w.HS.Value(), 0);
                QVERIFY(w.HS.Enabled());
            }
        });
    }

    void autoLongitudes_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("dayNumber");
        QTest::addColumn<QList<int>>("longitudes"); // Mercure, Vénus, Mars, Jupiter, Saturne
        QTest::addColumn<bool>("exact");            // "Positions exactes (orbites elliptiques)"
        // Mars: 359 + 0.52 rounds to 360, which is 0
        QTest::newRow("1 janvier 2000") << 1 << 1 << 2000 << 1 << QList<int>{256, 184, 0, 36, 46} << false;
        QTest::newRow("13 décembre 2026") << 13 << 12 << 2026 << 347 << QList<int>{221, 112, 105, 138, 14} << false;
        QTest::newRow("31 février 2003") << 31 << 2 << 2003 << 62 << QList<int>{296, 236, 233, 135, 88} << false;
        // where the sky has them (252.41, 181.79, 359.13, 36.25, 45.70 and
        // 225.46, 110.63, 119.93, 136.93, 13.30)
        QTest::newRow("1 janvier 2000, exactes") << 1 << 1 << 2000 << 1 << QList<int>{252, 182, 359, 36, 46} << true;
        QTest::newRow("13 décembre 2026, exactes") << 13 << 12 << 2026 << 347 << QList<int>{225, 111, 120, 137, 13}
                                                   << true;
    }
    void autoLongitudes()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, dayNumber);
        QFETCH(QList<int>, longitudes);
        QFETCH(bool, exact);
        testkit::StageFixture fx;
        enter(fx, [&](F_Date &d) {
            setDate(d, day, month, year);
            QCOMPARE(d.Numero_Jour(), dayNumber);
            QCOMPARE(d.c_exactes.Value(), 0); // unchecked at first
            if (exact)
                d.c_exactes.box()->click();
            for (int k = 0; k < kNakedEyeCount; ++k) {
                const Planet p = kNakedEyePlanets[std::size_t(k)];
                check(d, p, true);
                d.row(p).autoButton.click();
                QCOMPARE(d.row(p).HS.Value(), longitudes[k]);
                QCOMPARE(d.row(p).af.Caption(), QString::number(longitudes[k]) + QStringLiteral("°"));
            }
        });
    }

    // "Positions exactes" applies at once to the rows "Auto" set, both ways; a
    // row moved by hand after its "Auto" keeps its value, and so does one never
    // set by "Auto".
    void exactAppliesToAutoRows()
    {
        testkit::StageFixture fx;
        enter(fx, [&](F_Date &d) {
            setDate(d, 13, 12, 2026);
            for (Planet p : kNakedEyePlanets) {
                check(d, p, true);
                if (p != Planet::Saturne)
                    d.row(p).autoButton.click();
            }
            d.row(Planet::Saturne).HS.setValue(300);
            d.row(Planet::Mars).HS.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); // by hand: 106
            auto values = [&d] {
                QList<int> v;
                for (Planet p : kNakedEyePlanets)
                    v << d.row(p).HS.Value();
                return v;
            };
            QCOMPARE(values(), (QList<int>{221, 112, 106, 138, 300}));
            d.c_exactes.box()->click();
            QCOMPARE(values(), (QList<int>{225, 111, 106, 137, 300}));
            QCOMPARE(d.row(Planet::Mercure).af.Caption(), QStringLiteral("225°"));
            d.c_exactes.box()->click();
            QCOMPARE(values(), (QList<int>{221, 112, 106, 138, 300}));
            // the choice as a lesson keeps it and gives it back: the rows
            // "Auto" gave still follow the box, the others keep their values
            const SkyChoice kept = d.choice();
            d.setChoice(SkyChoice{});
            d.setChoice(kept);
            QCOMPARE(values(), (QList<int>{221, 112, 106, 138, 300}));
            d.c_exactes.box()->click();
            QCOMPARE(values(), (QList<int>{225, 111, 106, 137, 300}));
        });
    }

    // The scale follows the outermost planet chosen; the orbits are drawn in the
    // order Terre, Mercure, Mars, Vénus, Jupiter, Saturne, before the protractor.
    void scaleAndOrbits_data()
    {
        QTest::addColumn<QList<Planet>>("chosen");
        QTest::addColumn<double>("r");
        QTest::newRow("Saturne") << QList<Planet>{Planet::Saturne} << 375.0;
        QTest::newRow("Jupiter alone") << QList<Planet>{Planet::Jupiter} << 9000 / 13.0;
        QTest::newRow("Mercure and Mars") << QList<Planet>{Planet::Mercure, Planet::Mars} << 9000 / 3.9;
        QTest::newRow("none") << QList<Planet>{} << 9000 / 3.9;
        QTest::newRow("all five") << QList<Planet>(kNakedEyePlanets.begin(), kNakedEyePlanets.end()) << 375.0;
    }
    void scaleAndOrbits()
    {
        QFETCH(QList<Planet>, chosen);
        QFETCH(double, r);
        testkit::StageFixture fx(800, 600);
        enter(fx, [&](F_Date &d) {
            for (Planet p : chosen)
                check(d, p, true);
        });
        QCOMPARE(fx.visibilite.r, r);
        QCOMPARE(fx.fond.X, 12000 - 0.52 * 9000);
        QCOMPARE(fx.fond.Y, 4500.0);
        QList<double> radii{r};
        for (Planet p : {Planet::Mercure, Planet::Mars, Planet::Venus, Planet::Jupiter, Planet::Saturne})
            if (chosen.contains(p))
                radii << facts(p).distance * r;
        QList<double> drawn;
        for (const Drawn &c : fx.journal)
            if (c.kind == Drawn::Circle && c.colour == QBColor(4).rgb() && c.persistent)
                drawn << c.x2;
        QCOMPARE(drawn, radii);
        if (chosen.contains(Planet::Saturne))
            QCOMPARE(drawn.last(), 3577.125);
        for (Planet p : kNakedEyePlanets)
            QCOMPARE(fx.fond.picture(p).Visible(), chosen.contains(p));
    }

    // Where the Earth and the planets stand: longitude 0 to the right of the Sun
    // towards γ, 90 above it; the Earth opposite the Sun's longitude.
    void placing_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("longitude"); // of every planet
        QTest::addColumn<QPointF>("earth"); // the Earth's offset from the Sun, in units of r
        QTest::addColumn<QPointF>("planet"); // a planet's offset, in units of its orbit
        QTest::newRow("21 mars, 0°") << 21 << 3 << 0 << QPointF(-1, 0) << QPointF(1, 0);
        QTest::newRow("21 juin, 90°") << 21 << 6 << 90 << QPointF(0.01183, 0.99993) << QPointF(0, -1);
        QTest::newRow("180°") << 21 << 3 << 180 << QPointF(-1, 0) << QPointF(-1, 0);
        QTest::newRow("270°") << 21 << 3 << 270 << QPointF(-1, 0) << QPointF(0, 1);
    }
    void placing()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, longitude);
        QFETCH(QPointF, earth);
        QFETCH(QPointF, planet);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, [&](F_Date &d) {
            setDate(d, day, month, 2010);
            for (Planet p : {Planet::Mercure, Planet::Venus, Planet::Mars})
                check(d, p, true);
            for (Planet p : {Planet::Mercure, Planet::Venus, Planet::Mars})
                d.row(p).HS.setValue(longitude);
        });
        const double r = 11520 / 3.9;
        const QPointF t = centreOf(f.Terre);
        QCOMPARE_NEAR(t.x(), kX + earth.x() * r, 0.6);
        QCOMPARE_NEAR(t.y(), kY + earth.y() * r, 0.6);
        for (Planet p : {Planet::Mercure, Planet::Venus, Planet::Mars}) {
            const QPointF c = centreOf(f.picture(p));
            const double k = facts(p).distance * r;
            QCOMPARE_NEAR(c.x(), kX + planet.x() * k, 1);
            QCOMPARE_NEAR(c.y(), kY + planet.y() * k, 1);
        }
        QCOMPARE(fx.visibilite.angle_Terre, earthAngle(daysSince21March(day, month)));
    }

    // The Sun, the protractor and the four labels around it; the mode's buttons.
    void background()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx);
        const double a = 5236; // 11520 / 2.2 in whole twips
        QCOMPARE(f.X, kX);
        QCOMPARE(f.Y, kY);
        QCOMPARE(f.Soleil.Left(), kX - 247);
        QCOMPARE(f.Soleil.Top(), kY - 247);
        QCOMPARE(fx.visibilite.gamma.Caption(), QStringLiteral("γ"));
        QCOMPARE(fx.visibilite.gamma.Left(), kX + a + 60);
        QCOMPARE(fx.visibilite.gamma.Top(), kY - 495 / 2.0);
        QCOMPARE(fx.visibilite.af_90.Left(), kX - 375 / 2.0);
        QCOMPARE(fx.visibilite.af_90.Top(), kY - a - 255 - 60);
        QCOMPARE(fx.visibilite.af_180.Left(), kX - a - 495 - 60);
        QCOMPARE(fx.visibilite.af_180.Top(), kY - 255 / 2.0);
        QCOMPARE(fx.visibilite.af_270.Left(), kX - 435 / 2.0);
        QCOMPARE(fx.visibilite.af_270.Top(), kY + a + 60);
        for (const Control *c : std::initializer_list<const Control *>{
                 &f.Soleil, &f.Terre, &fx.visibilite.gamma, &fx.visibilite.af_90, &fx.visibilite.af_180, &fx.visibilite.af_270, &f.b_sommaire, &f.b_planetes,
                 &f.b_visibilite, &f.b_quitter})
            QVERIFY(c->Visible());
        for (const Control *c : std::initializer_list<const Control *>{&f.b_tourne, &f.b_horloge, &f.Obs, &f.go})
            QVERIFY(!c->Visible());
        QCOMPARE(f.b_visibilite.Caption(), QStringLiteral("Visibilité"));
        // the protractor's grey ring, on the persistent layer
        QCOMPARE(testkit::pixelAt(f, kX + 11520 / 2.25, kY), QBColor(7).rgb() & 0xFFFFFF);
        // drawing the stage again changes nothing
        const QImage once = f.screenLayer().copy();
        fx.visibilite.Placer_Planetes();
        QCOMPARE(f.screenLayer(), once);
    }

    // The dialog opens again on the previous choices, and "Ok" recomputes from them.
    void reopeningKeepsTheChoices()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, [](F_Date &d) {
            setDate(d, 5, 5, 2010);
            check(d, Planet::Saturne, true);
            d.row(Planet::Saturne).HS.setValue(100);
        });
        const float may5 = fx.visibilite.angle_Terre;
        bool kept = false;
        testkit::whenModal([&](QWidget *) {
            F_Date &d = fx.visibilite.f_date();
            kept = d.Combo1.Text() == QStringLiteral("5") && d.Combo2.Text() == QStringLiteral("mai") &&
                   d.Combo3.Text() == QStringLiteral("2010") && d.chosen(Planet::Saturne) &&
                   d.row(Planet::Saturne).HS.Value() == 100 && d.row(Planet::Saturne).HS.Enabled();
            setDate(d, 21, 3, 2010);
            d.Command1.click();
        });
        f.b_planetes.click();
        QVERIFY(testkit::modalActionsDone());
        QVERIFY(kept);
        QCOMPARE(may5, earthAngle(45));
        QCOMPARE(fx.visibilite.angle_Terre, 0.0f);
        QVERIFY(f.saturne.Visible());
    }

    // With "Positions exactes", "Ok" puts the Earth at its true longitude, 80.6°
    // on 13 décembre 2026, and the observer's midnight follows it; the box is
    // kept for the next opening, and unchecked the Earth goes back to the
    // days since 21 March.
    void exactEarth()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, [](F_Date &d) {
            setDate(d, 13, 12, 2026);
            d.c_exactes.box()->click();
        });
        QCOMPARE_NEAR(fx.visibilite.angle_Terre, 260.6, 0.05);
        const QPointF earth = centreOf(f.Terre);
        const double longitude = std::atan2(f.Y - earth.y(), earth.x() - f.X) * 180 / M_PI;
        QCOMPARE_NEAR(longitude, 80.6, 0.1);
        f.b_visibilite.click();
        // the observer's dot 210 twips from the Earth's centre, straight away from the Sun
        const QPointF dot(f.Obs.Left() + f.Obs.Width() / 2, f.Obs.Top() + f.Obs.Height() / 2);
        QCOMPARE_NEAR(dot.x(), earth.x() + 210 * std::cos(longitude * M_PI / 180), 1);
        QCOMPARE_NEAR(dot.y(), earth.y() - 210 * std::sin(longitude * M_PI / 180), 1);

        testkit::whenModal([&fx](QWidget *) {
            F_Date &d = fx.visibilite.f_date();
            QCOMPARE(d.c_exactes.Value(), 1);
            d.c_exactes.box()->click();
            d.Command1.click();
        });
        f.b_planetes.click();
        QVERIFY(testkit::modalActionsDone());
        QCOMPARE(fx.visibilite.angle_Terre, earthAngle(daysSince21March(13, 12)));
    }

    // What the observer sees, in words under the clock and in the worksheet's
    // title, agrees with the drawing at every half-hour of a whole turn: a
    // planet is "à l'horizon" where the horizon line drawn crosses its picture's
    // disc (Saturne's rings), visible on the side of the sight lines drawn.
    void sightingAgreesWithTheDrawing()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, [](F_Date &d) {
            setDate(d, 14, 12, 2026);
            placeAllByAuto(d);
        });
        const Label &words = fx.visibilite.af_visibles;
        QVERIFY(!words.Visible());
        f.b_visibilite.click();
        // Mars's disc cut by the horizon at midnight
        QCOMPARE(words.Caption(), QStringLiteral("Visibles : Jupiter, Saturne — à l'horizon : Mars"));
        int visibleSeen = 0, horizonSeen = 0, hiddenSeen = 0;
        for (int half = 0; half < 48; ++half) {
            if (half > 0) {
                fx.journal.clear();
                f.b_tourne.click();
            }
            const Drawn *horizon = nullptr;
            std::vector<const Drawn *> sights;
            for (const Drawn &d : fx.journal) {
                if (d.kind != Drawn::Line)
                    continue;
                if (d.colour == QBColor(7).rgb())
                    horizon = &d;
                else if (d.colour == QBColor(3).rgb())
                    sights.push_back(&d);
            }
            QVERIFY(horizon && sights.size() >= 5);
            const QPointF h1(horizon->x1, horizon->y1), h2(horizon->x2, horizon->y2);
            const QPointF along = h2 - h1;
            auto side = [&](QPointF p) {
                const QPointF v = p - h1;
                return along.x() * v.y() - along.y() * v.x();
            };
            const double up = side({sights.back()->x2, sights.back()->y2});
            QStringList visible, onHorizon;
            for (Planet p : kNakedEyePlanets) {
                const Picture &pic = f.picture(p);
                const double a = pic.Width() / 2, b = pic.Height() / 2;
                const QPointF c(pic.Left() + a, pic.Top() + b);
                // the horizon in the space where the picture's ellipse is the unit circle
                const QPointF u1((h1.x() - c.x()) / a, (h1.y() - c.y()) / b);
                const QPointF u2((h2.x() - c.x()) / a, (h2.y() - c.y()) / b);
                const QPointF d = u2 - u1;
                const double t = std::clamp(-(u1.x() * d.x() + u1.y() * d.y()) / (d.x() * d.x() + d.y() * d.y()), 0.0, 1.0);
                const QPointF nearest = u1 + t * d;
                const QString name = planetName(p);
                if (std::hypot(nearest.x(), nearest.y()) <= 1) {
                    onHorizon << name;
                    ++horizonSeen;
                } else if ((side(c) > 0) == (up > 0)) {
                    visible << name;
                    ++visibleSeen;
                } else {
                    ++hiddenSeen;
                }
            }
            // the Sun's disc, on the same side of the same horizon
            const Picture &sun = f.Soleil;
            const double sa = sun.Width() / 2, sb = sun.Height() / 2;
            const QPointF sc(sun.Left() + sa, sun.Top() + sb);
            const QPointF s1((h1.x() - sc.x()) / sa, (h1.y() - sc.y()) / sb);
            const QPointF sd = QPointF((h2.x() - sc.x()) / sa, (h2.y() - sc.y()) / sb) - s1;
            const double st = std::clamp(-(s1.x() * sd.x() + s1.y() * sd.y()) / (sd.x() * sd.x() + sd.y() * sd.y()), 0.0, 1.0);
            const QPointF sn = s1 + st * sd;
            const Sighting sunSeen = std::hypot(sn.x(), sn.y()) <= 1 ? Sighting::OnHorizon
                                     : (side(sc) > 0) == (up > 0)     ? Sighting::Visible
                                                                      : Sighting::Hidden;
            const QString expected = sightingText(visible, onHorizon, observerLight(sunSeen, half / 2.0));
            QVERIFY(words.Visible());
            QCOMPARE(words.Caption(), expected);
            QVERIFY2(fx.visibilite.situationTitle().endsWith(QStringLiteral(" — ") + expected),
                     qPrintable(fx.visibilite.situationTitle()));
        }
        QVERIFY(visibleSeen > 0 && horizonSeen > 0 && hiddenSeen > 0);
        // "Cacher": the words go with the horizon
        f.b_visibilite.click();
        QVERIFY(!words.Visible());
    }

    // A planet is not seen in daylight. On 15 décembre 2026, the planets at
    // their true places: at 12 h the Sun is up and the sky says so, and lists
    // no planet; in the morning, when the five planets stand above the horizon
    // with the Sun, none is visible either; the Sun rises and sets on the
    // horizon in the morning and in the evening; at 21 h Saturne is visible,
    // as in the real sky.
    void noPlanetSeenInDaylight()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, [](F_Date &d) {
            setDate(d, 15, 12, 2026);
            d.c_exactes.box()->click();
            placeAllByAuto(d);
        });
        f.b_visibilite.click();
        const Label &words = fx.visibilite.af_visibles;
        const QString day = QStringLiteral("Il fait jour : le Soleil est levé");
        QStringList seen, titles; // the words and the situation's title at each half-hour
        seen << words.Caption();
        titles << fx.visibilite.situationTitle();
        for (int half = 1; half < 48; ++half) {
            f.b_tourne.click();
            seen << words.Caption();
            titles << fx.visibilite.situationTitle();
        }
        QCOMPARE(seen[24], day); // 12 h
        QVERIFY2(titles[24].endsWith(QStringLiteral("12 h 00 (positions exactes) — ") + day), qPrintable(titles[24]));
        for (int half = 13; half <= 19; ++half) // 6 h 30 to 9 h 30
            QVERIFY2(!seen[half].startsWith(QStringLiteral("Visible")), qPrintable(seen[half]));
        QCOMPARE(seen[42], QStringLiteral("Visible : Saturne")); // 21 h
        QVERIFY(seen.count(day) > 10);
        int dawns = 0, dusks = 0;
        for (int half = 0; half < 48; ++half) {
            dawns += seen[half].startsWith(QStringLiteral("Le Soleil se lève"));
            dusks += seen[half].startsWith(QStringLiteral("Le Soleil se couche"));
            if (seen[half].startsWith(QStringLiteral("Le Soleil se lève")))
                QVERIFY2(half < 24, qPrintable(seen[half]));
            if (seen[half].startsWith(QStringLiteral("Le Soleil se couche")))
                QVERIFY2(half > 24, qPrintable(seen[half]));
        }
        QVERIFY(dawns > 0 && dusks > 0);
    }

    // In English: the months of the list, "Today" choosing today's month in it,
    // the date and the hour in the situation's title, and the sky in words;
    // the lesson keeps the planets under their French names, the keys of every
    // lesson file, and opens again.
    void inEnglish()
    {
        const LanguageScope english(Language::English);
        testkit::StageFixture fx;
        QString december, todays;
        F_Date &d = fx.visibilite.f_date();
        // chosen by the mode itself, its name being English
        testkit::whenModal([&](QWidget *) {
            december = d.Combo2.combo()->itemText(11);
            d.Date_jour.click();
            todays = d.Combo2.Text();
            setDate(d, 14, 12, 2026);
            placeAllByAuto(d);
            d.Command1.click();
        });
        fx.fond.sommaire().choose(fx.visibilite);
        QVERIFY(testkit::modalActionsDone());
        QCOMPARE(december, QStringLiteral("December"));
        QCOMPARE(todays, QLocale(QLocale::English, QLocale::UnitedKingdom).standaloneMonthName(today().month()));
        QCOMPARE(fx.visibilite.situationTitle(), QStringLiteral("Visibility — 14 December 2026, 0:00"));
        fx.fond.b_visibilite.click();
        const QString sky = QStringLiteral("Visible: %1, %2 — on the horizon: %3")
                                .arg(planetName(Planet::Jupiter), planetName(Planet::Saturne), planetName(Planet::Mars));
        QCOMPARE(fx.visibilite.af_visibles.Caption(), sky);
        QCOMPARE(fx.visibilite.situationTitle(), QStringLiteral("Visibility — 14 December 2026, 0:00 — ") + sky);
        QCOMPARE(sightingText({}, {}), QStringLiteral("No planet visible"));
        QCOMPARE(sightingText({planetName(Planet::Venus)}, {}), QStringLiteral("Visible: ") + planetName(Planet::Venus));

        const QJsonObject lesson = fx.visibilite.lesson();
        QCOMPARE(lesson.value(QStringLiteral("planetes")).toObject().keys(),
                 (QStringList{"Jupiter", "Mars", "Mercure", "Saturne", "Vénus"}));
        const LessonReading reading = fx.visibilite.readLesson(lesson);
        QCOMPARE(reading.fault, QString());
        SkyChoice exact = fx.visibilite.choice();
        exact.exact = true;
        fx.visibilite.apply(exact);
        QVERIFY2(fx.visibilite.situationTitle().startsWith(
                     QStringLiteral("Visibility — 14 December 2026, 0:00 (exact positions)")),
                 qPrintable(fx.visibilite.situationTitle()));
    }

    // "Visibilité" on 21 mars: the observer on the Earth's left, the horizon
    // vertical, the middle sight line pointing left; "Tourner" and the clock's
    // button appear, the clock at midnight.
    void horizonAtMidnight()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, [](F_Date &d) { setDate(d, 21, 3, 2000); });
        const std::size_t before = fx.journal.size();
        f.b_visibilite.click();
        QCOMPARE(f.b_visibilite.Caption(), QStringLiteral("Cacher"));
        const QPointF earth = centreOf(f.Terre);
        const double XA = earth.x() - 120;
        QCOMPARE_NEAR(f.Obs.Left(), XA - 90 - 75, 1e-9);
        QCOMPARE_NEAR(f.Obs.Top(), earth.y() - 75, 1e-9);
        QVERIFY(f.Obs.Visible() && f.b_tourne.Visible() && f.b_horloge.Visible());
        QCOMPARE(f.b_horloge.Caption(), QStringLiteral("Voir l'horloge"));
        QCOMPARE(f.horloge.Caption(), QStringLiteral("0"));
        QCOMPARE(f.horloge2.Caption(), QStringLiteral("00"));
        QVERIFY(!f.h_bord.Visible());
        // five sight lines, then the horizon, kept on the persistent layer
        const std::vector<Drawn> drawn(fx.journal.begin() + std::ptrdiff_t(before), fx.journal.end());
        QCOMPARE(drawn.size(), std::size_t(6));
        for (int g = 0; g < 5; ++g) {
            QCOMPARE(drawn[g].colour, QBColor(3).rgb());
            QCOMPARE_NEAR(drawn[g].x1, XA, 1e-9);
            QVERIFY(drawn[g].persistent);
        }
        QCOMPARE_NEAR(drawn[2].x2, XA - 1800, 1e-9);
        QCOMPARE_NEAR(drawn[2].y2, earth.y(), 1e-9);
        QCOMPARE(drawn[5].colour, QBColor(7).rgb());
        QCOMPARE_NEAR(drawn[5].x1, XA, 1e-9);
        QCOMPARE_NEAR(drawn[5].x2, XA, 1e-9);
        QCOMPARE_NEAR(drawn[5].y1 - drawn[5].y2, 2 * 11100, 1e-9);
    }

    void turns_data()
    {
        QTest::addColumn<int>("turns");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QPointF>("dot"); // the dot's offset from the Earth's centre
        QTest::newRow("one") << 1 << "0" << "30" << QPointF(-210 * std::cos(M_PI / 24), 210 * std::sin(M_PI / 24));
        QTest::newRow("two") << 2 << "1" << "00" << QPointF(-210 * std::cos(M_PI / 12), 210 * std::sin(M_PI / 12));
        QTest::newRow("three") << 3 << "1" << "30" << QPointF(-210 * std::cos(M_PI / 8), 210 * std::sin(M_PI / 8));
        // a quarter round, anticlockwise on the screen: from the left to below
        QTest::newRow("twelve") << 12 << "6" << "00" << QPointF(0, 210);
        QTest::newRow("48, back at midnight") << 48 << "0" << "00" << QPointF(-210, 0);
    }
    void turns()
    {
        QFETCH(int, turns);
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        QFETCH(QPointF, dot);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, [](F_Date &d) { setDate(d, 21, 3, 2000); });
        f.b_visibilite.click();
        for (int i = 0; i < turns; ++i)
            f.b_tourne.click();
        QCOMPARE(f.horloge.Caption(), hours);
        QCOMPARE(f.horloge2.Caption(), minutes);
        const QPointF earth = centreOf(f.Terre);
        QCOMPARE_NEAR(f.Obs.Left() + 75, earth.x() + dot.x(), 1e-6);
        QCOMPARE_NEAR(f.Obs.Top() + 75, earth.y() + dot.y(), 1e-6);
        QVERIFY(f.Obs.Visible());
        QCOMPARE(f.b_visibilite.Caption(), QStringLiteral("Cacher"));
    }

    // After any number of turns the stage is exactly what one drawing of the last
    // position gives: the lines drawn before are gone, and the orbits, the
    // protractor and the labels they crossed are whole.
    void turnsLeaveNoTrace_data()
    {
        QTest::addColumn<int>("turns");
        QTest::newRow("1") << 1;
        QTest::newRow("7") << 7;
        QTest::newRow("25") << 25;
    }
    void turnsLeaveNoTrace()
    {
        QFETCH(int, turns);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, [](F_Date &d) {
            setDate(d, 13, 12, 2026);
            placeAllByAuto(d);
        });
        f.b_visibilite.click();
        for (int i = 0; i < turns; ++i)
            f.b_tourne.click();
        const QImage turned = f.screenLayer().copy();

        f.Cls();
        fx.visibilite.Placer_Planetes();
        const Observer &o = fx.rotation.observer();
        f.Line(o.X1, o.Y1, o.X2, o.Y2, QBColor(7));
        for (int g = 0; g < kSightLines; ++g)
            f.Line(o.XA, o.YA, o.Vx[g], o.Vy[g], QBColor(3));
        QVERIFY(turned == f.screenLayer());
    }

    // "Cacher" takes away the horizon, the observer, "Tourner", the clock and its
    // button; the next "Visibilité" starts again at midnight.
    void hidingAndShowingAgain()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, [](F_Date &d) { setDate(d, 21, 3, 2000); });
        f.b_visibilite.click();
        const double midnightLeft = f.Obs.Left();
        for (int i = 0; i < 3; ++i)
            f.b_tourne.click();
        f.b_horloge.click();
        QVERIFY(f.h_bord.Visible() && f.horloge.Visible());
        QCOMPARE(f.horloge.Caption() + f.horloge1.Caption() + f.horloge2.Caption(), QStringLiteral("1:30"));

        f.b_visibilite.click();
        QCOMPARE(f.b_visibilite.Caption(), QStringLiteral("Visibilité"));
        QCOMPARE(f.b_horloge.Caption(), QStringLiteral("Voir l'horloge"));
        for (const Control *c : std::initializer_list<const Control *>{&f.b_tourne, &f.b_horloge, &f.Obs, &f.h_bord,
                                                                        &f.horloge, &f.horloge1, &f.horloge2})
            QVERIFY(!c->Visible());
        QVERIFY(f.Terre.Visible() && f.Soleil.Visible() && fx.visibilite.gamma.Visible());
        QCOMPARE(testkit::countPixels(f, QBColor(3).rgb()), 0);
        QVERIFY(testkit::countPixels(f, QBColor(4).rgb()) > 0); // the Earth's orbit drawn again

        f.b_visibilite.click();
        QCOMPARE(f.horloge.Caption(), QStringLiteral("0"));
        QCOMPARE(f.horloge2.Caption(), QStringLiteral("00"));
        QCOMPARE(f.Obs.Left(), midnightLeft);
        QVERIFY(f.b_horloge.Visible());
        QVERIFY(!f.h_bord.Visible());
    }

    // The clock's frame stands 120 twips right of "Visibilité"; its three labels
    // fill 1665 twips of it from 75 twips inside.
    void clock()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx);
        f.b_visibilite.click();
        f.b_horloge.click();
        QCOMPARE(f.b_horloge.Caption(), QStringLiteral("Cacher l'horloge"));
        QCOMPARE(f.h_bord.Top(), 210.0);
        QCOMPARE(f.h_bord.Left(), f.b_visibilite.Left() + f.b_visibilite.Width() + 120);
        QCOMPARE(f.horloge.Top(), 285.0);
        QCOMPARE(f.horloge1.Top(), 285.0);
        QCOMPARE(f.horloge2.Top(), 285.0);
        QCOMPARE(f.horloge.Left(), f.h_bord.Left() + 75);
        QCOMPARE(f.horloge1.Left(), f.horloge.Left() + 735);
        QCOMPARE(f.horloge2.Left() + f.horloge2.Width() - f.horloge.Left(), 1665.0);
        for (const Control *c : std::initializer_list<const Control *>{&f.h_bord, &f.horloge, &f.horloge1, &f.horloge2})
            QVERIFY(c->Visible());
        f.b_horloge.click();
        QCOMPARE(f.b_horloge.Caption(), QStringLiteral("Voir l'horloge"));
        for (const Control *c : std::initializer_list<const Control *>{&f.h_bord, &f.horloge, &f.horloge1, &f.horloge2})
            QVERIFY(!c->Visible());
    }
};

QTEST_MAIN(TestVisibilite)
#include "test_visibilite.moc"
