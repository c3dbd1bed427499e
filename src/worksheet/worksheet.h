// The stage's picture for a worksheet: a right click on the stage (not on a
// control) opens a small menu to save it as a PNG or JPEG file, copy it, or
// print it; its shortcuts Ctrl+S, Ctrl+C and Ctrl+P work on the stage in every
// mode. The picture is the part of the stage where something is drawn, made
// again at the resolution it is printed at, with neither the command buttons
// nor the angle viewer's controls, on white paper unless "Fond blanc" is
// unchecked; a printed sheet has the situation's title on top and the moment
// of printing at its foot. The rules it follows (the names, the format, the
// paper's colours, the crop, the page and its resolution) are in
// picture_rules.h.
#pragma once

#include "worksheet/picture_rules.h"
#include "stage/controls.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <functional>
#include <QObject>
#include <QPageLayout>
#include <QRect>
#include <QSizeF>
#include <QString>

class Mode;
class QPagedPaintDevice;
class QPrinter;

namespace orb {

class BodyNames;

// What the worksheet sees of the stage: its window and drawing, the mode on
// it, the bodies' pictures and names over the drawing, whether the title is
// up, and which of its children are the controls of a mode's work.
class SheetStage {
public:
    virtual Stage &sheetWindow() = 0;
    // the mode on the stage; none in the menu
    virtual const Mode *sheetMode() const = 0;
    virtual const std::vector<Picture *> &sheetBodies() const = 0;
    virtual BodyNames &sheetNames() = 0;
    virtual bool titleOnStage() const = 0;
    // a control one works a mode with, left out of pictures like the buttons
    virtual bool workControl(const QWidget *widget) const = 0;
    // the title of the lesson open on the stage, when it has one of the
    // teacher's own; empty otherwise
    virtual QString sheetLessonTitle() const = 0;

protected:
    ~SheetStage() = default;
};

class Worksheet : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Worksheet)

