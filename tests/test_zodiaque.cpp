// "Zodiaque" on a 15360 x 11520-twip stage: the date dialog and its refusals, the
// Earth and its line through the Sun, the rings and their labels, the ancient
// zodiac and the moves through the centuries, and the year kept across redraws.
#include "core/calendar.h"
#include "core/geometry.h"
#include "core/zodiac.h"
#include "fixture.h"
#include "fuzzy.h"
#include "stage/services.h"
#include "language/language.h"
#include "fond/sommaire.h"
#include "zodiaque/f_date2.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace orb;
using testkit::press;

namespace {
const QRgb kCalendar = 0x646464;       // RGB(100, 100, 100)
const QRgb kSigns = 0xFFFFC8;          // RGB(255, 255, 200)
const QRgb kConstellations = 0xFF6464; // RGB(255, 100, 100)
const QRgb kLineGrey = 0xC0C0C0;       // QBColor(7)
const double kTwip = 1.0;

// Enters the mode from the menu; in the dialog, picks the day and month (1 to 31,
// 1 to 12; 0 keeps what is chosen) and presses "Ok".
void enter(testkit::StageFixture &fx, int day = 0, int month = 0)
{
    F_Date2 &d = fx.zodiaque.f_date2();
    // chosen by the mode itself, whatever language its name is in
    testkit::whenModal([&d, day, month](QWidget *) {
        if (day)
            d.Combo1.setListIndex(day - 1);
        if (month)
            d.Combo2.setListIndex(month - 1);
        d.Command1.click();
    });
    fx.fond.sommaire().choose(fx.zodiaque);
    QVERIFY(testkit::modalActionsDone());
}

// "Changer la date", then "Ok" on the date already chosen.
void changeDate(testkit::StageFixture &fx)
{
    testkit::whenModal([&fx](QWidget *) { fx.zodiaque.f_date2().Command1.click(); });
    fx.fond.b_terre.click();
    QVERIFY(testkit::modalActionsDone());
}

QPointF labelCentre(const Label &l)
{
    return {l.Left() + l.Width() / 2, l.Top() + l.Height() / 2};
}

// The constellations' labels stand where the rule puts them for that year offset.
void verifyConstellationsFor(const testkit::StageFixture &fx, float yearOffset)
{
    const Fond &f = fx.fond;
    const zodiac::Rings r = zodiac::rings(f.Width(), f.Height());
    const zodiac::Constellations c = zodiac::constellations(yearOffset);
    for (int i = 0; i < zodiac::kConstellationCount; ++i) {
        const QPointF expected = zodiac::constellationLabelPoint(r, double(c.labelAngle(i) % 360));
        const QPointF shown = labelCentre(*fx.zodiaque.zod[std::size_t(i)]);
        QVERIFY(fx.zodiaque.zod[std::size_t(i)]->Visible());
        QCOMPARE_NEAR(shown.x(), expected.x(), 0.01);
        QCOMPARE_NEAR(shown.y(), expected.y(), 0.01);
    }
}

bool anyLine(const std::vector<Drawn> &journal, QRgb colour, QPointF from, QPointF to)
{
    for (const Drawn &d : journal)
        if (d.kind == Drawn::Line && (d.colour & 0xFFFFFF) == colour && fuzzy::near(d.x1, from.x(), 0.01)
            && fuzzy::near(d.y1, from.y(), 0.01) && fuzzy::near(d.x2, to.x(), 0.01) && fuzzy::near(d.y2, to.y(), 0.01))
            return true;
    return false;
}

// Whether the kept picture holds the colour within two pixels of a place.
bool kept(const Fond &f, double xTwips, double yTwips, QRgb colour)
{
    const QImage &img = f.persistentLayer();
    const int x = int(xTwips / 15), y = int(yTwips / 15);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (img.valid(x + dx, y + dy) && (img.pixel(x + dx, y + dy) & 0xFFFFFF) == colour)
                return true;
    return false;
}

// ---- the rings as the published tables give them, for the 15360 x 11520 stage,
// written out here so that the drawing is checked against them and not against
// the program's own constants
constexpr double kSunX = 9369.6, kSunY = 5760;
constexpr double kCalendarOuter = 2880, kCalendarInner = 2580, kMonthLabels = 2322;
constexpr double kSignsOuter = 4608, kSignsInner = 4377.6, kSignLabels = 3916.8;
constexpr double kConstellationsOuter = 11520 / 2.2, kConstellationsInner = 0.95 * 11520 / 2.2;
constexpr std::array<int, 13> kTableBoundaries{28, 52, 89, 117, 137, 173, 217, 240, 247, 266, 299, 327, 351};
constexpr std::array<int, 13> kTableLabelAngles{40, 70, 103, 127, 155, 195, 228, 243, 256, 282, 313, 339, 368};
// the months' start days from 21 March, and which label each carries
constexpr std::array<std::pair<int, int>, 12> kTableMonths{
    {{11, 4}, {41, 5}, {72, 6}, {102, 7}, {133, 8}, {164, 9}, {194, 10}, {225, 11}, {255, 12}, {286, 1}, {317, 2}, {345, 3}}};

// The point at a screen angle in degrees and a distance from the Sun.
QPointF onStage(double degrees, double distance)
{
    return {kSunX + distance * std::cos(M_PI * degrees / 180), kSunY - distance * std::sin(M_PI * degrees / 180)};
}
// The same for a day of the calendar: pi x 2a / 365 - pi.
QPointF onCalendar(double day, double distance)
{
    const double a = M_PI * 2 * day / 365 - M_PI;
    return {kSunX + distance * std::cos(a), kSunY - distance * std::sin(a)};
}
} // namespace

