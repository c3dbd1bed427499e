/*
 * Places each named body's name on the stage window and paints it there. A checkable action (key
 * N) switches the names on and off. While they are shown, eventFilter places them again on each
 * Move, Resize, Show or Hide event it receives. place() sorts the window's visible direct children
 * into named bodies and unnamed boxes to keep clear, lets placeNames choose each name's box, and
 * ties a name that is not beside its picture back to it with a leader line. paint() then draws
 * only what crosses the area being repainted.
 */
#include "texts/body_names.h"

#include "core/name_places.h"
#include "stage/fonts.h"
#include "stage/services.h"

#include <QEvent>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace orb {

namespace {
// 16 pixels at ratio 1, bold: read from the back of a classroom
QFont nameFont()
{
    return sansFont(12, true);
}
constexpr double kGap = 3; // between a picture and its name, logical pixels

// From the edge of a picture to the nearest point of its name's box.
QLineF leaderLine(const QRectF &picture, const QRectF &name)
{
    const QPointF c = picture.center();
    // The nearest point of the name's box to the picture's centre: centre (10,10) and box x
    // 30..50, y 0..20 give (30,10).
    const QPointF end(std::clamp(c.x(), name.left(), name.right()), std::clamp(c.y(), name.top(), name.bottom()));
    const QLineF toName(c, end);
    // where the picture's box ends in that direction
    const double ux = toName.dx() / toName.length(), uy = toName.dy() / toName.length();
    // How far the picture's box reaches from its centre along that direction, plus one pixel. A 20
    // x 20 picture facing along x gives 10 + 0 + 1 = 11. With the name 20 away, the line runs from
    // 11 to 20; at 11 or less there is no line.
    const double rim = picture.width() / 2 * std::abs(ux) + picture.height() / 2 * std::abs(uy) + 1;
    if (toName.length() <= rim)
        return {};
    return QLineF(toName.pointAt(rim / toName.length()), end);
}

QRect leaderArea(const QLineF &leader)
{
    // Widened by a pixel on each side, so that the line's pen lies inside the area that is
    // repainted and clipped to.
    return QRectF(leader.p1(), leader.p2()).normalized().toAlignedRect().adjusted(-1, -1, 1, 1);
}
} // namespace

BodyNames::BodyNames(NamedStage &stage) : stage_(stage), action_(tr("Noms des planètes")), font_(nameFont())
{
    makeStageToggle(
        action_, QKeySequence(Qt::Key_N), [this] { return stage_.commandMayAct(); }, [this](bool on) { setShown(on); });
    stage_.addStageCommand(action_);
}

void BodyNames::setName(const QWidget *picture, const QString &name)
{
    names_[picture] = name;
}

void BodyNames::setCap(int cap)
{
    // The same cap again leaves the font and placing alone, so nothing is repainted.
    if (cap == cap_)
        return;
    cap_ = cap;
    font_ = cap > 0 ? fontForCap(nameFont(), cap) : nameFont();
    place();
}

void BodyNames::setShown(bool shown)
{
    // The action's check is the state itself: shown() reads it.
    action_.setChecked(shown);
    watch(shown);
    place();
}

void BodyNames::watch(bool on)
{
    watchStage(stage_.namedWidget(), *this, on);
}

bool BodyNames::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        place();
        break;
    default:
        break;
    }
    // Returns false, so the events still reach the watched widget.
    return false;
}

void BodyNames::place()
{
    // The old boxes and lines are part of the repaint, so names that move or vanish are wiped.
    QRegion dirty;
    for (const Placed &p : placed_) {
        dirty += p.box.toAlignedRect();
        if (!p.leader.isNull())
            dirty += leaderArea(p.leader);
    }
    placed_.clear();
    if (shown()) {
        const QFontMetrics metrics(font());
        std::vector<NameToPlace> bodies;
        std::vector<QString> names;
        std::vector<QRectF> keepClear;
        for (QWidget *child : stage_.namedWidget().findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() || !child->isVisibleTo(&stage_.namedWidget()))
                continue;
            const auto named = names_.find(child);
            if (named == names_.end()) {
                // A visible child without a name, such as a control, is an obstacle the names keep
                // clear of.
                keepClear.push_back(QRectF(child->geometry()));
                continue;
            }
            const QRect text = metrics.boundingRect(named->second);
            // The box is 4 pixels wider than the text and one font line high.
            bodies.push_back({QRectF(child->geometry()), QSizeF(text.width() + 4, metrics.height())});
            names.push_back(named->second);
        }
        // the Sun's name is placed first, then the planets' outwards, as the stage holds them
        const std::vector<NamePlace> places =
            placeNames(stage_.sunCentre(), bodies, keepClear, QRectF(stage_.namedWidget().rect()), kGap);
        // bodies[i] and names[i] were pushed together, so the same index ties a place to its
        // picture and text.
        for (std::size_t i = 0; i < places.size(); ++i) {
            const QRectF &box = places[i].box;
            const QLineF leader = places[i].beside ? QLineF() : leaderLine(bodies[i].body, box);
            placed_.push_back({names[i], box, leader});
            dirty += box.toAlignedRect();
            if (!leader.isNull())
                dirty += leaderArea(leader);
        }
    }
    // With nothing placed before or now, no update is asked for.
    if (!dirty.isEmpty())
        stage_.namedWidget().update(dirty);
}

void BodyNames::paint(QPainter &painter, const QRegion &area, bool paper) const
{
    if (placed_.empty())
        return;
    // save and restore keep the font, pen and clip from leaking into the rest of the stage's
    // painting.
    painter.save();
    painter.setFont(font());
    for (const Placed &p : placed_) {
        // Leaders are drawn before the text, so a name's edge covers where a line meets it.
        if (!p.leader.isNull() && area.intersects(leaderArea(p.leader))) {
            painter.setClipRect(leaderArea(p.leader));
            painter.setPen(QPen(paper ? QColor(0x60, 0x60, 0x60) : QColor(0xC0, 0xC0, 0xC0), 1));
            painter.drawLine(p.leader);
        }
        const QRect box = p.box.toAlignedRect();
        if (!area.intersects(box))
            continue;
        // nothing of a name outside its box, which is what is repainted as it moves
        painter.setClipRect(box);
        // a dark edge keeps the letters clear where they cross a line
        painter.setPen(paper ? Qt::white : Qt::black);
        // The eight one-pixel offsets draw the edge colour around the letters; the centred text
        // then goes on top.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    painter.drawText(p.box.translated(dx, dy), Qt::AlignCenter, p.name);
        painter.setPen(paper ? Qt::black : Qt::white);
        painter.drawText(p.box, Qt::AlignCenter, p.name);
    }
    painter.restore();
}

} // namespace orb
