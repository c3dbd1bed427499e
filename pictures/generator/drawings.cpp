// The drawings of Orbelune's pictures (the splash, the Sun and planets, the
// window icon), for the generator that writes them and for the program that
// draws them again at a screen's own pixels.
//
// Everything is computed, nothing is read from disk except the Liberation
// fonts for the splash title.  Random choices (stars, cloud and land patches)
// come from std::mt19937 with fixed seeds, and only its raw 32-bit output is
// used (the standard fixes it exactly), so drawing again gives the same
// pictures.

#include "pictures/generator/drawings.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------
// Small maths helpers

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

double smoothstep(double edge0, double edge1, double x)
{
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

// Uniform number in [0, 1) from the raw generator output.
double unit(std::mt19937& rng) { return rng() / 4294967296.0; }

// Standard normal number (Box-Muller), built on unit() to stay reproducible.
double gaussian(std::mt19937& rng)
{
    const double u1 = 1.0 - unit(rng);  // in (0, 1]
    const double u2 = unit(rng);
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * kPi * u2);
}

struct Colour {
    double r = 0, g = 0, b = 0;  // 0..255, may exceed 255 before clamping
};

Colour operator*(Colour c, double k) { return {c.r * k, c.g * k, c.b * k}; }
Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Colour mix(Colour a, Colour b, double t) { return a * (1.0 - t) + b * t; }

// ---------------------------------------------------------------------------
// Smooth 3-D value noise, used for clouds, land, craters and the sky haze.

class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed)
    {
        std::mt19937 rng(seed);
        for (double& v : values_)
            v = unit(rng);
        std::array<int, 256> p{};
        for (int i = 0; i < 256; ++i)
            p[i] = i;
        for (int i = 255; i > 0; --i)
            std::swap(p[i], p[rng() % static_cast<std::uint32_t>(i + 1)]);
        for (int i = 0; i < 512; ++i)
            perm_[i] = p[i & 255];
    }

    // Value in [0, 1], continuous, features about one unit wide.
    double at(double x, double y, double z) const
    {
        const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
        const double tx = fade(x - fx), ty = fade(y - fy), tz = fade(z - fz);
        auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
        const double x00 = lerp(lattice(ix, iy, iz), lattice(ix + 1, iy, iz), tx);
        const double x10 = lerp(lattice(ix, iy + 1, iz), lattice(ix + 1, iy + 1, iz), tx);
        const double x01 = lerp(lattice(ix, iy, iz + 1), lattice(ix + 1, iy, iz + 1), tx);
        const double x11 = lerp(lattice(ix, iy + 1, iz + 1), lattice(ix + 1, iy + 1, iz + 1), tx);
        return lerp(lerp(x00, x10, ty), lerp(x01, x11, ty), tz);
    }

    // Sum of octaves, each twice as fine and half as strong; still in [0, 1].
    double fbm(double x, double y, double z, int octaves) const
    {
        double sum = 0, amplitude = 1, total = 0;
        for (int i = 0; i < octaves; ++i) {
            sum += amplitude * at(x, y, z);
            total += amplitude;
            x *= 2.03;
            y *= 2.03;
            z *= 2.03;
            amplitude *= 0.5;
        }
        return sum / total;
    }

private:
    static double fade(double t) { return t * t * (3.0 - 2.0 * t); }
    double lattice(int x, int y, int z) const
    {
        return values_[perm_[perm_[perm_[x & 255] + (y & 255)] + (z & 255)]];
    }

    std::array<double, 256> values_{};
    std::array<int, 512> perm_{};
};

// ---------------------------------------------------------------------------
// Supersampled renderer for the small pictures.
//
// A shader tells, for one point of the picture (pixel units, origin at the top
// left corner), the colour there and how much of it is opaque.  Each pixel
// averages a grid of such points, which gives clean antialiased edges on the
// transparent background.

struct Sample {
    Colour colour;
    double alpha = 0;  // 0 = nothing drawn here, 1 = fully covered
};

using Shader = std::function<Sample(double x, double y)>;

int toByte(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); }

QImage render(int width, int height, const Shader& shader, int grid = 12, double ratio = 1)
{
    if (ratio != 1) {
        // The same drawing on a picture `ratio` times larger each way, with
        // about as many samples a pixel of the drawing as at its own size.
        const int finer = std::max(4, static_cast<int>(std::lround(grid / ratio)));
        return render(static_cast<int>(std::lround(width * ratio)), static_cast<int>(std::lround(height * ratio)),
                      [&shader, ratio](double x, double y) { return shader(x / ratio, y / ratio); }, finer);
    }
    QImage image(width, height, QImage::Format_ARGB32);
    const double samples = grid * grid;
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            double sumA = 0, sumR = 0, sumG = 0, sumB = 0;
            for (int j = 0; j < grid; ++j) {
                for (int i = 0; i < grid; ++i) {
                    const Sample s = shader(px + (i + 0.5) / grid, py + (j + 0.5) / grid);
                    if (s.alpha <= 0)
                        continue;
                    sumA += s.alpha;
                    sumR += s.colour.r * s.alpha;
                    sumG += s.colour.g * s.alpha;
                    sumB += s.colour.b * s.alpha;
                }
            }
            const int a = toByte(255.0 * sumA / samples);
            if (a == 0)
                image.setPixel(px, py, qRgba(0, 0, 0, 0));
            else
                image.setPixel(px, py, qRgba(toByte(sumR / sumA), toByte(sumG / sumA), toByte(sumB / sumA), a));
        }
    }
    return image;
}

