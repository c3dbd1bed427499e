// A toggle button keeps its state in its caption: one caption while off, the
// other while on ("Go !" / "Pause"). A Toggle names the pair once, in French,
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
    bool isOn(const Button &b) const { return b.Caption() == on(); }
    void setOff(Button &b) const { b.setCaption(off()); }
    void setOn(Button &b) const { b.setCaption(on()); }
};

} // namespace orb
