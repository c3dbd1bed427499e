#include "texts/large_text.h"

#include "core/large_text.h"
#include "stage/controls.h"
#include "stage/fonts.h"
#include "stage/services.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace orb {

LargeText::LargeText(TextStage &stage) : stage_(stage), action_(tr("Grand texte"))
{
    makeStageToggle(
        action_, QKeySequence(Qt::Key_G), [this] { return stage_.commandMayAct(); }, [this](bool on) { setOn(on); });
    stage_.addStageCommand(action_);
}

int LargeText::textCap() const
{
    return largeCapHeight(stage_.textWidget().height());
}

int LargeText::buttonCap() const
{
    return buttonCapHeight(stage_.textWidget().height());
}

QFont LargeText::large(const QFont &font) const
{
    return fontForCap(font, textCap());
}

void LargeText::setOn(bool on)
{
    action_.setChecked(on);
    watch(on);
    if (on) {
        layOut();
        return;
    }
    applying_ = true;
    for (Control *c : stage_.textControls())
        if (c->enlarged())
            c->setEnlarged(std::nullopt);
    stage_.setNameCap(0);
    applying_ = false;
}

void LargeText::watch(bool on)
{
    watchStage(stage_.textWidget(), *this, on);
}

bool LargeText::eventFilter(QObject *watched, QEvent *event)
{
    if (applying_ || watched->property(kClearOfTexts).toBool())
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FontChange:
        later();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // the bodies' pictures move at every step; the texts keep their places
        // then, and the names follow the pictures
        if (watched == &stage_.textWidget() || !qobject_cast<QWidget *>(watched)->testAttribute(Qt::WA_TransparentForMouseEvents)
            || qobject_cast<QLabel *>(watched))
            later();
        break;
    default:
        break;
    }
    return false;
}

void LargeText::later()
{
    if (pending_)
        return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (pending_)
            layOut();
    });
}

namespace {

enum class Kind { Text, Readout, Frame, Working };

struct Item {
    Control *control;
    Kind kind;
    Enlarged enlarged;
    QRectF box; // where it stands enlarged, before it is moved
    QRectF own; // where it stands at its own size
};

int findGroup(std::vector<int> &group, int i)
{
    while (group[std::size_t(i)] != i)
        i = group[std::size_t(i)] = group[std::size_t(group[std::size_t(i)])];
    return i;
}

} // namespace

