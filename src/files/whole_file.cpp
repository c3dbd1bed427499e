#include "files/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstring>
#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orb {

QString writeFailure(const QString &file, int error, WriteCulprit culprit)
{
    const QFileInfo info(file);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    const QString head = QCoreApplication::translate("WholeFile", "Le fichier « %1 » n'a pas été enregistré dans le dossier « %2 »")
                             .arg(info.fileName(), folder);
    QString why;
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        why = QCoreApplication::translate("WholeFile", "le disque est plein. Libérez de la place ou choisissez un autre disque.");
        break;
    case EACCES:
    case EPERM:
        why = culprit == WriteCulprit::File
                  ? QCoreApplication::translate("WholeFile", "ce fichier existe déjà et il est protégé contre l'écriture (lecture seule). "
                                   "Choisissez un autre nom.")
                  : QCoreApplication::translate("WholeFile", "vous n'avez pas le droit d'écrire dans ce dossier. Choisissez-en un autre.");
        break;
    case EROFS:
        why = QCoreApplication::translate("WholeFile", "ce disque est protégé contre l'écriture (lecture seule). Choisissez un autre "
                             "dossier.");
        break;
    case ENAMETOOLONG:
        why = QCoreApplication::translate("WholeFile", "le nom est trop long. Raccourcissez-le.");
        break;
    case ENOENT:
    case ENOTDIR:
        why = culprit == WriteCulprit::Link
                  ? QCoreApplication::translate("WholeFile", "ce nom est un lien vers un fichier qui n'existe pas ; "
                                                "l'enregistrer créerait un fichier ailleurs. Choisissez un autre nom.")
                  : QCoreApplication::translate("WholeFile", "ce dossier n'existe pas.");
        break;
    case ELOOP:
        why = QCoreApplication::translate("WholeFile", "ce nom est un lien qui mène à lui-même (une boucle de liens). "
                                          "Choisissez un autre nom.");
        break;
    case EEXIST:
        why = QCoreApplication::translate("WholeFile", "un fichier spécial (un tube ou un périphérique) porte déjà ce nom. "
                                          "Choisissez un autre nom.");
        break;
    case EISDIR:
        why = QCoreApplication::translate("WholeFile", "un dossier porte déjà ce nom. Choisissez un autre nom.");
        break;
    case EFBIG:
        why = QCoreApplication::translate("WholeFile", "le fichier est trop gros pour ce disque.");
        break;
    case EIO:
        why = QCoreApplication::translate("WholeFile", "le disque ne répond pas correctement (erreur de lecture ou d'écriture). "
                             "A-t-il été retiré ?");
        break;
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        why = QCoreApplication::translate("WholeFile", "le système manque de ressources. Fermez d'autres programmes et réessayez.");
        break;
    default:
        why = QCoreApplication::translate("WholeFile", "le système a refusé l'écriture (erreur n° %1).").arg(error);
        break;
    }
    //: %1 the sentence saying the file was not written, %2 why
    return QCoreApplication::translate("WholeFile", "%1 : %2").arg(head, why);
}

#ifdef Q_OS_WIN
namespace {
// What Windows says of a failed call, as the system errors the messages name.
int errorOf(DWORD error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    default:
        return EIO;
    }
}
} // namespace

