// The lesson's panel: a lesson with a title and a comment opened on a wide
// stage shows them in the free band on the left, clear of every control,
// picture and drawing; on a 4:3 stage over the drawing, in a corner, where
// the key L hides it. With "Grand texte" its capitals are at least 1/40 of
// the stage's height, measured on the letters drawn. A mode chosen from the
// menu leaves the lesson; its printed sheet is headed with the teacher's own
// title over the situation. The pure rules it lays out with are tested beside.
#include "capital_height.h"
#include "fixture.h"
#include "fond/zoom.h"

#include "lessons/lesson_file.h"
#include "texts/lesson_panel.h"
#include "core/lesson_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonDocument>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>

using namespace orb;

namespace {

// Ten pixels a character: what the rules measure texts with here.
double tenEach(const QString &s)
{
    return 10.0 * s.size();
}

const QString kTitle = QStringLiteral("Les planètes telluriques");
const QString kComment = QStringLiteral("Mercure fait plus de quatre tours quand la Terre en fait un. "
                                        "Comptez les tours de Mars pendant ce temps.");

} // namespace

class TestLessonPanel : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // The example lesson of "Révolutions" with `title` and `comment`.
    QString lesson(const QString &title, const QString &comment)
    {
        QFile sample(testkit::sampleFile(QStringLiteral("revolutions")));
        if (!sample.open(QIODevice::ReadOnly))
            return QString();
        QJsonObject object = QJsonDocument::fromJson(sample.readAll()).object();
        object.insert(QStringLiteral("titre"), title);
        object.insert(QStringLiteral("commentaire"), comment);
        const QString file = dir_.filePath(QStringLiteral("lecon.orbelune"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        out.write(QJsonDocument(object).toJson());
        return file;
    }

    // Every visible child of the stage but the panel, and whether the panel
    // stands clear of them and on the stage.
    static QString clearOfAll(Fond &f)
    {
        const QRect panel = f.lessonPanel().geometry();
        if (!f.rect().contains(panel))
            return QStringLiteral("off the stage");
        for (QWidget *w : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w != &f.lessonPanel() && !w->isWindow() && w->isVisible() && w->geometry().intersects(panel))
                return w->objectName() + QLatin1Char(' ') + w->metaObject()->className();
        return QString();
    }

private slots:
    void wrapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("between words") << "la Lune et la Terre" << 100.0 << QStringList{"la Lune et", "la Terre"};
        QTest::newRow("a word fills a line") << "Mercure Vénus" << 70.0 << QStringList{"Mercure", "Vénus"};
        QTest::newRow("the teacher's line breaks, a blank line kept")
            << "Titre\n\nSuite" << 200.0 << QStringList{"Titre", "", "Suite"};
        QTest::newRow("a word wider than a line is broken") << "abcdefghij" << 40.0
                                                           << QStringList{"abcd", "efgh", "ij"};
        QTest::newRow("spaces run together") << "  un   deux  " << 200.0 << QStringList{"un deux"};
    }
    void wrapping()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(QStringList, lines);
        QCOMPARE(wrapText(text, width, tenEach), lines);
    }

    void rules()
    {
        // cut to two lines, the last one ending in "…" within the width
        const QStringList cut = cutLines({"abcdef", "ghijkl", "mnop"}, 2, 60, tenEach);
        QCOMPARE(cut, (QStringList{"abcdef", "ghijk…"}));
        QCOMPARE(cutLines({"a", "b"}, 2, 60, tenEach), (QStringList{"a", "b"}));

        const QSizeF stage(1600, 900);
        PanelObstacles o;
        o.boxes = {QRectF(0, 0, 300, 200)};                 // the buttons
        o.discs = {{QPointF(1150, 450), 440}};              // the drawing's ring
        o.lines = {QLineF(0, 800, 1600, 300)};              // a horizon, to the stage's edges
        const QRectF band = freeBand(stage, o, 10, QSizeF(200, 100));
        QVERIFY(!band.isEmpty());
        QCOMPARE(band.left(), 10.0);
        QVERIFY(band.top() >= 210); // under the buttons
        QVERIFY(band.right() <= 1150 - 440 - 10 + 0.01); // left of the ring
        QVERIFY(band.bottom() <= 890);
        // a short line of the drawing does count
        o.lines.push_back(QLineF(100, 250, 100, 850));
        QVERIFY(freeBand(stage, o, 10, QSizeF(200, 100)).right() <= 90);
        // nothing wide enough
        QVERIFY(freeBand(stage, o, 10, QSizeF(800, 100)).isEmpty());

        PanelFonts fonts{tenEach, tenEach, 30, 20};
        // in the band: the title, then the comment wrapped
        PanelObstacles wide;
        wide.boxes = {QRectF(0, 0, 300, 200)};
        wide.discs = {{QPointF(1150, 450), 440}};
        const PanelLayout inBand = layOutPanel("Titre", QString(40, QLatin1Char('x')) + " " + QString(30, 'y'),
                                               stage, wide, {}, fonts);
        QVERIFY(!inBand.over);
        QCOMPARE(inBand.title, QStringList{"Titre"});
        QCOMPARE(inBand.comment.size(), 2);
        QVERIFY(inBand.box.top() >= 200 && inBand.box.right() <= 710);
        // a comment the band would cut goes over the drawing, whole
        PanelObstacles low = wide;
        low.boxes.push_back(QRectF(0, 330, 400, 570));
        const PanelLayout whole = layOutPanel("Titre", QStringList(20, QStringLiteral("xxxxxxxxx")).join(' '), stage, low, {}, fonts);
        QVERIFY(whole.over);
        QVERIFY(!whole.comment.constLast().endsWith(QStringLiteral("…")));
        // no band on a 4:3 stage filled by its drawing: over it, bottom left,
        // above the controls there
        PanelObstacles full;
        full.discs = {{QPointF(800, 600), 800}};
        const std::vector<QRectF> controls{QRectF(0, 1050, 400, 150)};
        const PanelLayout over = layOutPanel("Titre", "Un commentaire", QSizeF(1600, 1200), full, controls, fonts);
        QVERIFY(over.over);
        QVERIFY(!over.box.intersects(controls[0]));
        QVERIFY(over.box.left() < 20 && over.box.bottom() <= 1050);
        // nothing to show, no panel
        QVERIFY(layOutPanel(" ", QString(), stage, wide, {}, fonts).box.isEmpty());

        // the teacher's own title: not the situation's proposed by the save dialog
        QCOMPARE(teachersTitle(" Mars en opposition ", "Positions particulières — Mars, 180°"),
                 QStringLiteral("Mars en opposition"));
        QCOMPARE(teachersTitle("Révolutions — la Terre, Mars", "Révolutions — la Terre, Mars"), QString());
        QCOMPARE(teachersTitle(QString(), "Révolutions"), QString());
    }

    // A lesson with a title and a comment on a wide stage, "Grand texte" off and on.
    void wideStage()
    {
        testkit::StageFixture fx(1920, 1080);
        Fond &f = fx.fond;
        QVERIFY(f.lessons().openFile(lesson(kTitle, kComment), nullptr));
        QApplication::processEvents();
        LessonPanel &panel = f.lessonPanel();
        QVERIFY(panel.isVisible());
        QVERIFY(!panel.laidOut().over);
        QCOMPARE(panel.laidOut().title, QStringList{kTitle});
        QCOMPARE(panel.laidOut().comment.join(' '), kComment);
        // in the band left of the drawing
        QVERIFY(panel.geometry().right() < f.width() / 2);
        QCOMPARE(clearOfAll(f), QString());

        f.largeText().action().trigger();
        QApplication::processEvents();
        QVERIFY(panel.isVisible());
        QVERIFY(testkit::capitalHeight(panel.commentFont()) >= 27);
        QVERIFY(testkit::capitalHeight(panel.titleFont()) >= 27);
        QCOMPARE(panel.laidOut().comment.join(' '), kComment);
        QCOMPARE(clearOfAll(f), QString());
        f.largeText().action().trigger();
        QApplication::processEvents();
        QVERIFY(testkit::capitalHeight(panel.commentFont()) < 27);

        // zoomed, the orbits fill the band: the panel goes into its frame,
        // and back to the band at the whole view
        f.zoom().set(3);
        QApplication::processEvents();
        QVERIFY(panel.isVisible());
        QVERIFY(panel.laidOut().over);
        QCOMPARE(clearOfAll(f), QString());
        f.zoom().set(1);
        QApplication::processEvents();
        QVERIFY(!panel.laidOut().over);
        QCOMPARE(clearOfAll(f), QString());

        // the sheet: the lesson's title, the situation below it
        const Worksheet::Sheet sheet = f.worksheet().headed(QImage());
        QCOMPARE(sheet.title, kTitle);
        QCOMPARE(sheet.situation, f.currentMode()->situationTitle());

        // the animation goes on under the same lesson
        f.b_pas_a_pas.click();
        QApplication::processEvents();
        QVERIFY(panel.isVisible());

        // a mode chosen from the menu leaves the lesson
        testkit::enterThroughMenu(fx, testkit::modeNamed(f, QStringLiteral("zodiaque")));
        QVERIFY(testkit::modalActionsDone());
        QApplication::processEvents();
        QVERIFY(!panel.isVisible());
        QVERIFY(!f.lessonPanel().action().isEnabled());
        QCOMPARE(f.worksheet().headed(QImage()).title, f.currentMode()->situationTitle());
        QVERIFY(f.worksheet().headed(QImage()).situation.isEmpty());
    }

    // On a 4:3 stage the panel lies over the drawing, framed, above the
    // controls of its corner; the key L hides it and shows it again.
    void squareStage()
    {
        testkit::StageFixture fx(1600, 1200);
        Fond &f = fx.fond;
        QVERIFY(f.lessons().openFile(lesson(kTitle, kComment), nullptr));
        QApplication::processEvents();
        LessonPanel &panel = f.lessonPanel();
        QVERIFY(panel.isVisible());
        for (const QAbstractButton *b : f.findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(!b->isVisible() || !b->geometry().intersects(panel.geometry()), qPrintable(b->text()));
        QVERIFY(f.rect().contains(panel.geometry()));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::keyClick(&f, Qt::Key_L);
        QApplication::processEvents();
        QVERIFY(!panel.isVisible());
        QTest::keyClick(&f, Qt::Key_L);
        QApplication::processEvents();
        QVERIFY(panel.isVisible());
    }

    // A lesson whose title is the one proposed from the situation shows its
    // comment alone; one without comment nor title of its own shows nothing.
    void situationsTitle()
    {
        testkit::StageFixture fx(1920, 1080);
        Fond &f = fx.fond;
        QVERIFY(testkit::openSample(fx, testkit::modeNamed(f, QStringLiteral("revolutions"))));
        const QString situation = f.currentMode()->situationTitle();
        QVERIFY(f.lessons().openFile(lesson(situation, QStringLiteral("Un commentaire")), nullptr));
        QApplication::processEvents();
        QVERIFY(f.lessonPanel().isVisible());
        QVERIFY(f.lessonPanel().laidOut().title.isEmpty());
        QCOMPARE(f.worksheet().headed(QImage()).title, situation);
        QVERIFY(f.lessons().openFile(lesson(situation, QString()), nullptr));
        QApplication::processEvents();
        QVERIFY(!f.lessonPanel().isVisible());
    }
};

QTEST_MAIN(TestLessonPanel)
#include "test_lesson_panel.moc"
