// One program per user and display: the socket's name, what a later start
// may send, and the handing over itself between two ends in one process.
#include "program/instance.h"
#include "files/file_names.h"

#include <QDir>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

class TestInstance : public QObject {
    Q_OBJECT
private slots:
    void keys()
    {
        QTemporaryDir run;
        const QString folder = run.path();
        const QString x0 = orb::instanceKey(1000, "xcb", ":0", "", folder);
        QCOMPARE(x0, folder + "/orbelune-1000-x_0");
        // the same X server whatever its screen, another for another server or user
        QCOMPARE(orb::instanceKey(1000, "xcb", ":0.1", "", folder), x0);
        QVERIFY(orb::instanceKey(1000, "xcb", ":1", "", folder) != x0);
        QVERIFY(orb::instanceKey(1001, "xcb", ":0", "", folder) != x0);
        QCOMPARE(orb::instanceKey(1000, "wayland", ":0", "wayland-1", folder), folder + "/orbelune-1000-wayland-wayland-1");
        // no display to share: each program on its own
        QCOMPARE(orb::instanceKey(1000, "offscreen", ":0", "", folder), QString());
        QCOMPARE(orb::instanceKey(1000, "xcb", "", "", folder), QString());
        // no folder of the user's own: each program on its own
        QCOMPARE(orb::instanceKey(1000, "xcb", ":0", "", ""), QString());
    }