// ---------------------------------------------------------------------------
// Globes: an ellipse seen face on, shaded as a sphere.

struct Normal {
    double x, y, z;  // unit vector; y grows downwards, z towards the viewer
};

struct Globe {
    double cx, cy, rx, ry;

    // Sphere normal under the point, or false when the point is off the disc.
    bool normalAt(double x, double y, Normal& n) const
    {
        const double u = (x - cx) / rx, v = (y - cy) / ry;
        const double d = u * u + v * v;
        if (d >= 1.0)
            return false;
        n = {u, v, std::sqrt(1.0 - d)};
        return true;
    }
};

// A globe that fills a picture of the given size, leaving half a pixel free.
Globe fillingGlobe(int width, int height)
{
    return {width / 2.0, height / 2.0, width / 2.0 - 0.5, height / 2.0 - 0.5};
}

// Gentle light from the upper left and mostly from the front: the lit side
// reads as a sphere while the far edge stays bright enough on a black stage.
double lighting(const Normal& n)
{
    constexpr double lx = -0.40, ly = -0.45, lz = 1.0;
    const double len = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double lambert = std::max(0.0, (n.x * lx + n.y * ly + n.z * lz) / len);
    return 0.42 + 0.68 * lambert;
}

using Surface = std::function<Colour(const Normal&)>;

// Shader for a shaded globe whose surface colour is given per normal.
Shader globeShader(Globe globe, Surface surface)
{
    return [globe, surface](double x, double y) -> Sample {
        Normal n{};
        if (!globe.normalAt(x, y, n))
            return {};
        return {surface(n) * lighting(n), 1.0};
    };
}

// ---------------------------------------------------------------------------
// The Sun: a glowing disc with eight triangular rays.

QImage drawSun(double ratio)
{
    constexpr double size = 33;
    constexpr double c = size / 2.0;
    constexpr double discRadius = 9.2;
    const Colour core{255, 252, 222};
    const Colour body{255, 214, 60};
    const Colour limb{250, 160, 25};
    const Colour rayBase{255, 200, 45};
    const Colour rayTip{250, 140, 20};

    auto shader = [&](double x, double y) -> Sample {
        const double dx = x - c, dy = y - c;
        const double r = std::hypot(dx, dy);
        if (r < discRadius) {
            const double t = r / discRadius;
            const Colour col = t < 0.55 ? mix(core, body, smoothstep(0.0, 0.55, t))
                                        : mix(body, limb, smoothstep(0.55, 1.0, t));
            return {col, 1.0};
        }
        // Rays on the axes are long, those on the diagonals shorter.
        Sample best{};
        for (int k = 0; k < 8; ++k) {
            const double angle = k * kPi / 4.0;
            const double along = dx * std::cos(angle) + dy * std::sin(angle);
            const double across = std::abs(-dx * std::sin(angle) + dy * std::cos(angle));
            const double length = (k % 2 == 0) ? 16.2 : 13.6;
            const double start = discRadius - 1.0;
            if (along < start || along > length)
                continue;
            const double t = (along - start) / (length - start);
            const double halfWidth = 2.3 * (1.0 - t);
            if (across < halfWidth) {
                const Sample s{mix(rayBase, rayTip, t), 1.0};
                if (best.alpha == 0)
                    best = s;
            }
        }
        if (best.alpha > 0)
            return best;
        // A thin halo just outside the disc softens the edge between rays.
        const double halo = 0.45 * (1.0 - smoothstep(discRadius, discRadius + 2.2, r));
        if (halo > 0)
            return {limb, halo};
        return {};
    };
    return render(33, 33, shader, 16, ratio);
}

// ---------------------------------------------------------------------------
// Planets

QImage drawRockyGlobe(int size, Colour light, Colour dark, std::uint32_t seed, double scale, double ratio)
{
    const ValueNoise noise(seed);
    auto surface = [&noise, light, dark, scale](const Normal& n) {
        const double v = noise.fbm(n.x * scale + 5.0, n.y * scale + 5.0, n.z * scale + 5.0, 3);
        return mix(light, dark, smoothstep(0.35, 0.7, v));
    };
    return render(size, size, globeShader(fillingGlobe(size, size), surface), 16, ratio);
}

QImage drawMercury(double ratio)
{
    return drawRockyGlobe(12, {178, 172, 166}, {112, 106, 102}, 11, 2.6, ratio);
}

