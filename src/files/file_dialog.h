// The program's file dialog, for pictures and lessons alike: the toolkit's own
// (never the desktop's, whose checks and language the program does not know),
// in French down to its sizes and dates, telling the files' types from their
// names alone. Saving, it keeps itself open on a name the program will not
// write (nameProblem), saying why under the name.
#pragma once

#include <QFileDialog>
#include <QFileIconProvider>
#include <QLabel>

class QLineEdit;

namespace orb {

// The file dialog's icons and types of files, told from their names alone. The
// toolkit's own read the first bytes of every file listed, and reading a named
// pipe, a device or a kernel file such as /proc/kmsg never returns: the
// program would hang as soon as the dialog showed such a folder.
class NamesOnly : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
};

class FileDialog : public QFileDialog {
public:
    // Opens in `file`'s folder with `file` proposed (saving) or selected
    // (opening), under the first of `filters` that its name matches;
    // `suffix` is added to a name typed without one.
    FileDialog(QWidget *parent, const QString &title, const QString &file, const QStringList &filters,
               const QString &suffix, AcceptMode mode);

    void accept() override;
    // Adds a choice of the dialog's own (a check box) under the file's name
    // and type, above what is said of the name.
    void addOption(QWidget &option);

private:
    QLineEdit *nameEdit() const;
    // What is wrong with the name as it stands; empty for a good name, and
    // for a folder's, which the dialog opens.
    QString problem() const;
    void say(const QString &why);

    NamesOnly names_;
    QLabel problem_;
};

} // namespace orb
