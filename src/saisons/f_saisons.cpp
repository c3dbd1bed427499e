#include "saisons/f_saisons.h"

#include "core/calendar.h"
#include "saisons/places.h"
#include "stage/date_lists.h"
#include "stage/fonts.h"
#include "stage/services.h"

#include <QComboBox>
#include <QLineEdit>

using namespace orb;
using namespace saisons;

namespace {
QFont text() { return sansFont(9.75); }
QFont bold() { return sansFont(9.75, true); }
QFont large() { return sansFont(12, true); }

QLineEdit *lineEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setFont(text());
    edit->setMaxLength(12);
    return edit;
}
} // namespace

F_Saisons::F_Saisons(QWidget *stage)
    : Form(stage, tr("La date et le lieu", "the dialog's title"), 6900, 4440, kPaleYellow, false),
      Label1(this, tr("Choisir la date, puis le lieu ou sa latitude"), {120, 150, 6600, 315}, bold(), Qt::black),
      Label2(this, tr("Jour", "the day of the month, over its list"), {360, 600, 495, 255}, text(), Qt::black,
             QColor(), kCentredCaption),
      Label3(this, tr("Mois", "over the list of months"), {1080, 600, 1335, 255}, text(), Qt::black, QColor(),
             kCentredCaption),
      Label4(this, tr("Année", "over the list of years"), {2580, 600, 855, 255}, text(), Qt::black, QColor(),
             kCentredCaption),
      Label5(this, tr("Lieu"), {300, 1620, 3300, 255}, text(), Qt::black),
      Label6(this, tr("ou latitude en degrés (négative au sud)"), {3780, 1380, 3000, 525}, text(), Qt::black),
      Label7(this, tr("Comparer avec la durée du jour à"), {300, 2580, 3300, 255}, text(), Qt::black),
      Label8(this, QStringLiteral("°"), {5130, 1920, 300, 360}, large(), Qt::black),
      Combo1(this, {300, 960, 615, 360}, text()),
      Combo2(this, {1080, 960, 1335, 360}, text()),
      Combo3(this, {2580, 960, 855, 360}, text()),
      c_lieu(this, {300, 1920, 3300, 360}, text()),
      c_comparer(this, {300, 2880, 3300, 360}, text()),
      Date_jour(this, tr("Aujourd'hui"), {3780, 600, 2880, 735}, large()),
      latitude(lineEdit(this)),
      latitudeBox(latitude, {3780, 1920, 1320, 360}),
      Command1(this, tr("Ok", "the button that closes the dialog"), {5880, 3540, 735, 615}, large(), kPaleYellow)
{
    Date_jour.onClick(this, &F_Saisons::Date_jour_Click);
    Command1.onClick(this, &F_Saisons::Command1_Click);
    QObject::connect(c_lieu.combo(), &QComboBox::activated, this, [this] { placeChosen(); });
    // a latitude typed is a place of its own
    QObject::connect(latitude, &QLineEdit::textEdited, this,
                     [this] { c_lieu.setListIndex(c_lieu.ListCount() - 1); });
}

void F_Saisons::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    fillDayAndMonthLists(Combo1, Combo2);
    for (int y = kFirstYear; y <= kLastYear; ++y)
        Combo3.AddItem(QString::number(y));
    c_comparer.AddItem(tr("(aucun lieu)", "no second curve"));
    for (const Place &p : places()) {
        c_lieu.AddItem(shownName(p));
        c_comparer.AddItem(shownName(p));
    }
    c_lieu.AddItem(tr("(autre latitude)", "the latitude typed beside"));
    Date_jour.setCaption(
        tr("Aujourd'hui %1", "%1 today's date, as 14/12/2026").arg(formatDate(today(), QStringLiteral("d/mm/yyyy"))));
    Date_jour_Click();
    c_lieu.setListIndex(0);
    placeChosen();
    c_comparer.setListIndex(0);
}

void F_Saisons::open()
{
    load();
    showModal();
}

void F_Saisons::Date_jour_Click()
{
    const QDate now = today();
    chooseDayAndMonth(Combo1, Combo2, now);
    Combo3.setListIndex(Combo3.indexOf(QString::number(std::clamp(now.year(), kFirstYear, kLastYear))));
}

void F_Saisons::placeChosen()
{
    const int at = c_lieu.ListIndex();
    if (at >= 0 && at < int(places().size()))
        latitude->setText(typedLatitude(places()[std::size_t(at)].latitude));
}

void F_Saisons::Command1_Click()
{
    if (!dayAndMonthChosen(this, Combo1, Combo2))
        return;
    const int day = Combo1.ListIndex() + 1, month = Combo2.ListIndex() + 1, year = Combo3.Text().toInt();
    const QDate date(year, month, day);
    if (!date.isValid()) {
        warn(this, tr("Le %1 n'existe pas : choisir un autre jour.", "%1 a date, as 31 février 2027")
                       .arg(dateText(day, month, year)));
        return;
    }
    const std::optional<double> read = readLatitude(latitude->text());
    if (!read) {
        warn(this, tr("« %1 » n'est pas une latitude : écrire un nombre de degrés de −90 à 90, "
                      "négatif au sud, avec une virgule, par exemple 48,86 pour Paris ou −20,88 pour La Réunion.")
                       .arg(latitude->text().left(12)));
        latitude->setFocus();
        return;
    }
    SeasonChoice c;
    c.date = date;
    c.latitude = *read;
    const int at = c_lieu.ListIndex();
    if (at >= 0 && at < int(places().size()) && places()[std::size_t(at)].latitude == *read)
        c.place = QString::fromUtf8(places()[std::size_t(at)].name);
    const int compared = c_comparer.ListIndex() - 1;
    if (compared >= 0 && compared < int(places().size()))
        c.compared = QString::fromUtf8(places()[std::size_t(compared)].name);
    hide();
    if (accepted_)
        accepted_(c);
}

void F_Saisons::setChoice(const SeasonChoice &c)
{
    load();
    Combo1.setListIndex(c.date.day() - 1);
    Combo2.setListIndex(c.date.month() - 1);
    Combo3.setListIndex(Combo3.indexOf(QString::number(c.date.year())));
    int at = int(places().size()); // "(autre latitude)"
    for (std::size_t i = 0; i < places().size(); ++i)
        if (c.place == QString::fromUtf8(places()[i].name))
            at = int(i);
    c_lieu.setListIndex(at);
    latitude->setText(typedLatitude(c.latitude));
    int compared = 0;
    for (std::size_t i = 0; i < places().size(); ++i)
        if (c.compared == QString::fromUtf8(places()[i].name))
            compared = int(i) + 1;
    c_comparer.setListIndex(compared);
}