QImage drawPluto(double ratio)
{
    // Warmer and paler than Mercury, with a light patch on its face.
    const ValueNoise noise(23);
    const Colour light{222, 204, 178};
    const Colour dark{138, 118, 100};
    auto surface = [&](const Normal& n) {
        const double v = noise.fbm(n.x * 2.2 + 3.0, n.y * 2.2 + 3.0, n.z * 2.2 + 3.0, 3);
        Colour col = mix(light, dark, smoothstep(0.3, 0.75, v));
        const double patch = std::hypot((n.x - 0.2) / 0.45, (n.y - 0.2) / 0.4);
        return mix(col, {236, 226, 210}, 0.6 * (1.0 - smoothstep(0.7, 1.0, patch)));
    };
    return render(12, 12, globeShader(fillingGlobe(12, 12), surface), 16, ratio);
}

QImage drawVenus(double ratio)
{
    const ValueNoise noise(31);
    const Colour pale{246, 196, 112};
    const Colour deep{214, 132, 52};
    auto surface = [&](const Normal& n) {
        // Soft cloud bands, slightly swirled.
        const double swirl = noise.fbm(n.x * 2.0, n.y * 4.0, n.z * 2.0, 2);
        const double band = 0.5 + 0.5 * std::sin(n.y * 7.0 + swirl * 4.0);
        return mix(pale, deep, 0.25 + 0.5 * band);
    };
    return render(20, 20, globeShader(fillingGlobe(20, 20), surface), 16, ratio);
}

QImage drawEarth(double ratio)
{
    const ValueNoise landNoise(41);
    const ValueNoise cloudNoise(43);
    const Colour ocean{34, 92, 210};
    const Colour land{74, 150, 70};
    const Colour desert{168, 150, 92};
    const Colour white{246, 249, 255};
    auto surface = [&](const Normal& n) {
        Colour col = ocean;
        const double l = landNoise.fbm(n.x * 1.6 + 7.0, n.y * 1.6 + 7.0, n.z * 1.6 + 7.0, 3);
        const double landCover = smoothstep(0.5, 0.55, l);
        col = mix(col, mix(land, desert, smoothstep(0.6, 0.72, l)), landCover);
        // Polar ice.
        col = mix(col, white, smoothstep(0.78, 0.84, std::abs(n.y)));
        // Clouds stretched along the latitudes.
        const double c = cloudNoise.fbm(n.x * 2.2 + 1.0, n.y * 5.0 + 1.0, n.z * 2.2 + 1.0, 3);
        col = mix(col, white, 0.92 * smoothstep(0.6, 0.66, c));
        return col;
    };
    return render(20, 20, globeShader(fillingGlobe(20, 20), surface), 16, ratio);
}

QImage drawMars(double ratio)
{
    const ValueNoise noise(53);
    const Colour rust{214, 96, 50};
    const Colour dark{140, 58, 34};
    const Colour cap{250, 240, 232};
    auto surface = [&](const Normal& n) {
        const double v = noise.fbm(n.x * 2.0 + 2.0, n.y * 2.0 + 2.0, n.z * 2.0 + 2.0, 3);
        Colour col = mix(rust, dark, smoothstep(0.5, 0.7, v));
        return mix(col, cap, smoothstep(0.8, 0.86, -n.y));  // northern cap only
    };
    return render(15, 15, globeShader(fillingGlobe(15, 15), surface), 16, ratio);
}

QImage drawJupiter(double ratio)
{
    const ValueNoise noise(61);
    // Band colours from the north pole to the south pole, with their upper
    // edges in the sphere's y coordinate.
    struct Band {
        double top;
        Colour colour;
    };
    const std::array<Band, 9> bands{{
        {-1.00, {180, 156, 128}},  // polar region
        {-0.72, {226, 210, 180}},
        {-0.50, {176, 118, 78}},   // north temperate belt
        {-0.36, {238, 224, 196}},
        {-0.22, {168, 104, 64}},   // north equatorial belt
        {0.02, {244, 232, 206}},   // equatorial zone
        {0.20, {178, 116, 74}},    // south equatorial belt
        {0.40, {232, 216, 186}},
        {0.68, {184, 160, 130}},   // southern polar region
    }};
    const Colour spot{196, 86, 56};
    auto surface = [&](const Normal& n) {
        const double y = n.y + 0.04 * (noise.fbm(n.x * 3.0, n.y * 9.0, n.z * 3.0, 2) - 0.5);
        Colour col = bands[0].colour;
        for (std::size_t i = 1; i < bands.size(); ++i)
            col = mix(col, bands[i].colour, smoothstep(bands[i].top - 0.03, bands[i].top + 0.03, y));
        // The Great Red Spot, in the southern tropics.
        const double spotDistance = std::hypot((n.x - 0.30) / 0.2, (n.y - 0.30) / 0.1);
        return mix(col, spot, 1.0 - smoothstep(0.6, 1.0, spotDistance));
    };
    return render(33, 32, globeShader(fillingGlobe(33, 32), surface), 16, ratio);
}

