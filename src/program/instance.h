// One Orbelune per user and display: a second start hands its lesson (or
// nothing, to bring the stage to the front) to the program already running,
// and ends. Two programs on one projector would lie exactly over each other,
// and "Fin" would end only the one on top.
//
// The running program listens on a local socket named from the user and the
// display, in a folder of the user's own (socketFolder), and open to that
// user alone; it takes from it a path and nothing else, of a bounded length,
// from a peer of the same user, and opens it as any lesson file.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#ifndef _WIN32
#include <sys/types.h>
#endif

namespace orb {

// The socket's name for `uid` on the display of `platform` ("xcb" with the X
// display `x11Display`, "wayland" with `waylandDisplay`), in `folder`; empty
// where the program has no display to share (offscreen) or no private folder
// to listen in, and each program is on its own.
#ifdef _WIN32
// On Windows: a named pipe's name, for the user's account (its security
// identifier) in the session the program runs in; empty when the system does not say.
QString instanceKey();
#else
QString instanceKey(uid_t uid, const QString &platform, const QString &x11Display, const QString &waylandDisplay,
                    const QString &folder);

// The folder of the socket (POSIX): the user's private runtime folder
// `runtimeFolder` where the system gives one; else a folder of the user's
// own under the temporary folder `temp` ("/tmp/orbelune-1000"), else under
// `home` (".cache/orbelune"), made with access for the user alone and used
// only if it is still so: a real folder (not a link), of `uid`, that no one
// else may enter. A folder of that name that another user made, or opened to
// others, is never used: another user could take the socket's name. Empty
// when there is no such folder.
QString socketFolder(uid_t uid, const QString &runtimeFolder, const QString &temp, const QString &home);
#endif

// The longest path a later start may send: PATH_MAX bytes.
inline constexpr int kLongestHanded = 4096;

// The message a later start sends for `path` (absolute, or empty to bring the
// stage to the front): its length in four bytes (big-endian), then its bytes
// as the system names the file (bytesOfPath), any byte a file name may hold,
// a new line included. Nothing when the path cannot be sent: a character no
// file name holds, or longer than kLongestHanded bytes.
std::optional<QByteArray> handedMessage(const QString &path);

// The message of a later start, read as outside input: its length, then as
// many bytes, an absolute path without a NUL byte, or nothing to ask only for
// the stage. Nothing when the message is anything else or not yet whole;
// `needed`, when given, is set to the message's whole length once known.
std::optional<QString> handedPath(const QByteArray &message, qsizetype *needed = nullptr);

class Instance : public QObject {
public:
    // Hands `lesson` (an absolute path, or empty) to the program listening
    // on `key`; true when it took it, within `waitMs`. A path that cannot be
    // sent (handedMessage) is not: the caller says so first.
    static bool handOver(const QString &key, const QString &lesson, int waitMs = 5000);

    // Listens on `key` for later starts, replacing a socket that a program
    // ended without removing; false when another program listens there.
    bool listen(const QString &key);
    // What a later start handed: a path, or empty for "show yourself".
    void onHanded(std::function<void(const QString &)> handler) { handler_ = std::move(handler); }

private:
    void take();
    QLocalServer server_;
    std::function<void(const QString &)> handler_;
};

} // namespace orb
