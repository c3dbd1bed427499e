// How long the stage stands still when its picture is saved at 300 dots per
// inch: the program on the whole screen, a lesson of "Zodiaque" shown, and a
// timer ticking every 4 ms while "Enregistrer l'image…" runs, its dialog
// answered at once; the longest wait between two ticks is the longest the
// stage could not answer. Beside it, the time the same picture takes to make
// whole on the windows' thread. Figures are printed, never judged.
//
//   orbelune_bench_save LESSON [--rounds N]
#include "lessons/lessons.h"
#include "worksheet/worksheet.h"
#include "program/program.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication();
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s LESSON [--rounds N]\n", argv[0]);
        return 2;
    }
    const int rounds = args.indexOf(QStringLiteral("--rounds")) > 0
                           ? args.value(args.indexOf(QStringLiteral("--rounds")) + 1).toInt()
                           : 5;
    QTemporaryDir folder;
    Program program;
    Fond &fond = program.fond;
    fond.Form_Load();
    fond.Timer2.setEnabled(false);
    fond.endSplash();
    if (!fond.lessons().openFile(args.at(1), &fond)) {
        std::fprintf(stderr, "the lesson could not be opened\n");
        return 1;
    }
    QApplication::processEvents();
    orb::Worksheet &sheet = fond.worksheet();

    std::vector<double> whole, longest, saves;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        const QImage picture = sheet.picture(true);
        whole.push_back(clock.nsecsElapsed() / 1e6);

        // the dialog answered as soon as it shows
        const QString file = QDir(folder.path()).filePath(QStringLiteral("feuille-%1.png").arg(round));
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                dialog->selectFile(file);
                static_cast<QDialog *>(dialog)->accept();
            }
        });
        answer.start(20);
        // the stage's clock: the longest wait between two ticks
        double last = -1, gap = 0;
        QElapsedTimer ticks;
        ticks.start();
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const double now = ticks.nsecsElapsed() / 1e6;
            if (last >= 0)
                gap = std::max(gap, now - last);
            last = now;
        });
        tick.start(4);
        clock.restart();
        sheet.save();
        saves.push_back(clock.nsecsElapsed() / 1e6);
        tick.stop();
        answer.stop();
        if (!QFileInfo(file).isFile()) {
            std::printf("   round %d: the picture was not saved, left out\n", round + 1);
            whole.pop_back();
            saves.pop_back();
            continue;
        }
        longest.push_back(gap);
        std::printf("   %dx%d pixels: on the windows' thread %.0f ms; saved in %.0f ms, the stage still for %.0f ms at most\n",
                    picture.width(), picture.height(), whole.back(), saves.back(), longest.back());
    }
    std::printf("   medians of %d: the picture at 300 dpi made on the windows' thread %.0f ms; "
                "a save to its file %.0f ms, during which the stage stood still %.0f ms at most\n",
                int(saves.size()), median(whole), median(saves), median(longest));
    return 0;
}
