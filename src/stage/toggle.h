// A toggle button is on or off, and shows it by its caption: one caption
// while off, the other while on ("Go !" / "Pause"). The button holds the
// state; its caption follows it. A Toggle names the pair once, in French,
// marked with QT_TRANSLATE_NOOP in its context ("Toggles" unless it names
// another), and shows it in the language the program speaks.
#pragma once

#include "stage/controls.h"

#include <QCoreApplication>

namespace orb {

struct Toggle {
    const char *offCaption;
    const char *onCaption;
    const char *context = "Toggles";

    QString off() const { return QCoreApplication::translate(context, offCaption); }
    QString on() const { return QCoreApplication::translate(context, onCaption); }
    bool isOn(const Button &b) const { return b.toggledOn(); }
    void setOff(Button &b) const { b.setToggled(false, off()); }
    void setOn(Button &b) const { b.setToggled(true, on()); }
};

} // namespace orb
