// "Grand texte": on a 1920 x 1080 stage, in every mode, every text shown on
// the stage (the labels, the readouts, the clock, the bodies' names) has
// capitals at least 27 pixels high (1/40 of the height), the buttons' captions
// at least 16 (1/70), measured on the letters drawn; no text covers a picture,
// a button or another text, and all lie on the stage. Off again, every control
// stands and reads exactly as before. The pure rules it lays them out with are
// tested beside, without a window.
#include "capital_height.h"
#include "fixture.h"

#include "texts/body_names.h"
#include "texts/large_text.h"
#include "core/large_text.h"

#include <QAbstractSlider>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace orb;

namespace {
struct Look {
    QRect geometry;
    QFont font;
    QString text;
};
std::vector<Look> looks(Fond &f)
{
    std::vector<Look> all;
    for (QWidget *w : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const auto *l = qobject_cast<QLabel *>(w);
        const auto *b = qobject_cast<QPushButton *>(w);
        // a button's caption is broken where the fixture's fonts, set up after
        // the program was made, find it long: its words are compared
        all.push_back({w->geometry(), w->font(), l ? l->text() : b ? b->text().replace('\n', ' ') : QString()});
    }
    return all;
}
} // namespace

using Road = std::function<void(testkit::StageFixture &)>;
Q_DECLARE_METATYPE(Road)

class TestLargeText : public QObject {
    Q_OBJECT
private slots:
    void everyMode_data()
    {
        QTest::addColumn<Road>("road");
        QTest::newRow("Révolutions, 9 planets, the angles shown") << Road([](auto &fx) {
            testkit::enterRevolutions(fx, true);
            fx.revolutions.b_angle.click();
        });
        QTest::newRow("Visibilité, the horizon and the clock") << Road([](auto &fx) {
            testkit::enterVisibilite(fx);
            fx.fond.b_visibilite.click();
            fx.fond.b_horloge.click();
        });
        QTest::newRow("Positions particulières, Mars")
            << Road([](auto &fx) { testkit::enterPositions(fx, true); });
        QTest::newRow("Zodiaque, ancient signs") << Road([](auto &fx) {
            testkit::enterZodiaque(fx);
            fx.zodiaque.b_zod.click();
        });
        QTest::newRow("La Lune") << Road([](auto &fx) { testkit::enterLune(fx); });
        QTest::newRow("Les saisons") << Road([](auto &fx) { testkit::enterSaisons(fx); });
    }
    void everyMode()
    {
        QFETCH(Road, road);
        testkit::StageFixture fx(1920, 1080);
        Fond &f = fx.fond;
        road(fx);
        QVERIFY(testkit::modalActionsDone());
        f.bodyNames().setShown(true);
        const std::vector<Look> before = looks(f);

        f.largeText().action().trigger(); // as the menu or the key G does
        QVERIFY(f.largeText().on());
        QCOMPARE(f.largeText().textCap(), 27);
        QCOMPARE(f.largeText().buttonCap(), 16);
        std::vector<std::pair<QString, QRect>> texts;
        std::vector<QRect> others;
        for (QWidget *w : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (w->isWindow() || !w->isVisibleTo(&f))
                continue;
            if (const auto *l = qobject_cast<QLabel *>(w)) {
                if (l->text().trimmed().isEmpty())
                    continue;
                QVERIFY2(testkit::capitalHeight(l->font()) >= 27, qPrintable(l->text()));
                QVERIFY2(f.rect().contains(w->geometry()), qPrintable(l->text()));
                // a readout's parts (the clock's hours, colon and minutes) touch
                if (!l->autoFillBackground())
                    texts.push_back({l->text(), w->geometry()});
            } else if (const auto *b = qobject_cast<QPushButton *>(w)) {
                QVERIFY2(testkit::capitalHeight(b->font()) >= 16, qPrintable(b->text()));
                QVERIFY2(f.rect().contains(w->geometry()), qPrintable(b->text()));
                others.push_back(w->geometry());
            } else if (qobject_cast<QAbstractSlider *>(w) || qobject_cast<QAbstractButton *>(w)) {
                others.push_back(w->geometry());
            }
        }
        for (Picture *body : f.bodies())
            if (body->Visible())
                others.push_back(body->widget()->geometry());
        // nor a ring or an orbit of the drawing (the protractor's ticks between
        // its circles); the small circles that mark a point are left aside
        std::vector<std::pair<QPointF, double>> circles;
        for (const Drawn &d : fx.journal) {
            if (d.kind == Drawn::Cls && d.persistent)
                circles.clear();
            else if (d.kind == Drawn::Circle && d.persistent && (d.colour & 0xFFFFFF) != 0
                     && std::abs(d.x2) / 15 > 1080 / 20)
                circles.push_back({QPointF(d.x1 / 15, d.y1 / 15), std::abs(d.x2) / 15});
        }
        const std::vector<RingBand> rings = ringBands(circles, 2);
        QVERIFY(!rings.empty());
        for (const auto &[text, box] : texts)
            for (const RingBand &r : rings)
                QVERIFY2(!crosses(QRectF(box), r), qPrintable(text));
        QVERIFY(testkit::capitalHeight(f.bodyNames().font()) >= 27);
        QVERIFY(!f.bodyNames().placed().empty());
        for (const BodyNames::Placed &p : f.bodyNames().placed())
            texts.push_back({p.name, p.box.toAlignedRect().adjusted(0, 0, -1, -1)});
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                QVERIFY2(!texts[i].second.intersects(texts[j].second),
                         qPrintable(texts[i].first + " / " + texts[j].first));
            for (const QRect &o : others)
                QVERIFY2(!texts[i].second.intersects(o), qPrintable(texts[i].first));
        }

