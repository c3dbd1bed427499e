/*
 * Builds and runs the "Saisie des positions" dialog: the constructor places every control, builds
 * the five planet rows with makeRow and connects each row's check box, bar and "Auto" button to
 * Active, HS_Change and auto_Click with the row's planet bound in. The date lists are filled once,
 * by Form_Load, on the first call to open or setChoice, whichever comes first. choice and
 * setChoice turn the controls into a SkyChoice and back. Each row's fromAuto flag records whether
 * its bar still holds the value "Auto" gave; settingAuto_ tells the bar moves made by "Auto" apart
 * from moves made by hand.
 */
#include "visibilite/f_date.h"

#include "core/calendar.h"
#include "core/visibility.h"
#include "stage/date_lists.h"
#include "stage/fonts.h"
#include "stage/services.h"

#include <QFrame>
#include <QLabel>

using namespace orb;

namespace {
const QColor kValueGrey{0xE0, 0xE0, 0xE0};
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

QFont text() { return sansFont(9.75); }
QFont bold() { return sansFont(9.75, true); }
QFont large() { return sansFont(12, true); }
QFont plain() { return sansFont(8.25); } // the controls' own font when none is given

// The row of planet k (0 to 4) at its top t.
F_Date::Row makeRow(QWidget *dialog, int k)
{
    // Rows stand 480 apart from 3480, so row 0 has its top at 3480 and row 4 at 5400; the check
    // box stands 60 above the others.
    const Planet p = kNakedEyePlanets[std::size_t(k)];
    const double t = 3480 + 480 * k;
    const QString name = planetName(p);
    return F_Date::Row{
        CheckBox(dialog, name, {120, t - 60, 1095, 375}, text(), kPaleYellow),
        Label(dialog, QStringLiteral("0°"), {1320, t, 195, 315}, plain(), Qt::black),
        ScrollBar(dialog, {1560, t, 3135, 255}),
        Label(dialog, QStringLiteral("360°"), {4740, t, 375, 315}, plain(), Qt::black),
        Label(dialog, k == 0 ? QStringLiteral(" ") : QString(), {5280, t, 555, 315}, k == 0 ? text() : plain(),
              Qt::black, kValueGrey, kCentre),
        Button(dialog, F_Date::tr("Auto", "the button that computes the longitude for the date"),
               {5940, t, 675, 315}, plain()),
        false,
    };
}
} // namespace

