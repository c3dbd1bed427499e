#include "worksheet/worksheet.h"

#include "texts/body_names.h"

#include "files/file_dialog.h"
#include "stage/mode.h"
#include "worksheet/picture_rules.h"
#include "files/file_names.h"
#include "files/whole_file.h"
#include "core/numbers.h"
#include "stage/controls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <QEventLoop>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <dirent.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orb {

namespace {

QString saveTitle() { return Worksheet::tr("Enregistrer l'image"); }

// A control one works the stage with: a button or a scroll bar.
bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractSlider *>(widget);
}

QString printTitle() { return Worksheet::tr("Imprimer l'image"); }

// The progress line is shown when a command's work takes longer than this.
constexpr qint64 kProgressAfterMs = 500;
// The progress line's name among the stage's children.
constexpr char kWorkingLine[] = "workingLine";

// Gives back to the system the memory of the large pictures just freed:
// the C library of GNU systems keeps freed blocks for later otherwise, and
// the program would stay at its largest size after one save.
void giveMemoryBack()
{
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

// Blocks of a megabyte or more (a sheet's pictures are tens of megabytes)
// are each a mapping of their own, given back to the system when freed,
// whichever thread made them. Left to itself, the C library of GNU systems
// raises that size to the largest block freed so far, and keeps the next
// pictures, drawn on a thread of their own, in a heap it does not give back.
void keepLargeBlocksApart()
{
#if defined(__GLIBC__)
    ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

// Whether `bytes` is a whole PDF file: its header, and its end mark last.
bool wholePdf(const QByteArray &bytes)
{
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

} // namespace

Worksheet::Worksheet(SheetStage &stage)
    : QObject(),
      stage_(stage),
      fond_(stage.sheetWindow()),
      save_(tr("Enregistrer l'image…")),
      copy_(tr("Copier l'image")),
      print_(tr("Imprimer…")),
      whitePaper_(tr("Fond blanc (économise l'encre)"))
{
    keepLargeBlocksApart();
    save_.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    copy_.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    print_.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    whitePaper_.setCheckable(true);
    whitePaper_.setChecked(true);
    connect(&save_, &QAction::triggered, this, [this] { save(); });
    connect(&copy_, &QAction::triggered, this, [this] { copy(); });
    connect(&print_, &QAction::triggered, this, [this] { print(); });
    menu_.addAction(&save_);
    menu_.addAction(&copy_);
    menu_.addAction(&print_);
    menu_.addSeparator();
    menu_.addAction(&whitePaper_);
    // the shortcuts work wherever the focus is on the stage's window
    fond_.addAction(&save_);
    fond_.addAction(&copy_);
    fond_.addAction(&print_);
    fond_.installEventFilter(this);
}

void Worksheet::addStageCommand(QAction &action)
{
    if (!stageCommands_) {
        menu_.addSeparator();
        stageCommands_ = true;
    }
    menu_.addAction(&action);
    fond_.addAction(&action);
}

bool Worksheet::free() const
{
    return !busy_ && !stage_.titleOnStage() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

bool Worksheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &fond_ || event->type() != QEvent::ContextMenu)
        return false;
    auto *e = static_cast<QContextMenuEvent *>(event);
    // a right click on a control is the control's; it reaches the stage only
    // because the control has no menu of its own
    if (e->reason() == QContextMenuEvent::Mouse && isControl(fond_.childAt(e->pos())))
        return true;
    if (free())
        menu_.popup(e->globalPos());
    return true;
}

QString Worksheet::title() const
{
    const Mode *mode = stage_.sheetMode();
    return mode ? mode->situationTitle() : QStringLiteral("Orbelune");
}

namespace {

// Where a label's text stands still when its font grows: the side or middle
// its alignment holds it to.
QPointF anchorOf(const QRectF &box, Qt::Alignment align)
{
    const double x = align & Qt::AlignLeft ? box.left() : align & Qt::AlignRight ? box.right() : box.center().x();
    const double y = align & Qt::AlignTop ? box.top() : align & Qt::AlignBottom ? box.bottom() : box.center().y();
    return {x, y};
}

// How an item of the stage paints itself on a sheet: its children, and its
// background only when it fills one (a label's box); a transparent label or a
// shape shows what lies under it, as on the stage.
QWidget::RenderFlags itemFlags(const QWidget *item)
{
    return item->autoFillBackground() ? QWidget::DrawWindowBackground | QWidget::DrawChildren
                                      : QWidget::RenderFlags(QWidget::DrawChildren);
}

// A widget's painting in colours for white paper: drawn alone on a clear
// picture at `ratio`, each colour turned (paperColour), its edges' blending kept.
QImage paperPainting(QWidget *widget, double ratio)
{
    const QSize size(int(std::ceil(widget->width() * ratio)), int(std::ceil(widget->height() * ratio)));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.scale(ratio, ratio);
        widget->render(&p, QPoint(), QRegion(), itemFlags(widget));
    }
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0)
                continue;
            const QRgb turned = paperColour(line[x]);
            line[x] = qRgba(qRed(turned), qGreen(turned), qBlue(turned), alpha);
        }
    }
    return image;
}

