#include "program/instance.h"
#include "files/file_names.h"


#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <memory>
#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <sddl.h>
#else
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orb {

namespace {

#ifdef Q_OS_WIN
// The security identifier of the account a process runs as, as text; empty
// when the system does not say.
QString accountOf(HANDLE process)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return QString();
    QString account;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    QByteArray buffer(qsizetype(size), '\0');
    if (size && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        wchar_t *text = nullptr;
        if (ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid, &text)) {
            account = QString::fromWCharArray(text);
            LocalFree(text);
        }
    }
    CloseHandle(token);
    return account;
}

// Whether the process at the other end of a named pipe runs as this program's
// user: the pipe is open to that user alone, and a pipe of the same name made
// first by another account is not spoken to.
bool sameUser(const QLocalSocket &socket)
{
    const auto pipe = reinterpret_cast<HANDLE>(socket.socketDescriptor());
    DWORD flags = 0;
    ULONG peer = 0;
    if (!pipe || pipe == INVALID_HANDLE_VALUE || !GetNamedPipeInfo(pipe, &flags, nullptr, nullptr, nullptr))
        return false;
    const bool got = (flags & PIPE_SERVER_END) ? GetNamedPipeClientProcessId(pipe, &peer)
                                               : GetNamedPipeServerProcessId(pipe, &peer);
    if (!got)
        return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, peer);
    if (!process)
        return false;
    const QString theirs = accountOf(process);
    CloseHandle(process);
    return !theirs.isEmpty() && theirs == accountOf(GetCurrentProcess());
}
#else
// The user at the other end of a local socket, or -1 when the system does not say.
long long peerUser(qintptr descriptor)
{
    ucred who{};
    socklen_t size = sizeof who;
    if (descriptor < 0 || ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &who, &size) != 0)
        return -1;
    return who.uid;
}

bool sameUser(const QLocalSocket &socket)
{
    return peerUser(socket.socketDescriptor()) == static_cast<long long>(::getuid());
}
#endif

// A display's name as part of a file name: letters, digits, '.', '-' and '_'.
QString fileSafe(const QString &name)
{
    QString safe;
    for (QChar c : name)
        safe += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('.') || c == QLatin1Char('-')
                    ? c
                    : QLatin1Char('_');
    return safe.left(64);
}

} // namespace

#ifdef Q_OS_WIN
QString instanceKey()
{
    const QString account = accountOf(GetCurrentProcess());
    DWORD session = 0;
    if (account.isEmpty() || !ProcessIdToSessionId(GetCurrentProcessId(), &session))
        return QString();
    return QStringLiteral("orbelune-%1-%2").arg(account).arg(session);
}
#else
QString instanceKey(uid_t uid, const QString &platform, const QString &x11Display, const QString &waylandDisplay,
                    const QString &folder)
{
    QString display;
    if (platform == QLatin1String("xcb") && !x11Display.isEmpty()) {
        // ":0" and ":0.0" are the same X server; its screen does not matter
        QString server = x11Display;
        const qsizetype colon = server.lastIndexOf(QLatin1Char(':'));
        const qsizetype dot = server.indexOf(QLatin1Char('.'), colon);
        if (colon >= 0 && dot > colon)
            server.truncate(dot);
        display = QStringLiteral("x") + server;
    } else if (platform == QLatin1String("wayland")) {
        display = QStringLiteral("wayland-") + QFileInfo(waylandDisplay.isEmpty() ? QStringLiteral("wayland-0")
                                                                                  : waylandDisplay)
                                                   .fileName();
    } else {
        return QString();
    }
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir())
        return QString();
    return QDir(folder).filePath(QStringLiteral("orbelune-%1-%2").arg(uid).arg(fileSafe(display)));
}
#endif

#ifndef Q_OS_WIN
namespace {

// `path`, a folder for `uid` alone (POSIX): made so if missing, and used only
// if it is a real folder of that user that no one else may write or enter.
bool privateFolderPosix(const QString &path, uid_t uid)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    return ::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & 077) == 0;
}

} // namespace

