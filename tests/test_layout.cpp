// The places of the stage's buttons after each mode's calling order.
#include "fixture.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

// A procedure of the layout: Fond's, or a mode's for the buttons only it uses.
using Procedure = std::function<void(Program &)>;
using Sequence = std::vector<Procedure>;
// Registering Sequence as a metatype lets QTest::addColumn and QFETCH carry whole lists of
// procedures in a data row; without it the columns below do not compile.
Q_DECLARE_METATYPE(Sequence)

namespace {
// One expected position: the button's key for byName, and the Left and Top its Control must
// report.
struct Place {
    const char *button;
    double left, top;
};

// Rows name buttons by these keys, including the accented "b_visibilité" for the member
// b_visibilite. map::at throws std::out_of_range on a misspelt key, so a bad row fails instead of
// checking a wrong control.
orb::Control &byName(Program &p, const QString &name)
{
    Fond &f = p.fond;
    const std::map<QString, orb::Control *> buttons{
        {"b_sommaire", &f.b_sommaire}, {"b_planetes", &f.b_planetes},     {"b_terre", &f.b_terre},
        {"go", &f.go},                 {"b_vitesses", &f.b_vitesses},     {"b_pas_a_pas", &f.b_pas_a_pas},
        {"b_init", &f.b_init},         {"b_tourne", &f.b_tourne},         {"b_quitter", &f.b_quitter},
        {"b_visibilité", &f.b_visibilite}, {"b_zod", &p.zodiaque.b_zod},  {"b_recul", &p.zodiaque.b_recul},
        {"b_avance", &p.zodiaque.b_avance}, {"b_horloge", &f.b_horloge},  {"b_angle", &p.revolutions.b_angle}};
    return *buttons.at(name);
}

// Turns a Fond member procedure into a Procedure, so Fond's steps and a mode's own lambdas can
// share one Sequence.
Procedure fond(void (Fond::*procedure)())
{
    return [procedure](Program &p) { (p.fond.*procedure)(); };
}

// The order is each mode's calling order. A mode's own procedure, such as Montre_bouton_angle,
// comes last, after Fond's buttons.
const Sequence kRevolutions{fond(&Fond::Montre_bouton_sommaire), fond(&Fond::Montre_bouton_planetes),
                            fond(&Fond::Montre_bouton_go),       fond(&Fond::Montre_bouton_vitesses),
                            fond(&Fond::Montre_bouton_quitter),  fond(&Fond::Montre_bouton_pasApas),
                            fond(&Fond::Montre_bouton_init),
                            [](Program &p) { p.revolutions.Montre_bouton_angle(); }};
const Sequence kVisibility{fond(&Fond::Montre_bouton_sommaire), fond(&Fond::Montre_bouton_planetes),
                           fond(&Fond::Montre_bouton_visibilite), fond(&Fond::Montre_bouton_quitter)};
const Sequence kZodiac{fond(&Fond::Montre_bouton_sommaire), fond(&Fond::Montre_bouton_visibilite),
                       fond(&Fond::Montre_bouton_change_date), fond(&Fond::Montre_bouton_quitter),
                       [](Program &p) { p.zodiaque.Montre_bouton_zodiaque_antique(); }};
// Only run after kVisibility, to check the two buttons it places once Visibilité's layout has been
// cleared.
const Sequence kTurning{fond(&Fond::Montre_bouton_tourne), fond(&Fond::Montre_bouton_horloge)};
} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    // Each row checks only the buttons it lists, so a row can pin one button, such as Fin, without
    // restating the rest.
    void rows_data()
    {
        QTest::addColumn<int>("stageWidth"); // pixels
        QTest::addColumn<Sequence>("before"); // what an earlier mode laid out
        QTest::addColumn<Sequence>("sequence");
        QTest::addColumn<QList<QVariantList>>("places"); // button, Left, Top

        auto rows = [](std::initializer_list<Place> places) {
            QList<QVariantList> list;
            for (const Place &p : places)
                list.append({QString::fromUtf8(p.button), p.left, p.top});
            return list;
        };
        QTest::newRow("Révolutions") << 1024 << Sequence{} << kRevolutions
                                     << rows({{"b_sommaire", 60, 60}, {"b_planetes", 1335, 60},
                                              {"b_quitter", 14265, 60}, {"go", 60, 1350},
                                              {"b_vitesses", 1335, 1350}, {"b_pas_a_pas", 60, 2025},
                                              {"b_init", 1335, 2025}, {"b_angle", 120, 7140}});
        // Fin's Left keeps the same margin at every width: 1024×15 − 14265 − 855 = 240, 800×15 −
        // 10905 − 855 = 240 and 1920×15 − 27705 − 855 = 240, with 855 as Fin's width. The left
        // column, b_init at 1335, does not move.
        QTest::newRow("Révolutions, 800 wide") << 800 << Sequence{} << kRevolutions
                                               << rows({{"b_quitter", 10905, 60}, {"b_init", 1335, 2025}});
        // on a wide screen "Fin" follows the stage's right edge, not a 4:3 box's
        QTest::newRow("Révolutions, 1920 wide") << 1920 << Sequence{} << kRevolutions
                                                << rows({{"b_sommaire", 60, 60}, {"b_quitter", 27705, 60},
                                                         {"b_init", 1335, 2025}, {"b_angle", 120, 7140}});
        QTest::newRow("Zodiaque, 1920 wide") << 1920 << Sequence{} << kZodiac
                                             << rows({{"b_visibilité", 2640, 60}, {"b_zod", 3900, 60},
                                                      {"b_quitter", 27705, 60}});
        QTest::newRow("Visibilité, then turning")
            << 1024 << kVisibility << kTurning
            << rows({{"b_tourne", 60, 735}, {"b_horloge", 2595, 735}});
        QTest::newRow("Zodiaque first") << 1024 << Sequence{} << kZodiac
                                        << rows({{"b_terre", 1335, 60}, {"b_visibilité", 2640, 60},
                                                 {"b_zod", 3900, 60}, {"b_quitter", 14265, 60}});
        // After Révolutions, b_visibilité and b_zod stand 45 further left than in "Zodiaque first"
        // (2640 − 2595, 3900 − 3855). The earlier mode's layout still shows after EffaceFond.
        QTest::newRow("Zodiaque after Révolutions")
            << 1024 << kRevolutions << kZodiac
            << rows({{"b_terre", 1335, 60}, {"b_visibilité", 2595, 60}, {"b_zod", 3855, 60}});
        // Running the same sequence twice gives the places of one run, so repeated calls do not
        // shift the buttons.
        QTest::newRow("each procedure twice") << 1024 << kRevolutions << kRevolutions
                                              << rows({{"go", 60, 1350}, {"b_vitesses", 1335, 1350},
                                                       {"b_pas_a_pas", 60, 2025}, {"b_init", 1335, 2025}});
    }
    void rows()
    {
        QFETCH(int, stageWidth);
        QFETCH(Sequence, before);
        QFETCH(Sequence, sequence);
        QFETCH(QList<QVariantList>, places);
        // Every width other than 1920 gets a height of 768, including the 800-wide row.
        testkit::StageFixture fx(stageWidth, stageWidth == 1920 ? 1080 : 768);
        Fond &f = fx.fond;
        for (const Procedure &p : before)
            p(fx);
        // EffaceFond sits between the two sequences, as it does between modes, so each row checks
        // what the new mode's calls make of the earlier layout.
        f.EffaceFond();
        for (const Procedure &p : sequence)
            p(fx);
        for (const QVariantList &row : places) {
            orb::Control &b = byName(fx, row[0].toString());
            QCOMPARE(b.Left(), row[1].toDouble());
            QCOMPARE(b.Top(), row[2].toDouble());
            // The procedure must also show the button; a right place on a hidden control would not
            // pass.
            QVERIFY(b.Visible());
        }
    }

    // Every registered mode, from its example lesson, on a 4:3 stage and on a
    // small and a wide one: its buttons on the stage, none over another.
    void everyModesButtonsApart_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QSize>("stage");
        // A default fixture serves only to list the registered modes. Each mode yields three rows,
        // one per stage size, keyed by its lesson name.
        testkit::StageFixture program;
        for (const Mode *mode : program.fond.modes())
            for (const QSize stage : {QSize(1024, 768), QSize(800, 600), QSize(1920, 1080)})
                QTest::addRow("%s, %dx%d", qPrintable(mode->name()), stage.width(), stage.height())
                    << mode->lessonName() << stage;
    }
    void everyModesButtonsApart()
    {
        QFETCH(QString, mode);
        QFETCH(QSize, stage);
        testkit::StageFixture fx(stage.width(), stage.height());
        // A sample lesson that fails to open fails the row before any buttons are checked.
        QVERIFY(testkit::openSample(fx, testkit::modeNamed(fx.fond, mode)));
        QList<const QAbstractButton *> shown;
        // Only the stage's direct, visible buttons count; anything nested inside another child is
        // not checked.
        for (const QAbstractButton *b : fx.fond.findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
            if (b->isVisible())
                shown << b;
        QVERIFY(shown.size() >= 2); // "Sommaire" and "Fin" at least
        // Every ordered pair is compared, so each overlap is reported twice. A button is skipped
        // only against itself.
        for (const QAbstractButton *b : shown) {
            QVERIFY2(fx.fond.rect().contains(b->geometry()), qPrintable(b->text()));
            for (const QAbstractButton *other : shown)
                QVERIFY2(b == other || !b->geometry().intersects(other->geometry()),
                         qPrintable(b->text() + QStringLiteral(" / ") + other->text()));
        }
    }

    // The buttons follow the frame. With the frame at (600, 1275), b_recul lands at 600 − 90 =
    // 510, b_avance at 600 + 1185 = 1785, and both at Top 1275 + 795 = 2070.
    void yearButtonsFollowTheirFrame()
    {
        testkit::StageFixture fx;
        fx.zodiaque.annee_bord.move(600, 1275);
        fx.zodiaque.Montre_bouton_reculer();
        fx.zodiaque.Montre_bouton_avancer();
        QCOMPARE(fx.zodiaque.b_recul.Left(), 510.0);
        QCOMPARE(fx.zodiaque.b_recul.Top(), 2070.0);
        QCOMPARE(fx.zodiaque.b_avance.Left(), 1785.0);
        QCOMPARE(fx.zodiaque.b_avance.Top(), 2070.0);
    }

    // A caption wider than its button goes on two lines, broken at the space
    // that leaves the longer line shortest; one that fits stays on one line.
    void wideCaptionsGoOnTwoLines_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        // Breaking after "des" gives lines of 9 and 8 characters. Breaking after "Choix" would
        // leave "des planètes", 12 characters, as the longer line.
        QTest::newRow("Choix des planètes") << "b_planetes" << "Choix des planètes" << "Choix des\nplanètes";
        QTest::newRow("Voir les angles") << "b_angle" << "Voir les angles" << "Voir les\nangles";
        QTest::newRow("Cacher les angles") << "b_angle" << "Cacher les angles" << "Cacher\nles angles";
        QTest::newRow("Sommaire fits") << "b_sommaire" << "Sommaire" << "Sommaire";
        QTest::newRow("Pas à pas fits") << "b_pas_a_pas" << "Pas à pas" << "Pas à pas";
    }
    void wideCaptionsGoOnTwoLines()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        testkit::StageFixture fx;
        // All five names in the data belong to captioned buttons, which the cast relies on.
        auto &b = static_cast<orb::Button &>(byName(fx, button));
        b.setCaption(caption);
        // The widget shows the broken text, while Caption() below keeps the words as set, with no
        // line break.
        QCOMPARE(b.button()->text(), shown);
        QCOMPARE(b.Caption(), caption); // the state is the caption as set
    }

    // The disabled state and the "Pause" caption are set first, so the checks show that
    // Montre_bouton_go itself restores them.
    void goIsEnabledShownAndReadsGo()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        f.go.setEnabled(false);
        f.go.setCaption(QStringLiteral("Pause"));
        f.Montre_bouton_go();
        QVERIFY(f.go.Enabled());
        QVERIFY(f.go.Visible());
        QCOMPARE(f.go.Caption(), QStringLiteral("Go !"));
        // the procedures set no size
        QCOMPARE(f.go.Width(), 1215.0);
        QCOMPARE(f.b_quitter.Width(), 855.0);
    }
};

// QTEST_MAIN builds an application object that can host the stage's widgets.
QTEST_MAIN(TestLayout)
#include "test_layout.moc"