// A body's picture for white paper: its own black ground is the paper's
// white (clear), its device pixel ratio kept.
QImage withoutBlackGround(const QImage &picture)
{
    if (picture.isNull())
        return picture;
    QImage clear = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(clear.scanLine(y));
        for (int x = 0; x < clear.width(); ++x)
            if (line[x] == qRgba(0, 0, 0, 255))
                line[x] = 0;
    }
    clear.setDevicePixelRatio(picture.devicePixelRatio());
    return clear;
}

} // namespace

SheetLayout Worksheet::layout(QList<QWidget *> *shown) const
{
    // the shapes the mode draws, taken down without drawing them
    std::vector<Drawn> drawn;
    const bool redrawn = fond_.shapesAgain(drawn);
    const QRectF extent = drawnExtent(drawn);
    const bool zoomed = fond_.zoomView().zoomed();
    QRectF box;
    if (!extent.isEmpty()) {
        box = QRectF(pixelsFromTwips(extent.left()), pixelsFromTwips(extent.top()), pixelsFromTwips(extent.width()),
                     pixelsFromTwips(extent.height()));
        // zoomed, the rings reach beyond the stage: the sheet shows what the stage shows
        if (zoomed)
            box &= QRectF(fond_.rect());
    } else {
        // no ring nor orbit to go by: what the layers show
        const double ratio = fond_.ratio();
        const QImage layer = redrawn ? Stage::paintShapes(drawn, fond_.size(), ratio) : fond_.screenLayer();
        const QRect lit = litBox(layer);
        if (!lit.isEmpty())
            box = QRectF(lit.left() / ratio, lit.top() / ratio, lit.width() / ratio, lit.height() / ratio);
    }
    QList<QWidget *> items;
    QList<QRectF> places;
    for (QWidget *child : fond_.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow() && !leftOut(child)
            && (!zoomed || child->geometry().intersects(fond_.rect()))) {
            items << child;
            places << QRectF(child->geometry());
        }
    if (shown)
        *shown = items;
    SheetLayout sheet = sheetLayout(box, places, fond_.size());
    // the bodies' names, beside their pictures on the drawing: the sheet
    // reaches as far as they do, with a small margin, and nothing else moves
    if (stage_.sheetNames().shown()) {
        QRect reach = sheet.crop;
        for (const BodyNames::Placed &name : stage_.sheetNames().placed())
            reach |= name.box.toAlignedRect().adjusted(-8, -8, 8, 8);
        sheet.crop = reach & fond_.rect();
    }
    return sheet;
}

bool Worksheet::leftOut(const QWidget *widget) const
{
    // the line that says a command's work is under way is not part of the stage
    if (widget->objectName() == QLatin1String(kWorkingLine))
        return true;
    return isControl(widget) || stage_.workControl(widget);
}

