// "Les saisons" on the stage: the figures and the title for a date and a place,
// the dialog's refusals, and the days going by with "Pas à pas", "Pas en
// arrière" and "Réinitialiser".
#include "fixture.h"

#include "saisons/f_saisons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace testkit;

namespace {
// Answers the next warning box with its OK button and keeps its text.
std::shared_ptr<QString> answerNextWarning()
{
    auto seen = std::make_shared<QString>();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [seen, poll] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(1, *poll);
            return;
        }
        *seen = box->text();
        box->button(QMessageBox::Ok)->click();
        *poll = nullptr;
    };
    QTimer::singleShot(0, *poll);
    return seen;
}

// Enters the mode on a date with a place of the list (by its index) or a latitude typed.
void enter(StageFixture &fx, int day, int month, int year, int place, const QString &typed = QString())
{
    whenModal([&fx, day, month, year, place, typed](QWidget *) {
        F_Saisons &d = fx.saisons.f_saisons();
        d.Combo1.setListIndex(day - 1);
        d.Combo2.setListIndex(month - 1);
        d.Combo3.setListIndex(d.Combo3.indexOf(QString::number(year)));
        d.c_lieu.setListIndex(place);
        d.placeChosen();
        if (!typed.isEmpty()) {
            d.latitude->clear();
            QTest::keyClicks(d.latitude, typed);
        }
        d.Command1.click();
    });
    chooseInMenu(fx.fond, QStringLiteral("saisons"));
    QVERIFY(modalActionsDone());
}
} // namespace

