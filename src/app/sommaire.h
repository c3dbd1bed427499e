// Sommaire, the mode menu: five square buttons, each with its label.
#pragma once

#include "stage/controls.h"
#include "stage/form.h"

class Fond;

class Sommaire : public orb::Form {
public:
    explicit Sommaire(Fond &fond);

    void révolutions_Click();
    void positions_Click();
    void Pos_part_Click();
    void Zodiaque_Click();
    void b_fin_Click();

    // Centred on the screen, which the stage fills.
    void showModal();

    orb::Button révolutions, positions, Pos_part, Zodiaque, b_fin;
    orb::Label l_révolutions, l_positions, l_Pos_part, l_Zodiaque, l_fin;

protected:
    void showEvent(QShowEvent *e) override;

private:
    Fond &fond_;
};
