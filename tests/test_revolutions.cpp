// "Révolutions" on a 15360 x 11520-twip stage: the planet dialog and its two
// sets, the starting picture, the step, "Go !"/"Pause", "Pas à pas",
// "Réinitialiser" and the speed dialog; the mode in English.
#include "fixture.h"
#include "fuzzy.h"
#include "revolutions/fp.h"
#include "animation/fv.h"
#include "language/language.h"
#include "fond/sommaire.h"
#include "stage/services.h"

#include <QCheckBox>
#include <algorithm>
#include <QJsonArray>
#include <QRadioButton>
#include <QTest>
#include <cmath>

using namespace orb;

namespace {
// Every position check below is measured from this point: orbit circles and start marks are
// centred on it, and pictures are placed so that Left or Top plus half their size lands on it.
constexpr double kX = 9369.6, kY = 5760; // the Sun on this stage


// Finds the box that a data row names. "inner" and "nine" are the two ready-made sets. Any other
// name is matched against each planet box's shown text, so it must be spelt as that text reads in
// the current language.
CheckBox &boxNamed(FP &d, const QString &name)
{
    if (name == QLatin1String("inner"))
        return d.coche_telluriques;
    if (name == QLatin1String("nine"))
        return d.coche_tout;
    for (Planet p : kAllPlanets)
        if (d.box(p).box()->text() == name)
            return d.box(p);
    // qFatal does not return, so a misspelt name in a data row ends the whole run instead of
    // returning a reference.
    qFatal("no box %s", qPrintable(name));
}

// Clicks boxes of FP as a user would: "inner" and "nine" are the two sets,
// other names the planets' own boxes.
void click(FP &d, const QStringList &boxes)
{
    // Clicks follow the list's order, which matters: a set can disable the other one. For example,
    // "inner" then "nine" leaves "nine" unclicked in effect.
    for (const QString &name : boxes)
        boxNamed(d, name).box()->click();
}

// Enters the mode from the menu, clicking `boxes` in the dialog, then "Ok".
void enter(testkit::StageFixture &fx, const QStringList &boxes)
{
    Fond &f = fx.fond;
    // The callback runs while the planet dialog is open. It chooses the planets and then clicks
    // "Ok", and clicking "Ok" is what lets the menu entry return.
    testkit::enterRevolutions(f, [&fx, boxes](QWidget *) {
        click(fx.revolutions.fp(), boxes);
        fx.revolutions.fp().Valide_planetes.click();
    });
    QVERIFY(testkit::modalActionsDone());
}

// The list for tests that enter the mode with just the four-planet set.
const QStringList kInner{QStringLiteral("inner")};

// The drawing since the stage was last cleared, or since `from`.
std::vector<Drawn> since(const std::vector<Drawn> &journal, std::size_t from)
{
    // Copies every entry from index `from` to the end. Recording the journal's size before a click
    // and passing it here yields only what that click drew. `from` must not exceed the size.
    return {journal.begin() + std::ptrdiff_t(from), journal.end()};
}
std::vector<Drawn> sinceLastCls(const std::vector<Drawn> &journal)
{
    auto it = journal.end();
    // Walks back until the entry before the iterator is a Cls, so the result starts just after the
    // last Cls and leaves it out. For [Circle, Cls, Circle, Line] this gives [Circle, Line]. With
    // no Cls at all, the whole journal is returned.
    while (it != journal.begin() && std::prev(it)->kind != Drawn::Cls)
        --it;
    return {it, journal.end()};
}

// Left and Top of a picture centred on (x, y). The starting picture works with
// the unit in single precision, a few millionths of a twip off.
void verifyCentredOn(const Picture &p, double x, double y)
{
    // The centre is taken as Left plus half the width, so the same check serves the Sun, the
    // planets and pictures of any size.
    QCOMPARE_NEAR(p.Left() + halfSize(p.Width()), x, 1e-3);
    QCOMPARE_NEAR(p.Top() + halfSize(p.Height()), y, 1e-3);
}

// Compared as-is with journal colours, and masked to its low 24 bits when compared with pixels
// read from the stage.
const QRgb kRed = QBColor(4).rgb();
} // namespace

