// The controls of the stage and of the dialogs. Each keeps its place and size in
// twips exactly as they were set (many rules read a place back, a picture's centre
// being Left + Width / 2) and derives its pixel geometry from them.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

class QPainter;

namespace orb {

// Handlers: each control event runs the handlers connected to it, for as long
// as their receiving object lives. A handler is a member function of its
// receiver, or any function with a receiver as context; the connection returned
// drops it (QObject::disconnect).
using Connection = QMetaObject::Connection;
template <class R>
std::function<void()> memberHandler(R *receiver, void (R::*handler)())
{
    return [receiver, handler] { (receiver->*handler)(); };
}

struct TwipRect {
    double left, top, width, height;
};

// How the stage shows its drawing zoomed (core/zoom.h): by a factor about a
// centre in twips, asked for when needed (the Sun's place is known once a
// mode has drawn). The shapes drawn and the controls that follow the drawing
// (the bodies' pictures, the rings' labels) go through it; at the whole view
// it touches nothing.
class ZoomView {
public:
    double factor() const { return factor_; }
    void setFactor(double factor) { factor_ = factor; }
    // What gives the centre: none while nothing is to be zoomed (the menu).
    void setCentre(std::function<std::optional<QPointF>()> centre) { centre_ = std::move(centre); }
    bool zoomed() const { return factor_ != 1 && centre_ && centre_(); }
    // Where a point of the drawing, twips, shows on the stage, twips.
    QPointF shown(QPointF twips) const;

private:
    double factor_ = 1;
    std::function<std::optional<QPointF>()> centre_;
};

// How a control is shown while the stage's texts are enlarged ("Grand
// texte"): its box in pixels scaled by `scale` about `origin`, its text in
// `font` (a label's box then grows to hold it), and the whole moved by
// `shift`, out of the others' way. Its place in twips does not change.
struct Enlarged {
    double scale = 1;
    QPointF origin;
    QFont font;
    QPointF shift;
};

class Control {
public:
    Control(QWidget *widget, TwipRect place);
    virtual ~Control() = default;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    double Left() const { return place_.left; }
    double Top() const { return place_.top; }
    double Width() const { return place_.width; }
    double Height() const { return place_.height; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void move(double left, double top);

    bool Visible() const;
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool Enabled() const;
    void setEnabled(bool v);

    QWidget *widget() const { return widget_; }

    // Makes the control follow the drawing as `view` shows it zoomed: its box
    // keeps its size, its centre goes where the view shows its place's centre,
    // or, standing on `anchor` (the observer on the Earth), moves as far as the
    // view moves the anchor's centre. Its place in twips does not change.
    // Placed again by `followView` when the view changes.
    void follow(const ZoomView *view, const Control *anchor = nullptr);
    void followView() { sync(); }
    // The place the control shows at, twips: its own, or where the view it
    // follows shows it.
    TwipRect shownPlace() const;

    // Shows the control enlarged, or as placed again (none); the font it
    // had is given back with its place.
    void setEnlarged(const std::optional<Enlarged> &enlarged);
    const std::optional<Enlarged> &enlarged() const { return enlarged_; }
    // The font the control shows when not enlarged; setting it while the
    // control is enlarged shows it until the texts are laid out again.
    QFont ownFont() const { return enlarged_ ? ownFont_ : widget_->font(); }
    void setOwnFont(const QFont &font);
    // Where the control would stand enlarged as `enlarged` says, but not moved.
    QRect enlargedBox(const Enlarged &enlarged) const;

protected:
    // The pixels the control covers for its box (the box in pixels unless a
    // control shows more than its box); sync() applies it again.
    virtual QRect covered(const QRect &box) const { return box; }
    // The box an enlarged control takes for its box scaled, `box`: the same
    // unless its text needs more.
    virtual QRect enlargedCover(const QRect &box) const { return box; }
    // After its font changed with its enlargement.
    virtual void fontChanged() {}
    void sync();

private:
    QWidget *widget_;
    TwipRect place_;
    const ZoomView *view_ = nullptr;
    const Control *anchor_ = nullptr;
    std::optional<Enlarged> enlarged_;
    QFont ownFont_;
};

// A command button; its handler runs on every click, and when space or Enter is
// pressed while it has the focus. No button is a dialog's default: Enter with
// the focus on anything else presses none.
class Button : public Control {
public:
    Button(QWidget *parent, const QString &caption, TwipRect place, const QFont &font,
           QColor back = QColor());
    QString Caption() const;
    void setCaption(const QString &caption);
    // A toggle's state (toggle.h), held here and shown by the caption it is
    // given with it: off until set.
    bool toggledOn() const { return on_; }
    void setToggled(bool on, const QString &caption)
    {
        on_ = on;
        setCaption(caption);
    }
    Connection onClick(QObject *context, std::function<void()> handler);
    template <class R>
    Connection onClick(R *receiver, void (R::*handler)())
    {
        return onClick(receiver, memberHandler(receiver, handler));
    }
    void click();   // as if the user clicked it
    QPushButton *button() const;

protected:
    void fontChanged() override { setCaption(caption_); }

private:
    QString caption_;
    bool on_ = false;
};

// A caption centred across its box and standing at its top, as the dialogs'
// captions stand whatever the height of their boxes: a row of labels of
// different heights keeps its texts on one line.
inline constexpr Qt::Alignment kCentredCaption = Qt::AlignHCenter | Qt::AlignTop;

// A label; with no back colour it is transparent. A transparent centred label
// whose caption holds a word wider than its box lets that word spill evenly over
// both sides rather than cutting its ends: its box in twips stays as it was set,
// only the pixels it covers grow.
class Label : public Control {
public:
    Label(QWidget *parent, const QString &caption, TwipRect place, const QFont &font,
          QColor fore, QColor back = QColor(), Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
    QString Caption() const;
    void setCaption(const QString &caption);
    QLabel *label() const;
    // The caption shown instead while the label is enlarged and its caption
    // would be wider than its box (a month's initial under a curve).
    void setShortCaption(const QString &caption);

protected:
    QRect covered(const QRect &box) const override;
    QRect enlargedCover(const QRect &box) const override;
    void fontChanged() override { showCaption(); }

private:
    void showCaption();
    QString caption_, short_;
};

// A check box: Value 0 or 1; onClick runs when the user clicks it anywhere on its
// rectangle or presses space on it, not when the program sets its value.
class CheckBox : public Control {
public:
    CheckBox(QWidget *parent, const QString &caption, TwipRect place, const QFont &font, QColor back);
    int Value() const;
    void setValue(int v);
    Connection onClick(QObject *context, std::function<void()> handler);
    template <class R>
    Connection onClick(R *receiver, void (R::*handler)())
    {
        return onClick(receiver, memberHandler(receiver, handler));
    }
    QCheckBox *box() const;
};

// An option button; the ones of a window form one group. Like a check box it
// answers a click anywhere on its rectangle, and space.
class OptionButton : public Control {
public:
    OptionButton(QWidget *parent, const QString &caption, TwipRect place, const QFont &font, QColor back);
    bool Value() const;
    void setValue(bool v);
    Connection onClick(QObject *context, std::function<void()> handler);
    template <class R>
    Connection onClick(R *receiver, void (R::*handler)())
    {
        return onClick(receiver, memberHandler(receiver, handler));
    }
    QRadioButton *option() const;
};

// What makes a picture for a screen of a device pixel ratio: the picture at
// the device pixels it is shown at, its device pixel ratio set.
using PictureMaker = std::function<QPixmap(double ratio)>;
// The same from nothing but the ratio, as an image: it may run on any
// thread, so that a sheet's pictures can be drawn away from the windows.
using PictureDrawing = std::function<QImage(double ratio)>;

// Where a control placed at `place` lies on its stage, in pixels.
QRect pixelRect(TwipRect place);
// Paints a picture as a Picture control shows it, in `box`: the picture in its
// top left corner, inside a thin sunken frame with `border`.
void paintPicture(QPainter &painter, const QRect &box, const QPixmap &pixmap, bool border);
void paintPicture(QPainter &painter, const QRect &box, const QImage &image, bool border);

// A picture shown at its own size, transparent where the image is; `border` draws
// a thin frame round it. One with a maker is made when it is first painted, and
// again whenever it is painted on a screen of another ratio.
class Picture : public Control {
public:
    Picture(QWidget *parent, const QPixmap &pixmap, TwipRect place, bool border = false);
    Picture(QWidget *parent, PictureMaker maker, TwipRect place, bool border = false);
    Picture(QWidget *parent, PictureDrawing drawing, TwipRect place, bool border = false);
    // Shows another picture at the same place and size (a null one: nothing).
    void setPicture(const QPixmap &pixmap);
    // The picture for a device pixel ratio: made again for it by its maker,
    // else the one it shows.
    QPixmap pictureAt(double ratio) const;
    // What draws it from the ratio alone, on any thread; none when it is
    // shown as given, or made from more than the ratio.
    PictureDrawing drawing() const;
    bool bordered() const;
};

// A shape: a rectangle outline of a colour and width (pixels), or a filled circle.
class Shape : public Control {
public:
    enum Kind { RectangleOutline, FilledCircle };
    Shape(QWidget *parent, Kind kind, TwipRect place, QColor colour, int borderWidth = 1);
};

// A horizontal scroll bar. onChange runs for every new value, whether it comes
// from the arrows, a click in the bar, the thumb being dragged, the keys or the
// program. It takes the focus when clicked or tabbed to; then Left/Right move it
// by SmallChange, Page Up/Page Down by LargeChange, Home/End to Min/Max, and a
// dotted frame in its thumb shows the focus.
class ScrollBar : public Control {
public:
    ScrollBar(QWidget *parent, TwipRect place);
    int Min() const;
    int Max() const;
    int Value() const;
    void setMin(int v);
    void setMax(int v);
    void setSmallChange(int v);
    void setLargeChange(int v);
    void setValue(int v);
    Connection onChange(QObject *context, std::function<void()> handler);
    template <class R>
    Connection onChange(R *receiver, void (R::*handler)())
    {
        return onChange(receiver, memberHandler(receiver, handler));
    }
    QScrollBar *bar() const;
};

// A drop-down list the user picks from and cannot type in. ListIndex is the
// chosen entry's position, -1 when none is chosen.
class ComboBox : public Control {
public:
    ComboBox(QWidget *parent, TwipRect place, const QFont &font);
    void AddItem(const QString &text);
    int ListCount() const;
    int ListIndex() const;
    void setListIndex(int index); // -1 chooses none
    QString Text() const;         // the chosen entry, empty when none
    int indexOf(const QString &text) const; // -1 when no entry reads so
    QComboBox *combo() const;
};

// A timer: ticks every Interval ms while Enabled, on the user-interface thread.
// Switching it off stops it at once: no tick comes after.
class Timer {
public:
    Timer();
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;
    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    Connection onTick(QObject *context, std::function<void()> handler);
    template <class R>
    Connection onTick(R *receiver, void (R::*handler)())
    {
        return onTick(receiver, memberHandler(receiver, handler));
    }

private:
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

} // namespace orb
