// "Noms des planètes": each body's name beside its picture on the stage, so
// that the class can tell the dots apart from the back of the room. Off at
// start; the stage's menu and the key N switch it. The names are part of the
// stage's own painting (the worksheets show them), under the controls, and
// follow the pictures as they move: each time a picture or a control of the
// stage moves, shows or hides, the names are placed again (core/name_places.h),
// away from the Sun and out of each other's way.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QLineF>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <map>
#include <vector>

class QPainter;
class QRegion;
class QWidget;

namespace orb {

// What the names ask of the stage they are written on, and nothing more.
class NamedStage {
public:
    // the stage's window, whose child pictures are named
    virtual QWidget &namedWidget() = 0;
    // the Sun's centre, logical pixels
    virtual QPointF sunCentre() const = 0;
    // whether a stage command may act now: no title nor dialog up, or the
    // stage's own right-click menu open
    virtual bool commandMayAct() const = 0;
    // offers `action` in the stage's right-click menu, with its key
    virtual void addStageCommand(QAction &action) = 0;

protected:
    ~NamedStage() = default;
};

class BodyNames : public QObject {
    Q_DECLARE_TR_FUNCTIONS(BodyNames)

public:
    explicit BodyNames(NamedStage &stage);

    // The name a body's picture carries; a picture without one is not named.
    void setName(const QWidget *picture, const QString &name);

    // "Noms des planètes", checkable, key N.
    QAction &action() { return action_; }
    bool shown() const { return action_.isChecked(); }
    void setShown(bool shown);

    // The names' capital height, logical pixels, for "Grand texte": at least
    // `cap`, or their own size for 0.
    void setCap(int cap);
    QFont font() const { return font_; }

    // A name as it stands on the stage, in logical pixels; one pushed away
    // from its picture by the others is tied to it by a thin line.
    struct Placed {
        QString name;
        QRectF box;
        QLineF leader; // null beside its picture
    };
    const std::vector<Placed> &placed() const { return placed_; }

    // Paints the names that cross `area` (logical pixels), as the stage's
    // painting ends: white letters edged in black on the black stage, or, on
    // white paper, black letters edged in white.
    void paint(QPainter &painter, const QRegion &area, bool paper = false) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(bool on);
    void place();

    NamedStage &stage_;
    QAction action_;
    std::map<const QWidget *, QString> names_;
    std::vector<Placed> placed_;
    int cap_ = 0;
    QFont font_;
};

} // namespace orb