Worksheet::Look Worksheet::lookFor(const QSizeF &area, bool sharp) const
{
    return lookFor(area, sharp, box().size());
}

Worksheet::Look Worksheet::lookFor(const QSizeF &area, bool sharp, const QSize &box) const
{
    const double points = pointsPerPixel(box, area);
    Look look;
    look.paper = whitePaper_.isChecked();
    look.ratio = sharp ? std::max(sharpRatio(points), fond_.ratio()) : fond_.ratio();
    look.smallestLabel = smallestLabelPixels(points);
    return look;
}

QImage Worksheet::picture(bool sharp) const
{
    return snapshot(sharp).make();
}

QImage Worksheet::picture(const Look &look) const
{
    QList<QWidget *> items;
    const SheetLayout sheet = layout(&items);
    return snapshot(look, sheet, items).make();
}

Worksheet::Snapshot Worksheet::snapshot(bool sharp) const
{
    QList<QWidget *> items;
    const SheetLayout sheet = layout(&items);
    const QSize size = sheet.crop.size();
    return snapshot(lookFor(referenceArea(size), sharp, size), sheet, items);
}

Worksheet::Snapshot Worksheet::snapshot(const Look &look, const SheetLayout &sheet, const QList<QWidget *> &items) const
{
    const QRect crop = sheet.crop;
    Snapshot shot;
    shot.ratio = look.ratio > 0 ? look.ratio : fond_.ratio();
    shot.paper = look.paper;
    shot.stage = fond_.size();
    shot.crop = crop;
    shot.device = QRect(QPoint(int(std::lround(crop.left() * shot.ratio)), int(std::lround(crop.top() * shot.ratio))),
                        QSize(int(std::lround(crop.width() * shot.ratio)), int(std::lround(crop.height() * shot.ratio))));
    // the drawing's shapes; the layers as shown when the mode cannot draw
    // it again
    shot.redrawn = fond_.shapesAgain(shot.shapes);
    if (!shot.redrawn)
        shot.shown = fond_.screenLayer();

    // The items over the drawing, in their order: those under the first body
    // that draws from the ratio alone, then those bodies (drawn later, away
    // from the windows: at a page's ratio they take the longest), then the
    // rest, painted now on clear pictures: they are windows, and the stage
    // may change while the picture is made.
    enum class Part { Below, Bodies, Above } part = Part::Below;
    QList<int> below, above;
    for (int i = 0; i < items.size(); ++i) {
        const Picture *body = bodyOf(items[i]);
        const PictureDrawing drawing = body ? body->drawing() : PictureDrawing();
        if (drawing && part != Part::Above) {
            part = Part::Bodies;
            const QPointF shift = sheet.moved.contains(i) ? sheet.shift : QPointF();
            shot.bodies.push_back({items[i]->geometry(), shift, drawing, body->bordered()});
        } else if (part == Part::Below) {
            below << i;
        } else {
            part = Part::Above;
            above << i;
        }
    }
    auto paintItems = [&](const QList<int> &which, bool names) {
        QImage layer(shot.device.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        QPainter p(&layer);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(shot.ratio, shot.ratio);
        p.translate(-crop.topLeft());
        for (int i : which) {
            // an item laid beside the drawing is drawn on its corner
            p.save();
            if (sheet.moved.contains(i))
                p.translate(sheet.shift);
            drawItem(p, items[i], look, shot.ratio);
            p.restore();
        }
        // the bodies' names, which the stage paints over its layers
        if (names)
            stage_.sheetNames().paint(p, QRegion(crop), look.paper);
        return layer;
    };
    // the names over everything: above the bodies drawn apart, if any
    const bool names = stage_.sheetNames().shown();
    const bool apart = !shot.bodies.empty();
    if (!below.isEmpty() || (names && !apart))
        shot.below = paintItems(below, names && !apart);
    if (apart && (!above.isEmpty() || names))
        shot.above = paintItems(above, names);
    return shot;
}

QImage Worksheet::Snapshot::make() const
{
    QImage drawing = redrawn ? Stage::paintShapes(shapes, stage, ratio) : shown;
    const QSize size(int(std::lround(stage.width() * ratio)), int(std::lround(stage.height() * ratio)));
    if (!redrawn && drawing.size() != size)
        drawing = drawing.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // the sheet's part of it, black where it reaches past the stage
    QImage picture(device.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainter p(&picture);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(), drawing, device);
    }
    drawing = QImage();
    if (paper)
        picture = onPaper(picture);
    QPainter p(&picture);
    if (!below.isNull())
        p.drawImage(QPoint(), below);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(ratio, ratio);
    p.translate(-crop.topLeft());
    for (const Body &body : bodies) {
        // drawn for the sheet's ratio, as sharp as on a screen of it
        QImage image = body.drawing(ratio);
        if (paper)
            image = withoutBlackGround(image);
        p.save();
        p.translate(body.shift);
        paintPicture(p, body.place, image, body.border);
        p.restore();
    }
    p.restore();
    if (!above.isNull())
        p.drawImage(QPoint(), above);
    p.end();
    return picture;
}

