// One drawing layer of the stage, and its memory of the strokes that stand on
// it, so that a stroke asked for again costs only what it changes.
//
// A layer remembers the strokes drawn on it, each with its damage: where a
// later stroke of another colour may have drawn over it. A stroke asked for
// again exactly as it was drawn needs mending only over its damage, and nothing
// at all when it has none: lines and circles are opaque and not antialiased, so
// drawing one again changes no pixel outside the places something else covered.
// It is mended by setting again, inside its damage, the very pixels it lit when
// drawn whole: drawing it clipped could light others, since the rasteriser
// cuts a clipped line at the clip.
//
// A layer's pixel holds the number of its colour in the stage's palette: one
// byte where a colour takes four, so that a layer of 1920 x 1080 takes 2 MB and
// not 8. The stage turns numbers into colours as it paints the window.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRegion>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace orb {

// The colours the stage's layers hold, by number. Number 0 is black, the
// colour of a cleared layer, and stays so. Numbers of colours no longer on any
// layer can be given back, so that any number of colours can be drawn in turn.
class Palette {
public:
    Palette();
    // The colour's number, if it has one.
    std::optional<std::uint8_t> find(QRgb colour) const;
    // A number for a colour that has none, while one is free.
    std::optional<std::uint8_t> add(QRgb colour);
    // The number of the given colour nearest to `colour`.
    std::uint8_t nearest(QRgb colour) const;
    // Gives back the numbers not marked in use (black's is kept).
    void keepOnly(const std::array<bool, 256> &inUse);
    QRgb colour(std::uint8_t number) const { return table_[number]; }
    // The colours of the pixels in `from`, a rectangle of a layer, written to
    // `to`, a picture of 32-bit colours of its size.
    void colourIn(const QImage &numbers, const QRect &from, QImage &to) const;

private:
    std::array<QRgb, 256> table_{};
    std::array<bool, 256> given_{};
    std::unordered_map<QRgb, std::uint8_t> numbers_;
};

// A line or a circle as the stage draws it, in pixels, with its colour and its
// pen width in pixels.
struct Stroke {
    enum Kind { Line, Circle } kind;
    QPointF a, b;      // a line's ends; a circle's centre in a
    double radius = 0; // a circle's
    QRgb colour = 0;
    int pen = 1;

    // The very same stroke, to the last bit of every number.
    bool operator==(const Stroke &other) const;
    // How far from its geometric line or circle its pixels may lie.
    double reach() const;
    // The pixels it may light, as a few rectangles, and the box round them.
    QRegion area() const;
    QRect bounds() const;
    // False only when no pixel this stroke lights can be lit by `other`.
    bool mayTouch(const Stroke &other) const;
    // False only when this stroke lights no pixel of `rect`.
    bool mayTouch(const QRect &rect) const;
};

// Where a stroke must be drawn again on a layer: all of it, some places, or none.
struct Need {
    bool whole = true;
    QRegion part;
    bool nothing() const { return !whole && part.isEmpty(); }
};

class Layer {
public:
    // The colour numbers, one byte a pixel; null while the layer has no picture.
    QImage image;
    static constexpr QImage::Format kFormat = QImage::Format_Grayscale8;

    // Where drawing `stroke` would change the layer. A stroke it holds becomes
    // its most recently used.
    Need need(const Stroke &stroke);
    // Draws the stroke where `need` says, with its colour's number; returns
    // the area drawn.
    QRegion paint(const Stroke &stroke, const Need &need, std::uint8_t number);
    // Black all over, holding nothing.
    void clear();
    // Holds nothing, whatever the picture shows.
    void forget();
    // The same memory as `other`, whatever the pictures.
    void rememberAs(const Layer &other);

    // A row of pixels a stroke lights: x from x0 to x1 on row y.
    struct Run {
        int y, x0, x1;
    };
    using Runs = std::shared_ptr<const std::vector<Run>>;
    // The pixels a stroke lights on a picture of this size, row after row.
    static Runs litPixels(const Stroke &stroke, QSize size);
    // Sets those of the pixels inside `within` to `value` (a colour number on
    // a layer, a colour on a picture of 32-bit colours), on a picture whose
    // top-left pixel stands at `origin`.
    static void setPixels(QImage &image, const std::vector<Run> &runs, QRgb value, const QRect &within,
                          QPoint origin = QPoint());

private:
    struct Held {
        Stroke stroke;
        QRect bounds;
        std::uint64_t used; // when it was last drawn or asked for
        // the pixels it lights, found the second time it is mended: drawing
        // it whole costs as much as finding them, and most strokes are
        // mended once or never
        std::shared_ptr<const std::vector<Run>> lit;
        int mended;
        // where later strokes of another colour may have covered it: a few
        // rectangles, or the stroke is forgotten
        std::vector<QRect> damage;
    };
    struct StrokeHash {
        std::size_t operator()(const Stroke &stroke) const;
    };
    Held *find(const Stroke &stroke);
    void drop(std::size_t i);

    // Bounded: the least recently used goes first, since forgetting a stroke
    // only costs drawing it again.
    std::vector<Held> held_;
    std::unordered_map<Stroke, std::size_t, StrokeHash> index_; // where each stands in held_
    std::uint64_t clock_ = 0;
};

} // namespace orb