F_Date::F_Date(QWidget *stage)
    : Form(stage, tr("Saisie des positions", "the dialog's title"), 6765, 6630, kPaleYellow, false),
      Label1(this, tr("Choisir la date pour placer la Terre"), {120, 120, 3915, 315}, bold(), Qt::black),
      Label2(this, tr("Jour", "the day of the month, over its list"), {540, 480, 495, 255}, text(), Qt::black,
             QColor(), kCentredCaption),
      Label3(this, tr("Mois", "over the list of months"), {1260, 480, 1275, 375}, text(), Qt::black, QColor(),
             kCentredCaption),
      Label6(this, tr("Année", "over the list of years"), {2760, 480, 795, 255}, text(), Qt::black, QColor(),
             kCentredCaption),
      Combo1(this, {480, 840, 615, 360}, text()),
      Combo2(this, {1260, 840, 1335, 360}, text()),
      Combo3(this, {2760, 840, 795, 360}, text()),
      Date_jour(this, tr("Aujourd'hui"), {4380, 480, 1635, 795}, large()),
      // a line two pixels wide across the dialog
      Line1(this, QString(), {0, 1380 - 15, 7920, 30}, plain(), Qt::black, Qt::black),
      Label4(this, tr("Choix éventuel d'autres planètes :"), {120, 1560, 3795, 255}, bold(), Qt::black),
      Label7(this, tr("1) d'abord, sélectionner une planète"), {420, 1920, 3555, 255}, text(), Qt::black),
      Label5(this, tr("2) ensuite, choisir sa longitude :"), {420, 2280, 2835, 255}, text(), Qt::black),
      Label8(this, tr("- soit avec la barre de défilement,"), {960, 2580, 2955, 315}, text(), Qt::black),
      Label9(this,
             tr("- soit avec le bouton \"auto\" pour tenir compte de la date choisie",
                "the sentence goes on in the next line: \" au-dessus.\""),
             {960, 2880, 5655, 255}, text(), Qt::black),
      Label10(this, tr(" au-dessus.", "the end of the line above: the date chosen above"), {1020, 3120, 1095, 255},
              text(), Qt::black),
      rows{{makeRow(this, 0), makeRow(this, 1), makeRow(this, 2), makeRow(this, 3), makeRow(this, 4)}},
      c_exactes(this, tr("Positions exactes (orbites elliptiques)"), {1320, 5940, 4560, 375}, text(),
                kPaleYellow),
      Command1(this, tr("Ok", "the button that closes the dialog"), {360, 5880, 735, 615}, large())
{
    // row(p) finds the row by the planet's index, and each lambda keeps its own p, so a click
    // reaches the right row whichever row is clicked.
    for (Planet p : kNakedEyePlanets) {
        Row &w = row(p);
        // a row's labels turn grey with it
        for (Label *l : {&w.zero, &w.full, &w.af}) {
            // Only the disabled colour changes, so these labels turn grey exactly when Active
            // disables the row.
            QPalette pal = l->label()->palette();
            pal.setColor(QPalette::Disabled, QPalette::WindowText, QBColor(8));
            l->label()->setPalette(pal);
        }
        w.af.label()->setFrameStyle(QFrame::Box | QFrame::Plain);
        w.af.label()->setLineWidth(1);
        // The bar holds whole degrees, 0 to 360, moving by 1 per small step and 10 per large step.
        w.HS.setMin(0);
        w.HS.setMax(360);
        w.HS.setSmallChange(1);
        w.HS.setLargeChange(10);
        w.c.onClick(this, [this, p] { Active(p); });
        w.HS.onChange(this, [this, p] { HS_Change(p); });
        w.autoButton.onClick(this, [this, p] { auto_Click(p); });
    }
    c_exactes.onClick(this, &F_Date::c_exactes_Click);
    Date_jour.onClick(this, &F_Date::Date_jour_Click);
    Command1.onClick(this, &F_Date::Command1_Click);
}

F_Date::Row &F_Date::row(Planet p)
{
    // std::array::at throws std::out_of_range if the planet's index falls outside the five rows.
    return rows.at(std::size_t(nakedEyeIndex(p)));
}

const F_Date::Row &F_Date::row(Planet p) const
{
    return rows.at(std::size_t(nakedEyeIndex(p)));
}

void F_Date::open()
{
    // Shares its guard with setChoice, so the lists are never filled twice.
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    showModal();
}

void F_Date::Form_Load()
{
    const QDate now = today();
    fillDayAndMonthLists(Combo1, Combo2);
    // The list's index 0 is kFirstYear, so a year's index is its distance from kFirstYear.
    for (int y = kFirstYear; y <= kLastYear; ++y)
        Combo3.AddItem(QString::number(y));
    Combo1.setListIndex(0);
    Combo2.setListIndex(0);
    Combo3.setListIndex(0);
    Date_jour.setCaption(
        tr("Aujourd'hui %1", "%1 today's date, as 14/12/2026").arg(formatDate(now, QStringLiteral("d/mm/yyyy"))));
    // Brings every row's enabled state into line with its check box.
    for (Planet p : kNakedEyePlanets)
        Active(p);
}

// Today's day and month, and its year or, outside the list, the nearest year of it.
void F_Date::Date_jour_Click()
{
    const QDate now = today();
    chooseDayAndMonth(Combo1, Combo2, now);
    // The year is found by its text; yearInList gives a year the list holds.
    Combo3.setListIndex(Combo3.indexOf(QString::number(yearInList(now.year()))));
}

