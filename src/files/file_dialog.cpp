#include "files/file_dialog.h"

#include "files/file_names.h"
#include "language/language.h"

#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeDatabase>
#include <QTreeView>
#include <QUrl>

namespace orb {

namespace {

// The file dialog's sizes and dates in the language the program speaks
// whatever the system's: the toolkit writes them in the system's ("1.29 MiB",
// "14 Dec").
class ShownColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files || role != Qt::DisplayRole || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale shown = shownLocale();
        if (index.column() == 3)
            return shown.toString(files->lastModified(source), QStringLiteral("dd/MM/yyyy HH:mm"));
        if (files->isDir(source))
            return QIdentityProxyModel::data(index, role);
        return shown.formattedDataSize(files->size(source), 1, QLocale::DataSizeTraditionalFormat);
    }
};

} // namespace

QIcon NamesOnly::icon(const QFileInfo &info) const
{
    if (info.isDir() || info.isRoot())
        return QFileIconProvider::icon(info);
    return QFileIconProvider::icon(File);
}

QString NamesOnly::type(const QFileInfo &info) const
{
    if (info.isDir() || info.isRoot())
        return QFileIconProvider::type(info);
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
}

FileDialog::FileDialog(QWidget *parent, const QString &title, const QString &file, const QStringList &filters,
                       const QString &suffix, AcceptMode mode)
    : QFileDialog(parent, title, QFileInfo(file).absolutePath())
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(mode);
    setFileMode(mode == AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    setNameFilters(filters);
    setDefaultSuffix(suffix);
    // the name as given, its suffix too, under the filter of its format
    const QString name = QFileInfo(file).fileName();
    for (const QString &filter : filters) {
        if (name.isEmpty())
            break;
        const QString patterns = filter.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
        if (QDir::match(patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts), name)) {
            selectNameFilter(filter);
            break;
        }
    }
    if (!name.isEmpty())
        selectFile(file);
    // the side bar's places of this dialog: the toolkit keeps the last
    // dialog's in its own settings, shared by every session of the user,
    // where a French session's lessons folder would show in an English one
    QList<QUrl> places{QUrl(QStringLiteral("file:")), QUrl::fromLocalFile(QDir::homePath())};
    const QUrl start = QUrl::fromLocalFile(QFileInfo(file).absolutePath());
    if (!places.contains(start))
        places << start;
    setSidebarUrls(places);
    setIconProvider(&names_);
    setProxyModel(new ShownColumns(this));
    // room for the columns' French headings and values
    resize(900, 560);
    if (auto *details = findChild<QTreeView *>(QStringLiteral("treeView"))) {
        const int widths[] = {330, 90, 130, 140};
        for (int column = 0; column < 4; ++column)
            details->header()->resizeSection(column, widths[column]);
    }
    problem_.setObjectName(QStringLiteral("nameProblem"));
    problem_.setWordWrap(true);
    problem_.setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    problem_.hide();
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(&problem_, grid->rowCount(), 0, 1, -1);
    // said as the name is typed: a name too long for the disk greys
    // "Enregistrer" out, and the user must know why
    if (mode == AcceptSave)
        if (QLineEdit *edit = nameEdit())
            connect(edit, &QLineEdit::textChanged, this, [this] { say(problem()); });
}

void FileDialog::addOption(QWidget &option)
{
    auto *grid = qobject_cast<QGridLayout *>(layout());
    if (!grid)
        return;
    grid->removeWidget(&problem_);
    grid->addWidget(&option, grid->rowCount(), 0, 1, -1);
    grid->addWidget(&problem_, grid->rowCount(), 0, 1, -1);
}

void FileDialog::accept()
{
    if (acceptMode() != AcceptSave) {
        QFileDialog::accept();
        return;
    }
    const QString why = problem();
    say(why);
    if (!why.isEmpty()) {
        if (QLineEdit *edit = nameEdit()) {
            edit->setFocus();
            edit->selectAll();
        }
        return; // kept open with the name, to be corrected
    }
    QFileDialog::accept();
}

QLineEdit *FileDialog::nameEdit() const
{
    return findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

QString FileDialog::problem() const
{
    const QLineEdit *edit = nameEdit();
    const QString typed = edit ? edit->text() : QString();
    if (edit && typed.trimmed().isEmpty())
        return nameProblem(typed);
    const QString file = selectedFiles().value(0);
    if (file.isEmpty())
        return nameProblem(QString());
    if (QFileInfo(file).isDir())
        return QString();
    // the name as typed (".png"), then as it will be written ("   .png")
    const QString asTyped = edit ? nameProblem(typed.section(QLatin1Char('/'), -1)) : QString();
    return asTyped.isEmpty() ? nameProblem(QFileInfo(file).fileName()) : asTyped;
}

void FileDialog::say(const QString &why)
{
    problem_.setText(why);
    problem_.setVisible(!why.isEmpty());
}

} // namespace orb
