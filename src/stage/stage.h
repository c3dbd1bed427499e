// The stage's drawing surface: lines and circles in twips on two layers.
//
// The persistent layer is a picture that survives every repaint. The screen
// layer is what the window shows: the persistent picture with the transient
// drawing on top. With AutoRedraw on, a shape goes to both (it is kept); with
// it off, to the screen layer only (it is transient).
//
// "The next repaint" that drops transient drawing is a repaint of the whole
// stage: when the stage window is shown or changes size, the screen layer is
// made again from the persistent picture. Cls with AutoRedraw off does the same
// on purpose (it repaints only where the window may show anything but black:
// elsewhere the repaint would change no pixel). Ordinary updates (a line drawn,
// a picture moved, a dialog closed over the stage) repaint only their area from
// the screen layer and keep it.
//
// Drawing costs what it changes. Each layer remembers the shapes that stand on
// it (layer.h): a shape asked for again exactly as it was drawn is drawn again
// only where something of another colour may have covered it since, and not at
// all when nothing did. Only what was drawn on the screen layer is repainted.
// Until something transient is drawn, the screen layer is the persistent
// picture itself; the first few transient shapes are kept as the pixels they
// light, laid over it, and only many of them get the screen a picture of its
// own. One picture, not two, while the animation draws the same shapes; and
// each holds colour numbers (layer.h), 2 MB on a 1920 x 1080 stage.
//
// The layers are at the screen's own pixels. On a screen whose device pixel
// ratio r is above 1 (a HiDPI laptop, a 4K panel at 200 %), a stage of W x H
// logical pixels has layers of round(W r) x round(H r) device pixels, and a
// pen of w logical pixels is round(w r) device pixels wide (at least 1): the
// strokes are rasterised at the device's resolution, not drawn small and
// enlarged. Twips and logical pixels stay the only units outside; the one
// conversion to device pixels is `device()` here. When the window moves to a
// screen of another ratio, the layers are made again at its pixels and the
// whole picture is drawn again (setRedraw).
#pragma once

#include "stage/controls.h"
#include "stage/layer.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

namespace orb {

// One drawing operation as the stage drew it, in twips, for tests to read:
// where the zoom shows it (the same as received at the whole view).
struct Drawn {
    enum Kind { Line, Circle, Cls } kind;
    double x1, y1, x2, y2; // a line's ends; a circle's centre in (x1, y1) and radius in x2
    QRgb colour;
    bool persistent;       // the layer: true when AutoRedraw was on
    int pen = 1;           // the pen's width in pixels, DrawWidth when it was drawn
};

class Stage : public QWidget {
public:
    explicit Stage(QWidget *parent = nullptr);

    // The stage's size in twips.
    double Width() const;
    double Height() const;

