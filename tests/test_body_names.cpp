// "Noms des planètes": off at start and then nothing of the stage changes; on,
// each body shown is named beside its picture in every mode, on no picture and
// no other name, in letters at least 14 pixels high, in the stage's picture
// for worksheets too; the names follow the bodies as they move.
#include "fixture.h"

#include "texts/body_names.h"
#include "worksheet/worksheet.h"

#include <QTest>
#include <functional>

using namespace orb;

namespace {
QStringList namesShown(Fond &f)
{
    QStringList names;
    for (const BodyNames::Placed &p : f.bodyNames().placed())
        names << p.name;
    return names;
}

// The shortest distance between two boxes.
double apart(const QRectF &a, const QRectF &b)
{
    const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(dx, dy);
}

// Every name on no picture and no other name, beside its own picture.
void verifyPlaces(Fond &f)
{
    const auto &placed = f.bodyNames().placed();
    for (const BodyNames::Placed &p : placed) {
        QVERIFY2(p.box.height() >= 14, qPrintable(p.name));
        QVERIFY2(QRectF(f.rect()).contains(p.box), qPrintable(p.name));
        for (const BodyNames::Placed &q : placed)
            QVERIFY2(&p == &q || !p.box.intersects(q.box), qPrintable(p.name + " / " + q.name));
        for (Picture *body : f.bodies())
            if (body->Visible())
                QVERIFY2(!p.box.intersects(QRectF(body->widget()->geometry())), qPrintable(p.name));
    }
}

// How many lines of names further out than beside its picture a name stands,
// along the way from the picture's centre to the name's: 0 beside it, 3
// pixels from its edge that way; 1, 2... pushed out.
double linesOut(const QRectF &picture, const QRectF &name)
{
    const QPointF way = name.center() - picture.center();
    const double length = std::hypot(way.x(), way.y());
    if (length == 0)
        return -1;
    const double ux = way.x() / length, uy = way.y() / length;
    const auto reach = [ux, uy](const QSizeF &size) {
        return size.width() / 2 * std::abs(ux) + size.height() / 2 * std::abs(uy);
    };
    return (length - reach(picture.size()) - 3 - reach(name.size())) / name.height();
}

// Each body shown carries one name: beside its picture, or pushed further out
// with a thin line from the picture's edge to the name.
void verifyEachBodyNamed(Fond &f)
{
    const auto &placed = f.bodyNames().placed();
    int bodiesShown = 0;
    for (Picture *body : f.bodies()) {
        if (!body->Visible())
            continue;
        ++bodiesShown;
        const QRectF picture(body->widget()->geometry());
        int names = 0;
        for (const BodyNames::Placed &p : placed) {
            const double out = linesOut(picture, p.box);
            const bool whole = std::abs(out - std::round(out)) < 0.01;
            const bool beside = p.leader.isNull() && whole && std::round(out) == 0;
            const bool joined = !p.leader.isNull() && whole && std::round(out) >= 1
                                && apart(QRectF(p.leader.p1(), QSizeF(0, 0)), picture) <= 2
                                && apart(QRectF(p.leader.p2(), QSizeF(0, 0)), p.box) <= 1;
            names += beside || joined;
        }
        QVERIFY2(names >= 1, qPrintable(QStringLiteral("the body at %1, %2 has %3 names beside it or joined "
                                                       "to it by a line")
                                            .arg(picture.center().x())
                                            .arg(picture.center().y())
                                            .arg(names)));
    }
    QCOMPARE(int(placed.size()), bodiesShown);
}
} // namespace

using Road = std::function<void(testkit::StageFixture &)>;
Q_DECLARE_METATYPE(Road)

