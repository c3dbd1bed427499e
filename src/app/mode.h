// A mode of the stage as Fond knows it. Fond holds one per value of `choix`
// and enters it from Clic_b_planetes; a mode owns its state and its dialogs and
// wires its own handlers, so that Fond needs to know nothing else about it.
#pragma once

class Mode {
public:
    virtual ~Mode() = default;
    // Clic_b_planetes's part for this mode, on a cleared stage: opens the mode's
    // dialog, whose "Ok" hands the choice to the mode, which draws its stage.
    virtual void enter() = 0;
    // The one drawing of the mode's whole stage from its state: what "Ok" draws,
    // and what the animation's "Réinitialiser" and the Earth's rotation draw again.
    virtual void drawStage() = 0;
};
