#include "app/worksheet.h"

#include "app/fond.h"
#include "app/picture_rules.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QImageWriter>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <cmath>

namespace orb {

namespace {

const QString kSaveTitle = QStringLiteral("Enregistrer l'image");

// A control one works the stage with: a button or a scroll bar.
bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractSlider *>(widget);
}

// The file dialog's icons and types of files, told from their names alone. The
// toolkit's own read the first bytes of every file listed, and reading a named
// pipe, a device or a kernel file such as /proc/kmsg never returns: the
// program would hang as soon as the dialog showed such a folder.
class NamesOnly : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo &info) const override
    {
        if (info.isDir() || info.isRoot())
            return QFileIconProvider::icon(info);
        return QFileIconProvider::icon(File);
    }
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir() || info.isRoot())
            return QFileIconProvider::type(info);
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }
};

// A folder as the messages name it.
QString folderOf(const QString &fileName)
{
    return QDir::toNativeSeparators(QFileInfo(fileName).absolutePath());
}

} // namespace

void loadToolkitFrench()
{
    static QTranslator *french = nullptr;
    if (french || !qApp)
        return;
    french = new QTranslator(qApp);
    if (french->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(french);
}

Worksheet::Worksheet(Fond &fond)
    : QObject(),
      fond_(fond),
      save_(QStringLiteral("Enregistrer l'image…")),
      copy_(QStringLiteral("Copier l'image")),
      print_(QStringLiteral("Imprimer…")),
      whitePaper_(QStringLiteral("Imprimer sur fond blanc"))
{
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
    fond.addAction(&save_);
    fond.addAction(&copy_);
    fond.addAction(&print_);
    fond.installEventFilter(this);
}

bool Worksheet::free() const
{
    return !fond_.titleShown() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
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

QImage Worksheet::picture(bool paper) const
{
    const double ratio = fond_.ratio();
    const QSize size(int(std::lround(fond_.width() * ratio)), int(std::lround(fond_.height() * ratio)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setDevicePixelRatio(ratio);

    // the bodies' pictures go on last when printed on white, as they are
    const std::array<const Picture *, 11> bodies = {&fond_.Entrée, &fond_.Soleil, &fond_.Mercure, &fond_.Vénus,
                                                    &fond_.Terre,  &fond_.Mars,   &fond_.jupiter, &fond_.saturne,
                                                    &fond_.uranus, &fond_.neptune, &fond_.pluton};
    auto isBody = [&](const QWidget *w) {
        return std::any_of(bodies.begin(), bodies.end(), [w](const Picture *b) { return b->widget() == w; });
    };
    // what one works the stage with: the buttons, the viewer's scroll bar and its scale
    auto leftOut = [&](const QWidget *w) {
        return isControl(w) || w == fond_.af_0.widget() || w == fond_.af_360.widget();
    };
    const QList<QWidget *> children = fond_.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    auto renderChildren = [&](QPainter &p, bool bodiesToo, bool othersToo) {
        for (QWidget *child : children) {
            if (!child->isVisible() || child->isWindow() || leftOut(child))
                continue;
            const bool body = isBody(child);
            if ((body && bodiesToo) || (!body && othersToo))
                child->render(&p, child->pos(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
    };

    {
        QPainter p(&image);
        fond_.render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        renderChildren(p, !paper, true);
    }
    if (paper) {
        image = onPaper(image);
        image.setDevicePixelRatio(ratio);
        {
            QPainter p(&image);
            renderChildren(p, true, false);
        }
        // a picture's own black ground (the Sun's) is the paper's white
        for (const Picture *body : bodies) {
            const QWidget *w = body->widget();
            if (!w->isVisible())
                continue;
            const QRect r = QRect(QPoint(int(std::floor(w->x() * ratio)), int(std::floor(w->y() * ratio))),
                                  QPoint(int(std::ceil((w->x() + w->width()) * ratio)) - 1,
                                         int(std::ceil((w->y() + w->height()) * ratio)) - 1))
                                .intersected(image.rect());
            for (int y = r.top(); y <= r.bottom(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                for (int x = r.left(); x <= r.right(); ++x)
                    if ((line[x] & 0xFFFFFF) == 0)
                        line[x] = qRgb(255, 255, 255);
            }
        }
    }
    image.setDevicePixelRatio(1);
    return image;
}

QString Worksheet::writeImage(const QImage &image, const QString &fileName)
{
    const QByteArray format = imageFormat(fileName);
    const QString name = QFileInfo(fileName).fileName();
    if (format.isEmpty())
        return QStringLiteral("L'image n'a pas été enregistrée : le nom « %1 » ne dit pas un format connu. "
                              "Terminez-le par .png ou .jpg.")
            .arg(name);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("L'image n'a pas été enregistrée : le dossier « %1 » ne peut pas être écrit.\n(%2)")
            .arg(folderOf(fileName), file.errorString());
    QImageWriter writer(&file, format);
    if (format == "jpeg")
        writer.setQuality(95);
    if (!writer.write(image)) {
        file.cancelWriting();
        return QStringLiteral("L'image « %1 » n'a pas pu être écrite dans le dossier « %2 ».\n(%3)")
            .arg(name, folderOf(fileName), writer.errorString());
    }
    if (!file.commit())
        return QStringLiteral("L'image « %1 » n'a pas pu être écrite dans le dossier « %2 » : "
                              "le disque est peut-être plein.\n(%3)")
            .arg(name, folderOf(fileName), file.errorString());
    return QString();
}

void Worksheet::save()
{
    if (!free())
        return;
    // the picture of the moment the command was given
    const QImage image = picture();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(&fond_, kSaveTitle,
                       QDir(folder).filePath(proposedImageName(fond_.choix, QDateTime::currentDateTime())));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("Image PNG (*.png)"), QStringLiteral("Image JPEG (*.jpg *.jpeg)")});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    NamesOnly names;
    dialog.setIconProvider(&names);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString error = writeImage(image, dialog.selectedFiles().constFirst());
    if (!error.isEmpty())
        QMessageBox::warning(&fond_, kSaveTitle, error);
}

void Worksheet::copy()
{
    if (!free())
        return;
    QGuiApplication::clipboard()->setImage(picture());
}

bool Worksheet::printImage(QPrinter &printer, const QImage &image, const QString &title)
{
    QPainter p;
    if (!p.begin(&printer))
        return false;
    // the painter's origin is the page's printable area's corner
    const QRectF page(QPointF(), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(12);
    p.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const QRectF titleLine(page.left(), page.top(), page.width(), metrics.height());
    p.setPen(Qt::black);
    p.drawText(titleLine, Qt::AlignHCenter | Qt::AlignTop, title);
    const double gap = metrics.height() * 0.8;
    const QRectF area(page.left(), titleLine.bottom() + gap, page.width(), page.bottom() - titleLine.bottom() - gap);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(fitCentred(image.size(), area), image);
    return p.end();
}

void Worksheet::print()
{
    if (!free())
        return;
    const QImage image = picture(whitePaper_.isChecked());
    const QString title = printTitle(fond_.choix, QDateTime::currentDateTime());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(title);
    QPrintDialog dialog(&printer, &fond_);
    dialog.setWindowTitle(QStringLiteral("Imprimer l'image"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printImage(printer, image, title))
        QMessageBox::warning(&fond_, QStringLiteral("Imprimer l'image"),
                             QStringLiteral("L'impression n'a pas pu commencer : l'imprimante ou le fichier "
                                            "choisi n'est pas disponible."));
}

} // namespace orb
