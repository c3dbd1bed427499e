// Files written whole or not at all: a worksheet's picture or page, a lesson.
// A failure leaves the disk as it was and says, in French, which file and why.
#pragma once

#include <QByteArray>
#include <QString>

namespace orb {

// Which one a refusal to write is about: the file's folder (creating a file in
// it, renaming into it), an existing file of that name (read-only), or a link
// of that name that leads to no file (missing, or a loop of links).
enum class WriteCulprit { Folder, File, Link };

// The French sentence for `file` not written, from the system's error number
// `error` (errno) at the step that failed: the disk full, the folder or the
// file not writable (as `culprit` says), the name too long, the folder
// missing... The same words whatever the system's language.
QString writeFailure(const QString &file, int error, WriteCulprit culprit = WriteCulprit::Folder);

// Writes `bytes` to `fileName` whole or not at all: into a new file in
// the same folder, renamed over the name once every byte is on the disk;
// an existing file is left as it was on any failure, and so is a
// read-only one, which is never replaced. A name that is a link (or a
// chain of links) replaces the file at its end, the links kept; a link
// to no file (missing, a loop) is refused. Temporaries a program ended in
// the middle of a write left in that folder are removed. Empty when it
// was written; else which file and why, in French (writeFailure), from
// the system's error.
QString writeWhole(const QString &fileName, const QByteArray &bytes);

} // namespace orb
