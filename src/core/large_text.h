// "Grand texte": the rules of the stage's large texts, so that a class reads
// the stage from the back of the room. Pure geometry and arithmetic, in the
// stage's logical pixels, y downwards.
#pragma once

#include <QRectF>

#include <utility>
#include <vector>

namespace orb {

// The capital height every text that carries meaning reaches: 1/40 of the
// stage's height, rounded up (27 pixels on 1080 lines).
int largeCapHeight(double stageHeight);
// The capital height the buttons' captions reach: 1/70 of it (16 on 1080).
int buttonCapHeight(double stageHeight);

// How much a text of capital height `cap` is enlarged to reach `target`:
// never made smaller.
double enlargement(double cap, double target);

// The panel of controls: the box of the buttons and bars of the stage's left
// half (`controls`), widened by 1/20 of the stage's height on every side. The
// readouts in it grow and move with the panel; the texts outside it belong to
// the drawing and grow where they stand.
QRectF panelArea(const std::vector<QRectF> &controls, double stageHeight);
// How much the panel grows from the stage's top left corner: as much as the
// buttons' captions ask (`wanted`), but its foot (`bottom`, pixels) no lower
// than the stage's; never smaller.
double panelScale(double wanted, double bottom, double stageHeight);

// A ring of the drawing that texts keep off: the band between two circles of
// one centre (a graduated ring, with its ticks between them), or one circle
// widened by its pen (an orbit).
struct RingBand {
    QPointF centre;
    double inner, outer;
};
// The bands of the circles drawn (centre and radius, pixels): circles of one
// centre whose radii differ by less than 6 % make one band; `pen` widens each.
std::vector<RingBand> ringBands(std::vector<std::pair<QPointF, double>> circles, double pen);
// Whether `box` touches the band.
bool crosses(const QRectF &box, const RingBand &ring);

// The texts' places once enlarged. Each text is moved, in the order given, the
// least distance that keeps it clear of `obstacles` (pictures, buttons), of
// the drawing's `rings`, of the texts placed before it and inside `stage`: tried where it stands, then on
// rings `step` further and further out, up to `reach`, at directions a little
// more than a step apart. A text that finds no clear place stays where it
// stands. Boxes that already overlap each other, as the parts of one readout,
// are given as one.
std::vector<QRectF> spreadTexts(const std::vector<QRectF> &texts, const std::vector<QRectF> &obstacles,
                                const QRectF &stage, double step, double reach,
                                const std::vector<RingBand> &rings = {});

// A readout's legend: a text that stands just over a readout's frame (its foot
// within `gap` of the frame's top, the two overlapping across), as "Angle
// Soleil – Terre – Mars :" over its angle. The index of that frame among
// `frames`, or -1.
int legendOf(const QRectF &text, const std::vector<QRectF> &frames, double gap);
// The legend's place over its frame once both are enlarged: its left where
// the frame's is, its foot `gap` above the frame's top.
QRectF overFrame(const QRectF &legend, const QRectF &frame, double gap);

} // namespace orb
