#include "stage/controls.h"

#include "core/numbers.h"
#include "core/zoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace orb {

namespace {

int px(double twips)
{
    return int(std::lround(pixelsFromTwips(twips)));
}

void setColours(QWidget *w, QColor fore, QColor back)
{
    QPalette pal = w->palette();
    if (fore.isValid()) {
        pal.setColor(QPalette::WindowText, fore);
        pal.setColor(QPalette::ButtonText, fore);
        pal.setColor(QPalette::Text, fore);
    }
    if (back.isValid()) {
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::Button, back);
        w->setAutoFillBackground(true);
    }
    w->setPalette(pal);
}

template <class W>
W *make(QWidget *parent, const QFont &font)
{
    auto *w = new W(parent);
    w->setFont(font);
    return w;
}

// A command button pressed by the keyboard as the stage's buttons are: space and
// Enter press it while it has the focus. It is never a dialog's default button,
// so Enter with the focus elsewhere (a check box, an option) presses nothing.
class PushButton : public QPushButton {
public:
    explicit PushButton(QWidget *parent) : QPushButton(parent)
    {
        setAutoDefault(false);
        setDefault(false);
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
        if (enter && mods == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

// A check box or an option button that answers a click anywhere on its
// rectangle, not only on its box and caption: the row is what users click.
template <class Box>
class WholeRectButton : public Box {
public:
    using Box::Box;

protected:
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};

// A horizontal scroll bar that takes the focus when clicked or tabbed to, and
// then moves with the keys: Left/Up and Right/Down by SmallChange, Page Up and
// Page Down by LargeChange, Home and End to its ends. Every move sets the value,
// so the change handlers run as for a click on the arrows.
class KeyScrollBar : public QScrollBar {
public:
    explicit KeyScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            QScrollBar::keyPressEvent(e);
            return;
        }
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            break;
        case Qt::Key_Home:
            triggerAction(SliderToMinimum);
            break;
        case Qt::Key_End:
            triggerAction(SliderToMaximum);
            break;
        default:
            QScrollBar::keyPressEvent(e);
            return;
        }
        e->accept();
    }

    // With the focus, a dotted frame inside the thumb shows that the keys move it.
    void paintEvent(QPaintEvent *e) override
    {
        QScrollBar::paintEvent(e);
        if (!hasFocus())
            return;
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(thumb.adjusted(2, 2, -3, -3));
    }
};

class PictureWidget : public QWidget {
public:
    PictureWidget(QWidget *parent, const QPixmap &pixmap, PictureMaker maker, bool border)
        : QWidget(parent), pixmap_(pixmap), maker_(std::move(maker)), border_(border)
    {
    }
    PictureWidget(QWidget *parent, PictureDrawing drawing, bool border)
        : QWidget(parent), drawing_(std::move(drawing)), border_(border)
    {
        maker_ = [this](double ratio) { return QPixmap::fromImage(drawing_(ratio)); };
    }

    QPixmap pixmapAt(double ratio) const { return maker_ ? maker_(ratio) : pixmap_; }
    const PictureDrawing &drawing() const { return drawing_; }
    bool border() const { return border_; }

    void setPixmap(const QPixmap &pixmap)
    {
        pixmap_ = pixmap;
        maker_ = nullptr;
        drawing_ = nullptr;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // made at the screen's own pixels, the first time and on a new screen
        if (maker_ && (pixmap_.isNull() || pixmap_.devicePixelRatio() != devicePixelRatioF()))
            pixmap_ = maker_(devicePixelRatioF());
        QPainter p(this);
        paintPicture(p, rect(), pixmap_, border_);
    }

private:
    QPixmap pixmap_;
    PictureMaker maker_;
    PictureDrawing drawing_;
    bool border_;
};

class ShapeWidget : public QWidget {
public:
    ShapeWidget(QWidget *parent, Shape::Kind kind, QColor colour, int width)
        : QWidget(parent), kind_(kind), colour_(colour), width_(width)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (kind_ == Shape::FilledCircle) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(colour_);
            p.drawEllipse(rect());
            return;
        }
        // the outline lies inside the shape's box
        const int w = width_;
        p.fillRect(0, 0, width(), w, colour_);
        p.fillRect(0, height() - w, width(), w, colour_);
        p.fillRect(0, 0, w, height(), colour_);
        p.fillRect(width() - w, 0, w, height(), colour_);
    }

private:
    Shape::Kind kind_;
    QColor colour_;
    int width_;
};

} // namespace

// ---- ZoomView

QPointF ZoomView::shown(QPointF twips) const
{
    if (factor_ == 1 || !centre_)
        return twips;
    const std::optional<QPointF> centre = centre_();
    return centre ? zoom::shown(twips, *centre, factor_) : twips;
}

// ---- Control

Control::Control(QWidget *widget, TwipRect place) : widget_(widget), place_(place)
{
    sync();
}