QImage drawSaturn(double ratio)
{
    constexpr double width = 60, height = 31;
    constexpr double cx = width / 2.0, cy = height / 2.0;
    constexpr double ringOuter = cx - 0.4;   // rings span the whole width
    constexpr double tilt = 0.49;            // minor / major axis of the rings
    const Globe ball{cx, cy, 13.6, 12.4};    // slightly flattened

    // Rings from the inside out: faint C ring, bright B ring, the Cassini
    // division, then the A ring; radii as fractions of the outer edge.
    struct Ring {
        double inner, outer;
        Colour colour;
        double alpha;
    };
    const std::array<Ring, 4> rings{{
        {0.56, 0.67, {104, 94, 80}, 0.6},
        {0.67, 0.86, {234, 224, 196}, 0.97},
        {0.86, 0.895, {70, 62, 52}, 0.3},
        {0.895, 1.0, {196, 184, 160}, 0.9},
    }};

    const Colour paleBand{238, 206, 132};
    const Colour darkBand{196, 148, 78};
    auto ballColour = [&](const Normal& n) {
        const double band = 0.5 + 0.5 * std::sin(n.y * 11.0 + 0.6);
        Colour col = mix(paleBand, darkBand, 0.65 * band);
        return mix(col, Colour{184, 166, 130}, smoothstep(0.7, 0.95, std::abs(n.y)));
    };

    auto shader = [&](double x, double y) -> Sample {
        Sample ballSample{};
        Normal n{};
        if (ball.normalAt(x, y, n))
            ballSample = {ballColour(n) * lighting(n), 1.0};

        // Radius within the ring plane for the point under (x, y).
        const double dx = x - cx, dy = (y - cy) / tilt;
        const double r = std::hypot(dx, dy) / ringOuter;
        Sample ringSample{};
        for (const Ring& ring : rings) {
            if (r >= ring.inner && r < ring.outer) {
                ringSample = {ring.colour, ring.alpha};
                break;
            }
        }
        const bool ringInFront = y >= cy;
        if (ballSample.alpha == 0)
            return ringSample;
        if (ringSample.alpha == 0 || !ringInFront)
            return ballSample;
        // Ring over ball: blend the partly transparent ring on top.
        return {mix(ballSample.colour, ringSample.colour, ringSample.alpha), 1.0};
    };
    return render(60, 31, shader, 16, ratio);
}

QImage drawUranus(double ratio)
{
    const Colour pale{186, 232, 236};
    const Colour deeper{142, 206, 216};
    auto surface = [&](const Normal& n) {
        return mix(pale, deeper, smoothstep(0.0, 0.9, std::abs(n.y)) * 0.6);
    };
    return render(22, 21, globeShader(fillingGlobe(22, 21), surface), 16, ratio);
}

QImage drawNeptune(double ratio)
{
    const Colour blue{70, 112, 236};
    const Colour deep{44, 72, 196};
    const Colour cloud{196, 214, 255};
    auto surface = [&](const Normal& n) {
        Colour col = mix(blue, deep, 0.5 + 0.5 * std::sin(n.y * 6.0));
        // The dark spot and a streak of white cloud next to it.
        const double spot = std::hypot((n.x + 0.25) / 0.2, (n.y - 0.3) / 0.12);
        col = mix(col, Colour{30, 46, 140}, 1.0 - smoothstep(0.7, 1.0, spot));
        const double streak = std::hypot((n.x + 0.05) / 0.28, (n.y - 0.48) / 0.05);
        return mix(col, cloud, 0.8 * (1.0 - smoothstep(0.6, 1.0, streak)));
    };
    return render(22, 22, globeShader(fillingGlobe(22, 22), surface), 16, ratio);
}

// ---------------------------------------------------------------------------
// Window icon: a Sun, one orbit and a blue planet, in a small fixed palette.
// Every pixel is either fully transparent or one of the palette colours, so
// the icon stays crisp at its native size.

const std::array<Colour, 9> kIconPalette{{
    {255, 250, 208},  // sun highlight
    {255, 222, 70},   // sun
    {246, 166, 34},   // sun shade
    {196, 104, 18},   // sun rim
    {160, 176, 222},  // orbit
    {160, 212, 255},  // planet highlight
    {58, 128, 236},   // planet
    {30, 70, 170},    // planet shade
    {16, 36, 104},    // planet rim
}};

QRgb nearestIconColour(Colour c)
{
    const Colour* best = &kIconPalette[0];
    double bestDistance = 1e300;
    for (const Colour& p : kIconPalette) {
        // Weighted towards green, as the eye is.
        const double d = 2.0 * (c.r - p.r) * (c.r - p.r) + 4.0 * (c.g - p.g) * (c.g - p.g)
            + 1.0 * (c.b - p.b) * (c.b - p.b);
        if (d < bestDistance) {
            bestDistance = d;
            best = &p;
        }
    }
    return qRgb(toByte(best->r), toByte(best->g), toByte(best->b));
}

