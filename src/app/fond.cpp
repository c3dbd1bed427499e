#include "app/fond.h"

#include "app/captions.h"
#include "app/mode.h"
#include "app/sommaire.h"
#include "app/window_place.h"
#include "app/worksheet.h"
#include "core/geometry.h"
#include "core/numbers.h"
#include "pictures/generator/drawings.h"
#include "stage/fonts.h"
#include "stage/services.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <cmath>

// The pictures are compiled into the library; a static library's resources
// must be registered by hand before the first picture is loaded.
static void registerPictures()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    Q_INIT_RESOURCE(pictures);
}

using namespace orb;

namespace {

// The picture of that name for a screen of that ratio. At ratio 1 it is the
// file; at others it is drawn at the device pixels it is shown at, by the
// drawings the files come from, except the splash at ratio 2, which has a file
// of its own: drawing it would delay the opening.
PictureMaker pictureFile(const char *name)
{
    return [name](double ratio) {
        registerPictures();
        // read as an image, so that no copy stays in the toolkit's picture cache:
        // each picture is held by the one control that shows it
        const QString file = QLatin1String(name);
        QImage image;
        if (ratio == 1)
            image = QImage(QStringLiteral(":/pictures/%1.png").arg(file));
        else if (ratio == 2 && file == QLatin1String("entree"))
            image = QImage(QStringLiteral(":/pictures/%1@2x.png").arg(file));
        else
            image = pictures::draw(file, ratio);
        image.setDevicePixelRatio(ratio);
        return QPixmap::fromImage(std::move(image));
    };
}

// A planet's picture where it lies at start-up.
Picture planetPicture(QWidget *stage, Planet p)
{
    const PlanetFacts &f = facts(p);
    return Picture(stage, pictureFile(f.picture), {f.left, f.top, f.width, f.height});
}

constexpr Qt::Alignment kCentre = Qt::AlignCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

Fond::Fond(QRect screen)
    : b_sommaire(this, QStringLiteral("Sommaire"), {120, 120, 1230, 615}, buttonFont()),
      b_planetes(this, QStringLiteral("Choix des planètes"), {1380, 120, 1215, 615}, buttonFont()),
      b_vitesses(this, QStringLiteral("Vitesse"), {2640, 120, 1215, 615}, buttonFont()),
      b_quitter(this, QStringLiteral("Fin"), {9840, 120, 855, 615}, buttonFont()),
      b_init(this, QStringLiteral("Réinitialiser"), {1380, 900, 1215, 615}, buttonFont()),
      b_visibilité(this, captions::visibility.off(), {2640, 900, 1215, 615}, buttonFont()),
      go(this, captions::go.off(), {120, 1620, 1215, 615}, buttonFont(), kPaleYellow),
      b_terre(this, QStringLiteral("Changer la date"), {1380, 1620, 1215, 615}, buttonFont()),
      b_pas_a_pas(this, QStringLiteral("Pas à pas"), {2640, 1620, 1215, 615}, buttonFont()),
      b_tourne(this, QStringLiteral("Tourner"), {120, 2400, 2475, 615}, buttonFont()),
      b_horloge(this, captions::clock.off(), {2640, 2400, 1215, 615}, buttonFont()),
      b_zod(this, captions::ancientZodiac.off(), {120, 3180, 1215, 615}, buttonFont()),
      b_recul(this, QStringLiteral("Reculer"), {1380, 3180, 1215, 615}, buttonFont()),
      b_avance(this, QStringLiteral("Avancer"), {2640, 3180, 1215, 615}, buttonFont()),
      b_angle(this, captions::angles.off(), {120, 7140, 1215, 615}, buttonFont()),
      HSAngle(this, {120, 7860, 2475, 315}),
      af_angle(this, QString(), {1620, 7260, 915, 435}, comicFont(12), Qt::black, kPaleYellow, kCentre),
      af_0(this, QStringLiteral("0°"), {180, 8220, 315, 315}, sansFont(9.75), Qt::white, Qt::black, kCentre),
      af_360(this, QStringLiteral("360°"), {2160, 8220, 615, 315}, sansFont(9.75), Qt::white, Qt::black, kCentre),
      af_année(this, QString(), {6720, 660, 2175, 495}, comicFont(15.75), Qt::black, kPaleYellow, kCentre),
      année_bord(this, Shape::RectangleOutline, {6660, 600, 2295, 615}, kLightGrey, 6),
      af_ang(this, QString(), {4380, 1740, 1635, 735}, comicFont(24), Qt::black, kPaleYellow, kCentre),
      ang_bord(this, Shape::RectangleOutline, {4320, 1680, 1755, 855}, kLightGrey, 6),
      h_bord(this, Shape::RectangleOutline, {4320, 600, 1755, 855}, kLightGrey, 6),
      horloge(this, QStringLiteral("0"), {4380, 660, 735, 735}, comicFont(24), Qt::black, kPaleYellow, kRight),
      horloge1(this, QStringLiteral(":"), {5100, 660, 195, 735}, comicFont(24), Qt::black, kPaleYellow, kCentre),
      horloge2(this, QStringLiteral("00"), {5280, 660, 735, 735}, comicFont(24), Qt::black, kPaleYellow, kLeft),
      af_90(this, QStringLiteral(" 90°"), {780, 6660, 375, 255}, serifFont(9.75), Qt::white, QColor(), kRight),
      af_180(this, QStringLiteral(" 180°"), {1320, 6660, 495, 255}, serifFont(9.75), Qt::white, QColor(), kRight),
      af_270(this, QStringLiteral(" 270°"), {2040, 6660, 435, 255}, serifFont(9.75), Qt::white, QColor(), kRight),
      gamma(this, QStringLiteral("γ"), {180, 6480, 255, 495}, serifFont(15.75), Qt::white),
      Obs(this, Shape::FilledCircle, {3420, 5640, 150, 150}, QColor(0xFF, 0, 0)),
      Entrée(this, pictureFile("entree"), {3840, 6180, 12195, 9165}, true),
      Soleil(this, pictureFile("soleil"), {1200, 5640, 495, 495}),
      Mercure(planetPicture(this, Planet::Mercure)),
      Vénus(planetPicture(this, Planet::Venus)),
      Terre(planetPicture(this, Planet::Terre)),
      Mars(planetPicture(this, Planet::Mars)),
      jupiter(planetPicture(this, Planet::Jupiter)),
      saturne(planetPicture(this, Planet::Saturne)),
      uranus(planetPicture(this, Planet::Uranus)),
      neptune(planetPicture(this, Planet::Neptune)),
      pluton(planetPicture(this, Planet::Pluton)),
      screen_(screen)
{
    setWindowTitle(QStringLiteral("Orbelune"));
    // every window of the program carries the icon, at 32 and 16 pixels
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/icon32.png"));
    icon.addFile(QStringLiteral(":/pictures/icon16.png"));
    QApplication::setWindowIcon(icon);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setGeometry(105 / 15, 105 / 15, 12600 / 15, 9495 / 15);

    go.hide();
    Soleil.hide();
    Terre.hide();

    sommaire_ = std::make_unique<Sommaire>(*this);
    worksheet_ = std::make_unique<Worksheet>(*this);

    // The buttons every mode shares; the modes wire their own.
    b_sommaire.onClick(this, &Fond::b_sommaire_Click);
    b_planetes.onClick(this, &Fond::b_planetes_Click);
    b_terre.onClick(this, &Fond::b_terre_Click);
    b_quitter.onClick(this, &Fond::b_quitter_Click);
    Timer2.onTick(this, &Fond::Timer2_Timer);

    // On a screen of another ratio, the current mode draws its picture again.
    setRedraw([this] {
        Mode *m = mode(choix);
        return m && m->redraw();
    });
}

Fond::~Fond() = default;

void Fond::setPlace(QScreen *screen, bool window)
{
    placeScreen_ = screen;
    inWindow_ = window;
}

void Fond::Form_Load()
{
    pi = M_PI;
    setDrawWidth(2);
    Timer1.setInterval(20);
    Timer1.setEnabled(false);
    Cache_horloge();
    EffaceFond();
    // The stage covers the screen. It is given the screen's rectangle as well as
    // the full-screen state: the state needs a window manager, and a bare X
    // server has none.
    QScreen *screen = placeScreen_ ? placeScreen_ : QGuiApplication::primaryScreen();
    QRect area = screen_;
    if (area.isNull() && screen)
        area = screen->geometry();
    if (inWindow_ && screen) {
        // An ordinary window with its frame and title; its inside is the stage.
        setWindowFlags(Qt::Window);
        area = orb::windowPlace(screen->availableGeometry());
        setFixedSize(area.size());
    }
    if (screen)
        setScreen(screen);
    setGeometry(area);
    // Covering a whole screen, the stage also asks the window manager for the
    // full-screen state, so that no panel or top bar keeps a strip of it.
    if (!inWindow_ && screen_.isNull())
        showFullScreen();
    else
        show();
    centreSplash();
    if (inWindow_ && screen)
        fitFrame(screen->availableGeometry(), 20);
    Timer2.setInterval(2000);
    Timer2.setEnabled(true);
}

void Fond::centreSplash()
{
    Entrée.setTop(Height() / 2 - Entrée.Height() / 2 - 300);
    Entrée.setLeft(Width() / 2 - Entrée.Width() / 2);
}

// A window manager frames the window a moment after it is shown; only then are
// its title bar and borders known. Where they stick out of the available area
// (a small screen, a panel), the window is made smaller and placed again, so
// that the title bar and every button stay within reach. Without a window
// manager no frame ever comes, and the checks stop after `tries`.
void Fond::fitFrame(QRect available, int tries)
{
    const QRect framed = frameGeometry(), inside = geometry();
    if (framed == inside) {
        if (tries > 0)
            QTimer::singleShot(100, this, [this, available, tries] { fitFrame(available, tries - 1); });
        return;
    }
    if (available.contains(framed))
        return;
    const QMargins frame(inside.left() - framed.left(), inside.top() - framed.top(),
                         framed.right() - inside.right(), framed.bottom() - inside.bottom());
    const QRect place = orb::windowPlace(available, frame);
    setFixedSize(place.size());
    setGeometry(place);
    centreSplash();
}

void Fond::Timer2_Timer()
{
    endSplash();
    Timer2.setEnabled(false);
    // A dialog still open as the title ends keeps the menu waiting until it closes.
    whenNoDialog(this, [this] { sommaire_->showModal(); });
}

// The opening picture is shown once: hidden, it gives back its 2 MB.
void Fond::endSplash()
{
    Entrée.hide();
    Entrée.setPicture(QPixmap());
}

void Fond::Cache_horloge()
{
    for (Control *c : std::initializer_list<Control *>{&h_bord, &horloge, &horloge1, &horloge2})
        c->hide();
}

void Fond::EffaceFond()
{
    for (Control *c : modeControls_)
        c->hide();
    Cache_horloge();
    for (Control *c : std::initializer_list<Control *>{
             &go, &b_tourne, &gamma, &af_90, &af_180, &af_270, &af_ang, &ang_bord, &af_année, &année_bord, &Obs,
             &Soleil, &Mercure, &Vénus, &Terre, &Mars, &jupiter, &saturne, &uranus, &neptune, &pluton,
             &b_sommaire, &b_planetes, &b_terre, &b_vitesses, &b_visibilité, &b_quitter, &b_init,
             &b_pas_a_pas, &b_angle, &b_horloge, &b_zod, &b_recul, &b_avance, &HSAngle, &af_angle, &af_0,
             &af_360})
        c->hide();
    setAutoRedraw(true);
    Cls();
    setAutoRedraw(false);
}

void Fond::Clic_b_planetes()
{
    EffaceFond();
    if (Mode *m = mode(choix))
        m->enter();
}

void Fond::setMode(int choix, Mode &mode)
{
    modes_.at(std::size_t(choix)) = &mode;
}

Mode *Fond::mode(int choix) const
{
    return choix >= 0 && choix < int(modes_.size()) ? modes_[std::size_t(choix)] : nullptr;
}

void Fond::addStageControl(Control &control)
{
    // under the splash and the bodies' pictures, which lie above every label
    control.widget()->stackUnder(Entrée.widget());
    modeControls_.push_back(&control);
}

double Fond::drawingHeight() const
{
    return orb::drawingHeight(Width(), Height());
}

void Fond::placeSun()
{
    const QPointF sun = sunPlace(Width(), Height());
    X = sun.x();
    Y = sun.y();
}

void Fond::centreOnStage(orb::Form &dialog)
{
    const QPoint origin = geometry().topLeft();
    dialog.setLeft(twipsFromPixels(origin.x()) + double(roundHalfEven(Width() - dialog.Width()) / 2));
    dialog.setTop(twipsFromPixels(origin.y()) + double(roundHalfEven(Height() - dialog.Height()) / 2));
}

void Fond::backToMenu()
{
    // Opened once the menu's own handler has returned, so that menus do not pile up.
    QTimer::singleShot(0, this, [this] { whenNoDialog(this, [this] { sommaire_->showModal(); }); });
}

void Fond::b_quitter_Click()
{
    End();
}

void Fond::b_sommaire_Click()
{
    Timer1.setEnabled(false);
    EffaceFond();
    sommaire_->showModal();
}

void Fond::b_planetes_Click()
{
    Clic_b_planetes();
}

void Fond::b_terre_Click()
{
    Clic_b_planetes();
}

void Fond::centre(Picture &picture, double x, double y)
{
    picture.move(x - halfSize(picture.Width()), y - halfSize(picture.Height()));
}

Picture &Fond::picture(Planet p)
{
    const std::array<Picture *, kPlanetCount> pictures{&Mercure, &Vénus,   &Terre,   &Mars,  &jupiter,
                                                       &saturne, &uranus, &neptune, &pluton};
    return *pictures[index(p)];
}

GrowingAngle &Fond::angleOf(Planet p)
{
    const std::array<GrowingAngle *, kPlanetCount> angles{&a_mercure, &a_venus,  &a_terre,   &a_mars,  &a_jupiter,
                                                          &a_saturne, &a_uranus, &a_neptune, &a_pluton};
    return *angles[index(p)];
}