// Windows: the same steps with its own calls; the new file takes the name by
// a move that replaces the old one within the folder, on the same volume.
QString writeWhole(const QString &fileName, const QByteArray &bytes)
{
    const QString target = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    const std::wstring path = target.toStdWString();
    const DWORD attributes = GetFileAttributesW(path.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return writeFailure(fileName, EISDIR, WriteCulprit::File);
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY))
        return writeFailure(fileName, EACCES, WriteCulprit::File);

    const QString folder = QDir::toNativeSeparators(QFileInfo(target).absolutePath());
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; file == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        temporary = (folder + QStringLiteral("\\.orbelune-")
                     + QString::number(QRandomGenerator::global()->generate64(), 36))
                        .toStdWString();
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (file == INVALID_HANDLE_VALUE) {
        const int error = errorOf(GetLastError());
        const bool folderThere = QFileInfo(folder).isDir();
        return writeFailure(fileName, error == ENOENT && folderThere ? EACCES : error, WriteCulprit::Folder);
    }
    auto fail = [&](DWORD error, bool open) {
        if (open)
            CloseHandle(file);
        DeleteFileW(temporary.c_str());
        return writeFailure(fileName, errorOf(error), WriteCulprit::Folder);
    };
    for (qsizetype done = 0; done < bytes.size();) {
        DWORD written = 0;
        const DWORD chunk = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 24));
        if (!WriteFile(file, bytes.constData() + done, chunk, &written, nullptr))
            return fail(GetLastError(), true);
        if (written == 0)
            return fail(ERROR_DISK_FULL, true);
        done += written;
    }
    // on the disk before it takes the name: a power cut leaves the old file
    if (!FlushFileBuffers(file))
        return fail(GetLastError(), true);
    CloseHandle(file);
    // the new file is shown once it has its name
    SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return fail(GetLastError(), false);
    return QString();
}
#else
namespace {

// The hidden temporary files the writer makes beside a name: ".orbelune-"
// and a random word of letters and digits.
constexpr char kTemporaryPrefix[] = ".orbelune-";
// A temporary older than this was left by a program ended between writing
// it and renaming it (a kill, a power cut): no write takes so long.
constexpr int kStaleTemporarySeconds = 10 * 60;

bool temporaryName(const char *name)
{
    const std::size_t prefix = sizeof kTemporaryPrefix - 1;
    if (std::strncmp(name, kTemporaryPrefix, prefix) != 0 || name[prefix] == '\0')
        return false;
    for (const char *c = name + prefix; *c; ++c)
        if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'z')))
            return false;
    return true;
}

// Where a write to `path` goes (POSIX): the name itself, or the file at the
// end of its chain of links, which is then replaced and the links kept. A
// link that leads nowhere (its file missing, a loop) is refused: writing
// through it would create a file at a place the user never saw.
struct WritePlace {
    QByteArray path;
    int error = 0;              // errno when the name cannot be written through
    WriteCulprit culprit = WriteCulprit::File;
};
WritePlace writePlacePosix(const QString &fileName)
{
    const QByteArray name = QFile::encodeName(QFileInfo(fileName).absoluteFilePath());
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return {name};
    char resolved[PATH_MAX];
    if (::realpath(name.constData(), resolved))
        return {QByteArray(resolved)};
    const int error = errno;
    return {name, error == ENOENT ? ENOENT : error, WriteCulprit::Link};
}

// Removes the temporaries a program ended in the middle of a write left in
// `folder` (POSIX): hidden files of the writer's names, the user's own,
// plain files (never a link), untouched for ten minutes.
void removeStaleTemporariesPosix(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    const time_t now = ::time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        if (!temporaryName(entry->d_name))
            continue;
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid() || now - st.st_mtime < kStaleTemporarySeconds)
            continue;
        ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// Writes `bytes` into a new file beside `path`, renamed over it once every
// byte is on the disk (POSIX). Empty when written; else the French sentence.
QString writeBesidePosix(const QString &fileName, const QByteArray &path, const QByteArray &bytes)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? path.left(slash) : QByteArray("/");

    struct stat existing {};
    const bool exists = ::stat(path.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return writeFailure(fileName, EISDIR, WriteCulprit::File);
    if (exists && !S_ISREG(existing.st_mode))
        return writeFailure(fileName, EEXIST, WriteCulprit::File);
    // a file marked read-only is kept, even where the system would let the
    // program replace it (renaming over it needs only its folder's leave); a
    // disk mounted read-only is said to be the disk, not the file
    if (exists && (existing.st_mode & 0222) == 0)
        return writeFailure(fileName, EACCES, WriteCulprit::File);
    if (exists && ::access(path.constData(), W_OK) != 0)
        return writeFailure(fileName, errno == EROFS ? EROFS : EACCES, WriteCulprit::File);

    removeStaleTemporariesPosix(folder);
    // a new file of its own beside the name, made with the mode a new file
    // gets (the system applies the user's mask), or the replaced file's own
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = folder + "/" + kTemporaryPrefix +
                    QByteArray::number(QRandomGenerator::global()->generate64(), 36);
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

} // namespace

QString writeWhole(const QString &fileName, const QByteArray &bytes)
{
    const WritePlace place = writePlacePosix(fileName);
    if (place.error)
        return writeFailure(fileName, place.error, place.culprit);
    return writeBesidePosix(fileName, place.path, bytes);
}
#endif

} // namespace orb