class TestZodiaque : public QObject {
    Q_OBJECT
private slots:
    // The dialog as it first opens, and "Aujourd'hui".
    void dialogLoadsAndTakesToday()
    {
        testkit::StageFixture fx;
        F_Date2 &d = fx.zodiaque.f_date2();
        const QDate now = today();
        bool checked = false;
        testkit::whenModal([&](QWidget *dialog) {
            checked = dialog == &d && d.Combo1.ListCount() == 31 && d.Combo2.ListCount() == 12
                      && d.Combo1.combo()->itemText(30) == QLatin1String("31")
                      && d.Combo2.combo()->itemText(7) == QStringLiteral("août")
                      && d.Combo1.ListIndex() == 0 && d.Combo2.ListIndex() == 0
                      && d.Date_jour.Caption() == QStringLiteral("Aujourd'hui ") + formatDate(now, QStringLiteral("d/mm/yyyy"))
                      && !d.Combo1.combo()->isEditable();
            d.Date_jour.click();
            checked = checked && d.isVisible() && d.Combo1.ListIndex() == now.day() - 1
                      && d.Combo2.ListIndex() == now.month() - 1;
            d.Command1.click();
        });
        fx.fond.sommaire().choose(fx.zodiaque);
        QVERIFY(testkit::modalActionsDone());
        QVERIFY(checked);
        QCOMPARE(fx.zodiaque.angle_Terre, earthAngle(daysSince21March(now.day(), now.month())));
        QVERIFY(!d.isVisible());
    }