    // The socket's folder: the runtime folder where there is one; else a
    // folder of the user's alone under the temporary folder, made so; one
    // that another user made or could write, or a link, is never used, and
    // the folder under the home is used instead; with neither, none.
    void socketFolders_data()
    {
        QTest::addColumn<QString>("inTemp"); // what is at /tmp/orbelune-UID first
        QTest::addColumn<QString>("inHome"); // what is at ~/.cache/orbelune first
        QTest::addColumn<QString>("chosen"); // "temp", "home" or ""
        QTest::newRow("nothing yet") << "" << "" << "temp";
        QTest::newRow("the user's private folder") << "private" << "" << "temp";
        QTest::newRow("another user's folder") << "other user" << "" << "home";
        QTest::newRow("a folder open to all") << "open" << "" << "home";
        QTest::newRow("a link to a private folder") << "link" << "" << "home";
        QTest::newRow("a plain file") << "file" << "" << "home";
        QTest::newRow("both taken") << "other user" << "open" << "";
    }
    void socketFolders()
    {
        QFETCH(QString, inTemp);
        QFETCH(QString, inHome);
        QFETCH(QString, chosen);
        QTemporaryDir scratch;
        const QString temp = scratch.filePath("tmp"), home = scratch.filePath("home");
        QVERIFY(QDir().mkpath(temp) && QDir().mkpath(home + "/.cache"));
        const uid_t uid = ::getuid();
        const QString tempFolder = temp + QStringLiteral("/orbelune-%1").arg(uid);
        const QString homeFolder = home + "/.cache/orbelune";
        const QString elsewhere = scratch.filePath("elsewhere");
        QVERIFY(QDir().mkdir(elsewhere));
        QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0700) == 0);
        auto prepare = [&](const QString &what, const QString &path) {
            const QByteArray name = QFile::encodeName(path);
            if (what == "private" || what == "open" || what == "other user")
                return ::mkdir(name.constData(), what == "open" ? 0777 : 0700) == 0 &&
                       ::chmod(name.constData(), what == "open" ? 0777 : 0700) == 0 &&
                       (what != "other user" || ::chown(name.constData(), 65534, 65534) == 0);
            if (what == "link")
                return ::symlink(QFile::encodeName(elsewhere).constData(), name.constData()) == 0;
            if (what == "file")
                return QFile(path).open(QIODevice::WriteOnly);
            return true;
        };
        if (inTemp == "other user" && ::getuid() != 0)
            QSKIP("a folder of another user is made by root only");
        QVERIFY(prepare(inTemp, tempFolder));
        QVERIFY(prepare(inHome, homeFolder));

        const QString expected = chosen == "temp" ? tempFolder : chosen == "home" ? homeFolder : QString();
        QCOMPARE(orb::socketFolder(uid, "", temp, home), expected);
        if (!expected.isEmpty()) {
            struct stat st {};
            QVERIFY(::lstat(QFile::encodeName(expected).constData(), &st) == 0);
            QVERIFY(S_ISDIR(st.st_mode));
            QCOMPARE(st.st_uid, uid);
            QCOMPARE(st.st_mode & 0777, 0700u);
        }
        // the system's runtime folder first, whatever is in the temporary folder
        QCOMPARE(orb::socketFolder(uid, scratch.path(), temp, home), scratch.path());
    }

    // A path handed over is read back byte for byte, a new line or a byte
    // of another encoding included; anything else is refused.
    void handedPaths_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QByteArray>("path");
        auto framed = [](const QByteArray &bytes) {
            const quint32 n = quint32(bytes.size());
            const char length[4] = {char(n >> 24), char((n >> 16) & 0xFF), char((n >> 8) & 0xFF), char(n & 0xFF)};
            return QByteArray(length, 4) + bytes;
        };
        QTest::newRow("a path") << framed("/home/prof/Leçon.orbelune") << true << QByteArray("/home/prof/Leçon.orbelune");
        QTest::newRow("nothing: the stage to the front") << framed("") << true << QByteArray();
        QTest::newRow("a new line") << framed("/home/prof/ligne\nneuve.orbelune") << true
                                    << QByteArray("/home/prof/ligne\nneuve.orbelune");
        QTest::newRow("a name ending in a new line") << framed("/a.orbelune\nX") << true << QByteArray("/a.orbelune\nX");
        QTest::newRow("Latin-1") << framed("/caf\xe9.orbelune") << true << QByteArray("/caf\xe9.orbelune");
        QTest::newRow("a relative path") << framed("Leçon.orbelune") << false << QByteArray();
        QTest::newRow("a NUL byte") << framed(QByteArray("/a\0b", 4)) << false << QByteArray();
        QTest::newRow("more than it says") << framed("/a.orbelune") + "x" << false << QByteArray();
        QTest::newRow("less than it says") << framed("/a.orbelune").chopped(1) << false << QByteArray();
        QTest::newRow("too long") << framed("/" + QByteArray(5000, 'a')) << false << QByteArray();
        QTest::newRow("no length") << QByteArray("/a") << false << QByteArray();
    }
    void handedPaths()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, taken);
        QFETCH(QByteArray, path);
        const std::optional<QString> read = orb::handedPath(message);
        QCOMPARE(bool(read), taken);
        if (!taken)
            return;
        QCOMPARE(orb::bytesOfPath(*read).value_or("(none)"), path);
        // and the sender's own message for it is the same
        QCOMPARE(orb::handedMessage(*read).value_or("(none)"), message);
    }

    // A path the sender cannot send is refused by the sender.
    void unsendable()
    {
        QVERIFY(!orb::handedMessage(QStringLiteral("/a") + QChar(0xD800) + QStringLiteral(".orbelune")));
        QVERIFY(!orb::handedMessage(QStringLiteral("/a") + QChar(0) + QStringLiteral(".orbelune")));
        QVERIFY(!orb::handedMessage("/" + QString(orb::kLongestHanded, QLatin1Char('a'))));
        QVERIFY(orb::handedMessage("/" + QString(orb::kLongestHanded - 1, QLatin1Char('a'))));
    }

    // A later start hands its lesson and is told it was taken; one that
    // sends garbage is dropped; with no program, nothing is taken; a socket
    // left by a program that died is taken over.
    void handingOver()
    {
        QTemporaryDir run;
        const QString key = run.filePath("orbelune-test");
        QVERIFY(!orb::Instance::handOver(key, "/a.orbelune", 200));

        // the socket of a program that died: a file no one listens on
        {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(key);
            std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
            QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
            ::close(fd);
            QVERIFY(QFileInfo::exists(key));
        }
        orb::Instance running;
        QVERIFY(running.listen(key));
        QStringList handed;
        running.onHanded([&](const QString &path) { handed << path; });
        // only the user may connect
        QCOMPARE(QFileInfo(key).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::Permissions());

        bool took = false;
        std::thread later([&] { took = orb::Instance::handOver(key, "/home/prof/Mars.orbelune"); });
        QTRY_COMPARE(handed, QStringList{"/home/prof/Mars.orbelune"});
        later.join();
        QVERIFY(took);
        // a name with a new line, whole
        std::thread newLine([&] { took = orb::Instance::handOver(key, "/home/prof/ligne\nneuve.orbelune"); });
        QTRY_COMPARE(handed.size(), 2);
        newLine.join();
        QVERIFY(took);
        QCOMPARE(handed.last(), QStringLiteral("/home/prof/ligne\nneuve.orbelune"));
        handed.removeLast();

        // garbage: a length far over the bound
        std::thread garbage([&] {
            QLocalSocket socket;
            socket.connectToServer(key);
            if (socket.waitForConnected(2000)) {
                socket.write(QByteArray(10000, 'x'));
                socket.waitForBytesWritten(2000);
                socket.waitForDisconnected(3000);
            }
        });
        QTest::qWait(300);
        garbage.join();
        QCOMPARE(handed.size(), 1);

        // a second program cannot take the key while this one listens
        orb::Instance second;
        QVERIFY(!second.listen(key));
    }
};

QTEST_GUILESS_MAIN(TestInstance)
#include "test_instance.moc"
