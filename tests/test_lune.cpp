// "La Lune" as the user sees it: entered from the menu at a date, its texts,
// its steps, "Changer la date" and a day the month does not have, and back to
// the menu.
#include "fixture.h"

#include "fond/sommaire.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

using namespace testkit;

class TestLune : public QObject {
    Q_OBJECT
private slots:
    // The full moon of 31 December 2028 and its total eclipse, then a week on.
    void theStageAtADate()
    {
        StageFixture fx;
        Lune &m = fx.lune;
        enterLune(fx);
        QVERIFY(modalActionsDone());
        QCOMPARE(fx.fond.modeName(), QStringLiteral("La Lune"));
        QCOMPARE(m.l_date.Caption(), QStringLiteral("31 décembre 2028, 16 h 48 TU"));
        QCOMPARE(m.l_phase.Caption(), QStringLiteral("Pleine lune"));
        QCOMPARE(m.l_eclairee.Caption(), QStringLiteral("éclairée à 100 %"));
        QCOMPARE(m.l_jour.Caption(), QStringLiteral("Jour 15 de la lunaison"));
        QCOMPARE(m.l_pleine.Caption(), QStringLiteral("Prochaine pleine lune : 31 décembre 2028 — éclipse totale de Lune"));
        QCOMPARE(m.l_nouvelle.Caption(), QStringLiteral("Prochaine nouvelle lune : 14 janvier 2029 — éclipse partielle de Soleil"));
        QCOMPARE(m.l_eclipse.Caption(), QStringLiteral("Prochaine éclipse : Lune, 31 décembre 2028"));
        for (const orb::Control *c : {static_cast<const orb::Control *>(&m.vue), static_cast<const orb::Control *>(&m.lune),
                                      static_cast<const orb::Control *>(&m.terre), static_cast<const orb::Control *>(&fx.fond.b_terre)})
            QVERIFY(c->Visible());
        QVERIFY(!fx.fond.b_planetes.Visible());
        // the Moon opposite the Sun, to the right of the Earth
        QVERIFY(m.lune.Left() > m.terre.Left() + m.terre.Width());
        QVERIFY(std::abs((m.lune.Top() + m.lune.Height() / 2) - (m.terre.Top() + m.terre.Height() / 2)) < 100);

        // seven days of steps: the last quarter, "Jour 7"
        press(fx.fond.b_pas_a_pas, 28);
        QCOMPARE(fx.animation.af_jour.Caption(), QStringLiteral("Jour 7"));
        QCOMPARE(m.l_date.Caption(), QStringLiteral("7 janvier 2029, 16 h 48 TU"));
        QCOMPARE(m.l_phase.Caption(), QStringLiteral("Dernier quartier"));
        QVERIFY(m.l_eclairee.Caption().startsWith(QStringLiteral("éclairée à ")));
        QCOMPARE(m.l_eclipse.Caption(), QStringLiteral("Prochaine éclipse : Soleil, 14 janvier 2029"));
        // a quarter of a turn on, anticlockwise from the right: above the Earth
        QVERIFY(m.lune.Top() + m.lune.Height() < m.terre.Top());
        // one step back, then "Réinitialiser": the date chosen
        fx.animation.stepBack();
        QCOMPARE(m.l_date.Caption(), QStringLiteral("7 janvier 2029, 10 h 48 TU"));
        fx.fond.b_init.click();
        QCOMPARE(m.l_date.Caption(), QStringLiteral("31 décembre 2028, 16 h 48 TU"));
        QCOMPARE(m.steps(), 0);
    }

    // "Changer la date": a day its month does not have is refused with a
    // message, the dialog stays open and the stage keeps its date.
    void aDayTheMonthHasNot()
    {
        StageFixture fx;
        enterLune(fx);
        F_Lune &d = fx.lune.f_lune();
        QString said;
        bool stayedOpen = false;
        // the warning opens over the dialog: read and closed from a queued
        // call, then the dialog looked at again and given a day February has
        whenModal([&](QWidget *) {
            d.setInstant(QDateTime(QDate(2027, 2, 1), QTime(12, 0), QTimeZone::utc()));
            d.c_jour.setListIndex(30); // 31 février
            QTimer::singleShot(0, &d, [&] {
                if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    said = m->text();
                    m->hide();
                }
                QTimer::singleShot(0, &d, [&] {
                    stayedOpen = d.isVisible() && QApplication::activeModalWidget() == &d;
                    d.c_jour.setListIndex(1); // 2 février
                    d.b_ok.click();
                });
            });
            d.b_ok.click();
        });
        fx.fond.b_terre.click();
        QVERIFY(modalActionsDone());
        QCOMPARE(said.trimmed(), QStringLiteral("Le 31 février 2027 n'existe pas."));
        QVERIFY(stayedOpen);
        QCOMPARE(fx.lune.l_date.Caption(), QStringLiteral("2 février 2027, 12 h 00 TU"));
    }

    // The menu holds the fifth mode between "Zodiaque" and "Fin"; from it,
    // "Sommaire" leads back to the menu and into "Révolutions".
    void intoTheFifthModeAndBack()
    {
        StageFixture fx;
        Sommaire &menu = fx.fond.sommaire();
        QCOMPARE(menu.label(4).Caption(), QStringLiteral("Zodiaque"));
        QCOMPARE(menu.label(5).Caption(), QStringLiteral("La Lune"));
        whenModal([&menu](QWidget *) { menu.entry(5).click(); });
        whenModal(luneOk(fx));
        fx.fond.b_sommaire.click();
        QVERIFY(modalActionsDone());
        QCOMPARE(fx.fond.modeName(), QStringLiteral("La Lune"));
        fx.fond.go.click();
        QVERIFY(fx.fond.Timer1.Enabled());
        whenModal([&menu](QWidget *) { menu.entry(1).click(); });
        whenModal(revolutionsOk(fx, false));
        fx.fond.b_sommaire.click();
        QVERIFY(modalActionsDone());
        QCOMPARE(fx.fond.modeName(), QStringLiteral("Révolutions"));
        QVERIFY(!fx.lune.vue.Visible());
        QVERIFY(!fx.lune.lune.Visible());
        QVERIFY(!fx.fond.Timer1.Enabled());
    }
};

QTEST_MAIN(TestLune)
#include "test_lune.moc"
