// The zoom on the stage: the mouse wheel, the keys + and −, a pinch and the
// stage's menu bring the drawing closer by steps (core/zoom.h), about the Sun
// or, in a mode that shows the Earth at its centre, the Earth; the key 0 and
// "Vue entière" go back to the whole view. The lines and circles are drawn
// where the zoom shows them (Stage::setZoom), the bodies' pictures and the
// rings' labels follow their places at their own size, the buttons and
// readouts stay where they are. Each mode opens at the whole view; a lesson
// keeps its zoom.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <QPointF>

#include <optional>
#include <vector>

namespace orb {

class Control;
class Stage;

// What the zoom asks of the stage.
class ZoomStage {
public:
    virtual Stage &zoomWindow() = 0;
    // the point the mode shown zooms about, twips; none when it has nothing
    // to zoom (the menu, a mode before its first drawing)
    virtual std::optional<QPointF> zoomCentre() const = 0;
    // the controls that follow the drawing: the bodies' pictures, the rings' labels
    virtual std::vector<Control *> zoomFollowers() = 0;
    // whether a stage command may act now (no title nor dialog up)
    virtual bool commandMayAct() const = 0;
    // offers `action` in the stage's right-click menu, with its keys
    virtual void addStageCommand(QAction &action) = 0;

protected:
    ~ZoomStage() = default;
};

class Zoom : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Zoom)

public:
    explicit Zoom(ZoomStage &stage);

    // The factor the drawing is shown at: 1 for the whole view.
    double factor() const;
    // Whether the zoom may change now: a drawing to zoom, no title nor dialog up.
    bool available() const;
    // Shows the drawing at the step nearest `factor`, drawn again at once;
    // at the whole view where the mode shown has nothing to zoom.
    void set(double factor);
    void closer();
    void further();
    // Sets the factor the next drawing is made at, drawing nothing now: a
    // mode entered or a lesson opened draws its stage next.
    void setForNextDrawing(double factor);
    // Places the following controls again where the zoom shows them.
    void follow();
    // `changed` runs each time the factor changes, once the controls follow:
    // what stands clear of the drawing (the lesson's panel) finds its place again.
    void whenChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // "Zoom avant" (+), "Zoom arrière" (−), "Vue entière" (0).
    QAction &closerAction() { return closer_; }
    QAction &furtherAction() { return further_; }
    QAction &wholeAction() { return whole_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void offer();

    ZoomStage &stage_;
    QAction closer_, further_, whole_;
    int wheel_ = 0; // a wheel's turn not yet a whole notch
    std::function<void()> changed_;
};

} // namespace orb
