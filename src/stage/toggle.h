// A toggle button keeps its state in its caption: one caption while off, the
// other while on ("Go !" / "Pause"). A Toggle names the pair once, in French,
// marked QT_TRANSLATE_NOOP("Toggles", …), and shows it in the language the
// program speaks: both captions are translated in the context "Toggles".
#pragma once

#include "stage/controls.h"

#include <QCoreApplication>

namespace orb {

struct Toggle {
    const char *offCaption;
    const char *onCaption;

    static QString shown(const char *caption) { return QCoreApplication::translate("Toggles", caption); }
    QString off() const { return shown(offCaption); }
    QString on() const { return shown(onCaption); }
    bool isOn(const Button &b) const { return b.Caption() == on(); }
    void setOff(Button &b) const { b.setCaption(off()); }
    void setOn(Button &b) const { b.setCaption(on()); }
};

} // namespace orb
