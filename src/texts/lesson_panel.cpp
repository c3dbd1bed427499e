#include "texts/lesson_panel.h"

#include "texts/large_text.h"
#include "stage/controls.h"
#include "stage/fonts.h"
#include "stage/services.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QEvent>
#include <QLabel>
#include <QFontMetricsF>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace orb {

namespace {
const QColor kTitleColour(0xFF, 0xFF, 0xC0);
const QColor kCommentColour(0xE8, 0xE8, 0xE8);
const QColor kFrameColour(0x80, 0x80, 0x80);
} // namespace

LessonPanel::LessonPanel(PanelStage &stage)
    : QWidget(&stage.panelWindow()), stage_(stage), action_(tr("Panneau de la leçon"))
{
    setObjectName(QStringLiteral("lessonPanel"));
    setProperty(kClearOfTexts, true);
    // a click on it is the stage's: its menu opens there
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
    makeStageToggle(
        action_, QKeySequence(Qt::Key_L), [this] { return stage_.commandMayAct(); },
        [this](bool) { layOut(); });
    action_.setChecked(true);
    action_.setEnabled(false);
    stage_.addStageCommand(action_);
}

void LessonPanel::setLesson(const QString &title, const QString &comment)
{
    title_ = title.trimmed();
    comment_ = comment.trimmed();
    // a lesson opened shows its panel, even after the last one was hidden
    action_.setChecked(true);
    action_.setEnabled(hasLesson());
    watch(hasLesson());
    layOut();
}

void LessonPanel::clearLesson()
{
    title_.clear();
    comment_.clear();
    action_.setEnabled(false);
    watch(false);
    layOut();
}

void LessonPanel::watch(bool on)
{
    if (on == watching_)
        return;
    watching_ = on;
    watchStage(stage_.panelWindow(), *this, on);
}

bool LessonPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this)
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FontChange:
    case QEvent::Resize:
        later();
        break;
    case QEvent::Move:
        // the bodies move at every step; the panel keeps its place then
        if (watched == &stage_.panelWindow() || !stage_.panelBody(qobject_cast<QWidget *>(watched)))
            later();
        break;
    default:
        break;
    }
    return false;
}

void LessonPanel::later()
{
    if (pending_)
        return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (pending_)
            layOut();
    });
}

void LessonPanel::layOut()
{
    pending_ = false;
    if (!hasLesson() || !action_.isChecked()) {
        if (!isHidden()) {
            const QRect was = geometry();
            hide();
            repaintStage(was);
        }
        layout_ = PanelLayout();
        return;
    }
    QWidget &stage = stage_.panelWindow();
    const double H = stage.height();
    const int large = stage_.panelLargeCap();
    // the title a quarter larger than the comment; both at the large size
    // with "Grand texte", else as the stage's own readouts read
    titleFont_ = fontForCap(sansFont(6, true), large > 0 ? std::ceil(large * 1.25) : std::ceil(H / 45));
    commentFont_ = fontForCap(sansFont(6), large > 0 ? large : std::ceil(H / 60));
    const QFontMetricsF title(titleFont_), comment(commentFont_);
    PanelFonts fonts{[&](const QString &s) { return title.horizontalAdvance(s); },
                     [&](const QString &s) { return comment.horizontalAdvance(s); }, title.lineSpacing(),
                     comment.lineSpacing()};

    PanelObstacles obstacles = stage_.panelDrawing();
    std::vector<QRectF> controls;
    for (QWidget *child : stage.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child == this || child->isWindow() || !child->isVisibleTo(&stage))
            continue;
        obstacles.boxes.push_back(QRectF(child->geometry()));
        // over the drawing the panel may cover its labels, never a button,
        // a bar or a readout
        const auto *label = qobject_cast<QLabel *>(child);
        if (qobject_cast<QAbstractButton *>(child) || qobject_cast<QAbstractSlider *>(child)
            || (label && label->autoFillBackground()))
            controls.push_back(QRectF(child->geometry()));
    }
    layout_ = layOutPanel(title_, comment_, QSizeF(stage.size()), obstacles, controls, fonts);
    const QRect box = layout_.box.toAlignedRect();
    const QRect was = isHidden() ? QRect() : geometry();
    if (geometry() != box)
        setGeometry(box);
    if (isHidden()) {
        show();
        raise();
    }
    repaintStage(was.united(box));
}

void LessonPanel::repaintStage(const QRect &area)
{
    // at once rather than with the next paint: the panel lays itself out
    // after the events that moved the controls, and the window's picture is
    // whole again before anything reads it
    QWidget &stage = stage_.panelWindow();
    if (stage.isVisible())
        stage.repaint(area);
}

void LessonPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (layout_.over) {
        p.setPen(QPen(kFrameColour, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const double pad = layout_.padding;
    double y = pad;
    const QFontMetricsF title(titleFont_), comment(commentFont_);
    p.setFont(titleFont_);
    p.setPen(kTitleColour);
    for (const QString &line : std::as_const(layout_.title)) {
        p.drawText(QPointF(pad, y + title.ascent()), line);
        y += title.lineSpacing();
    }
    if (!layout_.title.isEmpty() && !layout_.comment.isEmpty())
        y += comment.lineSpacing() / 3;
    p.setFont(commentFont_);
    p.setPen(kCommentColour);
    for (const QString &line : std::as_const(layout_.comment)) {
        p.drawText(QPointF(pad, y + comment.ascent()), line);
        y += comment.lineSpacing();
    }
}

} // namespace orb