QImage drawIcon(int size)
{
    const double s = size / 32.0;  // the layout is designed for 32 px
    const double c = size / 2.0;
    const double orbitRadius = 13.0 * s;
    const double sunRadius = (size >= 32 ? 6.0 : 7.0) * s;
    const bool rays = size >= 32;
    const double planetAngle = -kPi / 4.0;
    const Globe planet{c + orbitRadius * std::cos(planetAngle), c + orbitRadius * std::sin(planetAngle),
                       (size >= 32 ? 3.6 : 4.4) * s, (size >= 32 ? 3.6 : 4.4) * s};
    const Globe sun{c, c, sunRadius, sunRadius};

    // Continuous picture of the bodies (rays included); the orbit is added
    // afterwards on whole pixels so that it stays an unbroken thin line.
    auto bodies = [&](double x, double y) -> Sample {
        Normal n{};
        if (planet.normalAt(x, y, n)) {
            // Palette steps by light: highlight, body, shade, rim.
            const double light = lighting(n);
            const std::size_t step = light > 1.04 ? 5 : light > 0.8 ? 6 : light > 0.55 ? 7 : 8;
            return {kIconPalette[step], 1.0};
        }
        if (sun.normalAt(x, y, n)) {
            const double t = 1.0 - n.z;
            const Colour col = mix(mix(Colour{255, 250, 210}, Colour{255, 222, 70}, smoothstep(0.0, 0.25, t)),
                                   Colour{200, 106, 20}, smoothstep(0.45, 1.0, t));
            return {col, 1.0};
        }
        if (rays) {
            const double dx = x - c, dy = y - c;
            for (int k = 0; k < 8; ++k) {
                const double angle = k * kPi / 4.0;
                const double along = dx * std::cos(angle) + dy * std::sin(angle);
                const double across = std::abs(-dx * std::sin(angle) + dy * std::cos(angle));
                const double length = (k % 2 == 0) ? 10.0 : 8.6;
                if (along > sunRadius - 1.0 && along < length) {
                    const double t = (along - sunRadius + 1.0) / (length - sunRadius + 1.0);
                    if (across < 1.6 * (1.0 - t))
                        return {Colour{246, 166, 34}, 1.0};
                }
            }
        }
        return {};
    };
    const QImage soft = render(size, size, bodies, 8);

    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const QRgb orbit = nearestIconColour(kIconPalette[4]);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const QRgb p = soft.pixel(px, py);
            if (qAlpha(p) >= 128) {
                icon.setPixel(px, py, nearestIconColour({double(qRed(p)), double(qGreen(p)), double(qBlue(p))}));
                continue;
            }
            const double d = std::hypot(px + 0.5 - c, py + 0.5 - c);
            if (std::abs(d - orbitRadius) <= 0.5)
                icon.setPixel(px, py, orbit);
        }
    }
    return icon;
}

// ---------------------------------------------------------------------------
// Desktop icon for the menus, at 48 px and more: the window icon's Sun, orbit
// and planet, drawn smooth and in full colour, since these sizes are scaled
// and shown beside other programs' icons. The small sizes are the window
// icons themselves.

QImage drawDesktopIcon(int size)
{
    const double s = size / 32.0;
    const double c = size / 2.0;
    const double orbitRadius = 13.0 * s;
    const double orbitHalfWidth = std::max(0.6, 0.45 * s);
    const double sunRadius = 6.0 * s;
    const double planetAngle = -kPi / 4.0;
    const Globe planet{c + orbitRadius * std::cos(planetAngle), c + orbitRadius * std::sin(planetAngle),
                       3.6 * s, 3.6 * s};
    const Globe sun{c, c, sunRadius, sunRadius};
    const Colour ocean{58, 128, 236}, deep{22, 54, 150}, cloud{236, 244, 255};

    auto shader = [&](double x, double y) -> Sample {
        Normal n{};
        if (planet.normalAt(x, y, n)) {
            const double bands = 0.5 + 0.5 * std::sin(n.y * 7.0 + n.x * 2.0);
            const Colour surface = mix(mix(deep, ocean, 0.45 + 0.55 * n.z), cloud, 0.35 * smoothstep(0.7, 1.0, bands));
            return {surface * lighting(n), 1.0};
        }
        if (sun.normalAt(x, y, n)) {
            const double t = 1.0 - n.z;
            return {mix(mix(Colour{255, 250, 210}, Colour{255, 222, 70}, smoothstep(0.0, 0.25, t)),
                        Colour{230, 130, 25}, smoothstep(0.5, 1.0, t)),
                    1.0};
        }
        const double dx = x - c, dy = y - c;
        for (int k = 0; k < 8; ++k) {
            const double angle = k * kPi / 4.0;
            const double along = dx * std::cos(angle) + dy * std::sin(angle);
            const double across = std::abs(-dx * std::sin(angle) + dy * std::cos(angle));
            const double length = ((k % 2 == 0) ? 10.0 : 8.6) * s;
            const double start = sunRadius - s;
            if (along > start && along < length) {
                const double t = (along - start) / (length - start);
                if (across < 1.6 * s * (1.0 - t))
                    return {mix(Colour{255, 200, 45}, Colour{246, 150, 30}, t), 1.0};
            }
        }
        if (std::abs(std::hypot(dx, dy) - orbitRadius) < orbitHalfWidth)
            return {Colour{160, 176, 222}, 1.0};
        return {};
    };
    return render(size, size, shader, 8);
}

