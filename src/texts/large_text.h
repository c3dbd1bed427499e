// "Grand texte": every text that carries meaning on the stage (the bodies'
// names, the readouts, the clock, the rings' labels, the lesson's words) at
// a capital height of 1/40 of the stage's height, and the buttons' captions
// at 1/70, so that the back of the room reads them. The stage's menu and the
// key G switch it. The buttons and the controls beside them grow together
// from their corner of the stage; the texts of the drawing grow where they
// stand, then each moves the least it must to stand clear of the pictures,
// the controls and the other texts (core/large_text.h). Off, every control is
// shown exactly as placed.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QObject>

#include <QPointF>

#include <utility>
#include <vector>

class QWidget;

namespace orb {

class Control;

// A widget of the stage that keeps clear of the texts by itself (the lesson's
// panel), laid out after them: no obstacle to them, and its moves do not lay
// them out again. Set as a property of the widget.
inline constexpr char kClearOfTexts[] = "orbClearOfTexts";

// What the large texts ask of the stage.
class TextStage {
public:
    // the stage's window
    virtual QWidget &textWidget() = 0;
    // every control of the stage but the bodies' pictures, in their order
    virtual std::vector<Control *> textControls() = 0;
    // whether a stage command may act now (no title nor dialog up)
    virtual bool commandMayAct() const = 0;
    // offers `action` in the stage's right-click menu, with its key
    virtual void addStageCommand(QAction &action) = 0;
    // the capital height of the bodies' names, pixels: 0 for their own
    virtual void setNameCap(int cap) = 0;
    // the circles the drawing shows, centre and radius in pixels
    virtual std::vector<std::pair<QPointF, double>> drawnCircles() = 0;

protected:
    ~TextStage() = default;
};

class LargeText : public QObject {
    Q_DECLARE_TR_FUNCTIONS(LargeText)

public:
    explicit LargeText(TextStage &stage);

    // "Grand texte", checkable, key G.
    QAction &action() { return action_; }
    bool on() const { return action_.isChecked(); }
    void setOn(bool on);

    // The capital heights reached, in logical pixels: texts and buttons.
    int textCap() const;
    int buttonCap() const;
    // A font of the stage's texts at the large size (its own when larger).
    QFont large(const QFont &font) const;

    // Lays the texts out again now rather than once the events in hand are
    // done (after a control moved, showed or hid).
    void layOut();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(bool on);
    void later();

    TextStage &stage_;
    QAction action_;
    bool applying_ = false;
    bool pending_ = false;
};

} // namespace orb
