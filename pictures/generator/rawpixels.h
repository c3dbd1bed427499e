// The program's raw pixels: a picture stored as it is shown, read without any
// decoding or copying: a 16-byte header, "ORBRAW02" then the width and the
// height as 32-bit little-endian numbers, then the rows of 32-bit pixels as
// the screen takes them (0xffRRGGBB, in the machine's byte order).
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstring>

namespace pictures {

inline constexpr char kRawMagic[8] = {'O', 'R', 'B', 'R', 'A', 'W', '0', '2'};
inline constexpr int kRawHeader = 16;

inline int rawBytesPerLine(int width)
{
    return width * 4;
}

inline QByteArray toRawPixels(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height(), line = rawBytesPerLine(w);
    QByteArray raw(kRawHeader + qsizetype(line) * h, '\0');
    char *out = raw.data();
    std::memcpy(out, kRawMagic, sizeof kRawMagic);
    for (int i = 0; i < 4; ++i) {
        out[8 + i] = char((w >> (8 * i)) & 0xFF);
        out[12 + i] = char((h >> (8 * i)) & 0xFF);
    }
    for (int y = 0; y < h; ++y)
        std::memcpy(out + kRawHeader + qsizetype(line) * y, rgb.constScanLine(y), std::size_t(line));
    return raw;
}

// The picture the raw pixels hold, sharing their memory where they are aligned
// for it (the bytes must then outlive the picture, as the program's own do),
// a copy where they are not; a null picture when they are not raw pixels.
inline QImage fromRawPixels(const uchar *raw, qsizetype size)
{
    if (size < kRawHeader || std::memcmp(raw, kRawMagic, sizeof kRawMagic) != 0)
        return QImage();
    int w = 0, h = 0;
    for (int i = 0; i < 4; ++i) {
        w |= int(raw[8 + i]) << (8 * i);
        h |= int(raw[12 + i]) << (8 * i);
    }
    const int line = rawBytesPerLine(w);
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384 || size < kRawHeader + qsizetype(line) * h)
        return QImage();
    const uchar *pixels = raw + kRawHeader;
    const QImage shared(pixels, w, h, line, QImage::Format_RGB32);
    return reinterpret_cast<quintptr>(pixels) % 4 == 0 ? shared : shared.copy();
}

} // namespace pictures
