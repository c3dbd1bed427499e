// The lesson commands: "Enregistrer la leçon…" (Ctrl+Maj+S) in the stage's
// menu, "Ouvrir une leçon…" (Ctrl+O) there and in the menu "Sommaire", and
// the lessons handed to the program from outside (its command line, a second
// start). A lesson brings back the mode and the situation on the stage; its
// file is described in lesson_file.h.
#pragma once

#include "lessons/lesson_file.h"
#include "stage/mode.h"

#include <QAction>
#include <QCoreApplication>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <any>
#include <functional>
#include <vector>

class Mode;
class QMenu;
class QWidget;

namespace orb {

class BodyNames;
class Stage;

// What the lessons see of the stage: its window (the dialogs' parent, its pen
// width), its right-click menu, the registered modes and the one shown, the
// bodies' names, whether the title is up, and how a mode is made ready for a
// lesson (the stage cleared as the menu clears it, the menu hidden).
class LessonStage {
public:
    virtual Stage &lessonWindow() = 0;
    virtual QMenu &stageMenu() = 0;
    virtual const std::vector<Mode *> &lessonModes() const = 0;
    // the mode shown; none in the menu
    virtual Mode *lessonMode() const = 0;
    virtual BodyNames &lessonNames() = 0;
    // the zoom on the drawing (core/zoom.h), and the one the next drawing is made at
    virtual double lessonZoom() const = 0;
    virtual void setLessonZoom(double factor) = 0;
    virtual bool titleOnStage() const = 0;
    // whether `window` is the stage's menu ("Sommaire"), the one modal window
    // a lesson may be opened over
    virtual bool isStageMenu(const QWidget *window) const = 0;
    // `choix`: 1 for the first registered mode
    virtual void prepareLessonMode(int choix) = 0;

protected:
    ~LessonStage() = default;
};

class Lessons : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Lessons)

public:
    explicit Lessons(LessonStage &stage);

    // "Enregistrer la leçon…": the file dialog, then the file.
    void save();
    // "Ouvrir une leçon…": the file dialog over the stage or the menu, then
    // the lesson.
    void open();
    // Opens a lesson file, read and checked whole first: on any fault a
    // French message naming the file and the fault, shown over `parent`, and
    // nothing else changes. True when the stage shows the lesson.
    bool openFile(const QString &fileName, QWidget *parent);
    // A lesson handed from outside: opened as soon as the title is over and
    // no dialog but the menu is open; after a fault, the menu.
    void openWhenFree(const QString &fileName);
    // At the title's end: the lesson handed meanwhile opened, if there is
    // one; false when none opened, and the menu shows.
    bool openAfterTitle();

    // A lesson file read as it would be opened, changing nothing: the mode
    // and its state read, or the whole message of its fault.
    struct Reading {
        Mode *mode = nullptr;
        Lesson lesson;
        std::any state;
        QString failure;
        // whether it opens: a mode and its state read, no fault
        bool sound() const { return mode && state.has_value() && failure.isEmpty(); }
        // opens it: the mode's state set from the file and its stage drawn
        void open() const { mode->openLesson(state); }
    };
    Reading read(const QString &fileName) const;
    Reading readBytes(const QByteArray &bytes, const QString &fileName) const;
    // The situation on the stage as a lesson, for the mode shown.
    Lesson current() const;

    // Writes a lesson whole or not at all; empty when written, else why, in French.
    static QString write(const QString &fileName, const Lesson &lesson);
    // The folder of the lessons that come with the program, empty when
    // there is none: share/orbelune/lecons beside the program's folder,
    // else in the system's data folders; share/orbelune/lessons first, the
    // English ones, while the program speaks English.
    static QString examplesFolder();

    // What runs once a lesson is open on the stage: its title of the
    // teacher's own (teachersTitle) and its comment.
    void whenOpened(std::function<void(const QString &title, const QString &comment)> opened)
    {
        opened_ = std::move(opened);
    }

    QAction &saveAction() { return save_; }
    QAction &openAction() { return open_; }

private:
    // Whether a lesson command may act now: not during the title, nor while
    // a dialog other than the menu is open.
    bool free() const;
    void openHanded();
    Reading readEnvelope(const QString &fileName, const LessonRead &envelope) const;

    LessonStage &stage_;
    Stage &fond_; // the stage's window
    QAction save_, open_;
    QStringList handed_; // lessons from outside, waiting for the title's end
    // the lesson last opened or saved: its mode, title and comment, kept when
    // saved again while its situation is shown; a title belongs to the
    // situation it was given for
    QString lessonMode_, titre_, commentaire_;
    QJsonObject situation_;
    std::function<void(const QString &, const QString &)> opened_;
};

} // namespace orb
