// Where the bodies' names go: out from the Sun beside their pictures, and
// elsewhere round them when that place is taken, never over a picture, another
// name or a control, nor off the stage, while there is room.
#include "core/name_places.h"

#include <QTest>

using namespace orb;

Q_DECLARE_METATYPE(std::vector<orb::NameToPlace>)
Q_DECLARE_METATYPE(std::vector<QRectF>)

namespace {
const QRectF kStage(0, 0, 956, 717);
const QPointF kSun(583, 358);
constexpr double kGap = 3;

NameToPlace body(double cx, double cy, double side, double nameWidth = 60)
{
    return {QRectF(cx - side / 2, cy - side / 2, side, side), QSizeF(nameWidth, 19)};
}
} // namespace

class TestNamePlaces : public QObject {
    Q_OBJECT
private slots:
    // A body with room all round: its name straight out from the Sun, `gap`
    // from its picture, on the line through the Sun and the body's centre.
    void straightOut_data()
    {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("right of the Sun") << QPointF(783, 358) << QRectF(783 + 10 + kGap, 358 - 9.5, 60, 19);
        QTest::newRow("above the Sun") << QPointF(583, 158) << QRectF(583 - 30, 158 - 10 - kGap - 19, 60, 19);
        QTest::newRow("left of the Sun") << QPointF(383, 358) << QRectF(383 - 10 - kGap - 60, 358 - 9.5, 60, 19);
        // the Sun's own name goes under it, its picture's centre a little off
        // the Sun's place by the rounding of pixels
        QTest::newRow("the Sun") << kSun << QRectF(583 - 30, 358 + 10 + kGap, 60, 19);
        QTest::newRow("the Sun, rounded") << kSun + QPointF(-0.5, 0) << QRectF(583 - 30.5, 358 + 10 + kGap, 60, 19);
    }
    void straightOut()
    {
        QFETCH(QPointF, centre);
        QFETCH(QRectF, expected);
        const std::vector<NamePlace> places = placeNames(kSun, {body(centre.x(), centre.y(), 20)}, {}, kStage, kGap);
        QCOMPARE(places.size(), std::size_t(1));
        const QRectF box = places[0].box;
        QVERIFY2(qAbs(box.left() - expected.left()) < 1e-9 && qAbs(box.top() - expected.top()) < 1e-9,
                 qPrintable(QStringLiteral("%1, %2").arg(box.left()).arg(box.top())));
        QVERIFY(places[0].beside);
    }

    // Crowded stages: each name covers no picture, no other name, no control,
    // and stays on the stage.
    void nothingCovered_data()
    {
        QTest::addColumn<std::vector<NameToPlace>>("bodies");
        QTest::addColumn<std::vector<QRectF>>("controls");
        // "Révolutions" at its start: the planets in a column straight above
        // the Sun, 20 pixels apart, so that straight out the names would pile up
        std::vector<NameToPlace> column{body(583, 358, 33, 65)};
        for (int k = 1; k <= 6; ++k)
            column.push_back(body(583, 358 - 20 * k - 10, 14, 70));
        QTest::newRow("a column above the Sun") << column << std::vector<QRectF>{};
        // "Visibilité" in a small window: Mercure on the Sun's edge, Vénus on the Earth
        QTest::newRow("pictures on pictures")
            << std::vector<NameToPlace>{body(583, 358, 33, 65), body(598, 350, 12, 75), body(620, 330, 20, 60),
                                        body(626, 322, 20, 55), body(640, 400, 15, 50)}
            << std::vector<QRectF>{};
        // the place straight out is under a control: the name goes round
        QTest::newRow("a control in the way")
            << std::vector<NameToPlace>{body(583, 60, 20)} << std::vector<QRectF>{QRectF(500, 0, 200, 47)};
        // at the stage's right edge, straight out would leave the stage
        QTest::newRow("at the edge") << std::vector<NameToPlace>{body(940, 358, 20)} << std::vector<QRectF>{};
    }
    void nothingCovered()
    {
        QFETCH(std::vector<NameToPlace>, bodies);
        QFETCH(std::vector<QRectF>, controls);
        std::vector<QRectF> boxes;
        for (const NamePlace &p : placeNames(kSun, bodies, controls, kStage, kGap))
            boxes.push_back(p.box);
        QCOMPARE(boxes.size(), bodies.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const QString which = QStringLiteral("name %1 at %2, %3").arg(i).arg(boxes[i].left()).arg(boxes[i].top());
            QVERIFY2(kStage.contains(boxes[i]), qPrintable(which));
            QCOMPARE(boxes[i].size(), bodies[i].name);
            for (std::size_t j = 0; j < bodies.size(); ++j) {
                QVERIFY2(!boxes[i].intersects(bodies[j].body), qPrintable(which + QStringLiteral(" on picture %1").arg(j)));
                if (j != i)
                    QVERIFY2(!boxes[i].intersects(boxes[j]), qPrintable(which + QStringLiteral(" on name %1").arg(j)));
            }
            for (const QRectF &c : controls)
                QVERIFY2(!boxes[i].intersects(c), qPrintable(which));
        }
    }
};

QTEST_GUILESS_MAIN(TestNamePlaces)
#include "test_name_places.moc"