void LargeText::layOut()
{
    pending_ = false;
    if (!on())
        return;
    applying_ = true;
    // laid out from the controls as placed, so that the same stage always
    // gives the same layout
    for (Control *c : stage_.textControls())
        if (c->enlarged())
            c->setEnlarged(std::nullopt);
    QWidget &stage = stage_.textWidget();
    const double W = stage.width(), H = stage.height();
    const double textCap = largeCapHeight(H), buttonCap = buttonCapHeight(H);
    // the buttons' own captions set how much the panel of controls grows
    double panelScale = 1;
    const std::vector<Control *> controls = stage_.textControls();
    for (Control *c : controls)
        if (dynamic_cast<Button *>(c))
            panelScale = std::max(panelScale, enlargement(QFontMetricsF(c->ownFont()).capHeight(), buttonCap));

    // the panel of controls: the buttons and bars shown in the stage's left
    // half, and the readouts among or beside them
    std::vector<Item> items;
    std::vector<QRectF> working;
    double panelBottom = 0;
    for (Control *c : controls) {
        // pictures keep their size and place: the texts keep clear of them
        if (dynamic_cast<Picture *>(c))
            continue;
        const QFont own = c->ownFont();
        Kind kind = Kind::Working;
        if (const auto *label = dynamic_cast<Label *>(c))
            kind = label->label()->autoFillBackground() ? Kind::Readout : Kind::Text;
        else if (dynamic_cast<Shape *>(c))
            kind = Kind::Frame;
        const QRectF ownBox(c->enlargedBox(Enlarged{1, {}, own, {}}));
        Item item{c, kind, Enlarged{1, {}, own, {}}, ownBox, ownBox};
        if (kind == Kind::Working && item.box.center().x() < W / 2 && c->widget()->isVisibleTo(&stage))
            working.push_back(item.box);
        items.push_back(item);
    }
    const QRectF panel = panelArea(working, H);
    std::vector<bool> inPanel(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item &item = items[i];
        inPanel[i] = (item.kind == Kind::Working && item.box.center().x() < W / 2) || panel.contains(item.box.center());
    }
    // the parts of one readout (a frame and the labels in it) go together
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < items.size(); ++i)
            for (std::size_t j = 0; j < items.size(); ++j)
                if (inPanel[i] && !inPanel[j] && items[i].kind != Kind::Text && items[i].kind != Kind::Working
                    && items[j].kind != Kind::Text && items[j].kind != Kind::Working
                    && items[i].box.intersects(items[j].box)) {
                    inPanel[j] = true;
                    grew = true;
                }
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        if (inPanel[i] && items[i].control->widget()->isVisibleTo(&stage))
            panelBottom = std::max(panelBottom, items[i].box.bottom());
    // the panel grows as the buttons' captions ask, but no further than the
    // stage's foot
    panelScale = orb::panelScale(panelScale, panelBottom, H);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item &item = items[i];
        Control *c = item.control;
        Enlarged &e = item.enlarged;
        if (inPanel[i]) {
            e.scale = panelScale;
            e.origin = QPointF(0, 0);
        } else if (item.kind == Kind::Working) {
            // the buttons of the top right corner grow from it
            e.scale = panelScale;
            e.origin = QPointF(W, 0);
        }
        if (dynamic_cast<Button *>(c)) {
            e.font = fontForCap(e.font, buttonCap);
        } else if (item.kind == Kind::Text || item.kind == Kind::Readout) {
            QFont f = e.font;
            if (e.scale > 1 && f.pixelSize() > 0)
                f.setPixelSize(int(std::lround(f.pixelSize() * e.scale)));
            e.font = fontForCap(f, textCap);
        }
    }
    for (Item &item : items) {
        item.control->setEnlarged(item.enlarged);
        item.box = QRectF(item.control->widget()->geometry());
    }
    // a readout's legend stays over its frame, however both grew
    std::vector<QRectF> frames;
    std::vector<std::size_t> frameItems;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].kind == Kind::Frame && items[i].control->widget()->isVisibleTo(&stage)) {
            frames.push_back(items[i].own);
            frameItems.push_back(i);
        }
    std::map<std::size_t, std::size_t> legendFrame; // a legend's item, its frame's
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item &item = items[i];
        if (item.kind != Kind::Text || !item.control->widget()->isVisibleTo(&stage))
            continue;
        const int k = legendOf(item.own, frames, item.own.height());
        if (k < 0)
            continue;
        const QRectF frame = items[frameItems[std::size_t(k)]].box;
        const double gap = std::max(2.0, item.own.bottom() < frames[std::size_t(k)].top()
                                             ? frames[std::size_t(k)].top() - item.own.bottom()
                                             : 0.0);
        item.enlarged.shift = overFrame(item.box, frame, gap).topLeft() - item.box.topLeft();
        item.control->setEnlarged(item.enlarged);
        item.box = QRectF(item.control->widget()->geometry());
        legendFrame[i] = frameItems[std::size_t(k)];
    }

    // the texts shown, the parts of one readout together, are moved clear
    // of the pictures, the controls and each other
    std::vector<int> shown;
    std::vector<QRectF> obstacles;
    std::map<const QWidget *, bool> ofItems;
    for (std::size_t i = 0; i < items.size(); ++i) {
        ofItems[items[i].control->widget()] = true;
        if (!items[i].control->widget()->isVisibleTo(&stage))
            continue;
        if (items[i].kind == Kind::Working)
            obstacles.push_back(items[i].box);
        else
            shown.push_back(int(i));
    }
    for (QWidget *child : stage.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisibleTo(&stage) && !ofItems.count(child)
            && !child->property(kClearOfTexts).toBool())
            obstacles.push_back(QRectF(child->geometry()));
    std::vector<int> group(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        group[i] = int(i);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Item &a = items[std::size_t(shown[i])], &b = items[std::size_t(shown[j])];
            // a frame holds the readout inside it; two readouts side by side are one
            const bool joined = (a.kind != Kind::Text && b.kind != Kind::Text && a.box.intersects(b.box))
                                || (legendFrame.count(std::size_t(shown[i]))
                                    && legendFrame[std::size_t(shown[i])] == std::size_t(shown[j]))
                                || (legendFrame.count(std::size_t(shown[j]))
                                    && legendFrame[std::size_t(shown[j])] == std::size_t(shown[i]));
            if (joined)
                group[std::size_t(findGroup(group, int(i)))] = findGroup(group, int(j));
        }
    std::map<int, QRectF> groupBox;
    std::vector<int> order;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int g = findGroup(group, int(i));
        const QRectF &box = items[std::size_t(shown[i])].box;
        if (!groupBox.count(g)) {
            order.push_back(g);
            groupBox[g] = box;
        } else {
            groupBox[g] = groupBox[g].united(box);
        }
    }
    // a frame alone is no text
    std::vector<QRectF> texts;
    for (int g : order)
        texts.push_back(groupBox[g]);
    // the texts keep off the drawing's rings and orbits too
    const std::vector<RingBand> rings = ringBands(stage_.drawnCircles(), 2);
    const std::vector<QRectF> spread =
        spreadTexts(texts, obstacles, QRectF(stage.rect()), std::max(2.0, textCap / 3), H / 3, rings);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int g = findGroup(group, int(i));
        const std::size_t k = std::size_t(std::find(order.begin(), order.end(), g) - order.begin());
        const QPointF shift = spread[k].topLeft() - texts[k].topLeft();
        if (shift.isNull())
            continue;
        Item &item = items[std::size_t(shown[i])];
        item.enlarged.shift += shift;
        item.control->setEnlarged(item.enlarged);
    }
    stage_.setNameCap(int(textCap));
    applying_ = false;
}

} // namespace orb
