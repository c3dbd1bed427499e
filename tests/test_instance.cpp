// One program per user and display: the socket's name, what a later start
// may send, and the handing over itself between two ends in one process.
#include "app/instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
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
        // without a private runtime folder, a name of the system's temporary folder
        QCOMPARE(orb::instanceKey(1000, "xcb", "host/../x:0", "", ""), QDir::tempPath() + "/orbelune-1000-xhost_.._x_0");
    }

    void handedPaths_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("path");
        QTest::newRow("a path") << QByteArray("/home/prof/Leçon.orbelune\n") << true << "/home/prof/Leçon.orbelune";
        QTest::newRow("nothing: the stage to the front") << QByteArray("\n") << true << "";
        QTest::newRow("a relative path") << QByteArray("Leçon.orbelune\n") << false << "";
        QTest::newRow("no end of line") << QByteArray("/a.orbelune") << false << "";
        QTest::newRow("a control character") << QByteArray("/a\t.orbelune\n") << false << "";
        QTest::newRow("not UTF-8") << QByteArray("/a\xff.orbelune\n") << false << "";
        QTest::newRow("too long") << QByteArray("/" + QByteArray(5000, 'a') + "\n") << false << "";
    }
    void handedPaths()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, taken);
        QFETCH(QString, path);
        const std::optional<QString> read = orb::handedPath(message);
        QCOMPARE(bool(read), taken);
        if (taken)
            QCOMPARE(*read, path);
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

        // garbage: no end of line within the bound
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