const Picture *Worksheet::bodyOf(const QWidget *widget) const
{
    for (const Picture *body : stage_.sheetBodies())
        if (body->widget() == widget)
            return body;
    return nullptr;
}

void Worksheet::drawItem(QPainter &p, QWidget *child, const Look &look, double ratio) const
{
    if (const Picture *body = bodyOf(child)) {
        // drawn for the sheet's ratio, as sharp as on a screen of it
        const QPixmap pixmap = body->pictureAt(ratio);
        if (look.paper && !pixmap.isNull())
            paintPicture(p, child->geometry(), withoutBlackGround(pixmap.toImage()), body->bordered());
        else
            paintPicture(p, child->geometry(), pixmap, body->bordered());
        return;
    }
    auto *label = qobject_cast<QLabel *>(child);
    if (!label) {
        if (look.paper)
            p.drawImage(QRectF(child->geometry()), paperPainting(child, ratio));
        else
            child->render(&p, child->pos(), QRegion(), itemFlags(child));
        return;
    }
    const QPalette shown = label->palette();
    if (look.paper) {
        const LabelColours c = paperLabel(shown.color(QPalette::WindowText),
                                          label->autoFillBackground() ? shown.color(QPalette::Window) : QColor());
        QPalette turned = shown;
        turned.setColor(QPalette::WindowText, c.text);
        if (c.box.isValid())
            turned.setColor(QPalette::Window, c.box);
        label->setPalette(turned);
    }
    p.save();
    const int font = label->font().pixelSize();
    if (font > 0 && font < look.smallestLabel) {
        // too small to read on paper: enlarged, box and all, about the
        // point its alignment holds it to
        const double k = look.smallestLabel / font;
        const QPointF anchor = anchorOf(QRectF(label->geometry()), label->alignment());
        p.translate(anchor);
        p.scale(k, k);
        p.translate(-anchor);
    }
    label->render(&p, label->pos(), QRegion(), itemFlags(label));
    p.restore();
    if (look.paper)
        label->setPalette(shown);
}

QString Worksheet::writeImage(const QImage &image, const QString &fileName)
{
    const QByteArray format = imageFormat(fileName);
    const QString name = QFileInfo(fileName).fileName();
    if (format.isEmpty())
        return tr("L'image n'a pas été enregistrée : le nom « %1 » ne dit pas un format connu. "
                  "Terminez-le par .png ou .jpg.",
                  "%1 the file's name")
            .arg(name);
    // encoded in memory, where it cannot fail for want of room: the image
    // libraries' own error paths (which print to the terminal and, for PNG,
    // lose memory) are never taken
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        if (format == "jpeg")
            writer.setQuality(95);
        if (!writer.write(image))
            return tr("L'image « %1 » n'a pas été enregistrée : elle n'a pas pu être mise au format %2.",
                      "%1 the file's name, %2 the format: PNG or JPEG")
                .arg(name, QString::fromLatin1(format).toUpper());
    }
    return writeWhole(fileName, bytes);
}

