#include "zodiaque/f_date2.h"

#include "core/calendar.h"
#include "stage/date_lists.h"
#include "stage/fonts.h"
#include "stage/services.h"

using namespace orb;

F_Date2::F_Date2(QWidget *stage)
    : Form(stage, tr("Choix de la date", "the dialog's title"), 4680, 2625, kPaleYellow, false),
      // centred across the dialog, clear of both its borders
      Label1(this, tr("Choisir le jour et le mois pour placer la Terre"), {0, 180, 4680, 315},
             sansFont(9.75, true), Qt::black, kPaleYellow, kCentredCaption),
      Label2(this, tr("Jour", "the day of the month, over its list"), {360, 600, 495, 255}, sansFont(9.75),
             Qt::black, kPaleYellow, kCentredCaption),
      Label3(this, tr("Mois", "over the list of months"), {1080, 600, 1275, 375}, sansFont(9.75), Qt::black,
             kPaleYellow, kCentredCaption),
      Combo1(this, {300, 960, 615, 360}, sansFont(9.75)),
      Combo2(this, {1080, 960, 1335, 360}, sansFont(9.75)),
      Date_jour(this, tr("Aujourd'hui"), {2700, 720, 1635, 795}, sansFont(12, true)),
      Command1(this, tr("Ok", "the button that closes the dialog"), {3120, 1800, 735, 615}, sansFont(12, true),
               kPaleYellow)
{
    Date_jour.onClick(this, &F_Date2::Date_jour_Click);
    Command1.onClick(this, &F_Date2::Command1_Click);
}

void F_Date2::open()
{
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    showModal();
}

void F_Date2::Form_Load()
{
    const QDate now = today();
    fillDayAndMonthLists(Combo1, Combo2);
    Combo1.setListIndex(0);
    Combo2.setListIndex(0);
    Date_jour.setCaption(
        tr("Aujourd'hui %1", "%1 today's date, as 14/12/2026").arg(formatDate(now, QStringLiteral("d/mm/yyyy"))));
}

void F_Date2::Date_jour_Click()
{
    chooseDayAndMonth(Combo1, Combo2, today());
}

void F_Date2::Command1_Click()
{
    if (!dayAndMonthChosen(this, Combo1, Combo2))
        return;
    hide();
    if (accepted_)
        accepted_(Combo1.ListIndex() + 1, Combo2.ListIndex() + 1);
}

void F_Date2::setDate(int day, int month)
{
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    Combo1.setListIndex(day - 1);
    Combo2.setListIndex(month - 1);
}
