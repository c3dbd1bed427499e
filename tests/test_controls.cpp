// The controls answer the mouse and the keyboard as the program's users expect:
// a check box or an option answers a click anywhere on its rectangle; space and
// Enter press the focused button and nothing else; the angle viewer's scroll bar
// takes the focus and moves with the keys, the ray and the display following.
#include "fixture.h"
#include "fuzzy.h"
#include "animation/fv.h"
#include "fond/sommaire.h"
#include "positions/fp2.h"
#include "revolutions/fp.h"
#include "visibilite/f_date.h"
#include "zodiaque/f_date2.h"
#include "stage/services.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <cmath>

using namespace orb;

namespace {
// Every dialog of the program, in the order the stage made them: the stage is
// the parent of each.
QList<Form *> dialogs(Fond &f)
{
    return f.findChildren<Form *>(Qt::FindDirectChildrenOnly);
}

// The check boxes and option buttons a dialog offers as it opens, in the order
// it made them.
QList<QAbstractButton *> boxes(Form &d)
{
    QList<QAbstractButton *> all;
    for (QAbstractButton *b : d.findChildren<QAbstractButton *>())
        if ((qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) && b->isEnabled() && !b->isHidden())
            all.push_back(b);
    return all;
}

// Clicks a point of a dialog through its window, as the window system delivers
// a real click: the dialog finds the control under the point.
void clickInWindow(Form &d, QPoint inDialog)
{
    QTest::mouseClick(d.windowHandle(), Qt::LeftButton, Qt::NoModifier, inDialog);
}

// Enters "Révolutions" with the four inner planets.
void enterInner(testkit::StageFixture &fx)
{
    testkit::enterRevolutions(fx.fond, [&fx](QWidget *) {
        fx.revolutions.fp().coche_telluriques.box()->click();
        fx.revolutions.fp().Valide_planetes.click();
    });
    QVERIFY(testkit::modalActionsDone());
}

void press(QWidget *w, int key)
{
    const Qt::KeyboardModifiers mods = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(w, Qt::Key(key), mods);
}

// The first row of a control, in its dialog's pixels, that holds dark text.
int textTop(const QImage &dialog, const Label &l)
{
    const QRect box = l.widget()->geometry();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qGray(dialog.pixel(x, y)) < 100)
                return y;
    return -1;
}