void Worksheet::save()
{
    if (!free())
        return;
    const QString folder = startFolder(
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), qEnvironmentVariable("HOME"),
        QDir::currentPath(), QDir::tempPath(), [](const QString &f) { return QFileInfo(f).isDir(); });
    QString file = QDir(folder).filePath(sheetFileName(title(), QStringLiteral("png")));
    // the dialog at once: the picture is made once a name is chosen, at the
    // resolution chosen, and the stage is not touched in between (the
    // dialog is modal)
    // after a failure, the dialog again with the same name, for another place
    for (;;) {
        FileDialog dialog(&fond_, saveTitle(), file,
                          {tr("Image PNG (*.png)"), tr("Image JPEG (*.jpg *.jpeg)")},
                          QStringLiteral("png"), QFileDialog::AcceptSave);
        QCheckBox sharpBox(tr("Haute résolution (300 points par pouce sur une feuille A4)"));
        sharpBox.setObjectName(QStringLiteral("sharp"));
        sharpBox.setChecked(sharp_);
        dialog.addOption(sharpBox);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        sharp_ = sharpBox.isChecked();
        file = dialog.selectedFiles().constFirst();
        QString error;
        {
            Working working(*this, tr("Enregistrement de l'image…"));
            const Snapshot shot = snapshot(sharp_);
            working.aside([&] { error = writeImage(shot.make(), file); });
        }
        if (error.isEmpty())
            return;
        QMessageBox::warning(&fond_, saveTitle(), error);
    }
}

namespace {

// The picture on the clipboard as the bytes of a PNG file, made once: the
// programs one pastes into ask for PNG, and a picture of 3000 × 3000 pixels
// kept as pixels would hold 36 MB for as long as it stays there. Asked for
// as a picture, it is read from them.
class PngOnClipboard : public QMimeData {
public:
    explicit PngOnClipboard(QByteArray png) : png_(std::move(png)) {}
    QStringList formats() const override { return {pngType(), qtImageType()}; }
    bool hasFormat(const QString &type) const override { return type == pngType() || type == qtImageType(); }

protected:
    QVariant retrieveData(const QString &type, QMetaType) const override
    {
        if (type == pngType())
            return png_;
        if (type == qtImageType())
            return QImage::fromData(png_, "PNG");
        return QVariant();
    }

private:
    static QString pngType() { return QStringLiteral("image/png"); }
    static QString qtImageType() { return QStringLiteral("application/x-qt-image"); }
    QByteArray png_;
};

} // namespace

void Worksheet::copy()
{
    if (!free())
        return;
    QByteArray png;
    {
        Working working(*this, tr("Copie de l'image…"));
        const Snapshot shot = snapshot(false);
        working.aside([&] {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter(&buffer, "png").write(shot.make());
        });
    }
    if (!png.isEmpty())
        QGuiApplication::clipboard()->setMimeData(new PngOnClipboard(std::move(png)));
}

// ---- the work after a command, while the stage keeps answering

Worksheet::Working::Working(Worksheet &sheet, const QString &line) : sheet_(sheet), line_(line)
{
    sheet_.busy_ = true;
    shown_.start();
}

Worksheet::Working::~Working()
{
    if (progress_)
        delete progress_;
    sheet_.busy_ = false;
    giveMemoryBack();
}

void Worksheet::Working::aside(const std::function<void()> &work)
{
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create(work));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // the line, once the work has taken half a second (the drawing before
    // it included), until it ends
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, &loop, [this] { showLine(); });
    later.start(std::max<qint64>(0, kProgressAfterMs - shown_.elapsed()));
    thread->start();
    // the stage, its menu and its windows answer meanwhile; a program told
    // to end leaves this loop too, and the file is finished before it does
    if (!thread->isFinished())
        loop.exec();
    thread->wait();
}