void Control::setLeft(double v)
{
    place_.left = v;
    sync();
}

void Control::setTop(double v)
{
    place_.top = v;
    sync();
}

void Control::setWidth(double v)
{
    place_.width = v;
    sync();
}

void Control::setHeight(double v)
{
    place_.height = v;
    sync();
}

void Control::move(double left, double top)
{
    place_.left = left;
    place_.top = top;
    sync();
}

bool Control::Visible() const
{
    return !widget_->isHidden();
}

void Control::setVisible(bool v)
{
    widget_->setVisible(v);
}

bool Control::Enabled() const
{
    return widget_->isEnabled();
}

void Control::setEnabled(bool v)
{
    widget_->setEnabled(v);
}

void Control::follow(const ZoomView *view, const Control *anchor)
{
    view_ = view;
    anchor_ = anchor;
    sync();
}

TwipRect Control::shownPlace() const
{
    if (!view_ || !view_->zoomed())
        return place_;
    if (anchor_) {
        const TwipRect a = anchor_->place_;
        const QPointF at(a.left + a.width / 2, a.top + a.height / 2);
        const QPointF by = view_->shown(at) - at;
        return {place_.left + by.x(), place_.top + by.y(), place_.width, place_.height};
    }
    const QPointF centre = view_->shown(QPointF(place_.left + place_.width / 2, place_.top + place_.height / 2));
    return {centre.x() - place_.width / 2, centre.y() - place_.height / 2, place_.width, place_.height};
}

QRect pixelRect(TwipRect place)
{
    return QRect(px(place.left), px(place.top), px(place.width), px(place.height));
}

namespace {
// A picture's thin sunken frame in `box`, when it has one: light outside,
// dark inside.
void paintFrame(QPainter &painter, const QRect &box, bool border)
{
    if (border) {
        // a thin sunken frame: light outside, dark inside
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(QColor(64, 64, 64));
        painter.drawRect(box.adjusted(1, 1, -2, -2));
    }
}
} // namespace

void paintPicture(QPainter &painter, const QRect &box, const QPixmap &pixmap, bool border)
{
    const int inset = border ? 2 : 0;
    painter.drawPixmap(box.topLeft() + QPoint(inset, inset), pixmap);
    paintFrame(painter, box, border);
}

void paintPicture(QPainter &painter, const QRect &box, const QImage &image, bool border)
{
    const int inset = border ? 2 : 0;
    painter.drawImage(box.topLeft() + QPoint(inset, inset), image);
    paintFrame(painter, box, border);
}

void Control::setEnlarged(const std::optional<Enlarged> &enlarged)
{
    if (!enlarged_ && enlarged)
        ownFont_ = widget_->font();
    const bool fontChange = enlarged ? widget_->font() != enlarged->font : bool(enlarged_);
    if (enlarged)
        widget_->setFont(enlarged->font);
    else if (enlarged_)
        widget_->setFont(ownFont_);
    enlarged_ = enlarged;
    sync();
    if (fontChange)
        fontChanged();
}

void Control::setOwnFont(const QFont &font)
{
    if (enlarged_)
        ownFont_ = font;
    widget_->setFont(font);
}

QRect Control::enlargedBox(const Enlarged &e) const
{
    const QRect box = pixelRect(shownPlace());
    const auto at = [&e](double v, double o) { return o + (v - o) * e.scale; };
    const QPointF topLeft(at(box.left(), e.origin.x()), at(box.top(), e.origin.y()));
    const QRect scaled(qRound(topLeft.x()), qRound(topLeft.y()), qRound(box.width() * e.scale),
                       qRound(box.height() * e.scale));
    return enlargedCover(scaled);
}

void Control::sync()
{
    const QRect r = enlarged_ ? enlargedBox(*enlarged_).translated(enlarged_->shift.toPoint())
                              : covered(pixelRect(shownPlace()));
    if (r != widget_->geometry())
        widget_->setGeometry(r);
}

// ---- Button

Button::Button(QWidget *parent, const QString &caption, TwipRect place, const QFont &font, QColor back)
    : Control(make<PushButton>(parent, font), place)
{
    setCaption(caption);
    button()->setFocusPolicy(Qt::StrongFocus);
    setColours(widget(), QColor(), back);
}

QPushButton *Button::button() const
{
    return static_cast<QPushButton *>(widget());
}

QString Button::Caption() const
{
    return caption_;
}