class TestBodyNames : public QObject {
    Q_OBJECT
private slots:
    void everyMode_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Révolutions, 9 planets")
            << Road([](auto &fx) { testkit::enterRevolutions(fx, true); })
            << QStringList{"Soleil", "Mercure", "Vénus", "Terre", "Mars", "Jupiter", "Saturne", "Uranus", "Neptune",
                           "Pluton (planète naine)"};
        QTest::newRow("Visibilité, the horizon shown") << Road([](auto &fx) {
            testkit::enterVisibilite(fx);
            fx.fond.b_visibilite.click();
        }) << QStringList{"Soleil", "Mercure", "Vénus", "Terre", "Mars", "Jupiter", "Saturne"};
        QTest::newRow("Positions particulières, Mars")
            << Road([](auto &fx) { testkit::enterPositions(fx, true); }) << QStringList{"Soleil", "Terre", "Mars"};
        QTest::newRow("Zodiaque") << Road([](auto &fx) { testkit::enterZodiaque(fx); })
                                  << QStringList{"Soleil", "Terre"};
        QTest::newRow("La Lune") << Road([](auto &fx) { testkit::enterLune(fx); })
                                 << QStringList{"Soleil", "Terre", "Lune"};
        QTest::newRow("Les saisons") << Road([](auto &fx) { testkit::enterSaisons(fx); })
                                     << QStringList{"Soleil", "Terre"};
        // every registered mode from its example lesson: whatever bodies it shows
        testkit::StageFixture program;
        for (const Mode *mode : program.fond.modes()) {
            const QString name = mode->lessonName();
            QTest::addRow("%s, its example lesson", qPrintable(mode->name())) << Road([name](auto &fx) {
                QVERIFY(testkit::openSample(fx, testkit::modeNamed(fx.fond, name)));
                fx.fond.bodyNames().setShown(false);
            }) << QStringList();
        }
    }
    void everyMode()
    {
        QFETCH(Road, road);
        QFETCH(QStringList, names);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        road(fx);
        QVERIFY(testkit::modalActionsDone());
        QVERIFY(!f.bodyNames().shown());
        QVERIFY(f.bodyNames().placed().empty());
        // the stage's picture on black and on white paper, as saved, copied and printed
        const Worksheet::Look looks[] = {{false, 1, 0}, {true, 1, 0}};
        QList<QImage> without;
        for (const Worksheet::Look &look : looks)
            without << f.worksheet().picture(look);
        const QPoint cornerWithout = f.worksheet().box().topLeft();

        f.bodyNames().action().trigger(); // as the menu or the key N does
        QVERIFY(f.bodyNames().shown());
        if (!names.isEmpty())
            QCOMPARE(namesShown(f), names);
        verifyPlaces(f);
        verifyEachBodyNamed(f);
        if (QTest::currentTestFailed())
            return;
        // the picture shows each name in letters of the ground's opposite
        // colour, and changes nowhere else
        const QPoint corner = f.worksheet().box().topLeft();
        for (const Worksheet::Look &look : looks) {
            const QImage with = f.worksheet().picture(look);
            const QRgb letters = look.paper ? 0x000000 : 0xFFFFFF;
            QRegion boxes;
            for (const BodyNames::Placed &p : f.bodyNames().placed()) {
                const QRect box = p.box.toAlignedRect().translated(-corner);
                boxes += box;
                if (!p.leader.isNull()) // the thin line to a picture the name was pushed away from
                    boxes += QRectF(p.leader.p1(), p.leader.p2())
                                 .normalized()
                                 .toAlignedRect()
                                 .adjusted(-1, -1, 1, 1)
                                 .translated(-corner);
                int lettered = 0;
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x)
                        lettered += with.rect().contains(x, y) && (with.pixel(x, y) & 0xFFFFFF) == letters;
                QVERIFY2(lettered > 20, qPrintable(p.name + (look.paper ? " on white" : " on black")));
            }
            // the sheet may reach further to hold a name: compared where both lie
            const QImage &before = without[look.paper ? 1 : 0];
            const QPoint offset = corner - cornerWithout;
            for (int y = 0; y < with.height(); y += 2)
                for (int x = 0; x < with.width(); x += 2)
                    if (!boxes.contains(QPoint(x, y)) && before.rect().contains(QPoint(x, y) + offset)
                        && with.pixel(x, y) != before.pixel(QPoint(x, y) + offset))
                        QFAIL(qPrintable(QStringLiteral("changed at %1, %2").arg(x).arg(y)));
        }

        // off again: the picture as it was
        f.bodyNames().action().trigger();
        QVERIFY(f.bodyNames().placed().empty());
        QVERIFY(f.worksheet().picture(looks[0]) == without[0]);
    }

    // The names go with the bodies, step after step.
    void followTheBodies()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        testkit::enterRevolutions(fx, false);
        QVERIFY(testkit::modalActionsDone());
        f.bodyNames().setShown(true);
        for (int step = 0; step < 60; ++step) {
            f.b_pas_a_pas.click();
            verifyPlaces(f);
            verifyEachBodyNamed(f);
            for (const BodyNames::Placed &p : f.bodyNames().placed()) {
                const Picture *own = p.name == "Soleil" ? &f.Soleil : nullptr;
                for (Planet planet : kAllPlanets)
                    if (p.name == planetName(planet))
                        own = &f.picture(planet);
                QVERIFY(own);
                QVERIFY2(apart(p.box, QRectF(own->widget()->geometry())) <= 3 + p.box.height() * 2 + 1e-9,
                         qPrintable(p.name));
            }
        }
    }
};

QTEST_MAIN(TestBodyNames)
#include "test_body_names.moc"