        // the angle's legend over its readout, as it stands off
        if (fx.positions.af_ang_titre.Visible()) {
            const QRect legend = fx.positions.af_ang_titre.widget()->geometry();
            const QRect frame = fx.positions.ang_bord.widget()->geometry();
            QVERIFY(legend.bottom() < frame.top());
            QCOMPARE(legend.left(), frame.left());
        }

        // off: every control where it stood, in its own font and words
        f.largeText().action().trigger();
        const std::vector<Look> after = looks(f);
        QCOMPARE(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            QCOMPARE(after[i].geometry, before[i].geometry);
            QCOMPARE(after[i].font, before[i].font);
            QCOMPARE(after[i].text, before[i].text);
        }
        QVERIFY(testkit::capitalHeight(f.bodyNames().font()) < 27);
    }

    // The sizes from the stage's height, and the texts spread clear.
    void rules()
    {
        QCOMPARE(largeCapHeight(1080), 27);
        QCOMPARE(largeCapHeight(768), 20); // 19.2, rounded up
        QCOMPARE(buttonCapHeight(1080), 16);
        QCOMPARE(buttonCapHeight(700), 10);
        QCOMPARE(enlargement(10, 27), 2.7);
        QCOMPARE(enlargement(30, 27), 1.0);
        // the panel grows as asked, but its foot stays on the stage
        QCOMPARE(panelScale(2, 400, 1080), 2.0);
        QCOMPARE(panelScale(2, 600, 1080), 1078.0 / 600);
        QCOMPARE(panelScale(2, 2000, 1080), 1.0);
        QCOMPARE(panelArea({QRectF(0, 0, 100, 50), QRectF(100, 100, 50, 50)}, 1000), QRectF(-50, -50, 250, 250));

        const QRectF stage(0, 0, 1000, 800);
        // a text clear where it stands stays there; one on a picture moves the
        // least it can, and one with no clear place in reach stays
        const auto spread = spreadTexts({QRectF(100, 100, 80, 20), QRectF(300, 300, 80, 20), QRectF(0, 0, 1000, 800)},
                                        {QRectF(310, 290, 20, 20)}, stage, 5, 200);
        QCOMPARE(spread[0], QRectF(100, 100, 80, 20));
        QVERIFY(!spread[1].intersects(QRectF(310, 290, 20, 20)));
        QVERIFY(QLineF(spread[1].topLeft(), QPointF(300, 300)).length() <= 15);
        QCOMPARE(spread[2], QRectF(0, 0, 1000, 800));
        // a text across a ring moves off it, out or in
        const std::vector<RingBand> bands = ringBands({{QPointF(500, 400), 300}, {QPointF(500, 400), 290},
                                                       {QPointF(500, 400), 100}}, 2);
        QCOMPARE(bands.size(), std::size_t(2)); // the graduated ring's two circles are one band
        QCOMPARE(bands[1].inner, 288.0);
        QCOMPARE(bands[1].outer, 302.0);
        QVERIFY(crosses(QRectF(780, 390, 60, 20), bands[1]));
        QVERIFY(!crosses(QRectF(810, 390, 60, 20), bands[1]));
        QVERIFY(!crosses(QRectF(450, 380, 100, 40), bands[1])); // inside, off the band
        const auto offRing = spreadTexts({QRectF(780, 390, 60, 20)}, {}, stage, 5, 200, bands);
        QVERIFY(!crosses(offRing[0], bands[1]));
        QVERIFY(QLineF(offRing[0].topLeft(), QPointF(780, 390)).length() <= 30);
        // a legend just over its readout's frame, and its place once both grew
        const std::vector<QRectF> frames{QRectF(0, 0, 50, 50), QRectF(290, 40, 120, 60)};
        QCOMPARE(legendOf(QRectF(288, 10, 250, 25), frames, 25), 1);
        QCOMPARE(legendOf(QRectF(288, 110, 250, 25), frames, 25), -1); // under it
        QCOMPARE(legendOf(QRectF(600, 10, 250, 25), frames, 25), -1);  // beside it
        QCOMPARE(overFrame(QRectF(300, 60, 400, 38), QRectF(370, 60, 160, 80), 3), QRectF(370, 19, 400, 38));
        // two texts on one place: the second moves off the first
        const auto two = spreadTexts({QRectF(500, 400, 100, 30), QRectF(500, 400, 100, 30)}, {}, stage, 5, 200);
        QCOMPARE(two[0], QRectF(500, 400, 100, 30));
        QVERIFY(!two[1].intersects(two[0]));
    }
};

QTEST_MAIN(TestLargeText)
#include "test_large_text.moc"