void Worksheet::Working::showLine()
{
    if (progress_)
        return;
    progress_ = new QLabel(line_, &sheet_.fond_);
    progress_->setObjectName(QLatin1String(kWorkingLine));
    progress_->setAttribute(Qt::WA_TransparentForMouseEvents);
    progress_->setStyleSheet(QStringLiteral("QLabel { background: #303030; color: white; padding: 6px 14px; "
                                            "border: 1px solid #808080; }"));
    progress_->adjustSize();
    const QSize stage = sheet_.fond_.size();
    progress_->move((stage.width() - progress_->width()) / 2, stage.height() - progress_->height() - 24);
    progress_->show();
    progress_->raise();
}

namespace {
// The sheet's parts on a page whose printable area is `page` (device units,
// `unit` of them to a point): the title on top, as many lines as it takes,
// the footer at the foot, and the picture's area between.
struct PageParts {
    QRectF title, situation, picture, footer;
};
PageParts layOut(const QRectF &page, double unit, const QFont &titleFont, const QFont &situationFont,
                 const QFont &footerFont, const QString &title, const QString &situation, QPaintDevice *device)
{
    const QFontMetricsF titleMetrics(titleFont, device), footerMetrics(footerFont, device);
    const QRectF titleText = titleMetrics.boundingRect(page, Qt::AlignHCenter | Qt::TextWordWrap, title);
    const double titleHeight = std::max(titleText.height(), kTitlePoints * 1.3 * unit);
    const double footerHeight = std::max(footerMetrics.height(), kFooterPoints * 1.3 * unit);
    PageParts parts;
    parts.title = QRectF(page.left(), page.top(), page.width(), titleHeight);
    parts.situation = QRectF(page.left(), parts.title.bottom(), page.width(), 0);
    if (!situation.isEmpty()) {
        const QRectF text = QFontMetricsF(situationFont, device)
                                .boundingRect(page, Qt::AlignHCenter | Qt::TextWordWrap, situation);
        parts.situation.setHeight(std::max(text.height(), kSituationPoints * 1.3 * unit));
    }
    parts.footer = QRectF(page.left(), page.bottom() - footerHeight, page.width(), footerHeight);
    const double top = parts.situation.bottom() + kTitlePoints * 0.6 * unit;
    const double bottom = parts.footer.top() - kFooterPoints * 0.6 * unit;
    parts.picture = QRectF(page.left(), top, page.width(), std::max(0.0, bottom - top));
    return parts;
}

QFont sheetFont(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
} // namespace

QSizeF Worksheet::pictureArea(const QPageLayout &layout, bool situationLine)
{
    return layout.paintRect(QPageLayout::Point).size() - QSizeF(0, reservedPoints(situationLine));
}

Worksheet::Sheet Worksheet::sheetFor(const QPageLayout &layout) const
{
    return headed(pageSnapshot(layout).make());
}

Worksheet::Sheet Worksheet::headed(const QImage &picture) const
{
    const QString lesson = stage_.sheetLessonTitle();
    if (lesson.isEmpty())
        return {picture, title(), sheetFooter(QDateTime::currentDateTime()), QString()};
    return {picture, lesson, sheetFooter(QDateTime::currentDateTime()), title()};
}

Worksheet::Snapshot Worksheet::pageSnapshot(const QPageLayout &layout) const
{
    QList<QWidget *> items;
    const SheetLayout sheet = this->layout(&items);
    return snapshot(lookFor(pictureArea(layout, !stage_.sheetLessonTitle().isEmpty()), true, sheet.crop.size()),
                    sheet, items);
}

bool Worksheet::printSheet(QPagedPaintDevice &device, const Sheet &sheet)
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    // the painter's origin is the page's printable area's corner
    const QRectF page(0, 0, device.width(), device.height());
    const double unit = device.logicalDpiY() / 72.0;
    const QFont titleFont = sheetFont(kTitlePoints, true), footerFont = sheetFont(kFooterPoints, false);
    const QFont situationFont = sheetFont(kSituationPoints, false);
    const PageParts parts =
        layOut(page, unit, titleFont, situationFont, footerFont, sheet.title, sheet.situation, &device);
    p.setPen(Qt::black);
    p.setFont(titleFont);
    p.drawText(parts.title, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, sheet.title);
    if (!sheet.situation.isEmpty()) {
        p.setFont(situationFont);
        p.drawText(parts.situation, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, sheet.situation);
    }
    p.setFont(footerFont);
    p.setPen(QColor(90, 90, 90));
    p.drawText(parts.footer, Qt::AlignHCenter | Qt::AlignBottom, sheet.footer);
    // the picture's every pixel kept: no lossy compression in the page
    p.setRenderHint(QPainter::LosslessImageRendering);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(fitCentred(sheet.picture.size(), parts.picture), sheet.picture);
    return p.end();
}