public:
    explicit Worksheet(SheetStage &stage);

    // How a picture of the stage is made for a sheet.
    struct Look {
        bool paper = true;        // on white paper (paperLabel, paperColour), else as shown
        double ratio = 0;         // device pixels per pixel of the stage; 0: the screen's
        double smallestLabel = 0; // no label's font under so many pixels of the stage
    };
    // The part of the stage a sheet shows, in the stage's pixels (cropBox):
    // what is drawn, the labels, the pictures and the clock, never the
    // buttons one works the stage with; the items shown far from the drawing
    // are moved onto its corner (sheetLayout).
    QRect box() const { return layout().crop; }
    // The sheet's layout of the stage as it stands, with the items it places:
    // the children of the stage shown on it, in their order.
    SheetLayout layout(QList<QWidget *> *items = nullptr) const;
    // The picture of box() made in `look`: the mode's drawing made again at
    // the look's ratio (its pens widened with it), the labels and pictures
    // drawn at that ratio over it, a label whose font is smaller than the
    // look's smallest enlarged about its anchor, the buttons and the viewer's
    // scale left out. Its device pixel ratio is 1.
    QImage picture(const Look &look) const;
    // The look of a picture that fills `area` (points of a page): labels of
    // 8 pt at least, and at least 300 dots per inch when `sharp` (else the
    // screen's ratio); on white as "Fond blanc" says.
    Look lookFor(const QSizeF &area, bool sharp) const;
    // The picture as saved and copied: its look for an A4 page, `sharp` or at
    // the screen's ratio.
    QImage picture(bool sharp = false) const;
    // The title of the situation shown, from the mode ("Zodiaque — 21 mars"),
    // "Orbelune" in the menu.
    QString title() const;

    // "Enregistrer l'image…": the file dialog, then the file.
    void save();
    // "Copier l'image": the picture on the clipboard.
    void copy();
    // "Imprimer…": the print dialog, then the page.
    void print();

    // A printed sheet: the situation's title over the picture, the footer
    // under it; while a lesson with a title of the teacher's own is open, the
    // lesson's title on top and the situation's (`situation`) in a line below.
    struct Sheet {
        QImage picture;
        QString title, footer;
        QString situation = {};
    };

    // Writes `image` to `fileName` in the format its name asks for, whole or
    // not at all: encoded in memory first, then written by writeWhole.
    // Empty when it was written; else what happened and where, in French.
    static QString writeImage(const QImage &image, const QString &fileName);
    // Prints `sheet` on one page of `device` (a printer, a PDF): its title on
    // top, its picture fitted and centred below, embedded without loss, its
    // footer at the foot. False when the page could not be made.
    static bool printSheet(QPagedPaintDevice &device, const Sheet &sheet);
    // The page of printSheet as the PDF file `printer` is set to write (its
    // name, paper, margins, resolution, colours), made whole in memory and
    // written by writeWhole. Empty when it was written; else why, in French.
    static QString printToFile(const QPrinter &printer, const Sheet &sheet);
    // The points of `layout`'s page the picture may fill under the title
    // (and the situation's line under a lesson's title) and over the footer.
    static QSizeF pictureArea(const QPageLayout &layout, bool situationLine = false);
    // The sheet of the stage as it stands for a page of `layout`: the
    // situation's title, the picture drawn at 300 dots per inch or more for
    // that page with labels of 8 pt or more, and the moment of printing.
    Sheet sheetFor(const QPageLayout &layout) const;
    // A sheet of `picture` with its heading and the footer of this moment.
    Sheet headed(const QImage &picture) const;

    QMenu &menu() { return menu_; }
    QAction &saveAction() { return save_; }
    QAction &copyAction() { return copy_; }
    QAction &printAction() { return print_; }
    // "Fond blanc (économise l'encre)": checked at start; saving, copying and
    // printing alike. Unchecked, the three give the stage as shown.
    QAction &whitePaperAction() { return whitePaper_; }
    // Adds a command of the stage to the menu, in a part of its own below the
    // picture's commands; its shortcut works on the stage as theirs do.
    void addStageCommand(QAction &action);
    // The save dialog's "Haute résolution" choice, kept for the next picture.
    bool sharpPictures() const { return sharp_; }
    void setSharpPictures(bool sharp) { sharp_ = sharp; }

    // Whether the commands may act now: not during the title, nor while a
    // dialog or a menu is open.
    bool free() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a picture of the stage is made from, taken at one moment on the
    // windows' thread, quickly: the shapes of the drawing (not yet drawn)
    // and the items over it, already painted. make() draws the picture from
    // it and touches no window, so that the long part of a picture at 300
    // dots per inch is done away from the windows while the stage changes.
    struct Snapshot {
        std::vector<Drawn> shapes; // the drawing, when the mode could draw it again
        bool redrawn = false;
        QImage shown;              // else the layers as they were shown
        QSize stage;               // the stage's size in its pixels
        double ratio = 1;          // device pixels of the picture per pixel of the stage
        QRect device;              // the sheet's crop in those device pixels
        bool paper = true;         // on white paper
        QRect crop;                // the sheet's crop in the stage's pixels
        // what lies over the drawing, on clear pictures of the crop (null
        // when nothing): below the bodies drawn from the ratio alone, and
        // above them
        QImage below, above;
        struct Body {
            QRect place;             // in the stage's pixels
            QPointF shift;           // where the sheet moves it
            PictureDrawing drawing;  // made at the picture's ratio, away from the windows
            bool border;
        };
        std::vector<Body> bodies;
        QImage make() const;
    };
    // The snapshot of picture(sharp), of picture(look) for the sheet's
    // layout already made with its items, and of sheetFor(layout).
    Snapshot snapshot(bool sharp) const;
    Snapshot snapshot(const Look &look, const SheetLayout &sheet, const QList<QWidget *> &items) const;
    Snapshot pageSnapshot(const QPageLayout &layout) const;
    // The body a child of the stage shows, if it is one.
    const Picture *bodyOf(const QWidget *widget) const;
    // lookFor for a sheet's crop of `box`'s size, the stage not drawn again.
    Look lookFor(const QSizeF &area, bool sharp, const QSize &box) const;
    // Whether a child of the stage is left out of its picture: what one works
    // the stage with (the buttons, the viewer's scroll bar and its scale).
    bool leftOut(const QWidget *widget) const;
    // Draws one item of the stage on the sheet's painter, set to the stage's
    // pixels: a body at the sheet's ratio, a label in its colours for the
    // look and large enough for it, anything else as it paints itself.
    void drawItem(QPainter &p, QWidget *item, const Look &look, double ratio) const;

    // A command's work once its dialog is answered: the other commands wait
    // (free() is false) and the memory of its pictures is given back to the
    // system when it ends. What `aside` runs goes on a thread of its own
    // while the stage and its windows keep answering; past half a second a
    // French line at the stage's foot says what is being done.
    class Working {
    public:
        Working(Worksheet &sheet, const QString &line);
        ~Working();
        Working(const Working &) = delete;
        Working &operator=(const Working &) = delete;
        // Runs `work`, which touches no window, and returns when it is done.
        void aside(const std::function<void()> &work);

    private:
        void showLine();
        Worksheet &sheet_;
        QString line_;
        QElapsedTimer shown_;
        QLabel *progress_ = nullptr;
    };

    SheetStage &stage_;
    Stage &fond_; // the stage's window and its drawing
    QMenu menu_;
    QAction save_, copy_, print_, whitePaper_;
    bool sharp_ = true;
    bool busy_ = false; // a command's work under way
    bool stageCommands_ = false; // their part of the menu begun
};

} // namespace orb
