// A toggle button keeps its state in its caption: one caption while off, the
// other while on ("Go !" / "Pause"). A Toggle names the pair once.
#pragma once

#include "stage/controls.h"

namespace orb {

struct Toggle {
    const char *offCaption;
    const char *onCaption;

    QString off() const { return QString::fromUtf8(offCaption); }
    QString on() const { return QString::fromUtf8(onCaption); }
    bool isOn(const Button &b) const { return b.Caption() == on(); }
    void setOff(Button &b) const { b.setCaption(off()); }
    void setOn(Button &b) const { b.setCaption(on()); }
};

} // namespace orb
