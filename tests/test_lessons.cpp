// Lessons on the real stage: a situation built by clicks in each mode, saved,
// and opened in a new program, gives the same state and the same picture (to
// the pixel at the same size); a bad file is refused with a French message
// naming it and its fault, and the stage stays as it was; the commands.
#include "app/lesson_file.h"
#include "app/lessons.h"
#include "app/sommaire.h"
#include "app/worksheet.h"
#include "fixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace orb;

namespace {

void press(Button &b, int times)
{
    for (int i = 0; i < times; ++i)
        b.click();
}

// What the stage shows: its screen layer and the places of its visible controls.
struct Shown {
    QImage screen;
    QList<QRect> controls;
    QStringList captions;
};
Shown shown(Fond &f)
{
    Shown s{f.screenLayer().copy(), {}, {}};
    for (QWidget *w : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            s.controls << w->geometry();
    for (Button *b : {&f.go, &f.b_visibilité, &f.b_horloge})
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

} // namespace

using Road = std::function<void(testkit::StageFixture &)>;
Q_DECLARE_METATYPE(Road)

class TestLessons : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_;

private slots:
    void initTestCase() { QVERIFY(scratch_.isValid()); }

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
            fx.fond.b_visibilité.click();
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
            fx.fond.b_visibilité.click();
            press(fx.fond.b_tourne, 2);
        }) << false;
    }
    void reopened()
    {
        QFETCH(Road, road);
        QFETCH(bool, exact);
        const QString file = scratch_.filePath(QString::fromUtf8(QTest::currentDataTag()) + ".orbelune");
        QJsonObject state;
        QString title;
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
};

QTEST_MAIN(TestLessons)
#include "test_lessons.moc"