// ---------------------------------------------------------------------------
// Splash picture: the title over a starry sky.

// Floating-point RGB canvas, so that faint stars and haze add up smoothly
// before the final rounding.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Colour& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }

    // Adds a round Gaussian spot of light centred on (x, y).
    void addSpot(double x, double y, double sigma, Colour light)
    {
        const int reach = static_cast<int>(std::ceil(sigma * 3.5));
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        for (int j = y0 - reach; j <= y0 + reach; ++j) {
            for (int i = x0 - reach; i <= x0 + reach; ++i) {
                if (i < 0 || j < 0 || i >= width_ || j >= height_)
                    continue;
                const double ddx = i + 0.5 - x, ddy = j + 0.5 - y;
                const double w = std::exp(-(ddx * ddx + ddy * ddy) / (2.0 * sigma * sigma));
                at(i, j) = at(i, j) + light * w;
            }
        }
    }

    // Adds thin horizontal and vertical glints through a bright star.
    // `ratio` pixels make one pixel of the drawing.
    void addGlints(double x, double y, double length, Colour light, double ratio = 1)
    {
        const int reach = static_cast<int>(length * 3.0);
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const int wide = static_cast<int>(std::ceil(ratio));
        const double thin = 0.18 * ratio * ratio;
        for (int k = -reach; k <= reach; ++k) {
            for (int w = -wide; w <= wide; ++w) {
                const double falloff = std::exp(-std::abs(k) / length);
                // Horizontal glint.
                {
                    const int i = x0 + k, j = y0 + w;
                    const double across = j + 0.5 - y;
                    if (i >= 0 && j >= 0 && i < width_ && j < height_)
                        at(i, j) = at(i, j) + light * (falloff * std::exp(-across * across / thin));
                }
                // Vertical glint.
                {
                    const int i = x0 + w, j = y0 + k;
                    const double across = i + 0.5 - x;
                    if (i >= 0 && j >= 0 && i < width_ && j < height_)
                        at(i, j) = at(i, j) + light * (falloff * std::exp(-across * across / thin));
                }
            }
        }
    }

    // Rounds to an opaque image, with a little dither so the dark gradients
    // show no bands.
    QImage toImage(std::mt19937& rng) const
    {
        QImage image(width_, height_, QImage::Format_RGB32);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const Colour& c = pixels_[std::size_t(y) * width_ + x];
                const double r = c.r + unit(rng) - 0.5;
                const double g = c.g + unit(rng) - 0.5;
                const double b = c.b + unit(rng) - 0.5;
                image.setPixel(x, y, qRgb(toByte(r), toByte(g), toByte(b)));
            }
        }
        return image;
    }

private:
    int width_, height_;
    std::vector<Colour> pixels_;
};

// Star colours, from bluish to warm, all close to white.
Colour starTint(std::mt19937& rng)
{
    const std::array<Colour, 5> tints{{
        {200, 218, 255}, {228, 236, 255}, {255, 255, 255}, {255, 244, 222}, {255, 224, 190},
    }};
    return tints[rng() % tints.size()];
}

// `ratio` pixels of the canvas make one pixel of the drawing, whose size is w x h.
void paintSky(Canvas& sky, int w, int h, double ratio)
{
    const ValueNoise haze(71);
    const Colour top{6, 10, 32};
    const Colour bottom{1, 2, 9};
    const Colour glow{7, 11, 30};
    const Colour milky{12, 14, 26};

    // The faint band of the Milky Way crosses from lower left to upper right.
    const double bandAngle = -0.42;
    const double bx = std::cos(bandAngle), by = std::sin(bandAngle);
    const double bandCx = w * 0.5, bandCy = h * 0.55;
    auto acrossBand = [&](double x, double y) { return -(x - bandCx) * by + (y - bandCy) * bx; };

    for (int py = 0; py < sky.height(); ++py) {
        for (int px = 0; px < sky.width(); ++px) {
            const double x = px / ratio, y = py / ratio;
            const double t = double(y) / (h - 1);
            Colour c = mix(top, bottom, t);
            const double gx = (x - w * 0.5) / 420.0, gy = (y - h * 0.42) / 260.0;
            c = c + glow * std::exp(-(gx * gx + gy * gy));
            const double d = acrossBand(x, y) / 85.0;
            const double cloud = haze.fbm(x / 160.0, y / 160.0, 0.5, 3);
            c = c + milky * (std::exp(-d * d) * (0.4 + 0.6 * cloud));
            sky.at(px, py) = c;
        }
    }

    std::mt19937 rng(2024);
    // Many faint stars everywhere, most of them very dim.
    for (int i = 0; i < 1400; ++i) {
        const double x = unit(rng) * w, y = unit(rng) * h;
        const double u = unit(rng);
        const double brightness = 0.12 + 0.88 * u * u * u;
        sky.addSpot(x * ratio, y * ratio, 0.48 * ratio, starTint(rng) * brightness);
    }
    // More of them along the Milky Way.
    for (int i = 0; i < 700; ++i) {
        const double along = (unit(rng) - 0.5) * 1200.0;
        const double across = gaussian(rng) * 60.0;
        const double x = bandCx + along * bx - across * by;
        const double y = bandCy + along * by + across * bx;
        const double u = unit(rng);
        const double brightness = 0.06 + 0.5 * u * u * u;
        sky.addSpot(x * ratio, y * ratio, 0.45 * ratio, starTint(rng) * brightness);
    }
    // A few bright stars, slightly bigger, some with glints.
    for (int i = 0; i < 16; ++i) {
        const double x = 12 + unit(rng) * (w - 24), y = 12 + unit(rng) * (h - 24);
        const Colour tint = starTint(rng);
        const double brightness = 0.7 + 0.3 * unit(rng);
        sky.addSpot(x * ratio, y * ratio, (0.85 + 0.35 * unit(rng)) * ratio, tint * brightness);
        sky.addSpot(x * ratio, y * ratio, 2.6 * ratio, tint * (0.10 * brightness));
        if (i % 4 == 0)
            sky.addGlints(x * ratio, y * ratio, 3.0 * ratio, tint * 0.35, ratio);
    }
}

