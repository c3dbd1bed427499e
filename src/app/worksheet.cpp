#include "app/worksheet.h"

#include "app/fond.h"
#include "app/file_dialog.h"
#include "app/picture_rules.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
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
#include <QMimeDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTreeView>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orb {

namespace {

const QString kSaveTitle = QStringLiteral("Enregistrer l'image");

// A control one works the stage with: a button or a scroll bar.
bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractSlider *>(widget);
}

const QString kPrintTitle = QStringLiteral("Imprimer l'image");

// Whether `bytes` is a whole PDF file: its header, and its end mark last.
bool wholePdf(const QByteArray &bytes)
{
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

} // namespace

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
    const std::vector<Picture *> &bodies = fond_.bodies();
    auto isBody = [&](const QWidget *w) {
        return std::any_of(bodies.begin(), bodies.end(), [w](const Picture *b) { return b->widget() == w; });
    };
    // what one works the stage with: the buttons, the viewer's scroll bar and its scale
    auto leftOut = [&](const QWidget *w) {
        return isControl(w) || fond_.workingControl(w);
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

QString Worksheet::writeFile(const QString &fileName, const QByteArray &bytes)
{
    // a link is followed, and the file it names is replaced
    QFileInfo info(fileName);
    const QString target = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    const QByteArray path = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());

    struct stat existing {};
    const bool exists = ::stat(path.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return writeFailure(fileName, EISDIR, WriteCulprit::File);
    // a file marked read-only is kept, even where the system would let the
    // program replace it (renaming over it needs only its folder's leave)
    if (exists && ((existing.st_mode & 0222) == 0 || ::access(path.constData(), W_OK) != 0))
        return writeFailure(fileName, EACCES, WriteCulprit::File);

    // a new file of its own beside the name, made with the mode a new file
    // gets (the system applies the user's mask), or the replaced file's own
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = folder + "/.orbelune-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        // a folder there that cannot hold new files (/proc) says it has no
        // such entry: for the user it is a folder that may not be written
        const bool folderThere = QFileInfo(QFile::decodeName(folder)).isDir();
        return writeFailure(fileName, error == ENOENT && folderThere ? EACCES : error, WriteCulprit::Folder);
    }
    auto fail = [&](int error, bool open) {
        if (open)
            ::close(fd);
        ::unlink(temporary.constData());
        return writeFailure(fileName, error, WriteCulprit::Folder);
    };
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0)
        return fail(errno, true);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno, true);
        }
        if (n == 0)
            return fail(ENOSPC, true);
        done += n;
    }
    // on the disk before it takes the name: a power cut leaves the old file
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return fail(errno, true);
    if (::close(fd) != 0 && errno != EINTR)
        return fail(errno, false);
    if (::rename(temporary.constData(), path.constData()) != 0)
        return fail(errno, false);
    return QString();
}

QString Worksheet::writeImage(const QImage &image, const QString &fileName)
{
    const QByteArray format = imageFormat(fileName);
    const QString name = QFileInfo(fileName).fileName();
    if (format.isEmpty())
        return QStringLiteral("L'image n'a pas été enregistrée : le nom « %1 » ne dit pas un format connu. "
                              "Terminez-le par .png ou .jpg.")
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
            return QStringLiteral("L'image « %1 » n'a pas été enregistrée : elle n'a pas pu être mise au format "
                                  "%2.")
                .arg(name, QString::fromLatin1(format).toUpper());
    }
    return writeFile(fileName, bytes);
}

void Worksheet::save()
{
    if (!free())
        return;
    // the picture of the moment the command was given
    const QImage image = picture();
    const QString folder = startFolder(
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), qEnvironmentVariable("HOME"),
        QDir::currentPath(), QDir::tempPath(), [](const QString &f) { return QFileInfo(f).isDir(); });
    QString file = QDir(folder).filePath(proposedImageName(fond_.modeName(), QDateTime::currentDateTime()));
    // after a failure, the dialog again with the same name, for another place
    for (;;) {
        FileDialog dialog(&fond_, kSaveTitle, file,
                          {QStringLiteral("Image PNG (*.png)"), QStringLiteral("Image JPEG (*.jpg *.jpeg)")},
                          QStringLiteral("png"), QFileDialog::AcceptSave);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        file = dialog.selectedFiles().constFirst();
        const QString error = writeImage(image, file);
        if (error.isEmpty())
            return;
        QMessageBox::warning(&fond_, kSaveTitle, error);
    }
}

void Worksheet::copy()
{
    if (!free())
        return;
    QGuiApplication::clipboard()->setImage(picture());
}

bool Worksheet::printImage(QPagedPaintDevice &device, const QImage &image, const QString &title)
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    // the painter's origin is the page's printable area's corner
    const QRectF page(0, 0, device.width(), device.height());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(12);
    p.setFont(font);
    const QFontMetricsF metrics(font, &device);
    const QRectF titleLine(page.left(), page.top(), page.width(), metrics.height());
    p.setPen(Qt::black);
    p.drawText(titleLine, Qt::AlignHCenter | Qt::AlignTop, title);
    const double gap = metrics.height() * 0.8;
    const QRectF area(page.left(), titleLine.bottom() + gap, page.width(), page.bottom() - titleLine.bottom() - gap);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(fitCentred(image.size(), area), image);
    return p.end();
}

QString Worksheet::printToFile(const QPrinter &printer, const QImage &image, const QString &title)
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
        made = printImage(writer, printer.colorMode() == QPrinter::GrayScale
                                      ? image.convertToFormat(QImage::Format_Grayscale8)
                                      : image,
                          title);
    }
    if (!made || !wholePdf(pdf))
        return QStringLiteral("Le fichier « %1 » n'a pas été enregistré : la page n'a pas pu être préparée.")
            .arg(QFileInfo(fileName).fileName());
    return writeFile(fileName, pdf);
}

void Worksheet::print()
{
    if (!free())
        return;
    const QImage image = picture(whitePaper_.isChecked());
    const QString title = printTitle(fond_.modeName(), QDateTime::currentDateTime());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Orbelune"));
    // after a refused name or a failed file, the dialog again with its
    // choices, for another name or place
    for (;;) {
        QPrintDialog dialog(&printer, &fond_);
        dialog.setWindowTitle(kPrintTitle);
        if (dialog.exec() != QDialog::Accepted)
            return;
        if (printer.outputFormat() != QPrinter::PdfFormat) {
            if (!printImage(printer, image, title))
                QMessageBox::warning(&fond_, kPrintTitle,
                                     QStringLiteral("L'impression n'a pas pu commencer : l'imprimante choisie "
                                                    "n'est pas disponible."));
            return;
        }
        QString error = nameProblem(QFileInfo(printer.outputFileName()).fileName());
        if (error.isEmpty())
            error = printToFile(printer, image, title);
        if (error.isEmpty())
            return;
        QMessageBox::warning(&fond_, kPrintTitle, error);
    }
}

} // namespace orb
