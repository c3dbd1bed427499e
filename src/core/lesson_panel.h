// The lesson's panel: where the title and the comment of the lesson opened
// stand on the stage, and how their words are broken into lines. Pure
// geometry, in the stage's logical pixels, y downwards.
//
// On a wide stage the drawings keep to the right (geometry.h) and a band of
// black stays free on the left, under the buttons: the panel stands there,
// clear of every control, picture and drawing. Where no such band is wide and
// high enough (a 4:3 stage, a mode that fills the stage), the panel lies over
// the drawing in the stage's bottom left corner, above the controls there, in
// a frame; the key L hides it and shows it again.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace orb {

// What the stage shows, that the panel keeps clear of.
struct PanelObstacles {
    std::vector<QRectF> boxes; // the controls, labels and pictures shown
    std::vector<QLineF> lines; // the drawing's lines
    struct Disc {
        QPointF centre;
        double radius;
    };
    std::vector<Disc> discs; // the drawing's circles, with what they hold
};

// The largest rectangle free of `obstacles`, each kept `gap` away, that
// starts at the stage's left edge (`gap` in from it) and lies within the
// stage; empty when none is at least `least`. A line that reaches the stage's
// edge (a horizon) does not count: it runs under the panel.
QRectF freeBand(const QSizeF &stage, const PanelObstacles &obstacles, double gap, const QSizeF &least);

// The lines `text` takes in `width`, each as wide as `measure` says: broken
// between words, at the line breaks the text holds, and inside a word only
// when the word alone is wider than `width`. Blank lines are kept, spaces at
// the ends of lines dropped.
QStringList wrapText(const QString &text, double width, const std::function<double(const QString &)> &measure);

// `lines` cut to `count`, the last one kept ending with "…" within `width`;
// as they are when there are no more.
QStringList cutLines(const QStringList &lines, int count, double width,
                     const std::function<double(const QString &)> &measure);

// The panel's fonts as the rules need them: the width of a text in the
// title's and in the comment's font, and the height of a line of each.
struct PanelFonts {
    std::function<double(const QString &)> titleWidth, commentWidth;
    double titleLine = 0, commentLine = 0;
};

// The panel laid out: its box on the stage, its lines (the title's, then the
// comment's), and whether it lies over the drawing (framed, hidden by a key)
// rather than in the free band.
struct PanelLayout {
    QRectF box;
    QStringList title, comment;
    bool over = false;
    // the space round the text inside the box, and between title and comment
    double padding = 0;
};

// Lays out the panel of `title` and `comment` on a stage of `stage` pixels:
// in the free band when one holds at least 12 lines' heights of width and the
// whole text, at most 30 lines' heights wide; else over the drawing, a third of
// the stage wide, at most half its height high (the comment cut there with
// "…"), in its bottom left corner
// above the `controls` there (the buttons, bars and readouts, which it never
// covers), else in the bottom right one.
PanelLayout layOutPanel(const QString &title, const QString &comment, const QSizeF &stage,
                        const PanelObstacles &obstacles, const std::vector<QRectF> &controls,
                        const PanelFonts &fonts);

} // namespace orb