class TestRevolutions : public QObject {
    Q_OBJECT
private slots:
    void readyMadeSets_data()
    {
        QTest::addColumn<QStringList>("clicks");
        // Each character is one planet in kAllPlanets order, so "111100000" means the first four
        // are checked.
        QTest::addColumn<QString>("checked");      // the nine planet boxes, in drawing order
        QTest::addColumn<bool>("planetsEnabled");
        QTest::addColumn<QString>("sets");         // inner, nine: checked (C), unchecked enabled (e), disabled (d)
        QTest::newRow("inner set") << QStringList{"inner"} << "111100000" << false << "Cd";
        QTest::newRow("nine planets") << QStringList{"nine"} << "111111111" << false << "dC";
        // Clicking a set twice clears every box it checked and enables the planet boxes and both
        // sets again.
        QTest::newRow("inner set undone") << QStringList{"inner", "inner"} << "000000000" << true << "ee";
        QTest::newRow("nine undone") << QStringList{"nine", "nine"} << "000000000" << true << "ee";
        // A box checked by hand before the set does not survive undoing the set: Jupiter ends
        // unchecked too.
        QTest::newRow("Jupiter by hand, inner set, undone")
            << QStringList{"Jupiter", "inner", "inner"} << "000000000" << true << "ee";
        QTest::newRow("Mars by hand, then nine") << QStringList{"Mars", "nine"} << "111111111" << false << "dC";
        // Once the inner set is on, "nine" is disabled, so the second click changes nothing.
        QTest::newRow("nine is out of reach of the inner set")
            << QStringList{"inner", "nine"} << "111100000" << false << "Cd";
        // In kAllPlanets order, Vénus, Terre and Pluton sit at positions 2, 3 and 9, which gives
        // "011000001" whatever order they were clicked in.
        QTest::newRow("à la carte") << QStringList{"Terre", "Pluton", "Vénus"} << "011000001" << true << "ee";
    }
    void readyMadeSets()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, checked);
        QFETCH(bool, planetsEnabled);
        QFETCH(QString, sets);
        testkit::StageFixture fx;
        FP &d = fx.revolutions.fp();
        click(d, clicks);
        QString got;
        for (Planet p : kAllPlanets) {
            // Builds the string one planet at a time. Every planet box must also share the single
            // expected enabled state.
            got += QChar(d.box(p).Value() ? '1' : '0');
            QCOMPARE(d.box(p).Enabled(), planetsEnabled);
        }
        QCOMPARE(got, checked);
        // A checked box reports 'C' even if disabled, so 'd' only ever means unchecked and
        // disabled.
        auto state = [](CheckBox &b) { return QChar(b.Value() ? 'C' : b.Enabled() ? 'e' : 'd'); };
        QCOMPARE(QString(state(d.coche_telluriques)) + state(d.coche_tout), sets);
    }

    void tabOrderStartsOnMercure()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        QList<QWidget *> visited;
        testkit::enterRevolutions(f, [&](QWidget *dialog) {
            visited << dialog->focusWidget();
            // Starting from the focus the dialog opens with, twelve Tabs record thirteen widgets.
            // The expected list ends on Mercure again, which shows that the order wraps after the
            // "nine" box.
            for (int i = 0; i < 12; ++i) {
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
                visited << dialog->focusWidget();
            }
            static_cast<FP *>(dialog)->Valide_planetes.click();
        });
        QVERIFY(testkit::modalActionsDone());
        FP &d = fx.revolutions.fp();
        // "Ok" comes right after Mars and before the inner set, not at the end of the cycle.
        const QList<QWidget *> expected{
            d.coche_mercure.widget(), d.coche_venus.widget(),   d.coche_terre.widget(),
            d.coche_mars.widget(),    d.Valide_planetes.widget(), d.coche_telluriques.widget(),
            d.coche_jupiter.widget(), d.coche_saturne.widget(), d.coche_uranus.widget(),
            d.coche_neptune.widget(), d.coche_pluton.widget(),  d.coche_tout.widget(),
            d.coche_mercure.widget()};
        QCOMPARE(visited, expected);
    }

    void startingPicture_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<QList<double>>("radii");
        QTest::newRow("inner set") << kInner << 3072.0 << 180 << QList<double>{1198.08, 2211.84, 3072, 4608};
        // Only Pluton is chosen here, so its circle is the first and only radius listed.
        QTest::newRow("Pluton alone") << QStringList{"Pluton"} << 768.0 << 20 << QList<double>{4992};
        // 5 x 15360 / 17 = 4517.65: 4518 \ 2
        QTest::newRow("a giant") << QStringList{"Terre", "Jupiter"} << 15360.0 / 17 << 45
                                 << QList<double>{15360.0 / 17, 2259};
        // With no planet chosen, r and the step count keep the inner set's values and no circle is
        // drawn.
        QTest::newRow("nothing chosen") << QStringList{} << 3072.0 << 180 << QList<double>{};
    }
    void startingPicture()
    {
        QFETCH(QStringList, clicks);
        QFETCH(double, r);
        QFETCH(int, divisor);
        QFETCH(QList<double>, radii);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, clicks);
        // X is compared within a tolerance and Y exactly, matching the fractional kX and whole kY.
        QCOMPARE_NEAR(f.X, kX, 1e-6);
        QCOMPARE(f.Y, kY);
        QCOMPARE_NEAR(fx.revolutions.orbits().r, r, 1e-6);
        QCOMPARE(fx.revolutions.orbits().stepsPerHalfTurn, divisor);

        // the Sun and one circle per chosen planet, kept; no start marks yet
        const std::vector<Drawn> drawn = sinceLastCls(fx.journal);
        // Exactly one journal entry per chosen planet since the last Cls. The Sun is a picture,
        // not a drawing, so it adds no entry.
        QCOMPARE(int(drawn.size()), int(radii.size()));
        for (int i = 0; i < radii.size(); ++i) {
            // The i-th circle is matched with the i-th radius, so circles must be drawn in
            // kAllPlanets order. Each circle's radius is in x2.
            const Drawn &c = drawn[std::size_t(i)];
            QCOMPARE(c.kind, Drawn::Circle);
            QCOMPARE_NEAR(c.x1, kX, 1e-6);
            QCOMPARE(c.y1, kY);
            QCOMPARE_NEAR(c.x2, radii[i], 1e-3);
            QCOMPARE(c.colour, kRed);
            QVERIFY(c.persistent);
        }
        QVERIFY(f.Soleil.Visible());
        QCOMPARE(f.Soleil.Left(), kX - 247);
        QCOMPARE(f.Soleil.Top(), kY - 247);
        int shown = 0;
        for (Planet p : kAllPlanets) {
            Picture &pic = f.picture(p);
            // Every planet starts at π, chosen or not, and an unchosen planet's picture stays
            // hidden.
            QCOMPARE(fx.revolutions.orbits().angleOf(p).value(), M_PI);
            QCOMPARE(pic.Visible(), fx.revolutions.fp().box(p).Value() == 1);
            if (pic.Visible())
                verifyCentredOn(pic, kX, kY - radii[shown++]);
        }

        for (Button *b : {&f.b_sommaire, &f.b_planetes, &f.go, &f.b_vitesses, &f.b_quitter, &f.b_pas_a_pas,
                          &f.b_init, &fx.revolutions.b_angle})
            QVERIFY2(b->Visible(), qPrintable(b->Caption()));
        QVERIFY(f.go.Enabled());
        QCOMPARE(f.go.Caption(), QStringLiteral("Go !"));
        QCOMPARE(fx.revolutions.b_angle.Caption(), QStringLiteral("Voir les angles"));
        QVERIFY(!f.Timer1.Enabled());

        // the orbits beyond Mars's evenly spaced: the stage says so, in its
        // corner, clear of every orbit
        const Label &note = fx.revolutions.af_echelle;
        // Among the data rows, only these two choose a planet beyond Mars.
        const bool beyondMars = clicks.contains("Pluton") || clicks.contains("Jupiter");
        QCOMPARE(note.Visible(), beyondMars);
        if (beyondMars) {
            QCOMPARE(note.Caption(), QStringLiteral("Orbites pas à l'échelle"));
            const QRectF box(note.Left(), note.Top(), note.Width(), note.Height());
            QVERIFY(QRectF(0, 0, f.Width(), f.Height()).contains(box));
            // Clamping the Sun's point into the note's box gives the box point nearest the Sun.
            // Every circle is centred on the Sun, so if that point lies farther than the largest
            // radius, the whole note is outside every orbit.
            const QPointF nearest(std::clamp(kX, box.left(), box.right()), std::clamp(kY, box.top(), box.bottom()));
            QVERIFY(std::hypot(nearest.x() - kX, nearest.y() - kY) > radii.last());
        }
    }

    void marsStartsAboveTheSun()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, kInner);
        // Left is the Sun's x less the same amount that Top sets back from the orbit's top point,
        // so Mars is centred on the top of its 4608-twip orbit.
        QCOMPARE_NEAR(f.Mars.Left(), kX - 112, 1e-6);
        QCOMPARE(f.Mars.Top(), kY - 4608 - 112);
        f.b_pas_a_pas.click();
        // After one step Mars must have moved more than 15 twips left, which shows motion from the
        // top toward the left.
        QVERIFY(f.Mars.Left() < kX - 112 - 15); // a step moves it to the left
        f.b_init.click();
        QCOMPARE_NEAR(f.Mars.Left(), kX - 112, 1e-6);
        QCOMPARE(f.Mars.Top(), kY - 4608 - 112);
    }

    void stepMovesTheChosenPlanets()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, kInner);
        // Taking the size here lets since() return only what the single step drew.
        const std::size_t before = fx.journal.size();
        f.b_pas_a_pas.click();

        for (Planet p : kAllPlanets) {
            // The planets up to Mars in enum order are exactly the inner set entered above.
            const bool chosen = static_cast<int>(p) <= static_cast<int>(Planet::Mars);
            // Chosen planets advance by one step at the 180 steps per half turn that the inner set
            // uses; the others stay at π.
            const double expected = M_PI + (chosen ? revolutionStep(p, 180) : 0);
            QCOMPARE_NEAR(fx.revolutions.orbits().angleOf(p), expected, 1e-12);
        }
        QCOMPARE_NEAR(fx.revolutions.orbits().angleOf(orb::Planet::Terre) - M_PI, M_PI / 180, 1e-12); // a degree a step
        QVERIFY(!f.jupiter.Visible());

        // per planet, in order: its orbit then its start mark, 240 twips across the top;
        // before the first "Go !" they are kept
        const std::vector<Drawn> drawn = since(fx.journal, before);
        const double radii[] = {1198.08, 2211.84, 3072, 4608};
        // Four planets, each giving an orbit and a mark, make eight entries.
        QCOMPARE(int(drawn.size()), 8);
        for (int i = 0; i < 4; ++i) {
            const Drawn &orbit = drawn[std::size_t(2 * i)];
            const Drawn &mark = drawn[std::size_t(2 * i + 1)];
            QCOMPARE(orbit.kind, Drawn::Circle);
            QCOMPARE_NEAR(orbit.x2, radii[i], 1e-3);
            QCOMPARE(mark.kind, Drawn::Line);
            QCOMPARE_NEAR(mark.x1, kX, 1e-6);
            QCOMPARE_NEAR(mark.x2, kX, 1e-6);
            // For the Earth's 3072-twip orbit, the top point is at y 2688, so the mark runs from
            // 2568 to 2808 on the vertical line x = kX.
            QCOMPARE_NEAR(mark.y1, kY - radii[i] - 120, 1e-3);
            QCOMPARE_NEAR(mark.y2, kY - radii[i] + 120, 1e-3);
            for (const Drawn *d : {&orbit, &mark}) {
                QCOMPARE(d->colour, kRed);
                QVERIFY(d->persistent);
            }
        }

        // a quarter of a year: the Earth left of the Sun; a year: back at the top
        for (int i = 1; i < 90; ++i)
            f.b_pas_a_pas.click();
        // After ninety one-degree steps the Earth sits 3072 twips left of the Sun, at 9369.6 −
        // 3072 = 6297.6, on the Sun's height.
        verifyCentredOn(f.Terre, 6297.6, 5760);
        for (int i = 90; i < 360; ++i)
            f.b_pas_a_pas.click();
        verifyCentredOn(f.Terre, kX, kY - 3072);
    }

    void goAndPause()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, kInner);
        f.go.click();
        QCOMPARE(f.go.Caption(), QStringLiteral("Pause"));
        QVERIFY(f.Timer1.Enabled());
        // Drawing goes off the kept layer while the timer runs.
        QVERIFY(!f.AutoRedraw());
        // The angle is still exactly π right after the click, because the click itself makes no
        // step.
        QCOMPARE(fx.revolutions.orbits().angleOf(orb::Planet::Terre).value(), M_PI); // the first step comes one interval later
        // QTRY polls until more than two degrees have passed, so several timer steps have
        // happened.
        QTRY_VERIFY(fx.revolutions.orbits().angleOf(orb::Planet::Terre) > M_PI + 2 * M_PI / 180);
        QVERIFY(!fx.journal.back().persistent); // the animation is transient

        f.go.click();
        QCOMPARE(f.go.Caption(), QStringLiteral("Go !"));
        QVERIFY(!f.Timer1.Enabled());
        const double stopped = fx.revolutions.orbits().angleOf(orb::Planet::Terre);
        // 80 ms is several intervals at the starting 20 ms, so an unchanged angle shows the timer
        // really stopped.
        QTest::qWait(80);
        QCOMPARE(fx.revolutions.orbits().angleOf(orb::Planet::Terre).value(), stopped);
    }

    void stepWhileRunningStopsThenStepsOnce()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, kInner);
        f.go.click();
        QTRY_VERIFY(fx.revolutions.orbits().angleOf(orb::Planet::Terre) > M_PI + 2 * M_PI / 180);
        const double running = fx.revolutions.orbits().angleOf(orb::Planet::Terre);
        // One click both stops the timer and makes exactly one step of one degree from where the
        // animation stood.
        f.b_pas_a_pas.click();
        QVERIFY(!f.Timer1.Enabled());
        QCOMPARE(f.go.Caption(), QStringLiteral("Go !"));
        QCOMPARE_NEAR(fx.revolutions.orbits().angleOf(orb::Planet::Terre), running + M_PI / 180, 1e-12);
        // Waiting shows that no timer step follows the stop.
        QTest::qWait(80);
        QCOMPARE_NEAR(fx.revolutions.orbits().angleOf(orb::Planet::Terre), running + M_PI / 180, 1e-12);
    }

    void resetPutsThePlanetsBack()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, kInner);
        fx.revolutions.b_angle.click();
        fx.revolutions.HSAngle.setValue(245);
        f.go.click();
        QTRY_VERIFY(fx.revolutions.orbits().angleOf(orb::Planet::Terre) > M_PI + 2 * M_PI / 180);
        // half way along the ray at 245°
        const double t = 245 * M_PI / 180;
        // With t = 245°, the point is kX + 2356 and kY + 1099 (rounded): below and to the right of
        // the Sun. The angle is measured from straight up, turning left.
        const double rayX = kX - 2600 * std::sin(t), rayY = kY - 2600 * std::cos(t);
        // The alpha byte is masked off so that only the colour is compared.
        QCOMPARE(testkit::pixelAt(f, rayX, rayY), kRed & 0xFFFFFF);
        f.b_init.click();

        QVERIFY(!f.Timer1.Enabled());
        QCOMPARE(f.go.Caption(), QStringLiteral("Go !"));
        QVERIFY(f.go.Visible() && f.go.Enabled());
        for (Planet p : kAllPlanets)
            QCOMPARE(fx.revolutions.orbits().angleOf(p).value(), M_PI);
        // Reset restores the inner set's scale and step count, not only the angles.
        QCOMPARE(fx.revolutions.orbits().r, 3072.0);
        QCOMPARE(fx.revolutions.orbits().stepsPerHalfTurn, 180);
        verifyCentredOn(f.Terre, kX, kY - 3072);
        // the viewer is closed
        QCOMPARE(fx.revolutions.b_angle.Caption(), QStringLiteral("Voir les angles"));
        QVERIFY(fx.revolutions.b_angle.Visible());
        for (Control *c : std::initializer_list<Control *>{&fx.revolutions.HSAngle, &fx.revolutions.af_angle, &fx.revolutions.af_0, &fx.revolutions.af_360})
            QVERIFY(!c->Visible());
        // the starting picture again, on the transient layer, without start marks
        const std::vector<Drawn> drawn = sinceLastCls(fx.journal);
        // Four circles, one per chosen planet, and no start marks.
        QCOMPARE(int(drawn.size()), 4);
        for (const Drawn &d : drawn) {
            QCOMPARE(d.kind, Drawn::Circle);
            QVERIFY(!d.persistent);
        }
        // Black at the ray's midpoint shows the reset picture no longer holds the viewer's ray.
        QCOMPARE(testkit::pixelAt(f, rayX, rayY), QRgb(0));
    }

    // "Vitesse": the animation pauses while the dialog is open; "Ok" applies the
    // speed shown and resumes a running animation; the close box keeps the speed
    // in force and also resumes it, so that "Pause" never sits over a stopped one.
    void speedDialog_data()
    {
        // Otherwise an index into the four options, from "Très lente" to "Rapide".
        QTest::addColumn<int>("option"); // -1: left as shown
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<int>("interval");
        QTest::newRow("Très lente, stopped") << 0 << false << false << 100;
        QTest::newRow("Lente, running") << 1 << true << false << 40;
        QTest::newRow("Moyenne as shown") << -1 << true << false << 20;
        QTest::newRow("Rapide, running") << 3 << true << false << 10;
        // The close box ignores the option clicked in the dialog: the 20 ms already in force
        // stays.
        QTest::newRow("close box, running") << 3 << true << true << 20;
        QTest::newRow("close box, stopped") << 0 << false << true << 20;
    }
    void speedDialog()
    {
        QFETCH(int, option);
        QFETCH(bool, running);
        QFETCH(bool, closeBox);
        QFETCH(int, interval);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, kInner);
        if (running)
            f.go.click();
        const QString caption = f.go.Caption();
        bool pausedWhileOpen = false, keptWhileOpen = false;
        double left = 0, top = 0;
        // Registered before the click that opens the dialog, so it runs while the dialog is modal.
        testkit::whenModal([&](QWidget *dialog) {
            FV &fv = *static_cast<FV *>(dialog);
            pausedWhileOpen = !f.Timer1.Enabled();
            // While open, the caption must not change and kept drawing must be on, even for a
            // running animation.
            keptWhileOpen = f.AutoRedraw() && f.go.Caption() == caption;
            left = fv.Left();
            top = fv.Top();
            if (option >= 0)
                fv.Option1[option]->option()->click();
            if (closeBox)
                fv.close();
            else
                fv.Command1.click();
        });
        f.b_vitesses.click();
        QVERIFY(testkit::modalActionsDone());
        QVERIFY(pausedWhileOpen);
        QVERIFY(keptWhileOpen);
        QCOMPARE(left, 1335.0 + 1215 + 60); // beside the button
        QCOMPARE(top, 1350.0);

        QCOMPARE(f.Timer1.Interval(), interval);
        // The timer runs again after the dialog only if it ran before.
        QCOMPARE(f.Timer1.Enabled(), running);
        QCOMPARE(f.go.Caption(), caption);
        // Kept drawing is switched off after the dialog whether or not the animation was running.
        QVERIFY(!f.AutoRedraw());
        // the dialog shows the speed in force when it opens again
        const int kIntervals[] = {100, 40, 20, 10};
        FV &fv = fx.animation.fv();
        // num indexes the interval table. For example, the close-box rows leave num at 2, which is
        // 20 ms, and exactly that option is shown checked.
        QCOMPARE(kIntervals[fv.num], interval);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(fv.Option1[i]->Value(), i == fv.num);
    }

    // The first opening shows "Moyenne", the 20 ms the stage starts with.
    void speedDialogOpensOnMoyenne()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, kInner);
        std::array<bool, 4> shown{};
        testkit::whenModal([&](QWidget *dialog) {
            FV &fv = *static_cast<FV *>(dialog);
            for (int i = 0; i < 4; ++i)
                shown[std::size_t(i)] = fv.Option1[i]->Value();
            fv.Command1.click();
        });
        f.b_vitesses.click();
        QVERIFY(testkit::modalActionsDone());
        // Only the third option, "Moyenne", is checked on the first opening.
        QCOMPARE(shown, (std::array<bool, 4>{false, false, true, false}));
        QCOMPARE(f.Timer1.Interval(), 20);
    }

    void okLiesAboveTheOptions()
    {
        testkit::StageFixture fx;
        FV &fv = fx.animation.fv();
        // "Rapide" (Top 1560, 495 high) reaches 135 twips down over "Ok" (Top 1920)
        const QPoint overlap(int((1320 + 675 / 2) / 15), int((1920 + 60) / 15));
        // childAt returns the topmost widget, so "Ok" must be stacked above the option it
        // overlaps.
        QCOMPARE(fv.childAt(overlap), fv.Command1.widget());
    }

    void speedKeptBetweenOpenings()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, kInner);
        auto open = [&](int option, bool &rapideShown) {
            testkit::whenModal([&fx, option, &rapideShown](QWidget *) {
                // Read before any click, this reports what the previous opening left, not this
                // one's choice.
                rapideShown = fx.animation.fv().Option1[3]->Value();
                if (option >= 0)
                    fx.animation.fv().Option1[option]->option()->click();
                fx.animation.fv().Command1.click();
            });
            f.b_vitesses.click();
        };
        bool rapide = false;
        open(3, rapide);
        // The first opening does not yet show "Rapide"; the second, after choosing it, does.
        QVERIFY(!rapide);
        open(-1, rapide);
        QVERIFY(rapide);
        QCOMPARE(f.Timer1.Interval(), 10);
        open(3, rapide); // the same choice again changes nothing
        QCOMPARE(f.Timer1.Interval(), 10);
        // num stays 3 when the same option is chosen again.
        QCOMPARE(fx.animation.fv().num, std::int16_t(3));
    }

    // In English the menu, the dialogs, the days and the situation's title
    // speak English, and the lesson keeps the French words files are read by
    // in either language.
    void inEnglish()
    {
        // English holds only while this scope lives, so the other tests keep French.
        const LanguageScope english(Language::English);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        FP &d = fx.revolutions.fp();
        // Mode numbers are searched from 1 until the menu entry for this mode is found.
        int choix = 1;
        while (f.mode(choix) != &fx.revolutions)
            ++choix;
        QCOMPARE(f.sommaire().label(choix).Caption(), QStringLiteral("Revolutions"));
        QString title, inner;
        testkit::whenModal([&](QWidget *dialog) {
            title = dialog->windowTitle();
            inner = d.coche_telluriques.box()->text();
            d.coche_telluriques.box()->click();
            d.Valide_planetes.click();
        });
        f.sommaire().choose(fx.revolutions);
        QVERIFY(testkit::modalActionsDone());
        QCOMPARE(title, QStringLiteral("Choice of planets"));
        QCOMPARE(inner, QStringLiteral("The 4 terrestrial planets"));
        QCOMPARE(fx.revolutions.situationTitle(), QStringLiteral("Revolutions — Mercury, Venus, Earth, Mars"));
        QCOMPARE(fx.animation.fv().Option1[2]->option()->text(), QStringLiteral("Medium"));
        // 1000 steps of 365.256 / 360 days: a whole number, without a separator
        testkit::press(f.b_pas_a_pas, 1000);
        // 1000 × 365.256 / 360 is 1014.6, shown as day 1015.
        QCOMPARE(fx.animation.af_jour.Caption(), QStringLiteral("Day 1015"));

        const QJsonObject lesson = fx.revolutions.lesson();
        // Planet names are stored in French whatever the interface language, in kAllPlanets order.
        QCOMPARE(lesson.value(QStringLiteral("planetes")).toArray(),
                 (QJsonArray{QStringLiteral("Mercure"), QStringLiteral("Vénus"), QStringLiteral("Terre"),
                             QStringLiteral("Mars")}));
        QCOMPARE(lesson.value(QStringLiteral("vitesse")).toString(), QStringLiteral("Moyenne"));
        // A lesson that was just written reads back with an empty fault.
        QVERIFY(fx.revolutions.readLesson(lesson).fault.isEmpty());
        QJsonObject twice = lesson;
        twice.insert(QStringLiteral("planetes"), QJsonArray{QStringLiteral("Mars"), QStringLiteral("Mars")});
        // A planet listed twice is refused with a fault naming it, instead of being read.
        QCOMPARE(fx.revolutions.readLesson(twice).fault, QStringLiteral("“planetes” names Mars twice"));
    }
};

QTEST_MAIN(TestRevolutions)
#include "test_revolutions.moc"
