#include "lessons/lessons.h"

#include "texts/body_names.h"
#include "files/file_dialog.h"
#include "stage/mode.h"
#include "files/file_names.h"
#include "files/whole_file.h"
#include "language/language.h"
#include "stage/services.h"
#include "stage/stage.h"

#include <QApplication>
#include <QMenu>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace orb {

namespace {

QString saveTitle() { return Lessons::tr("Enregistrer la leçon"); }
QString openTitle() { return Lessons::tr("Ouvrir une leçon"); }
QString lessonFilter() { return Lessons::tr("Leçons d'Orbelune (*.orbelune)"); }

// The folder the lesson dialogs open in: the user's documents folder, else
// "Documents" in the home folder, else the home folder itself.
QString documentsFolder()
{
    return startFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       {QStringLiteral("Documents")}, qEnvironmentVariable("HOME"), QDir::currentPath(),
                       QDir::tempPath(), [](const QString &f) { return QFileInfo(f).isDir(); });
}

} // namespace

Lessons::Lessons(LessonStage &stage)
    : QObject(),
      stage_(stage),
      fond_(stage.lessonWindow()),
      save_(tr("Enregistrer la leçon…")),
      open_(tr("Ouvrir une leçon…"))
{
    save_.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    open_.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(&save_, &QAction::triggered, this, [this] { save(); });
    connect(&open_, &QAction::triggered, this, [this] { open(); });
    // in the stage's menu, below the picture's commands; the shortcuts work
    // wherever the focus is on the stage's window
    QMenu &menu = stage.stageMenu();
    menu.addSeparator();
    menu.addAction(&save_);
    menu.addAction(&open_);
    fond_.addAction(&save_);
    fond_.addAction(&open_);
}

bool Lessons::free() const
{
    const QWidget *modal = QApplication::activeModalWidget();
    return !stage_.titleOnStage() && !QApplication::activePopupWidget() && (!modal || stage_.isStageMenu(modal));
}

Lesson Lessons::current() const
{
    Lesson lesson;
    const Mode *mode = stage_.lessonMode();
    if (!mode)
        return lesson;
    lesson.mode = mode->lessonName();
    lesson.situation = mode->lesson();
    lesson.trait = mode->lessonPen(fond_.DrawWidth());
    lesson.names = stage_.lessonNames().shown();
    lesson.zoom = stage_.lessonZoom();
    // the title and comment of the lesson opened or saved, while its
    // situation is shown
    const bool same = lessonMode_ == lesson.mode && situation_ == lesson.situation;
    lesson.titre = same && !titre_.isEmpty() ? titre_ : mode->situationTitle();
    lesson.commentaire = same ? commentaire_ : QString();
    return lesson;
}

QString Lessons::write(const QString &fileName, const Lesson &lesson)
{
    return writeWhole(fileName, lessonBytes(lesson));
}

void Lessons::save()
{
    if (!free() || QApplication::activeModalWidget() || !stage_.lessonMode())
        return;
    // the situation of the moment the command was given
    Lesson lesson = current();
    const Mode &mode = *stage_.lessonMode();
    QString file = QDir(documentsFolder()).filePath(proposedLessonName(mode.name(), mode.situationTitle()));
    // after a failure, the dialog again with the same name, title and
    // comment, for another place
    for (;;) {
        FileDialog dialog(&fond_, saveTitle(), file, {lessonFilter()}, QLatin1String(kLessonSuffix), QFileDialog::AcceptSave);
        // the lesson's title and comment, given here by the teacher
        QWidget about;
        auto *form = new QFormLayout(&about);
        form->setContentsMargins(0, 0, 0, 0);
        auto *titre = new QLineEdit(lesson.titre);
        titre->setObjectName(QStringLiteral("lessonTitle"));
        titre->setMaxLength(int(kLongestLessonText));
        auto *commentaire = new QPlainTextEdit(lesson.commentaire);
        commentaire->setObjectName(QStringLiteral("lessonComment"));
        commentaire->setTabChangesFocus(true);
        commentaire->setFixedHeight(commentaire->fontMetrics().lineSpacing() * 3 + 12);
        form->addRow(tr("Titre de la leçon :"), titre);
        form->addRow(tr("Commentaire :"), commentaire);
        dialog.addOption(about);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        file = dialog.selectedFiles().constFirst();
        lesson.titre = titre->text().trimmed();
        lesson.commentaire = commentaire->toPlainText().left(kLongestLessonText);
        const QString error = write(file, lesson);
        if (error.isEmpty()) {
            lessonMode_ = lesson.mode;
            situation_ = lesson.situation;
            // a title of the teacher's own stays for the next save; the
            // situation's, which the next situation changes, does not
            titre_ = lesson.titre == mode.situationTitle() ? QString() : lesson.titre;
            commentaire_ = lesson.commentaire;
            return;
        }
        QMessageBox::warning(&fond_, saveTitle(), error);
    }
}