void Button::setCaption(const QString &caption)
{
    caption_ = caption;
    // A caption wider than the button goes on two lines, broken at the space
    // that leaves the longer line shortest.
    const QFontMetrics metrics(button()->font());
    const int room = button()->width() - 8;
    QString shown = caption;
    if (metrics.horizontalAdvance(caption) > room) {
        int best = -1;
        for (int i = caption.indexOf(QLatin1Char(' ')); i >= 0; i = caption.indexOf(QLatin1Char(' '), i + 1)) {
            const int longer = std::max(metrics.horizontalAdvance(caption.left(i)),
                                        metrics.horizontalAdvance(caption.mid(i + 1)));
            if (best < 0 || longer < best) {
                best = longer;
                shown = caption.left(i) + QLatin1Char('\n') + caption.mid(i + 1);
            }
        }
    }
    button()->setText(shown);
}

Connection Button::onClick(QObject *context, std::function<void()> handler)
{
    return QObject::connect(button(), &QPushButton::clicked, context, [h = std::move(handler)] { h(); });
}

void Button::click()
{
    button()->click();
}

// ---- Label

Label::Label(QWidget *parent, const QString &caption, TwipRect place, const QFont &font, QColor fore,
             QColor back, Qt::Alignment align)
    : Control(make<QLabel>(parent, font), place), caption_(caption)
{
    label()->setText(caption);
    label()->setAlignment(align);
    label()->setTextFormat(Qt::PlainText);
    // a caption longer than its box goes on at the next line, word by word
    label()->setWordWrap(true);
    setColours(widget(), fore, back);
    // labels never take clicks: what is under them does
    label()->setAttribute(Qt::WA_TransparentForMouseEvents);
    sync();
}