    // With no day or no month chosen, "Ok" warns and the dialog stays open.
    void refusals_data()
    {
        QTest::addColumn<bool>("noDay");
        QTest::addColumn<QString>("message");
        QTest::newRow("no day") << true << " Choisir un jour.";
        QTest::newRow("no month") << false << " Choisir un mois.";
    }
    void refusals()
    {
        QFETCH(bool, noDay);
        QFETCH(QString, message);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        F_Date2 &d = fx.zodiaque.f_date2();
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool stayedOpen = false;
        // The warning opens over the dialog, which stays open under it: the box is
        // read and closed from a queued call, then the dialog is looked at again.
        testkit::whenModal([&](QWidget *) {
            (noDay ? d.Combo1 : d.Combo2).setListIndex(-1);
            QTimer::singleShot(0, &d, [&] {
                if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    text = m->text();
                    title = m->windowTitle();
                    icon = m->icon();
                    m->hide();
                }
                QTimer::singleShot(0, &d, [&] {
                    stayedOpen = d.isVisible() && QApplication::activeModalWidget() == &d;
                    d.Combo1.setListIndex(20); // 21 mars
                    d.Combo2.setListIndex(2);
                    d.Command1.click();
                });
            });
            d.Command1.click();
        });
        fx.zodiaque.angle_Terre = 123;
        fx.journal.clear();
        f.sommaire().choose(fx.zodiaque);
        QVERIFY(testkit::modalActionsDone());
        QCOMPARE(text, message);
        QCOMPARE(title, QStringLiteral("Attention !"));
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(stayedOpen);
        QCOMPARE(fx.zodiaque.angle_Terre, 0.0f); // changed by the second "Ok" only
    }

    // The Earth, its orbit and the thick line through the Sun for a day.
    void earthAndLine_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("21 mars") << 21 << 3 << 7573.6 << 5610.0 << QPointF(14605.963636, 5760);
        QTest::newRow("21 juin") << 21 << 6 << 9239.066 << 7255.885 << QPointF(9307.672718, 524);
    }
    void earthAndLine()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(QPointF, end);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        QCOMPARE(f.DrawWidth(), 2);
        enter(fx, day, month);
        QCOMPARE_NEAR(f.Terre.Left(), left, 0.001);
        QCOMPARE_NEAR(f.Terre.Top(), top, 0.001);
        QVERIFY(f.Terre.Visible() && f.Soleil.Visible());
        QCOMPARE(f.X, 9369.6);
        QCOMPARE(f.Y, 5760.0);
        const QPointF earth(left + 150, top + 150);
        QVERIFY(anyLine(fx.journal, kLineGrey, earth, end));
        bool orbit = false;
        for (const Drawn &d : fx.journal)
            orbit = orbit || (d.kind == Drawn::Circle && d.x2 == 1646 && (d.colour & 0xFFFFFF) == 0x800000 && d.persistent);
        QVERIFY(orbit);
        // the line is three pixels wide: across it, three grey pixels in a row
        const QPointF mid = (earth + end) / 2;
        const bool horizontal = std::abs(end.y() - earth.y()) < 1;
        int grey = 0;
        for (int k = -4; k <= 4; ++k)
            grey += testkit::pixelAt(f, mid.x() + (horizontal ? 0 : 15 * k), mid.y() + (horizontal ? 15 * k : 0))
                    == kLineGrey;
        QCOMPARE(grey, 3);
        // from now on every drawing is one pixel wide, in every mode
        QCOMPARE(f.DrawWidth(), 1);
        testkit::enterRevolutions(f, [&fx](QWidget *) { fx.revolutions.fp().Valide_planetes.click(); });
        QCOMPARE(f.DrawWidth(), 1);
    }

    // The rings: calendar, constellations and their labels, on the kept picture.
    void ringsAndLabels()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, 21, 3);
        QVERIFY(kept(f, 9369.6, 5760 - 2880, kCalendar));
        QVERIFY(kept(f, 9369.6 + 5236.36 * std::cos(M_PI / 4), 5760 - 5236.36 * std::sin(M_PI / 4), kConstellations));
        // 365 day ticks and 12 month ticks, then the month labels at 0.9 x 2580
        int dayTicks = 0;
        for (const Drawn &d : fx.journal)
            dayTicks += d.kind == Drawn::Line && (d.colour & 0xFFFFFF) == kCalendar;
        QCOMPARE(dayTicks, 365 + 12);
        const QPointF avr = labelCentre(*fx.zodiaque.mois[4]); // 15 days after 1 avril, day 26
        const double a = zodiac::dayAngle(26);
        QCOMPARE_NEAR(avr.x(), 9369.6 + 2322 * std::cos(a), 0.01);
        QCOMPARE_NEAR(avr.y(), 5760 - 2322 * std::sin(a), 0.01);
        verifyConstellationsFor(fx, 0);
        for (const auto &l : fx.zodiaque.zodF)
            QVERIFY(!l->Visible());
    }

    // The captions of the two rings and of the months, each shown whole, in
    // French and in English: a word wider than its place spreads evenly over
    // both sides of it.
    void captions_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("constellations") << false << "zod"
                                        << QStringList{"Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge",
                                                       "Balance", "Scorpion", "Ophiuchus", "Sagittaire",
                                                       "Capricorne", "Verseau", "Poissons"};
        QTest::newRow("ancient signs") << false << "zodF"
                                       << QStringList{"Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge",
                                                      "Balance", "Scorpion", "Sagittaire", "Capricorne", "Verseau",
                                                      "Poissons"};
        QTest::newRow("months") << false << "mois"
                                << QStringList{"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.",
                                               "oct.", "nov.", "déc."};
        QTest::newRow("constellations in English")
            << true << "zod"
            << QStringList{"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpius", "Ophiuchus",
                           "Sagittarius", "Capricornus", "Aquarius", "Pisces"};
        QTest::newRow("ancient signs in English")
            << true << "zodF"
            << QStringList{"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius",
                           "Capricorn", "Aquarius", "Pisces"};
        QTest::newRow("months in English") << true << "mois"
                                           << QStringList{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug",
                                                          "Sep", "Oct", "Nov", "Dec"};
    }
    void captions()
    {
        QFETCH(bool, english);
        QFETCH(QString, row);
        QFETCH(QStringList, captions);
        const LanguageScope spoken(english ? Language::English : Language::French);
        testkit::StageFixture fx;
        enter(fx, 21, 3);
        const Zodiaque &f = fx.zodiaque;
        std::vector<const Label *> labels;
        if (row == QLatin1String("zod"))
            for (const auto &l : f.zod)
                labels.push_back(l.get());
        else if (row == QLatin1String("zodF"))
            for (const auto &l : f.zodF)
                labels.push_back(l.get());
        else
            for (int i = 1; i <= 12; ++i)
                labels.push_back(f.mois[std::size_t(i)].get());
        QCOMPARE(int(labels.size()), int(captions.size()));
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Label &l = *labels[i];
            QCOMPARE(l.Caption(), captions[int(i)]);
            // the whole word is shown, centred on the label's box
            const QFontMetrics metrics(l.label()->font());
            const QRect shown = l.label()->geometry();
            QVERIFY2(metrics.horizontalAdvance(l.Caption()) <= shown.width(), qPrintable(l.Caption()));
            QVERIFY2(metrics.height() <= shown.height(), qPrintable(l.Caption()));
            QCOMPARE_NEAR(shown.left() + shown.width() / 2.0, (l.Left() + l.Width() / 2) / 15, 1.0);
        }
    }

    // In English: the months of the dialog's list, "Today" choosing today's
    // month in it, the situation's title with the date and with the ancient
    // signs' year, and the year's label.
    void inEnglish()
    {
        const LanguageScope english(Language::English);
        testkit::StageFixture fx;
        F_Date2 &d = fx.zodiaque.f_date2();
        QString august, todays;
        testkit::whenModal([&](QWidget *) {
            august = d.Combo2.combo()->itemText(7);
            d.Date_jour.click();
            todays = d.Combo2.Text();
            d.Combo1.setListIndex(20); // 21 March
            d.Combo2.setListIndex(2);
            d.Command1.click();
        });
        fx.fond.sommaire().choose(fx.zodiaque);
        QVERIFY(testkit::modalActionsDone());
        QCOMPARE(august, QStringLiteral("August"));
        QCOMPARE(todays, QLocale(QLocale::English, QLocale::UnitedKingdom).standaloneMonthName(today().month()));
        QCOMPARE(fx.zodiaque.situationTitle(), QStringLiteral("Zodiac — 21 March"));
        fx.zodiaque.b_zod.click();
        press(fx.zodiaque.b_recul, 25);
        QCOMPARE(fx.zodiaque.af_annee.Caption(), QStringLiteral("year -500"));
        QCOMPARE(fx.zodiaque.situationTitle(), QStringLiteral("Zodiac — 21 March, year \u2212500, ancient signs"));
    }

    // The buttons of the mode, before and after another mode has laid out its own.
    void layout()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx);
        QCOMPARE(f.b_visibilite.Left(), 2640.0);
        QCOMPARE(fx.zodiaque.b_zod.Left(), 3900.0);
        QVERIFY(f.b_terre.Visible() && f.b_sommaire.Visible() && f.b_quitter.Visible() && fx.zodiaque.b_zod.Visible());
        QVERIFY(!fx.zodiaque.b_recul.Visible() && !fx.zodiaque.b_avance.Visible() && !fx.zodiaque.af_annee.Visible());
        QVERIFY(f.b_visibilite.Enabled());
        testkit::enterRevolutions(f, [&fx](QWidget *) { fx.revolutions.fp().Valide_planetes.click(); });
        enter(fx);
        QCOMPARE(f.b_visibilite.Left(), 2595.0);
        QCOMPARE(fx.zodiaque.b_zod.Left(), 3855.0);
        fx.zodiaque.b_zod.click();
        QCOMPARE(fx.zodiaque.annee_bord.Left(), 600.0);
        QCOMPARE(fx.zodiaque.annee_bord.Top(), 1275.0);
        QCOMPARE(fx.zodiaque.af_annee.Left(), 675.0);
        QCOMPARE(fx.zodiaque.af_annee.Top(), 1350.0);
        QCOMPARE(fx.zodiaque.b_recul.Left(), 510.0);
        QCOMPARE(fx.zodiaque.b_recul.Top(), 2070.0);
        QCOMPARE(fx.zodiaque.b_avance.Left(), 1785.0);
        QCOMPARE(fx.zodiaque.b_avance.Top(), 2070.0);
    }

    // The states of the ancient zodiac, the year, and the constellations drawn.
    void centuries_data()
    {
        QTest::addColumn<int>("steps"); // positive: "Avancer", negative: "Reculer"
        QTest::addColumn<QString>("year");
        QTest::addColumn<qint64>("shift");
        QTest::newRow("shown") << 0 << "année 2000" << qint64(0);
        QTest::newRow("one Avancer") << 1 << "année 2100" << qint64(1);
        QTest::newRow("three Avancer") << 3 << "année 2300" << qint64(4);
        QTest::newRow("one Reculer") << -1 << "année 1900" << qint64(-1);
        QTest::newRow("twenty Reculer") << -20 << "année 0" << qint64(-28);
        QTest::newRow("twenty-one Reculer") << -21 << "année -100" << qint64(-29);
    }
    void centuries()
    {
        QFETCH(int, steps);
        QFETCH(QString, year);
        QFETCH(qint64, shift);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, 21, 3);
        fx.zodiaque.b_zod.click();
        QVERIFY(fx.zodiaque.ancientSigns);
        QCOMPARE(fx.zodiaque.b_zod.Caption(), QStringLiteral("Cacher"));
        press(steps > 0 ? fx.zodiaque.b_avance : fx.zodiaque.b_recul, std::abs(steps));
        QCOMPARE(fx.zodiaque.af_annee.Caption(), year);
        QVERIFY(fx.zodiaque.af_annee.Visible() && fx.zodiaque.annee_bord.Visible() && fx.zodiaque.b_recul.Visible() && fx.zodiaque.b_avance.Visible());
        QVERIFY(!f.b_visibilite.Enabled());
        QCOMPARE(qint64(zodiac::constellations(fx.zodiaque.yearsAfter2000).boundary[0]), 28 + shift);
        verifyConstellationsFor(fx, float(steps) * 100);
        for (const auto &l : fx.zodiaque.zodF)
            QVERIFY(l->Visible());
        // the whole picture reached the kept layer: signs, calendar, the Earth's line
        QVERIFY(kept(f, 9369.6, 5760 - 4608, kSigns));
        QVERIFY(kept(f, 9369.6, 5760 - 2880, kCalendar));
        QVERIFY(kept(f, 9369.6 + 2000, 5760, kLineGrey));

        // "Cacher": back to 2000, the year and its buttons gone
        fx.zodiaque.b_zod.click();
        QVERIFY(!fx.zodiaque.ancientSigns);
        QCOMPARE(fx.zodiaque.b_zod.Caption(), QStringLiteral("Zodiaque antique"));
        QVERIFY(!fx.zodiaque.af_annee.Visible() && !fx.zodiaque.annee_bord.Visible() && !fx.zodiaque.b_recul.Visible() && !fx.zodiaque.b_avance.Visible());
        QVERIFY(f.b_visibilite.Enabled());
        QVERIFY(f.AutoRedraw());
        verifyConstellationsFor(fx, 0);
        for (const auto &l : fx.zodiaque.zodF)
            QVERIFY(!l->Visible());
        QVERIFY(!kept(f, 9369.6, 5760 - 4608, kSigns));
        QVERIFY(kept(f, 9369.6, 5760 - 2880, kCalendar));
        // and the next "Zodiaque antique" starts at 2000
        fx.zodiaque.b_zod.click();
        QCOMPARE(fx.zodiaque.af_annee.Caption(), QStringLiteral("année 2000"));
        QCOMPARE(fx.zodiaque.yearsAfter2000, 0.0f);
    }

    // Every tick and label of the rings where the tables put them, after each
    // way the stage is drawn again: "Ok", "Avancer" to a far year, "Reculer",
    // "Changer la date" with the year kept, and "Cacher" or a new date after
    // the centuries, which go back to 2000.
    void ringsFollowTheTables_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("shift");   // degrees the constellations have turned
        QTest::addColumn<bool>("signs");  // the ancient signs shown
        QTest::addColumn<QString>("year");
        QTest::newRow("2000, Ok") << "" << 0 << false << "";
        QTest::newRow("année 4500, Avancer × 25") << "z+++++++++++++++++++++++++" << 35 << true << "année 4500";
        QTest::newRow("année 1700, Reculer × 3") << "z---" << -4 << true << "année 1700";
        QTest::newRow("année 2300 kept by Changer la date") << "z+++d" << 4 << true << "année 2300";
        QTest::newRow("2000 after Avancer × 3 and Cacher") << "z+++z" << 0 << false << "";
        QTest::newRow("2000 after Avancer × 3, Cacher, Changer la date") << "z+++zd" << 0 << false << "";
    }
    void ringsFollowTheTables()
    {
        QFETCH(QString, road);
        QFETCH(int, shift);
        QFETCH(bool, signs);
        QFETCH(QString, year);
        testkit::StageFixture fx;
        Zodiaque &z = fx.zodiaque;
        fx.journal.clear();
        enter(fx, 21, 3);
        // z: "Zodiaque antique" or "Cacher", +: "Avancer", -: "Reculer", d: "Changer la date";
        // the journal keeps the drawing of the last of them
        for (const QChar step : road) {
            fx.journal.clear();
            if (step == u'z')
                fx.zodiaque.b_zod.click();
            else if (step == u'+')
                fx.zodiaque.b_avance.click();
            else if (step == u'-')
                fx.zodiaque.b_recul.click();
            else
                changeDate(fx);
        }
        const std::vector<Drawn> &j = fx.journal;
        QCOMPARE(fx.zodiaque.af_annee.Visible(), signs);
        if (signs)
            QCOMPARE(fx.zodiaque.af_annee.Caption(), year);

        // the constellations: a tick at each boundary, turned, and the labels
        // halfway between (Poissons 17 degrees after its start)
        std::array<int, 13> b{};
        for (std::size_t i = 0; i < b.size(); ++i)
            b[i] = kTableBoundaries[i] + shift;
        for (std::size_t i = 0; i < b.size(); ++i) {
            QVERIFY2(anyLine(j, kConstellations, onStage(b[i], kConstellationsOuter), onStage(b[i], kConstellationsInner)),
                     qPrintable(QStringLiteral("no tick at %1°").arg(b[i])));
            const int label = i < 12 ? (b[i] + b[i + 1]) / 2 : b[i] + 17;
            if (shift == 0)
                QCOMPARE(label, kTableLabelAngles[i]);
            const QPointF want{kSunX + 1.07 * 11520 / 2.2 * std::cos(M_PI * label / 180),
                               kSunY - 1.05 * 11520 / 2.2 * std::sin(M_PI * label / 180)};
            const QPointF shown = labelCentre(*z.zod[i]);
            QVERIFY(z.zod[i]->Visible());
            QCOMPARE_NEAR(shown.x(), want.x(), 0.01);
            QCOMPARE_NEAR(shown.y(), want.y(), 0.01);
        }
        // the months: the long ticks across the calendar ring, labels 15 days on
        for (const auto &[start, label] : kTableMonths) {
            QVERIFY2(anyLine(j, kCalendar, onCalendar(start, kCalendarOuter), onCalendar(start, kCalendarInner)),
                     qPrintable(QStringLiteral("no month tick on day %1").arg(start)));
            const QPointF shown = labelCentre(*z.mois[std::size_t(label)]);
            QCOMPARE_NEAR(shown.x(), onCalendar(start + 15, kMonthLabels).x(), 0.01);
            QCOMPARE_NEAR(shown.y(), onCalendar(start + 15, kMonthLabels).y(), 0.01);
        }
        // the signs, when shown: a tick every 30 degrees from the vernal point,
        // labels in the middle of each
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(z.zodF[std::size_t(i)]->Visible(), signs);
            if (!signs)
                continue;
            QVERIFY2(anyLine(j, kSigns, onStage(30 * i, kSignsOuter), onStage(30 * i, kSignsInner)),
                     qPrintable(QStringLiteral("no sign tick at %1°").arg(30 * i)));
            const QPointF shown = labelCentre(*z.zodF[std::size_t(i)]);
            QCOMPARE_NEAR(shown.x(), onStage(30 * i + 15, kSignLabels).x(), 0.01);
            QCOMPARE_NEAR(shown.y(), onStage(30 * i + 15, kSignLabels).y(), 0.01);
        }
    }

    // A new date, or the mode entered again, while the ancient zodiac is shown keeps
    // the year: label, constellations and the next step agree.
    void theYearIsKept()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, 21, 3);
        fx.zodiaque.b_zod.click();
        press(fx.zodiaque.b_recul, 30);
        QCOMPARE(fx.zodiaque.af_annee.Caption(), QStringLiteral("année -1000"));

        changeDate(fx);
        QCOMPARE(fx.zodiaque.af_annee.Caption(), QStringLiteral("année -1000"));
        verifyConstellationsFor(fx, -3000);
        QVERIFY(!f.b_visibilite.Enabled());
        QVERIFY(fx.zodiaque.b_recul.Visible() && fx.zodiaque.b_avance.Visible() && fx.zodiaque.annee_bord.Visible());

        // "Sommaire", then "Zodiaque" in the menu and "Ok"
        testkit::whenModal([&f](QWidget *) { f.sommaire().entry(4).click(); });
        testkit::whenModal([&fx](QWidget *) { fx.zodiaque.f_date2().Command1.click(); });
        f.b_sommaire.click();
        QVERIFY(testkit::modalActionsDone());
        QCOMPARE(fx.zodiaque.af_annee.Caption(), QStringLiteral("année -1000"));
        verifyConstellationsFor(fx, -3000);
        QVERIFY(!f.b_visibilite.Enabled());

        fx.zodiaque.b_avance.click();
        QCOMPARE(fx.zodiaque.af_annee.Caption(), QStringLiteral("année -900"));
        verifyConstellationsFor(fx, -2900);
    }

    // The horizon over the zodiac stage: "Zodiaque antique" gives way to it, also
    // after each turn, and comes back when it is hidden; each turn redraws the
    // rings the erased lines crossed.
    void horizonOverTheZodiac()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, 21, 3);
        f.b_visibilite.click();
        QCOMPARE(f.b_visibilite.Caption(), QStringLiteral("Cacher"));
        QVERIFY(!fx.zodiaque.b_zod.Visible());
        QVERIFY(f.b_tourne.Visible() && f.Obs.Visible());
        // on 21 March the horizon is upright, left of the Earth, and crosses the calendar
        const Observer o = fx.rotation.observer(); // as first drawn
        QCOMPARE_NEAR(o.X1, 7723.6 - 120, kTwip);
        QCOMPARE_NEAR(o.X2, 7723.6 - 120, kTwip);
        const double crossing = 5760 - std::sqrt(2880.0 * 2880 - (9369.6 - o.X1) * (9369.6 - o.X1));

        f.b_tourne.click();
        f.b_tourne.click();
        QVERIFY(!fx.zodiaque.b_zod.Visible());
        QCOMPARE(f.horloge.Caption(), QStringLiteral("1"));
        QCOMPARE(f.horloge2.Caption(), QStringLiteral("00"));
        QVERIFY(f.Terre.Visible() && fx.zodiaque.zod[0]->Visible() && fx.zodiaque.mois[1]->Visible());
        // where the first horizon was erased in black, the ring is whole again
        const QImage &img = f.persistentLayer();
        for (int x = int(o.X1 / 15) - 1; x <= int(o.X1 / 15) + 1; ++x) {
            bool ring = false;
            for (int y = int(crossing / 15) - 3; y <= int(crossing / 15) + 3; ++y)
                ring = ring || (img.pixel(x, y) & 0xFFFFFF) == kCalendar;
            QVERIFY2(ring, qPrintable(QStringLiteral("column %1").arg(x)));
        }
        QCOMPARE(f.DrawWidth(), 1);

        f.b_visibilite.click();
        QCOMPARE(f.b_visibilite.Caption(), QStringLiteral("Visibilité"));
        QVERIFY(fx.zodiaque.b_zod.Visible());
        QCOMPARE(fx.zodiaque.b_zod.Caption(), QStringLiteral("Zodiaque antique"));
        QVERIFY(!f.Obs.Visible() && !f.b_tourne.Visible());
        QVERIFY(kept(f, 9369.6, 5760 - 2880, kCalendar));
        verifyConstellationsFor(fx, 0);
    }

    // Millions of years away the constellations are still placed by the rule and
    // the year reads as a plain number.
    void farYears_data()
    {
        QTest::addColumn<float>("offset");
        QTest::addColumn<QString>("year");
        QTest::newRow("+2,000,000") << 2000000.0f << "année 2002000";
        QTest::newRow("-2,000,000") << -2000000.0f << "année -1998000";
    }
    void farYears()
    {
        QFETCH(float, offset);
        QFETCH(QString, year);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, 21, 3);
        fx.zodiaque.b_zod.click();
        fx.zodiaque.yearsAfter2000 = offset - 100; // as if "Avancer" had been pressed 19999 times
        fx.zodiaque.b_avance.click();
        QCOMPARE(fx.zodiaque.af_annee.Caption(), year);
        verifyConstellationsFor(fx, offset);
        // Bélier's first boundary turned by 27939 degrees either way: 219 or 141 on the circle
        const zodiac::Rings r = zodiac::rings(f.Width(), f.Height());
        const double at = offset > 0 ? 28 + 219 : 28 - 219;
        QVERIFY(anyLine(fx.journal, kConstellations, polar(r.centre, r.constellationsOuter, radians(at)),
                        polar(r.centre, r.constellationsInner, radians(at))));
    }
};

QTEST_MAIN(TestZodiaque)
#include "test_zodiaque.moc"
