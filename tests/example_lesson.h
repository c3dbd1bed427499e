// The lesson a mode keeps in its folder as its example, found in the folders
// of the modes the build declares (ORBELUNE_MODE_FOLDERS, handed by the
// build to the tests, the menu's places and the bench); empty when its mode
// keeps none.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace testkit {

inline QString exampleLesson(const QString &lessonName)
{
    for (const QString &folder : QStringLiteral(ORBELUNE_MODE_FOLDERS).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        if (const QString file = QDir(folder).filePath(lessonName + QStringLiteral(".orbelune")); QFile::exists(file))
            return file;
    return {};
}

} // namespace testkit
