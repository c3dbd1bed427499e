// Thousands of lesson files spoilt at random, from a fixed seed, fed to the
// reader of the program's lessons: none may crash it, hang it or wake the
// sanitizers, every one is either refused with a message naming the file or
// read whole, and some of those read are opened on the stage.
#include "lessons/lessons.h"
#include "fond/sommaire.h"
#include "fixture.h"

#include <QDir>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTest>

using namespace orb;

namespace {

// Replacements that reach the readers' edges: numbers out of range, of the
// wrong kind or not whole, huge texts, nested containers.
const QList<QByteArray> kOddValues{
    "-1", "0", "1e308", "-1e308", "1e30", "1.5", "4294967296", "9007199254740993", "true", "null", "\"\"",
    "\"Vulcain\"", "[]", "{}", "[[[[[[[[]]]]]]]]", "\"\\u0000\"", "\"\\ud800\"", "2", "360", "361", "31", "32",
    "2040", "2041", "1000000001", "100001", "\"Rapide\"", "\"revolutions\"", "\"zodiaque\""};

QByteArray mutate(QByteArray bytes, QRandomGenerator &random)
{
    const int edits = 1 + int(random.bounded(4));
    for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
        const int at = int(random.bounded(bytes.size()));
        switch (random.bounded(7)) {
        case 0: // a byte changed, anything from 0 to 255
            bytes[at] = char(random.bounded(256));
            break;
        case 1: // a piece cut out
            bytes.remove(at, int(random.bounded(1, 20)));
            break;
        case 2: // the file cut short
            bytes.truncate(at);
            break;
        case 3: { // a piece repeated elsewhere
            const QByteArray piece = bytes.mid(at, int(random.bounded(1, 40)));
            bytes.insert(int(random.bounded(bytes.size() + 1)), piece);
            break;
        }
        case 4: { // a value replaced by an odd one
            const int colon = int(bytes.indexOf(':', at));
            if (colon < 0)
                break;
            qsizetype end = colon + 1;
            while (end < bytes.size() && bytes[end] != ',' && bytes[end] != '\n' && bytes[end] != '}')
                ++end;
            bytes.replace(colon + 1, end - colon - 1, " " + kOddValues.at(int(random.bounded(kOddValues.size()))));
            break;
        }
        case 5: // a digit changed
            if (bytes[at] >= '0' && bytes[at] <= '9')
                bytes[at] = char('0' + random.bounded(10));
            else
                bytes.insert(at, char('0' + random.bounded(10)));
            break;
        default: // a key's letter changed, so that a field goes missing
            if (bytes[at] >= 'a' && bytes[at] <= 'z')
                bytes[at] = char('a' + random.bounded(26));
            break;
        }
    }
    return bytes;
}

} // namespace

class TestLessonFuzz : public QObject {
    Q_OBJECT
private slots:
    void spoiltLessonsNeverHurt()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        // the seeds: the lesson each registered mode keeps as its example
        QList<QByteArray> sound;
        for (const Mode *mode : f.modes()) {
            sound << testkit::sampleBytes(*mode);
            QVERIFY2(!sound.last().isEmpty(), qPrintable(mode->name()));
            const Lessons::Reading reading = f.lessons().readBytes(sound.last(), QStringLiteral("Leçon.orbelune"));
            QVERIFY2(reading.failure.isEmpty(), qPrintable(reading.failure));
        }
        QRandomGenerator random(20261214);
        int refused = 0, read = 0, opened = 0;
        for (int i = 0; i < 20000; ++i) {
            const QByteArray bytes = mutate(sound.at(i % sound.size()), random);
            const Lessons::Reading reading = f.lessons().readBytes(bytes, QStringLiteral("Leçon.orbelune"));
            if (!reading.failure.isEmpty()) {
                ++refused;
                QVERIFY2(reading.failure.startsWith(QStringLiteral("La leçon « Leçon.orbelune »")),
                         qPrintable(reading.failure));
                QVERIFY(!reading.sound());
                continue;
            }
            ++read;
            QVERIFY(reading.sound());
            // what is read is opened as it would be, now and then: a sound
            // lesson with odd values must draw too
            if (read % 25 == 0) {
                f.sommaire().prepare(int(std::find(f.modes().begin(), f.modes().end(), reading.mode) - f.modes().begin()) + 1);
                f.setDrawWidth(reading.lesson.trait);
                reading.open();
                ++opened;
                QCOMPARE(f.currentMode(), reading.mode);
            }
        }
        qInfo("%d refused, %d read, %d of them opened", refused, read, opened);
        QVERIFY(refused > 10000);
        QVERIFY(read > 500);
    }
};

QTEST_MAIN(TestLessonFuzz)
#include "test_lesson_fuzz.moc"