// Blurs a single-channel picture in place: three box passes each way come
// close to a Gaussian of about the given radius.
void blur(std::vector<double>& values, int width, int height, int radius)
{
    std::vector<double> line;
    auto pass = [&](int count, int length, auto index) {
        line.resize(std::size_t(length));
        for (int k = 0; k < count; ++k) {
            for (int i = 0; i < length; ++i)
                line[std::size_t(i)] = values[index(k, i)];
            double sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += line[std::size_t(std::clamp(i, 0, length - 1))];
            for (int i = 0; i < length; ++i) {
                values[index(k, i)] = sum / (2 * radius + 1);
                sum += line[std::size_t(std::min(i + radius + 1, length - 1))];
                sum -= line[std::size_t(std::max(i - radius, 0))];
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(height, width, [&](int y, int x) { return std::size_t(y) * width + x; });
        pass(width, height, [&](int x, int y) { return std::size_t(y) * width + x; });
    }
}

// Adds a soft halo of light around the given shape.
void addGlow(Canvas& sky, const QPainterPath& shape, int radius, Colour light)
{
    const int w = sky.width(), h = sky.height();
    QImage mask(w, h, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(shape);
    }
    std::vector<double> cover(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            cover[std::size_t(y) * w + x] = qAlpha(mask.pixel(x, y)) / 255.0;
    blur(cover, w, h, radius);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sky.at(x, y) = sky.at(x, y) + light * cover[std::size_t(y) * w + x];
}

// Outline of a text, centred horizontally on centreX with its lowest point
// on the line bottomY.
QPainterPath textPath(const QFont& font, const QString& text, double centreX, double bottomY)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(centreX - box.center().x(), bottomY - box.bottom());
    return path;
}

// The title, with its subtitle in the program's language.
QImage drawSplash(double ratio, const QString& subtitleText)
{
    constexpr int w = 809, h = 607;

    QFont titleFont(QStringLiteral("Liberation Serif"));
    titleFont.setStyleHint(QFont::Serif);
    titleFont.setPixelSize(168);
    titleFont.setWeight(QFont::Bold);
    const QPainterPath title = textPath(titleFont, QStringLiteral("Orbelune"), w / 2.0, 300);

    QFont subFont(QStringLiteral("Liberation Sans"));
    subFont.setStyleHint(QFont::SansSerif);
    subFont.setPixelSize(34);
    subFont.setLetterSpacing(QFont::AbsoluteSpacing, 5.0);
    const QPainterPath subtitle = textPath(subFont, subtitleText, w / 2.0, 392);

    Canvas sky(static_cast<int>(std::lround(w * ratio)), static_cast<int>(std::lround(h * ratio)));
    paintSky(sky, w, h, ratio);
    addGlow(sky, ratio == 1 ? title : QTransform::fromScale(ratio, ratio).map(title),
            static_cast<int>(std::lround(7 * ratio)), {70, 130, 255});
    std::mt19937 ditherRng(7);
    QImage image = sky.toImage(ditherRng);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (ratio != 1)
        p.scale(ratio, ratio);

    // A thin orbit sweeping behind the title, with a small planet on it.
    p.save();
    p.translate(w / 2.0, 262);
    p.rotate(-9);
    p.setPen(QPen(QColor(120, 160, 230, 80), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 352, 92);
    const double a = 2.85;  // where the planet sits on the orbit
    const QPointF planet(352 * std::cos(a), 92 * std::sin(a));
    QRadialGradient planetGlow(planet, 14);
    planetGlow.setColorAt(0.0, QColor(150, 200, 255, 90));
    planetGlow.setColorAt(1.0, QColor(150, 200, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(planetGlow);
    p.drawEllipse(planet, 14, 14);
    QRadialGradient planetBody(planet + QPointF(-1.6, -1.6), 6.5);
    planetBody.setColorAt(0.0, QColor(210, 235, 255));
    planetBody.setColorAt(1.0, QColor(70, 130, 220));
    p.setBrush(planetBody);
    p.drawEllipse(planet, 5, 5);
    p.restore();

    const QRectF titleBox = title.boundingRect();
    QLinearGradient titleFill(0, titleBox.top(), 0, titleBox.bottom());
    titleFill.setColorAt(0.0, QColor(214, 236, 255));
    titleFill.setColorAt(0.55, QColor(160, 206, 255));
    titleFill.setColorAt(1.0, QColor(116, 172, 245));
    p.setPen(Qt::NoPen);
    p.setBrush(titleFill);
    p.drawPath(title);

    p.setBrush(QColor(186, 206, 236));
    p.drawPath(subtitle);
    p.end();
    return image;
}

}  // namespace

// The icon of a lesson file: a sheet of paper with its corner folded, and on
// it the desktop icon over a patch of night sky, so that a lesson is told from
// other documents and from the program itself.
QImage drawLessonIcon(int size)
{
    QImage page(size, size, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing, size >= 32);
    const double line = std::max(1.0, size / 48.0);
    const double left = std::round(size * 0.12) + line / 2, right = size - std::round(size * 0.12) - line / 2;
    const double top = line / 2, bottom = size - line / 2;
    const double fold = std::round(size * 0.25);
    const QPolygonF sheet{{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}};
    p.setPen(QPen(QColor(110, 110, 110), line));
    p.setBrush(QColor(250, 250, 246));
    p.drawPolygon(sheet);
    const QPolygonF corner{{right - fold, top}, {right - fold, top + fold}, {right, top + fold}};
    p.setBrush(QColor(214, 214, 206));
    p.drawPolygon(corner);
    // the night sky and the icon, in the lower part of the sheet
    const int inner = std::max(8, int(std::round((right - left) * 0.78)));
    const QRectF sky((left + right - inner) / 2.0, bottom - inner - std::round(size * 0.08), inner, inner);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 16, 40));
    p.drawRoundedRect(sky, inner * 0.12, inner * 0.12);
    p.drawImage(sky.topLeft(), drawDesktopIcon(inner));
    p.end();
    return page.convertToFormat(QImage::Format_ARGB32);
}

namespace pictures {

const QStringList& names()
{
    static const QStringList all{
        QStringLiteral("entree"), QStringLiteral("soleil"), QStringLiteral("mercure"), QStringLiteral("venus"),
        QStringLiteral("terre"), QStringLiteral("mars"), QStringLiteral("jupiter"), QStringLiteral("saturne"),
        QStringLiteral("uranus"), QStringLiteral("neptune"), QStringLiteral("pluton"), QStringLiteral("icon32"),
        QStringLiteral("icon16"), QStringLiteral("icon48"), QStringLiteral("icon64"), QStringLiteral("icon128"),
        QStringLiteral("icon256"), QStringLiteral("lecon16"), QStringLiteral("lecon32"), QStringLiteral("lecon48"),
        QStringLiteral("lecon64"), QStringLiteral("lecon128"), QStringLiteral("lecon256")};
    return all;
}

QImage draw(const QString& name, double ratio)
{
    const std::vector<std::pair<QString, std::function<QImage(double)>>> drawings{
        {QStringLiteral("entree"), [](double ratio) { return drawSplash(ratio, QStringLiteral("Le système solaire")); }},
        {QStringLiteral("entree-en"), [](double ratio) { return drawSplash(ratio, QStringLiteral("The solar system")); }},
        {QStringLiteral("soleil"), drawSun},
        {QStringLiteral("mercure"), drawMercury},
        {QStringLiteral("venus"), drawVenus},
        {QStringLiteral("terre"), drawEarth},
        {QStringLiteral("mars"), drawMars},
        {QStringLiteral("jupiter"), drawJupiter},
        {QStringLiteral("saturne"), drawSaturn},
        {QStringLiteral("uranus"), drawUranus},
        {QStringLiteral("neptune"), drawNeptune},
        {QStringLiteral("pluton"), drawPluto},
    };
    for (const auto& [known, drawing] : drawings)
        if (known == name)
            return drawing(ratio);
    // the icons have a picture for each size, drawn for it
    if (ratio == 1) {
        if (name == QLatin1String("icon32"))
            return drawIcon(32);
        if (name == QLatin1String("icon16"))
            return drawIcon(16);
        for (int size : {48, 64, 128, 256})
            if (name == QStringLiteral("icon%1").arg(size))
                return drawDesktopIcon(size);
        for (int size : {16, 32, 48, 64, 128, 256})
            if (name == QStringLiteral("lecon%1").arg(size))
                return drawLessonIcon(size);
    }
    return QImage();
}

}  // namespace pictures