    void Line(double x1, double y1, double x2, double y2, QColor colour);
    void Circle(double x, double y, double radius, QColor colour);
    void Cls();

    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels; }
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }

    // What draws the whole current picture again, on a stage just cleared at a
    // new ratio, with AutoRedraw on; it says false when it has nothing to draw
    // it with, and the stage then keeps its old picture, enlarged.
    void setRedraw(std::function<bool()> redraw) { redraw_ = std::move(redraw); }
    // The device pixel ratio the layers are made at.
    double ratio() const { return ratio_; }
    // The shapes of the whole current picture, as `setRedraw` draws them on a
    // cleared stage, taken down without drawing any: false when nothing can
    // draw it.
    // The window's layers, pen and AutoRedraw are left as they were.
    bool shapesAgain(std::vector<Drawn> &shapes);
    // The picture that `shapes` draw on a cleared stage of `size` pixels at
    // the device pixel ratio `ratio` (a page's, finer than the screen's, pens
    // widened with it), in 32-bit colours: the kept shapes (those
    // drawn with AutoRedraw on) in their order, a Cls clearing it. It touches
    // no window, so that a large one can be drawn away from the windows'
    // thread; the pixels are those the stage's own layer would have.
    static QImage paintShapes(const std::vector<Drawn> &shapes, QSize size, double ratio);

    // The zoom (core/zoom.h): the lines and circles asked for are drawn where
    // the view shows them, the pens unchanged; the controls that follow the
    // drawing follow `zoomView()`. A new factor draws the whole picture again
    // (setRedraw), unless `redraw` is false (the next drawing is a new one);
    // the caller places the following controls again.
    const ZoomView &zoomView() const { return view_; }
    void setZoomCentre(std::function<std::optional<QPointF>()> centre) { view_.setCentre(std::move(centre)); }
    void setZoom(double factor, bool redraw = true);
    // While one lives, the shapes are drawn at their own size whatever the
    // zoom. Without an anchor they stay where they are asked for: what
    // measures angles about the zoom's centre (the protractor, the angle
    // viewer's ray), which the zoom does not change. With one (twips) they
    // move as the zoom moves it: what stands on a body's picture, drawn at the
    // picture's size (the observer's horizon and sight lines on the Earth).
    class Unzoomed {
    public:
        explicit Unzoomed(Stage &stage, std::optional<QPointF> anchor = std::nullopt)
            : stage_(stage), was_(stage.unzoomed_)
        {
            stage.unzoomed_ = anchor ? stage.view_.shown(*anchor) - *anchor : QPointF();
        }
        ~Unzoomed() { stage_.unzoomed_ = was_; }
        Unzoomed(const Unzoomed &) = delete;
        Unzoomed &operator=(const Unzoomed &) = delete;

    private:
        Stage &stage_;
        std::optional<QPointF> was_;
    };

    // The drawing journal: off unless a test switches it on.
    void setJournal(std::vector<Drawn> *journal) { journal_ = journal; }

    // The two layers as pictures of 32-bit colours, at device pixels, made up
    // for the asking (for tests to read).
    const QImage &persistentLayer() const;
    const QImage &screenLayer() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Logical pixels to the layers' device pixels: the one conversion.
    double device(double logical) const { return logical * ratio_; }
    int devicePen(int pixels) const;
    // The logical area that covers an area of device pixels, and back.
    QRegion logical(const QRegion &device) const;
    QRect deviceRect(const QRect &logical) const;
    QSize deviceSize() const;
    // Remakes the layers when the window's ratio is no longer theirs.
    void followRatio();
    void redrawWhole();
    // Repaints the window over an area of device pixels.
    void updateDevice(const QRegion &device);
    void draw(const Stroke &stroke);
    void lay(const Stroke &stroke, std::uint8_t number);
    std::uint8_t numberOf(QRgb colour);
    // The colours of `within`, a rectangle of a picture of colour numbers,
    // with the laid shapes over them when `overlaid`, written to `to`, a
    // picture of 32-bit colours of its size; and a whole such picture.
    void colourIn(const QImage &numbers, bool overlaid, const QRect &within, QImage &to) const;
    QImage coloured(const QImage &numbers, bool overlaid) const;
    void ownScreen();
    // The screen shows the persistent picture alone again; the window is
    // repainted where it may have shown anything but black.
    void dropTransient();
    // The same, and the whole window is repainted: its picture is new.
    void showAfresh();

    // Where the window may show anything but black, in tiles of device
    // pixels: clearing the stage repaints those tiles only, not a whole
    // window of black that stays black (at ratio 2 a stage of 1920 x 1080
    // has 8 million device pixels to colour and send to the screen).
    void markShown(const QRegion &device);
    void markAllShown();
    QRegion shownArea() const;

    // What the screen layer is.
    enum class Screen {
        Persistent, // the persistent picture alone
        Overlaid,   // the persistent picture with the transient shapes in `overlay_` over it
        Own,        // a picture of its own in `screen_`
    };
    // A transient shape over the persistent picture: the pixels it lit.
    struct Laid {
        std::uint8_t number; // its colour's
        QRect bounds;
        Layer::Runs runs;
    };

    Layer persistent_;
    Layer screen_; // the screen's memory of shapes, and its picture once it has its own
    Screen screenIs_ = Screen::Persistent;
    std::vector<Laid> overlay_;
    std::size_t overlayRuns_ = 0;
    Palette palette_;
    QImage spare_; // the screen's own picture, kept while it has none
    // A band of the window's picture in colours, as it is painted.
    std::vector<QRgb> band_;
    // The tiles where the window may show anything but black, row after row.
    std::vector<bool> shownTiles_;
    int tileColumns_ = 0, tileRows_ = 0;
    // The layers in colours when asked for, and the drawing they show.
    mutable QImage persistentShown_, screenShown_;
    mutable std::uint64_t persistentShownAt_ = 0, screenShownAt_ = 0;
    std::uint64_t drawing_ = 1; // counts the changes to the layers
    int drawWidth_ = 1;
    bool autoRedraw_ = true;
    double ratio_ = 1;
    bool redrawDue_ = false;
    bool watchingScreen_ = false;
    std::function<bool()> redraw_;
    ZoomView view_;
    // while an Unzoomed lives: how far its shapes move, twips
    std::optional<QPointF> unzoomed_;
    std::vector<Drawn> *journal_ = nullptr;
    bool recording_ = false; // shapes go to the journal only, nothing is drawn
};

} // namespace orb
