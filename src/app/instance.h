// One Orbelune per user and display: a second start hands its lesson (or
// nothing, to bring the stage to the front) to the program already running,
// and ends. Two programs on one projector would lie exactly over each other,
// and "Fin" would end only the one on top.
//
// The running program listens on a local socket named from the user and the
// display, in the user's private runtime folder where there is one, and open
// to that user alone; it takes from it a path and nothing else, of a bounded
// length, from a peer of the same user, and opens it as any lesson file.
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
// display `x11Display`, "wayland" with `waylandDisplay`), in `runtimeFolder`
// when it is given, else in the system's temporary folder; empty where the program has no display to share
// (offscreen), and each program is on its own.
#ifdef _WIN32
// On Windows: a named pipe's name, for the user's account (its security
// identifier) in the session the program runs in; empty when the system does not say.
QString instanceKey();
#else
QString instanceKey(uid_t uid, const QString &platform, const QString &x11Display, const QString &waylandDisplay,
                    const QString &runtimeFolder);
#endif

// The longest message a later start may send: a path of PATH_MAX bytes.
inline constexpr int kLongestHanded = 4096;

// What a later start sent, read as outside input: a path, absolute, in
// UTF-8, without control characters, ended by a new line; an empty line
// asks only for the stage. Nothing when the message is anything else.
std::optional<QString> handedPath(const QByteArray &message);

class Instance : public QObject {
public:
    // Hands `lesson` (an absolute path, or empty) to the program listening
    // on `key`; true when it took it, within `waitMs`.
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
