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
    // Draws the mode's whole current picture again from its state, as it stands
    // (the planets where they are, the viewer's ray, the horizon), on a stage
    // just cleared because its window went to a screen of another ratio; false
    // when it cannot, and the stage keeps its old picture, scaled.
    virtual bool redraw() { return false; }
};
