// "La Lune" at the full moon of 31 December 2028, animated like "Révolutions".
#include "bench.h"

#include "fond/sommaire.h"

#include <QTimeZone>
#include <QTimer>

void bench::enterLune(Program &program)
{
    F_Lune &date = program.lune.f_lune();
    QTimer::singleShot(0, &date, [&date] {
        date.setInstant(QDateTime(QDate(2028, 12, 31), QTime(16, 48), QTimeZone::utc()));
        date.b_ok.click();
    });
    program.fond.sommaire().choose(program.lune);
}