const QRgb kRed = QBColor(4).rgb();
const QRgb kBlack = QBColor(0).rgb();

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testkit::prepareApplication(); }

    // The date dialogs' column titles stand on one line at the top of their
    // boxes, though "Mois" has a taller box than "Jour" and "Année".
    void dateTitlesShareATop_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Saisie des positions") << 2;
        QTest::newRow("Choix de la date") << 4;
    }
    void dateTitlesShareATop()
    {
        QFETCH(int, mode);
        testkit::StageFixture fx;
        std::vector<const Label *> titles;
        Form *dialog = nullptr;
        if (mode == 2) {
            F_Date &d = fx.visibilite.f_date();
            titles = {&d.Label2, &d.Label3, &d.Label6};
            dialog = &d;
        } else {
            F_Date2 &d = fx.zodiaque.f_date2();
            titles = {&d.Label2, &d.Label3};
            dialog = &d;
        }
        const QImage shown = dialog->grab().toImage();
        const int first = textTop(shown, *titles.front());
        QVERIFY(first >= titles.front()->widget()->y());
        for (const Label *l : titles) {
            QCOMPARE(l->Top(), titles.front()->Top());
            QCOMPARE(textTop(shown, *l), first);
        }
        // at the top of the box: no more than the font's own leading above the letters
        QVERIFY(first - titles.front()->widget()->y() <= 4);
    }

    // Every button and box of every dialog lies whole inside it.
    void everyButtonInsideItsDialog()
    {
        testkit::StageFixture fx;
        for (Form *d : dialogs(fx.fond))
            for (QAbstractButton *w : d->findChildren<QAbstractButton *>()) {
                QVERIFY2(d->rect().contains(w->geometry()),
                         qPrintable(d->windowTitle() + QStringLiteral(": « %1 » ").arg(w->text())
                                    + QStringLiteral("%1,%2 %3 x %4 in %5 x %6")
                                          .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                                          .arg(d->width()).arg(d->height())));
            }
    }

    // Each check box and option of every dialog, clicked at the middle of its
    // rectangle and near its right edge (where the dialog still shows it), far
    // right of its caption: it takes the focus, changes and runs its handlers.
    void aBoxAnswersAnywhereOnItsRectangle_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("rightEdge");
        testkit::StageFixture fx;
        const QList<Form *> all = dialogs(fx.fond);
        QVERIFY(all.size() >= 4); // the menu, the two planet dialogs and the speed dialog
        int rows = 0;
        for (int d = 0; d < all.size(); ++d) {
            const QList<QAbstractButton *> list = boxes(*all[d]);
            for (int b = 0; b < list.size(); ++b)
                for (bool right : {false, true}) {
                    const QString name = all[d]->windowTitle() + QStringLiteral(" #%1, ").arg(d) +
                                         list[b]->text() + (right ? QStringLiteral(", right edge")
                                                                  : QStringLiteral(", centre"));
                    QTest::newRow(qPrintable(name)) << d << b << right;
                    ++rows;
                }
        }
        QVERIFY(rows >= 2 * (11 + 4 + 5)); // the planet dialogs' boxes and options, the four speeds
    }
    void aBoxAnswersAnywhereOnItsRectangle()
    {
        QFETCH(int, dialog);
        QFETCH(int, box);
        QFETCH(bool, rightEdge);
        testkit::StageFixture fx;
        Form &d = *dialogs(fx.fond)[dialog];
        QAbstractButton *b = boxes(d)[box];
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // an option already chosen gives its place to another, so that the click shows
        if (qobject_cast<QRadioButton *>(b) && b->isChecked())
            for (QAbstractButton *other : boxes(d))
                if (other != b && qobject_cast<QRadioButton *>(other))
                    other->setChecked(true);
        const bool was = b->isChecked();
        int clicks = 0;
        connect(b, &QAbstractButton::clicked, this, [&clicks] { ++clicks; });

        const QRect r = b->geometry();
        const int right = std::min(r.right(), d.width() - 1) - 2;
        const QPoint at(rightEdge ? right : (r.left() + std::min(r.right(), d.width() - 1)) / 2, r.center().y());
        QCOMPARE(d.childAt(at), b);
        if (rightEdge) {
            // the point lies beyond the box and its caption
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const QStyle::SubElement caption =
                qobject_cast<QCheckBox *>(b) ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect;
            QVERIFY(!b->style()->subElementRect(caption, &opt, b).contains(b->mapFrom(&d, at)));
        }

        clickInWindow(d, at);
        QCOMPARE(clicks, 1);
        QCOMPARE(b->isChecked(), qobject_cast<QCheckBox *>(b) ? !was : true);
        QCOMPARE(d.focusWidget(), b);
        d.hide();
    }

    // Space and Enter on the focused control, in a dialog and on the stage: both
    // press a button; space ticks a check box or chooses an option; Enter there
    // does nothing (no button is a dialog's default).
    void keysOnTheFocusedControl_data()
    {
        QTest::addColumn<QString>("where");   // "FP", "FV", "FP2" or "stage"
        QTest::addColumn<QString>("control"); // the control's caption
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expect");  // "pressed", "changed" or "nothing"
        const int enter = Qt::Key_Return, keypad = Qt::Key_Enter, space = Qt::Key_Space;
        struct Row {
            const char *where, *control;
            int key;
            const char *expect;
        };
        for (const Row &r : {
                 Row{"FP", "Mercure", enter, "nothing"},   // the first focus
                 Row{"FP", "Mercure", keypad, "nothing"},
                 Row{"FP", "Mercure", space, "changed"},
                 Row{"FP", "Les 8 planètes et Pluton", enter, "nothing"},
                 Row{"FP", "Ok", enter, "pressed"},
                 Row{"FP", "Ok", space, "pressed"},
                 Row{"FV", "Lente", enter, "nothing"},
                 Row{"FV", "Lente", space, "changed"},
                 Row{"FV", "Ok", enter, "pressed"},
                 Row{"FV", "Ok", keypad, "pressed"},
                 Row{"FP2", "Vénus", enter, "nothing"},
                 Row{"FP2", "Vénus", space, "changed"},
                 Row{"FP2", "Ok", enter, "pressed"},
                 Row{"stage", "Pas à pas", enter, "pressed"},
                 Row{"stage", "Pas à pas", keypad, "pressed"},
                 Row{"stage", "Pas à pas", space, "pressed"},
             }) {
            const QString keyName = r.key == enter ? QStringLiteral("Enter")
                                    : r.key == keypad ? QStringLiteral("keypad Enter") : QStringLiteral("space");
            const QString name = QString::fromUtf8(r.where) + QStringLiteral(", ") + keyName + QStringLiteral(" on ") +
                                 QString::fromUtf8(r.control);
            QTest::newRow(qPrintable(name)) << QString::fromUtf8(r.where) << QString::fromUtf8(r.control) << r.key
                                            << QString::fromUtf8(r.expect);
        }
    }
    void keysOnTheFocusedControl()
    {
        QFETCH(QString, where);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(QString, expect);
        testkit::StageFixture fx;
        Fond &f = fx.fond;

        if (where == QLatin1String("stage")) {
            enterInner(fx);
            QCOMPARE(f.b_pas_a_pas.Caption(), control);
            f.b_pas_a_pas.widget()->setFocus();
            QCOMPARE(f.focusWidget(), f.b_pas_a_pas.widget());
            const double before = fx.revolutions.orbits().angleOf(orb::Planet::Terre);
            press(f.focusWidget(), key);
            QCOMPARE_NEAR(fx.revolutions.orbits().angleOf(orb::Planet::Terre) - before, M_PI / fx.revolutions.orbits().stepsPerHalfTurn, 1e-9); // one step
            return;
        }

        // In a dialog: the key goes to the control with the focus; what is left
        // open afterwards is closed with "Ok".
        Form *dialog = where == QLatin1String("FP") ? static_cast<Form *>(&fx.revolutions.fp())
                       : where == QLatin1String("FV") ? static_cast<Form *>(&fx.animation.fv())
                                                     : &fx.positions.fp2();
        QAbstractButton *target = nullptr;
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
            if (b->text() == control)
                target = b;
        QVERIFY(target);
        Button *ok = where == QLatin1String("FP")   ? &fx.revolutions.fp().Valide_planetes
                     : where == QLatin1String("FV") ? &fx.animation.fv().Command1
                                                   : &fx.positions.fp2().Valide_planetes;
        if (where == QLatin1String("FV")) // the speed dialog opens from the mode
            enterInner(fx);

        bool stillOpen = false, checkedBefore = false, checkedAfter = false;
        QWidget *focus = nullptr;
        testkit::whenModal([&](QWidget *) {
            if (where == QLatin1String("FV")) // "Rapide" shown: what "Ok" applies unless the key changes it
                fx.animation.fv().Option1[3]->option()->click();
            if (control != QLatin1String("Mercure")) // Mercure has the focus as the dialog opens
                target->setFocus();
            focus = dialog->focusWidget();
            checkedBefore = target->isChecked();
            if (focus)
                press(focus, key);
            stillOpen = dialog->isVisible();
            checkedAfter = target->isChecked();
            if (stillOpen)
                ok->click();
        });
        if (where == QLatin1String("FP"))
            f.sommaire().choose(fx.revolutions);
        else if (where == QLatin1String("FP2"))
            f.sommaire().choose(fx.positions);
        else
            f.b_vitesses.click();
        QVERIFY(testkit::modalActionsDone());
        QCOMPARE(focus, target);

        const bool changed = expect == QLatin1String("changed");
        QCOMPARE(!stillOpen, expect == QLatin1String("pressed"));
        QCOMPARE(checkedAfter, changed ? !checkedBefore : checkedBefore);
        if (where == QLatin1String("FV")) // "Ok" applies "Lente" only if space chose it
            QCOMPARE(f.Timer1.Interval(), changed ? 40 : 10);
    }

    // The angle viewer's bar: a click on its right arrow moves it by 1 and gives
    // it the focus; then the keys move it, and every move shows the new angle,
    // erases the old ray and draws the new one. Tab from "Cacher les angles"
    // reaches it too.
    void theAngleBarTakesTheFocusAndMovesWithTheKeys()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enterInner(fx);
        fx.revolutions.b_angle.click();
        QCOMPARE(fx.revolutions.HSAngle.Value(), 180);

        fx.revolutions.b_angle.widget()->setFocus();
        QTest::keyClick(fx.revolutions.b_angle.widget(), Qt::Key_Tab);
        QCOMPARE(f.focusWidget(), fx.revolutions.HSAngle.bar());

        f.b_pas_a_pas.widget()->setFocus();
        QScrollBar *bar = fx.revolutions.HSAngle.bar();
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.orientation = Qt::Horizontal;
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = opt.sliderValue = bar->value();
        opt.singleStep = bar->singleStep();
        opt.pageStep = bar->pageStep();
        const QRect addLine = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, bar);

        struct Move {
            int key; // 0: a click on the right arrow
            int value;
        };
        int previous = 180;
        for (const Move m : {Move{0, 181}, Move{Qt::Key_Left, 180}, Move{Qt::Key_Right, 181},
                             Move{Qt::Key_PageDown, 191}, Move{Qt::Key_PageUp, 181}, Move{Qt::Key_PageUp, 171},
                             Move{Qt::Key_End, 360}, Move{Qt::Key_Right, 360}, Move{Qt::Key_Home, 0},
                             Move{Qt::Key_Left, 0}, Move{Qt::Key_Right, 1}}) {
            const std::size_t from = fx.journal.size();
            if (m.key)
                QTest::keyClick(bar, Qt::Key(m.key));
            else
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, addLine.center());
            QCOMPARE(f.focusWidget(), bar);
            QCOMPARE(fx.revolutions.HSAngle.Value(), m.value);
            QCOMPARE(fx.revolutions.angRev(), m.value);
            QCOMPARE(fx.revolutions.af_angle.Caption(), QString::number(m.value) + QStringLiteral("°"));
            const std::vector<Drawn> drawn(fx.journal.begin() + std::ptrdiff_t(from), fx.journal.end());
            if (m.value == previous) {
                QCOMPARE(int(drawn.size()), 0); // at an end: nothing moves
                continue;
            }
            // the old ray erased, the new one drawn
            for (const auto &[colour, degrees] : {std::pair{kBlack, previous}, std::pair{kRed, m.value}}) {
                const double t = degrees * M_PI / 180, rim = f.Soleil.Width() / 2;
                const bool drawnOnce = std::count_if(drawn.begin(), drawn.end(), [&](const Drawn &d) {
                    return d.kind == Drawn::Line && d.colour == colour &&
                           fuzzy::near(d.x1, f.X - rim * std::sin(t), 1e-6) &&
                           fuzzy::near(d.y1, f.Y - rim * std::cos(t), 1e-6) &&
                           fuzzy::near(d.x2, f.X - fx.revolutions.rayLength() * std::sin(t), 1e-6) &&
                           fuzzy::near(d.y2, f.Y - fx.revolutions.rayLength() * std::cos(t), 1e-6);
                }) == 1;
                QVERIFY2(drawnOnce, qPrintable(QStringLiteral("the ray at %1°").arg(degrees)));
            }
            previous = m.value;
        }
    }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
