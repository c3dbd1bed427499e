// The lesson's panel: while a lesson is open, its title (one of the
// teacher's own) and its comment stand on the stage, in the free band a wide
// stage leaves on the left, or else over the drawing in a framed panel in a
// corner. "Panneau de la leçon" in the stage's menu, or the key L, hides it
// and shows it again. With "Grand texte" its words take the large size. The
// rules of its place and its lines are core/lesson_panel.h; it is no part of
// the stage's picture, as the buttons are not.
#pragma once

#include "core/lesson_panel.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QWidget>

#include <vector>

namespace orb {

// What the panel asks of the stage.
class PanelStage {
public:
    // the stage's window, the panel's parent
    virtual QWidget &panelWindow() = 0;
    // the capital height of the stage's texts while "Grand texte" is on, else 0
    virtual int panelLargeCap() const = 0;
    // the lines and circles of the stage's drawing as it stands, in pixels
    virtual PanelObstacles panelDrawing() = 0;
    // whether a child of the stage is a body's picture
    virtual bool panelBody(const QWidget *widget) const = 0;
    // whether a stage command may act now (no title nor dialog up)
    virtual bool commandMayAct() const = 0;
    // offers `action` in the stage's right-click menu, with its key
    virtual void addStageCommand(QAction &action) = 0;

protected:
    ~PanelStage() = default;
};

class LessonPanel : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(LessonPanel)

public:
    explicit LessonPanel(PanelStage &stage);

    // The lesson opened: its title (empty when it has none of the teacher's
    // own) and its comment; the panel shows unless both are empty.
    void setLesson(const QString &title, const QString &comment);
    // No lesson on the stage any more: the panel goes.
    void clearLesson();
    bool hasLesson() const { return !title_.isEmpty() || !comment_.isEmpty(); }
    // The lesson's title of the teacher's own; empty without one.
    const QString &lessonTitle() const { return title_; }

    // "Panneau de la leçon", checkable, key L: shown or hidden while a lesson is open.
    QAction &action() { return action_; }

    // Lays the panel out again now; `later` once the events in hand are done.
    void layOut();
    void later();

    // What it shows, as laid out last.
    const PanelLayout &laidOut() const { return layout_; }
    QFont titleFont() const { return titleFont_; }
    QFont commentFont() const { return commentFont_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(bool on);
    void repaintStage(const QRect &area);

    PanelStage &stage_;
    QAction action_;
    QString title_, comment_;
    PanelLayout layout_;
    QFont titleFont_, commentFont_;
    bool watching_ = false;
    bool pending_ = false;
};

} // namespace orb
