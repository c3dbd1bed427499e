#include "animation/fv.h"

#include "fond/captions.h"
#include "fond/fond.h"
#include "stage/fonts.h"
#include "stage/services.h"

using namespace orb;

namespace {
// Timer1's interval for each speed: 10, 25, 50 and 100 steps a second.
constexpr std::array<int, 4> kIntervals{100, 40, 20, 10};
// The speeds' names, in French as lesson files keep them, translated where the
// options show them.
constexpr std::array<const char *, 4> kCaptions{QT_TRANSLATE_NOOP("FV", "Très lente"), QT_TRANSLATE_NOOP("FV", "Lente"),
                                                QT_TRANSLATE_NOOP("FV", "Moyenne"), QT_TRANSLATE_NOOP("FV", "Rapide")};
} // namespace

QStringList FV::speedWords()
{
    QStringList names;
    for (const char *c : kCaptions)
        names << QString::fromUtf8(c);
    return names;
}

void FV::setSpeed(int index)
{
    num = std::int16_t(index);
    applied_ = num;
    Option1[num]->setValue(true);
    fond_.Timer1.setInterval(kIntervals[num]);
}

FV::FV(Fond &fond)
    : Form(&fond, tr("Choix de la vitesse", "the dialog's title"), 2190, 2640, kPaleYellow, true),
      Command1(this, tr("Ok", "the button that confirms the choice"), {1320, 1920, 675, 495}, sansFont(9.75, true)),
      fond_(fond)
{
    const QFont font = sansFont(8.25);
    for (int i = 0; i < 4; ++i) {
        Option1[i] = std::make_unique<OptionButton>(this, tr(kCaptions[i]),
                                                    TwipRect{360, 120 + 480.0 * i, 1815, 495}, font, kPaleYellow);
        Option1[i]->onClick(this, [this, i] { Option1_Click(i); });
    }
    Option1[num]->setValue(true);
    // "Rapide" reaches down over the top of "Ok": the button lies above it.
    Command1.widget()->raise();
    setTabOrder(Option1[3]->widget(), Command1.widget());
    Command1.onClick(this, &FV::Command1_Click);
}

void FV::Option1_Click(int index)
{
    num = std::int16_t(index);
}

void FV::Command1_Click()
{
    fond_.Timer1.setInterval(kIntervals[num]);
    applied_ = num;
    resume();
}

void FV::reject()
{
    // The close box keeps the speed in force and goes back to the animation as
    // it was: the options show that speed again, and a running animation goes on.
    num = applied_;
    Option1[num]->setValue(true);
    resume();
}

void FV::resume()
{
    fond_.setAutoRedraw(false);
    hide();
    if (captions::go.isOn(fond_.go))
        fond_.Timer1.setEnabled(true);
}