void F_Date::Active(Planet p)
{
    Row &w = row(p);
    const bool on = w.c.Value() == 1;
    w.zero.setEnabled(on);
    w.full.setEnabled(on);
    w.HS.setEnabled(on);
    // An unchecked row goes back to 0° and forgets that "Auto" set it; the caption is written
    // directly here as well.
    if (!on) {
        w.fromAuto = false;
        w.HS.setValue(0);
        w.af.setCaption(QStringLiteral("0°"));
    }
    w.af.setEnabled(on);
    w.autoButton.setEnabled(on);
}

void F_Date::HS_Change(Planet p)
{
    Row &w = row(p);
    w.af.setCaption(QString::number(w.HS.Value()) + QStringLiteral("°"));
    // While auto_Click moves the bar, fromAuto is kept; any other move marks the value as set by
    // hand.
    if (!settingAuto_)
        w.fromAuto = false;
}

int F_Date::Numero_Jour() const
{
    // List indices start at 0, so index 0 of each list is day 1 or month 1; the year is read from
    // the chosen text.
    return orb::Numero_Jour(Combo1.ListIndex() + 1, Combo2.ListIndex() + 1, Combo3.Text().toInt());
}

void F_Date::auto_Click(Planet p)
{
    const int day = Combo1.ListIndex() + 1, month = Combo2.ListIndex() + 1, year = Combo3.Text().toInt();
    Row &w = row(p);
    settingAuto_ = true;
    // With "Positions exactes" checked, the exact longitude is used; otherwise the uniform-motion
    // longitude.
    w.HS.setValue(c_exactes.Value() == 1 ? exactAutoLongitude(p, day, month, year)
                                          : autoLongitude(p, day, month, year));
    settingAuto_ = false;
    // fromAuto is set only after the flag is cleared, so it is the final state of the row.
    w.fromAuto = true;
}

void F_Date::c_exactes_Click()
{
    // An unchecked row is skipped even if its flag is set, and a row set by hand keeps its value.
    for (Planet p : kNakedEyePlanets)
        if (row(p).fromAuto && chosen(p))
            auto_Click(p);
}

SkyChoice F_Date::choice() const
{
    SkyChoice c;
    c.day = Combo1.ListIndex() + 1;
    c.month = Combo2.ListIndex() + 1;
    c.year = Combo3.Text().toInt();
    for (int k = 0; k < kNakedEyeCount; ++k) {
        c.chosen[std::size_t(k)] = rows[std::size_t(k)].c.Value() == 1;
        c.longitude[std::size_t(k)] = rows[std::size_t(k)].HS.Value();
        c.fromAuto[std::size_t(k)] = rows[std::size_t(k)].fromAuto;
    }
    c.exact = c_exactes.Value() == 1;
    return c;
}

void F_Date::setChoice(const SkyChoice &c)
{
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    Combo1.setListIndex(c.day - 1);
    Combo2.setListIndex(c.month - 1);
    // The year is looked up by its text, as in Date_jour_Click.
    Combo3.setListIndex(Combo3.indexOf(QString::number(c.year)));
    // the box first: checking it recomputes the rows "Auto" gave, and the
    // rows below are then set as the choice has them
    c_exactes.setValue(c.exact ? 1 : 0);
    for (int k = 0; k < kNakedEyeCount; ++k) {
        Row &w = rows[std::size_t(k)];
        w.c.setValue(c.chosen[std::size_t(k)] ? 1 : 0);
        w.HS.setValue(c.longitude[std::size_t(k)]);
        Active(kNakedEyePlanets[std::size_t(k)]);
        // fromAuto is set after both setValue and Active, because both can clear it; an unchecked
        // row never keeps it.
        w.fromAuto = c.chosen[std::size_t(k)] && c.fromAuto[std::size_t(k)];
    }
}

void F_Date::Command1_Click()
{
    // If no day or month is chosen, the dialog stays open and nothing is handed on.
    if (!dayAndMonthChosen(this, Combo1, Combo2))
        return;
    hide();
    // With no callback set through onOk, "Ok" only hides the dialog.
    if (accepted_)
        accepted_(choice());
}