void Lessons::open()
{
    if (!free())
        return;
    QWidget *modal = QApplication::activeModalWidget();
    QWidget *over = modal ? modal : &fond_;
    QString folder = documentsFolder();
    for (;;) {
        FileDialog dialog(over, openTitle(), folder + QLatin1Char('/'),
                          {lessonFilter(), tr("Tous les fichiers (*)")}, QLatin1String(kLessonSuffix),
                          QFileDialog::AcceptOpen);
        // the lessons that come with the program, as a second place
        QList<QUrl> places{QUrl::fromLocalFile(documentsFolder())};
        if (const QString examples = examplesFolder(); !examples.isEmpty())
            places << QUrl::fromLocalFile(examples);
        dialog.setSidebarUrls(places);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        const QString file = dialog.selectedFiles().constFirst();
        if (openFile(file, over))
            return;
        folder = QFileInfo(file).absolutePath();
    }
}

Lessons::Reading Lessons::read(const QString &fileName) const
{
    return readEnvelope(fileName, readLessonFile(fileName));
}

Lessons::Reading Lessons::readBytes(const QByteArray &bytes, const QString &fileName) const
{
    return readEnvelope(fileName, readLessonBytes(bytes));
}

Lessons::Reading Lessons::readEnvelope(const QString &fileName, const LessonRead &envelope) const
{
    Reading reading;
    if (!envelope.lesson) {
        reading.failure = lessonFailure(fileName, envelope);
        return reading;
    }
    reading.lesson = *envelope.lesson;
    QStringList names;
    for (Mode *mode : stage_.lessonModes()) {
        names << mode->lessonName();
        if (mode->lessonName() == reading.lesson.mode)
            reading.mode = mode;
    }
    if (!reading.mode) {
        QString shown = reading.lesson.mode;
        if (shown.size() > 40)
            shown = shown.left(39) + QStringLiteral("…");
        reading.failure = lessonFailure(
            fileName, tr("le mode « %1 » est inconnu ; Orbelune connaît %2",
                         "%1 the mode a lesson file names, %2 the modes' names in lesson files").arg(shown, orList(names)));
        return reading;
    }
    const LessonReading situation = reading.mode->readLesson(reading.lesson.situation);
    if (!situation.fault.isEmpty() || !situation.state.has_value()) {
        reading.failure = lessonFailure(fileName, situation.fault);
        reading.mode = nullptr;
        return reading;
    }
    reading.state = situation.state;
    return reading;
}

bool Lessons::openFile(const QString &fileName, QWidget *parent)
{
    const Reading reading = read(fileName);
    if (!reading.failure.isEmpty()) {
        QMessageBox::warning(parent ? parent : &fond_, openTitle(), reading.failure);
        return false;
    }
    const std::vector<Mode *> &modes = stage_.lessonModes();
    const int choix = int(std::find(modes.begin(), modes.end(), reading.mode) - modes.begin()) + 1;
    // the stage cleared for the lesson's mode, as the menu clears it, the menu hidden
    stage_.prepareLessonMode(choix);
    fond_.setDrawWidth(reading.lesson.trait);
    stage_.setLessonZoom(reading.lesson.zoom);
    reading.open();
    if (reading.lesson.names)
        stage_.lessonNames().setShown(*reading.lesson.names);
    lessonMode_ = reading.lesson.mode;
    // the situation as the mode holds it once opened
    situation_ = reading.mode->lesson();
    titre_ = reading.lesson.titre;
    commentaire_ = reading.lesson.commentaire;
    if (opened_)
        opened_(teachersTitle(titre_, reading.mode->situationTitle()), commentaire_);
    return true;
}

void Lessons::openWhenFree(const QString &fileName)
{
    handed_ << fileName;
    if (!stage_.titleOnStage())
        QTimer::singleShot(0, this, [this] { openHanded(); });
}

bool Lessons::openAfterTitle()
{
    if (handed_.isEmpty())
        return false;
    const QString file = handed_.constLast();
    handed_.clear();
    return openFile(file, &fond_);
}

void Lessons::openHanded()
{
    if (handed_.isEmpty() || stage_.titleOnStage())
        return;
    if (QApplication::activePopupWidget()) {
        // a menu open on the stage: the lesson waits for it to close
        QTimer::singleShot(100, this, [this] { openHanded(); });
        return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && !stage_.isStageMenu(modal)) {
        // the teacher is answering a dialog: the lesson waits for it
        whenNoDialog(this, [this] { openHanded(); });
        return;
    }
    const QString file = handed_.constLast();
    handed_.clear();
    fond_.raise();
    fond_.activateWindow();
    openFile(file, modal ? modal : &fond_);
}

QString Lessons::examplesFolder()
{
    // the lessons made in the language the program speaks: the French ones in
    // "lecons", the English ones in "lessons" beside them; the French ones
    // where the English ones are missing
    QStringList names{QStringLiteral("lecons")};
    if (shownLocale().language() == QLocale::English)
        names.prepend(QStringLiteral("lessons"));
    for (const QString &name : std::as_const(names)) {
#ifdef Q_OS_WIN
        // in the program's own folder
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
#else
        const QString beside =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/orbelune/") + name);
#endif
        if (QFileInfo(beside).isDir())
            return QDir::cleanPath(beside);
        const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                         QStringLiteral("orbelune/") + name,
                                                         QStandardPaths::LocateDirectory);
        if (!installed.isEmpty())
            return installed;
    }
    return QString();
}

} // namespace orb