class TestSaisons : public QObject {
    Q_OBJECT
private slots:
    // What the stage writes for a place of the list, one typed, and the poles.
    void figures_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("polar");
        QTest::newRow("Paris, December solstice")
            << 12 << 0 << QString() << "Les saisons — Paris, 21 décembre 2026 : jour de 8 h 15 min"
            << "Durée du jour : 8 h 15 min" << "Hauteur du Soleil à midi : 17,7°" << "";
        QTest::newRow("Saint-Denis, December solstice")
            << 12 << 9 << QString()
            << "Les saisons — Saint-Denis de La Réunion, 21 décembre 2026 : jour de 13 h 24 min"
            << "Durée du jour : 13 h 24 min" << "Hauteur du Soleil à midi : 87,4°" << "";
        QTest::newRow("the North Pole in December")
            << 12 << 12 << QString() << "Les saisons — le pôle Nord, 21 décembre 2026 : nuit polaire"
            << "Durée du jour : 0 h 00 min" << "Hauteur du Soleil à midi : −23,4°" << "Nuit polaire";
        QTest::newRow("70° S typed, in December")
            << 12 << 13 << QStringLiteral("-70") << "Les saisons — latitude 70° S, 21 décembre 2026 : jour polaire"
            << "Durée du jour : 24 h 00 min" << "Hauteur du Soleil à midi : 43,4°" << "Jour polaire";
        QTest::newRow("Paris, June solstice")
            << 6 << 0 << QString() << "Les saisons — Paris, 21 juin 2026 : jour de 16 h 11 min"
            << "Durée du jour : 16 h 11 min" << "Hauteur du Soleil à midi : 64,6°" << "";
    }
    void figures()
    {
        QFETCH(int, month);
        QFETCH(int, place);
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, length);
        QFETCH(QString, height);
        QFETCH(QString, polar);
        StageFixture fx;
        enter(fx, 21, month, 2026, place, typed);
        Saisons &s = fx.saisons;
        QCOMPARE(s.situationTitle(), title);
        QCOMPARE(s.l_duree.Caption(), length);
        QCOMPARE(s.l_hauteur.Caption(), height);
        QCOMPARE(s.l_polaire.Visible(), !polar.isEmpty());
        if (!polar.isEmpty())
            QCOMPARE(s.l_polaire.Caption(), polar);
        QVERIFY(s.l_distance.Caption().startsWith(
            month == 12 ? QStringLiteral("Distance Terre – Soleil : 147,") : QStringLiteral("Distance Terre – Soleil : 152,")));
        for (orb::Label *l : {&s.l_mars, &s.l_juin, &s.l_septembre, &s.l_decembre, &s.l_duree, &s.l_hauteur})
            QVERIFY(l->Visible());
        QVERIFY(fx.fond.Terre.Visible() && fx.fond.Soleil.Visible());
        QCOMPARE(fx.fond.b_terre.Caption(), QStringLiteral("Changer la date"));
        QVERIFY(fx.fond.b_terre.Visible() && fx.fond.go.Visible());
    }

    // A latitude that does not read, or a date that does not exist: a French
    // message, the dialog stays open and nothing is drawn.
    void refusals_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("words") << 21 << 12 << "Paris"
                               << "« Paris » n'est pas une latitude : écrire un nombre de degrés de −90 à 90, négatif "
                                  "au sud, avec une virgule, par exemple 48,86 pour Paris ou −20,88 pour La Réunion.";
        QTest::newRow("beyond the pole") << 21 << 12 << "95" << "« 95 » n'est pas une latitude";
        QTest::newRow("31 February") << 31 << 2 << "45" << "Le 31 février 2027 n'existe pas : choisir un autre jour.";
    }
    void refusals()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        StageFixture fx;
        std::shared_ptr<QString> warning;
        bool stayedOpen = false;
        std::size_t drawnBefore = 0, drawnAfter = 0;
        whenModal([&](QWidget *) {
            F_Saisons &d = fx.saisons.f_saisons();
            d.Combo1.setListIndex(day - 1);
            d.Combo2.setListIndex(month - 1);
            d.Combo3.setListIndex(d.Combo3.indexOf(QStringLiteral("2027")));
            d.latitude->clear();
            QTest::keyClicks(d.latitude, typed);
            drawnBefore = fx.journal.size();
            warning = answerNextWarning();
            d.Command1.click();
            stayedOpen = d.isVisible();
            drawnAfter = fx.journal.size();
            d.latitude->setText(QStringLiteral("45"));
            d.Combo1.setListIndex(0);
            d.Command1.click();
        });
        chooseInMenu(fx.fond, QStringLiteral("saisons"));
        QVERIFY(modalActionsDone());
        QVERIFY2(warning->startsWith(message), qPrintable(*warning));
        QVERIFY(stayedOpen);
        QCOMPARE(drawnAfter, drawnBefore);
        QCOMPARE(fx.saisons.choice().latitude, 45.0);
        QVERIFY(fx.saisons.situationTitle().startsWith(QStringLiteral("Les saisons — latitude 45° N, 1 ")));
    }

    // Day by day: "Pas à pas" goes on into the next year, "Pas en arrière"
    // comes back, "Réinitialiser" goes back to the date "Ok" gave; "Changer la
    // date" opens the dialog again on the date and place shown.
    void daysGoBy()
    {
        StageFixture fx;
        enter(fx, 21, 12, 2026, 0);
        Saisons &s = fx.saisons;
        press(fx.fond.b_pas_a_pas, 12);
        QCOMPARE(s.date(), QDate(2027, 1, 2));
        QVERIFY(s.l_date.Caption().contains(QStringLiteral("2 janvier 2027")));
        fx.animation.stepBack();
        QCOMPARE(s.date(), QDate(2027, 1, 1));
        fx.fond.b_init.click();
        QCOMPARE(s.date(), QDate(2026, 12, 21));
        QVERIFY(!s.stepBack()); // nothing before the start
        QCOMPARE(s.date(), QDate(2026, 12, 21));
        whenModal([&](QWidget *) {
            F_Saisons &d = s.f_saisons();
            QCOMPARE(d.c_lieu.Text(), QStringLiteral("Paris"));
            QCOMPARE(d.latitude->text(), QStringLiteral("48,86"));
            d.c_comparer.setListIndex(d.c_comparer.indexOf(QStringLiteral("Saint-Denis de La Réunion")));
            d.Command1.click();
        });
        fx.fond.b_terre.click();
        QVERIFY(modalActionsDone());
        QCOMPARE(s.l_legende2.Caption(), QStringLiteral("Saint-Denis de La Réunion"));
        QVERIFY(s.l_legende2.Visible());
    }
};

QTEST_MAIN(TestSaisons)
#include "test_saisons.moc"