QString Worksheet::printToFile(const QPrinter &printer, const Sheet &sheet)
{
    const QString fileName = printer.outputFileName();
    QByteArray pdf;
    bool made = false;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        Sheet page = sheet;
        if (printer.colorMode() == QPrinter::GrayScale)
            page.picture = sheet.picture.convertToFormat(QImage::Format_Grayscale8);
        made = printSheet(writer, page);
    }
    if (!made || !wholePdf(pdf))
        return tr("Le fichier « %1 » n'a pas été enregistré : la page n'a pas pu être préparée.", "%1 the file's name")
            .arg(QFileInfo(fileName).fileName());
    return writeWhole(fileName, pdf);
}

void Worksheet::print()
{
    if (!free())
        return;
    // the page's heading: the lesson's title over the situation's, or the situation's alone
    const Sheet heading = headed(QImage());
    const QRect crop = box();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(bestOrientation(crop.size(), printer.pageLayout()));
    // the print dialog proposes the document's name for a PDF file, less
    // what follows its last dot: the situation's title as a name the program
    // writes, ".pdf" included, so that a decimal point in the title ("16.9°")
    // is not taken for the end of the name
    const QString proposed = sheetFileName(title(), QStringLiteral("pdf"));
    printer.setCreator(QStringLiteral("Orbelune"));
    // after a refused name or a failed file, the dialog again with its
    // choices, for another name or place
    for (;;) {
        printer.setDocName(proposed);
        QPrintDialog dialog(&printer, &fond_);
        dialog.setWindowTitle(printTitle());
        if (dialog.exec() != QDialog::Accepted)
            return;
        // the document, for the printer's queue and the PDF's title, is the
        // page's heading
        printer.setDocName(heading.title);
        // drawn for the page chosen: its paper, orientation and margins
        const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
        QString error = toFile ? nameProblem(QFileInfo(printer.outputFileName()).fileName()) : QString();
        bool printed = true;
        if (error.isEmpty()) {
            Working working(*this, tr("Impression de l'image…"));
            const Snapshot shot = pageSnapshot(printer.pageLayout());
            Sheet sheet = heading;
            sheet.footer = sheetFooter(QDateTime::currentDateTime());
            // the picture drawn, and the page made and sent (to the
            // printer's queue, or to its file), away from the windows
            working.aside([&] {
                sheet.picture = shot.make();
                if (toFile)
                    error = printToFile(printer, sheet);
                else
                    printed = printSheet(printer, sheet);
            });
        }
        if (!printed) {
            QMessageBox::warning(&fond_, printTitle(),
                                 tr("L'impression n'a pas pu commencer : l'imprimante choisie "
                                    "n'est pas disponible."));
            return;
        }
        if (error.isEmpty())
            return;
        QMessageBox::warning(&fond_, printTitle(), error);
    }
}

} // namespace orb
