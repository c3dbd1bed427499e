// A mode of the stage as Fond knows it, and all Fond knows of it. A mode
// registers itself with Fond (Fond::addMode) and describes itself through this
// interface: its name, its entry in the menu, what choosing it there sets, how
// it is entered, drawn, redrawn and reset, and the title of the situation it
// shows, and the state it keeps in a lesson file. It owns its state, its dialogs, the controls only it uses and the
// pictures only it draws, and wires its own handlers, so that Fond and the menu
// need to know nothing else about it.
#pragma once

#include "stage/controls.h"

#include <QJsonObject>
#include <QString>
#include <any>

// A mode's line in the menu: its label and the label's place, in twips from
// the top-left corner of the line's square button.
struct MenuEntry {
    QString label;
    orb::TwipRect labelPlace{555, 45, 3255, 315};
};

// A mode's object of a lesson file, read: the situation it describes, as a
// value of the mode's own state type that the mode's openLesson takes, when
// it is sound; else the fault, in French, to follow "n'a pas pu être
// ouverte : ".
struct LessonReading {
    QString fault;
    std::any state;
};

class Mode {
public:
    virtual ~Mode() = default;
    // The mode's name, as the menu and the start of its situation's title
    // write it: "Révolutions", "Zodiaque".
    virtual QString name() const = 0;
    // Its line in the menu; by default its name at the common place.
    virtual MenuEntry menuEntry() const { return {name()}; }
    // What choosing it in the menu sets on the stage before the stage is cleared
    // and the mode entered.
    virtual void chosenFromMenu() {}
    // enterCurrentMode's part for this mode, on a cleared stage: opens the mode's
    // dialog, whose "Ok" hands the choice to the mode, which draws its stage.
    virtual void enter() = 0;
    // The one drawing of the mode's whole stage from its state: what "Ok" draws,
    // and what the Earth's rotation draws again.
    virtual void drawStage() = 0;
    // "Réinitialiser": the mode's moving state back at its start (the planets
    // where "Ok" put them), on a cleared stage, and its starting picture drawn.
    virtual void reset() { drawStage(); }
    // Draws the mode's whole current picture again from its state, as it stands
    // (the planets where they are, the viewer's ray, the horizon), on a stage
    // just cleared because its window went to a screen of another ratio; false
    // when it cannot, and the stage keeps its old picture, scaled.
    virtual bool redraw() { return false; }
    // The situation the stage shows, as a worksheet titles it and names its
    // files: "Zodiaque — 21 mars, année −500, signes antiques". The name alone
    // before the first "Ok". The one place of this wording.
    virtual QString situationTitle() const = 0;

    // ---- lessons (app/lesson_file.h): the mode's state in a file of its own
    // The mode's name in lesson files, ASCII, never changed once files are
    // written: "revolutions".
    virtual QString lessonName() const = 0;
    // The situation on the stage, enough to draw it again exactly as it
    // stands: what the mode's dialogs were given and its buttons did since.
    virtual QJsonObject lesson() const = 0;
    // Reads an object that lesson() wrote, checking every field and changing
    // nothing: the mode's state it describes, or the fault.
    virtual LessonReading readLesson(const QJsonObject &situation) const = 0;
    // Sets the mode's state to one its readLesson read and draws the stage
    // from that state, on a stage cleared for this mode as the menu clears
    // it; a running animation opens paused.
    virtual void openLesson(const std::any &state) = 0;
    // The stage's pen (pixels) the picture as it stands was drawn with, where
    // the mode does not draw with the stage's pen of the moment.
    virtual int lessonPen(int stagePen) const { return stagePen; }
};