QString socketFolder(uid_t uid, const QString &runtimeFolder, const QString &temp, const QString &home)
{
    if (!runtimeFolder.isEmpty() && QDir::isAbsolutePath(runtimeFolder) && QFileInfo(runtimeFolder).isDir())
        return runtimeFolder;
    if (QDir::isAbsolutePath(temp)) {
        const QString inTemp = QDir(temp).filePath(QStringLiteral("orbelune-%1").arg(uid));
        if (privateFolderPosix(inTemp, uid))
            return inTemp;
    }
    if (QDir::isAbsolutePath(home)) {
        const QString cache = QDir(home).filePath(QStringLiteral(".cache"));
        QDir().mkpath(cache);
        const QString inHome = QDir(cache).filePath(QStringLiteral("orbelune"));
        if (privateFolderPosix(inHome, uid))
            return inHome;
    }
    return QString();
}
#endif

std::optional<QByteArray> handedMessage(const QString &path)
{
    const std::optional<QByteArray> bytes = bytesOfPath(path);
    if (!bytes || bytes->size() > kLongestHanded)
        return std::nullopt;
    const quint32 length = quint32(bytes->size());
    QByteArray message(4, '\0');
    for (int i = 0; i < 4; ++i)
        message[i] = char((length >> (8 * (3 - i))) & 0xFF);
    return message + *bytes;
}

std::optional<QString> handedPath(const QByteArray &message, qsizetype *needed)
{
    if (message.size() < 4)
        return std::nullopt;
    quint32 length = 0;
    for (int i = 0; i < 4; ++i)
        length = (length << 8) | quint8(message[i]);
    if (length > quint32(kLongestHanded))
        return std::nullopt;
    if (needed)
        *needed = 4 + qsizetype(length);
    if (message.size() != 4 + qsizetype(length))
        return std::nullopt;
    const QByteArray bytes = message.mid(4);
    if (bytes.contains('\0'))
        return std::nullopt;
    const QString path = pathFromBytes(bytes);
    if (!path.isEmpty() && !QDir::isAbsolutePath(path))
        return std::nullopt;
    return path;
}

bool Instance::handOver(const QString &key, const QString &lesson, int waitMs)
{
    const std::optional<QByteArray> message = handedMessage(lesson);
    if (!message)
        return false;
    QLocalSocket socket;
    socket.connectToServer(key);
    if (!socket.waitForConnected(waitMs) || !sameUser(socket))
        return false;
    socket.write(*message);
    if (!socket.waitForBytesWritten(waitMs))
        return false;
    // taken once the program says so
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(waitMs))
            return false;
    return socket.readLine() == "ok\n";
}

bool Instance::listen(const QString &key)
{
    // one start at a time between looking and listening: of two started at
    // once, the second finds the first
#ifdef Q_OS_WIN
    // a pipe's name is no file's: the lock goes to the user's own temporary folder
    QLockFile lock(QDir(QDir::tempPath()).filePath(key + QStringLiteral(".lock")));
#else
    QLockFile lock(key + QStringLiteral(".lock"));
#endif
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(10000))
        return false;
    {
        QLocalSocket probe;
        probe.connectToServer(key);
        if (probe.waitForConnected(1000))
            return false;
    }
    // a socket left by a program that ended without removing it answers no one
    QLocalServer::removeServer(key);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(key))
        return false;
    connect(&server_, &QLocalServer::newConnection, this, [this] { take(); });
    return true;
}

void Instance::take()
{
    while (QLocalSocket *socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!sameUser(*socket)) {
            socket->abort();
            continue;
        }
        // a start that says nothing, or too much, is dropped
        QTimer::singleShot(5000, socket, [socket] { socket->abort(); });
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            // the length first, then as many bytes, never more than the bound
            buffer->append(socket->read(4 + kLongestHanded - buffer->size()));
            qsizetype needed = 4;
            const std::optional<QString> path = handedPath(*buffer, &needed);
            if (!path) {
                const bool wrong = buffer->size() >= 4 && (needed == 4 || buffer->size() >= needed);
                if (wrong)
                    socket->abort();
                return;
            }
            socket->write("ok\n");
            socket->flush();
            socket->disconnectFromServer();
            if (handler_)
                handler_(*path);
        });
    }
}

} // namespace orb
