// A mode of the stage as Fond knows it. Fond holds one per value of `choix`
// and enters it from Clic_b_planetes; a mode wires its own handlers and owns
// its dialogs, so that Fond needs to know nothing else about it.
#pragma once

class Mode {
public:
    virtual ~Mode() = default;
    // Clic_b_planetes's part for this mode, on a cleared stage: opens the mode's
    // dialog and, once the dialog has drawn the starting picture and closed,
    // sets the stage's scale and angles.
    virtual void enter() = 0;
};
