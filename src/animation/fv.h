// FV, "Choix de la vitesse": the animation's four speeds. It opens on "Moyenne",
// the 20 ms the stage starts with.
#pragma once

#include "stage/controls.h"
#include "stage/form.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

class Fond;

class FV : public orb::Form {
    Q_DECLARE_TR_FUNCTIONS(FV)

public:
    explicit FV(Fond &fond);

    void Option1_Click(int index);
    void Command1_Click();

    // The four speeds' French names, "Très lente" first, as lesson files keep
    // them whatever the language; the options show them translated.
    static QStringList speedWords();
    // The speed in force, 0 to 3, and the speed set as if chosen and "Ok"
    // clicked, without resuming anything.
    int speed() const { return applied_; }
    void setSpeed(int index);

    std::int16_t num = 2; // the chosen speed, 0 to 3
    std::array<std::unique_ptr<orb::OptionButton>, 4> Option1;
    orb::Button Command1;

protected:
    void reject() override; // the close box

private:
    void resume();
    Fond &fond_;
    std::int16_t applied_ = 2; // the speed in force
};