QRect Label::covered(const QRect &box) const
{
    const QLabel *l = label();
    if (l->autoFillBackground() || !(l->alignment() & Qt::AlignHCenter))
        return box;
    const QFontMetrics metrics(l->font());
    int widest = 0;
    for (const QString &word : l->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    const int spill = (widest - box.width() + 1) / 2;
    return spill > 0 ? box.adjusted(-spill, 0, spill, 0) : box;
}

QRect Label::enlargedCover(const QRect &box) const
{
    const QLabel *l = label();
    const QFontMetrics metrics(l->font());
    const Qt::Alignment align = l->alignment();
    // a readout's box (a label with a back colour) keeps its centre; a text
    // keeps the side or the middle it is aligned on
    const bool filled = l->autoFillBackground();
    const int room = std::max(box.width(), filled ? box.width() : metrics.horizontalAdvance(l->text()) + 4);
    // a line longer than half the stage goes on at the next line
    const int widest = l->parentWidget() ? std::max(box.width(), l->parentWidget()->width() / 2) : room;
    // a readout keeps its one line; a text goes on at the next line past `widest`
    const QRect text = filled ? metrics.boundingRect(QRect(0, 0, 100000, 100000), int(align), l->text())
                              : metrics.boundingRect(QRect(0, 0, std::min(room, widest), 100000),
                                                     int(align) | Qt::TextWordWrap, l->text());
    const int w = std::max(box.width(), std::min(room, widest));
    const int h = std::max(box.height(), text.height() + (filled ? 2 : 0));
    const int wFilled = std::max(w, text.width() + 6);
    const int width = filled ? wFilled : w;
    int left = box.left();
    if (filled || (align & Qt::AlignHCenter))
        left = box.center().x() + 1 - width / 2;
    else if (align & Qt::AlignRight)
        left = box.right() + 1 - width;
    int top = box.top();
    if (filled || (align & Qt::AlignVCenter))
        top = box.center().y() + 1 - h / 2;
    else if (align & Qt::AlignBottom)
        top = box.bottom() + 1 - h;
    return QRect(left, top, width, h);
}

QLabel *Label::label() const
{
    return static_cast<QLabel *>(widget());
}

QString Label::Caption() const
{
    return caption_;
}

void Label::setCaption(const QString &caption)
{
    caption_ = caption;
    showCaption();
}

void Label::setShortCaption(const QString &caption)
{
    short_ = caption;
    showCaption();
}

void Label::showCaption()
{
    QString shown = caption_;
    if (enlarged() && !short_.isEmpty()) {
        const QRect box = pixelRect(TwipRect{Left(), Top(), Width(), Height()});
        if (QFontMetrics(label()->font()).horizontalAdvance(caption_) > box.width() * enlarged()->scale)
            shown = short_;
    }
    if (label()->text() != shown)
        label()->setText(shown);
    sync();
}

// ---- CheckBox

CheckBox::CheckBox(QWidget *parent, const QString &caption, TwipRect place, const QFont &font, QColor back)
    : Control(make<WholeRectButton<QCheckBox>>(parent, font), place)
{
    box()->setText(caption);
    setColours(widget(), QColor(), back);
}

QCheckBox *CheckBox::box() const
{
    return static_cast<QCheckBox *>(widget());
}

int CheckBox::Value() const
{
    return box()->isChecked() ? 1 : 0;
}

void CheckBox::setValue(int v)
{
    box()->setChecked(v != 0);
}

Connection CheckBox::onClick(QObject *context, std::function<void()> handler)
{
    return QObject::connect(box(), &QCheckBox::clicked, context, [h = std::move(handler)] { h(); });
}

// ---- OptionButton

OptionButton::OptionButton(QWidget *parent, const QString &caption, TwipRect place, const QFont &font,
                           QColor back)
    : Control(make<WholeRectButton<QRadioButton>>(parent, font), place)
{
    option()->setText(caption);
    setColours(widget(), QColor(), back);
}

QRadioButton *OptionButton::option() const
{
    return static_cast<QRadioButton *>(widget());
}

bool OptionButton::Value() const
{
    return option()->isChecked();
}

void OptionButton::setValue(bool v)
{
    option()->setChecked(v);
}

Connection OptionButton::onClick(QObject *context, std::function<void()> handler)
{
    return QObject::connect(option(), &QRadioButton::clicked, context, [h = std::move(handler)] { h(); });
}

// ---- Picture and Shape

Picture::Picture(QWidget *parent, const QPixmap &pixmap, TwipRect place, bool border)
    : Control(new PictureWidget(parent, pixmap, nullptr, border), place)
{
    widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

Picture::Picture(QWidget *parent, PictureMaker maker, TwipRect place, bool border)
    : Control(new PictureWidget(parent, QPixmap(), std::move(maker), border), place)
{
    widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

Picture::Picture(QWidget *parent, PictureDrawing drawing, TwipRect place, bool border)
    : Control(new PictureWidget(parent, std::move(drawing), border), place)
{
    widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

PictureDrawing Picture::drawing() const
{
    return static_cast<const PictureWidget *>(widget())->drawing();
}

void Picture::setPicture(const QPixmap &pixmap)
{
    static_cast<PictureWidget *>(widget())->setPixmap(pixmap);
}

QPixmap Picture::pictureAt(double ratio) const
{
    return static_cast<const PictureWidget *>(widget())->pixmapAt(ratio);
}

bool Picture::bordered() const
{
    return static_cast<const PictureWidget *>(widget())->border();
}

Shape::Shape(QWidget *parent, Kind kind, TwipRect place, QColor colour, int borderWidth)
    : Control(new ShapeWidget(parent, kind, colour, borderWidth), place)
{
}

// ---- ScrollBar

ScrollBar::ScrollBar(QWidget *parent, TwipRect place) : Control(new KeyScrollBar(parent), place)
{
    bar()->setTracking(true);
}

QScrollBar *ScrollBar::bar() const
{
    return static_cast<QScrollBar *>(widget());
}

int ScrollBar::Min() const { return bar()->minimum(); }
int ScrollBar::Max() const { return bar()->maximum(); }
int ScrollBar::Value() const { return bar()->value(); }
void ScrollBar::setMin(int v) { bar()->setMinimum(v); }
void ScrollBar::setMax(int v) { bar()->setMaximum(v); }
void ScrollBar::setSmallChange(int v) { bar()->setSingleStep(v); }
void ScrollBar::setLargeChange(int v) { bar()->setPageStep(v); }
void ScrollBar::setValue(int v) { bar()->setValue(v); }

Connection ScrollBar::onChange(QObject *context, std::function<void()> handler)
{
    return QObject::connect(bar(), &QScrollBar::valueChanged, context, [h = std::move(handler)] { h(); });
}

// ---- ComboBox

ComboBox::ComboBox(QWidget *parent, TwipRect place, const QFont &font)
    : Control(make<QComboBox>(parent, font), place)
{
    combo()->setEditable(false);
    // narrow lists (a year in 795 twips) keep their whole text beside the arrow
    combo()->setStyleSheet(QStringLiteral("QComboBox { padding-left: 1px; }"));
}

QComboBox *ComboBox::combo() const
{
    return static_cast<QComboBox *>(widget());
}

void ComboBox::AddItem(const QString &text) { combo()->addItem(text); }
int ComboBox::ListCount() const { return combo()->count(); }
int ComboBox::ListIndex() const { return combo()->currentIndex(); }
void ComboBox::setListIndex(int index) { combo()->setCurrentIndex(index); }
QString ComboBox::Text() const { return combo()->currentText(); }
int ComboBox::indexOf(const QString &text) const { return combo()->findText(text, Qt::MatchExactly); }

// ---- Timer

Timer::Timer()
{
    timer_.setTimerType(Qt::PreciseTimer);
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    timer_.setInterval(ms);
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    if (on)
        timer_.start(interval_);
    else
        timer_.stop();
}

Connection Timer::onTick(QObject *context, std::function<void()> handler)
{
    return QObject::connect(&timer_, &QTimer::timeout, context, [this, h = std::move(handler)] {
        // A tick that comes once the timer is switched off is dropped: one
        // handler of a tick may switch it off before the next handler runs.
        if (enabled_)
            h();
    });
}

} // namespace orb
