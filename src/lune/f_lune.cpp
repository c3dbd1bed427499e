#include "lune/f_lune.h"

#include "core/calendar.h"
#include "stage/date_lists.h"
#include "stage/fonts.h"
#include "stage/services.h"

#include <QTimeZone>

using namespace orb;

namespace {
QFont text() { return sansFont(9.75); }
QFont bold() { return sansFont(9.75, true); }
QFont large() { return sansFont(12, true); }
} // namespace

F_Lune::F_Lune(QWidget *stage)
    : Form(stage, tr("Choix de la date", "the dialog's title in \"La Lune\""), 6765, 2700, kPaleYellow, false),
      l_titre(this, tr("Choisir la date et l'heure (temps universel, TU)"), {120, 120, 6400, 315}, bold(), Qt::black),
      l_jour(this, tr("Jour", "the day of the month, over its list"), {360, 540, 735, 255}, text(), Qt::black,
             QColor(), kCentredCaption),
      l_mois(this, tr("Mois", "over the list of months"), {1260, 540, 1335, 255}, text(), Qt::black, QColor(),
             kCentredCaption),
      l_annee(this, tr("Année", "over the list of years"), {2760, 540, 915, 255}, text(), Qt::black, QColor(),
              kCentredCaption),
      l_heure(this, tr("Heure", "over the list of hours"), {3840, 540, 735, 255}, text(), Qt::black, QColor(),
              kCentredCaption),
      l_minute(this, tr("Minute", "over the list of minutes"), {4680, 540, 855, 255}, text(), Qt::black, QColor(),
               kCentredCaption),
      c_jour(this, {360, 900, 735, 360}, text()),
      c_mois(this, {1260, 900, 1335, 360}, text()),
      c_annee(this, {2760, 900, 915, 360}, text()),
      c_heure(this, {3840, 900, 735, 360}, text()),
      c_minute(this, {4680, 900, 855, 360}, text()),
      b_maintenant(this, tr("Maintenant", "the button that sets the present instant"), {360, 1620, 2235, 615}, large()),
      b_ok(this, tr("Ok", "the button that closes the dialog"), {5400, 1620, 975, 615}, large())
{
    b_maintenant.onClick(this, &F_Lune::b_maintenant_Click);
    b_ok.onClick(this, &F_Lune::b_ok_Click);
}

void F_Lune::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    fillDayAndMonthLists(c_jour, c_mois);
    for (int y = kFirstYear; y <= kLastYear; ++y)
        c_annee.AddItem(QString::number(y));
    for (int h = 0; h < 24; ++h)
        c_heure.AddItem(QStringLiteral("%1 h").arg(h));
    for (int m = 0; m < 60; ++m)
        c_minute.AddItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    b_maintenant_Click();
}

void F_Lune::open()
{
    load();
    showModal();
}

void F_Lune::b_maintenant_Click()
{
    setInstant(QDateTime::currentDateTimeUtc());
}

void F_Lune::setInstant(const QDateTime &utc)
{
    load();
    const QDateTime t = utc.toTimeZone(QTimeZone::utc());
    const int year = std::clamp(t.date().year(), kFirstYear, kLastYear);
    c_jour.setListIndex(t.date().day() - 1);
    c_mois.setListIndex(t.date().month() - 1);
    c_annee.setListIndex(year - kFirstYear);
    c_heure.setListIndex(t.time().hour());
    c_minute.setListIndex(t.time().minute());
}

QDateTime F_Lune::instant() const
{
    const QDate day(c_annee.ListIndex() + kFirstYear, c_mois.ListIndex() + 1, c_jour.ListIndex() + 1);
    if (!day.isValid())
        return {};
    return QDateTime(day, QTime(std::max(0, c_heure.ListIndex()), std::max(0, c_minute.ListIndex())),
                     QTimeZone::utc());
}

void F_Lune::b_ok_Click()
{
    if (!dayAndMonthChosen(this, c_jour, c_mois))
        return;
    const QDateTime t = instant();
    if (!t.isValid()) {
        //: %1 a day, %2 a month's name, %3 a year: "31 février 2027"
        warn(this, tr(" Le %1 %2 %3 n'existe pas.")
                       .arg(c_jour.ListIndex() + 1)
                       .arg(monthName(c_mois.ListIndex() + 1))
                       .arg(c_annee.ListIndex() + kFirstYear));
        return;
    }
    hide();
    if (accepted_)
        accepted_(t);
}
