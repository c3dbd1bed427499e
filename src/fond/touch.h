// The stage under the fingers, on a touch screen or an interactive board: a
// tap is a click, a drag is a drag of the mouse (the angle viewer's ray
// follows it), a long press opens the stage's menu as a right click does, and
// two fingers pinching or spreading zoom (app/zoom.h). A finger that lands on
// a button or a scroll bar is the control's, as a mouse would be.
#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>

class QTouchEvent;
class QWidget;

namespace orb {

class Zoom;

class Touch : public QObject {
public:
    Touch(QWidget &stage, Zoom &zoom);

    // How long a finger rests still before its press is a long press, ms.
    static int holdMs();
    // How far a finger goes, logical pixels, before its touch is a drag.
    static double dragDistance();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Gesture {
        None,     // no finger on the stage
        Pending,  // one finger down, still: a tap or a long press to come
        Dragging, // one finger moving: a drag of the mouse
        Held,     // the long press has opened the menu
        Pinching, // two fingers: the zoom
    };
    bool touched(QTouchEvent &event);
    void mouse(int type, QPointF at);
    void held();

    QWidget &stage_;
    Zoom &zoom_;
    QTimer hold_;
    Gesture gesture_ = Gesture::None;
    QPointF start_, last_;
    double pinchFrom_ = 1, spanFrom_ = 0;
};

} // namespace orb
