// The stage's picture for a worksheet: a right click on the stage (not on a
// control) opens a small menu to save it as a PNG or JPEG file, copy it, or
// print it; its shortcuts Ctrl+S, Ctrl+C and Ctrl+P work on the stage in every
// mode. The picture is the stage as shown, at the screen's device pixels, with
// neither the command buttons nor the angle viewer's controls. The rules it
// follows (the name, the format, the paper's colours, the page) are in
// picture_rules.h.
#pragma once

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <QString>

class Fond;
class QPagedPaintDevice;
class QPrinter;

namespace orb {

class Worksheet : public QObject {
public:
    explicit Worksheet(Fond &fond);

    // The stage as shown, without the controls one works it with; `paper`
    // prints it on white (onPaper), with the bodies' pictures as they are.
    // At the screen's device pixels, with a device pixel ratio of 1.
    QImage picture(bool paper = false) const;

    // "Enregistrer l'image…": the file dialog, then the file.
    void save();
    // "Copier l'image": the picture on the clipboard.
    void copy();
    // "Imprimer…": the print dialog, then the page.
    void print();

    // Writes `bytes` to `fileName` whole or not at all: into a new file in
    // the same folder, renamed over the name once every byte is on the disk;
    // an existing file is left as it was on any failure, and so is a
    // read-only one, which is never replaced. Empty when it was written; else
    // which file and why, in French (writeFailure), from the system's error.
    static QString writeFile(const QString &fileName, const QByteArray &bytes);
    // Writes `image` to `fileName` in the format its name asks for, whole or
    // not at all: encoded in memory first, then written by writeFile.
    // Empty when it was written; else what happened and where, in French.
    static QString writeImage(const QImage &image, const QString &fileName);
    // Prints `image` on one page of `device` (a printer, a PDF) under a title
    // line, fitted and centred. False when the page could not be made.
    static bool printImage(QPagedPaintDevice &device, const QImage &image, const QString &title);
    // The page of printImage as the PDF file `printer` is set to write (its
    // name, paper, margins, resolution, colours), made whole in memory and
    // written by writeFile. Empty when it was written; else why, in French.
    static QString printToFile(const QPrinter &printer, const QImage &image, const QString &title);

    QMenu &menu() { return menu_; }
    QAction &saveAction() { return save_; }
    QAction &copyAction() { return copy_; }
    QAction &printAction() { return print_; }
    // "Imprimer sur fond blanc": checked at start; printing only.
    QAction &whitePaperAction() { return whitePaper_; }
    // Adds a command of the stage to the menu, in a part of its own below the
    // picture's commands; its shortcut works on the stage as theirs do.
    void addStageCommand(QAction &action);

    // Whether the commands may act now: not during the title, nor while a
    // dialog or a menu is open.
    bool free() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Fond &fond_;
    QMenu menu_;
    QAction save_, copy_, print_, whitePaper_;
    bool stageCommands_ = false; // their part of the menu begun
};

} // namespace orb

namespace orb {
// Loads the toolkit's own French texts (the file and print dialogs, the
// buttons of message boxes), once the application exists, with the program's
// own French for what the toolkit's catalogue lacks, and makes French the
// language of the toolkit's numbers, sizes and dates (toolkit_french.cpp).
void loadToolkitFrench();
} // namespace orb
