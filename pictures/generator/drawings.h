// The drawings of Orbelune's pictures, by the name of their files (without
// ".png"): "entree", "soleil", the planets' names, "icon16" ... "icon256",
// and the lesson files' icon "lecon16" ... "lecon256".
#pragma once

#include <QImage>
#include <QStringList>

namespace pictures {

// Every picture's name, in the order the generator writes them.
const QStringList& names();

// The picture drawn for a screen of `ratio` device pixels a pixel: ratio
// times larger each way (rounded), drawn at that size, not enlarged. At ratio
// 1, the very pixels of the files. Null for an unknown name, and for the
// icons at other ratios (each size of icon has its own file).
QImage draw(const QString& name, double ratio = 1);

}  // namespace pictures
