#include "fond/fond.h"
#include "lessons/lessons.h"

#include "texts/body_names.h"
#include "fond/captions.h"
#include "language/language.h"
#include "stage/mode.h"
#include "fond/sommaire.h"
#include "fond/title_pixels.h"
#include "fond/window_place.h"
#include "worksheet/worksheet.h"
#include "core/geometry.h"
#include "core/numbers.h"
#include "pictures/generator/drawings.h"
#include "pictures/generator/rawpixels.h"
#include "stage/fonts.h"
#include "stage/services.h"

#include <cstring>

#include <QApplication>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <stdexcept>

// The pictures are compiled into the library; a static library's resources
// must be registered by hand before the first picture is loaded.
static bool initPictures()
{
    Q_INIT_RESOURCE(pictures);
    return true;
}

// once, on whichever thread first draws a picture
static void registerPictures()
{
    static const bool registered = initPictures();
    (void)registered;
}

using namespace orb;

namespace {

// The title at ratio 1 or 2, from its raw pixels: the opening shows it without
// decoding anything, and the picture uses the pixels where they lie.
QImage titlePixels(double ratio)
{
    const RawBytes raw = titleRawPixels(ratio == 2 ? 2 : 1);
    return pictures::fromRawPixels(raw.data, raw.size);
}

// The title with its English subtitle: the French title's pixels, with the
// rows where the English one differs (a small file, which says in "Top" where
// they go) laid over them. The French title when they do not fit it.
QImage englishTitlePixels(double ratio)
{
    QImage title = titlePixels(ratio);
    const QImage rows = QImage(ratio == 2 ? QStringLiteral(":/pictures/entree-en@2x.png")
                                          : QStringLiteral(":/pictures/entree-en.png"))
                            .convertToFormat(title.format());
    bool known = false;
    const int top = rows.text(QStringLiteral("Top")).toInt(&known);
    if (!known || rows.isNull() || rows.width() != title.width() || top < 0 || top + rows.height() > title.height())
        return title;
    title = title.copy(); // the built-in pixels are read-only
    for (int y = 0; y < rows.height(); ++y)
        std::memcpy(title.scanLine(top + y), rows.constScanLine(y), std::size_t(rows.bytesPerLine()));
    return title;
}

// The picture of that name for a screen of that ratio. At ratio 1 it is the
// file; at others it is drawn at the device pixels it is shown at, by the
// drawings the files come from, except the title at ratio 2, which has raw
// pixels of its own (the English title, those with its subtitle's rows laid
// over them): drawing it would delay the opening.
PictureDrawing pictureFile(const char *name)
{
    return [name](double ratio) {
        registerPictures();
        // read as an image, so that no copy stays in the toolkit's picture cache:
        // each picture is held by the one control that shows it
        // the title's subtitle is in the program's language
        const bool english = QLatin1String(name) == QLatin1String("entree") && currentLanguage() == Language::English;
        const QString file = english ? QStringLiteral("entree-en") : QLatin1String(name);
        QImage image;
        if (file == QLatin1String("entree") && (ratio == 1 || ratio == 2))
            image = titlePixels(ratio);
        else if (file == QLatin1String("entree-en") && (ratio == 1 || ratio == 2))
            image = englishTitlePixels(ratio);
        else if (ratio == 1)
            image = QImage(QStringLiteral(":/pictures/%1.png").arg(file));
        else
            image = pictures::draw(file, ratio);
        image.setDevicePixelRatio(ratio);
        return image;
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
    : b_sommaire(this, tr("Sommaire", "opens the menu of the modes"), {120, 120, 1230, 615}, buttonFont()),
      b_planetes(this, tr("Choix des planètes"), {1380, 120, 1215, 615}, buttonFont()),
      b_vitesses(this, tr("Vitesse"), {2640, 120, 1215, 615}, buttonFont()),
      b_quitter(this, tr("Fin", "quits the program"), {9840, 120, 855, 615}, buttonFont()),
      b_init(this, tr("Réinitialiser"), {1380, 900, 1215, 615}, buttonFont()),
      b_visibilite(this, captions::visibility.off(), {2640, 900, 1215, 615}, buttonFont()),
      go(this, captions::go.off(), {120, 1620, 1215, 615}, buttonFont(), kPaleYellow),
      b_terre(this, tr("Changer la date"), {1380, 1620, 1215, 615}, buttonFont()),
      b_pas_a_pas(this, tr("Pas à pas"), {2640, 1620, 1215, 615}, buttonFont()),
      b_tourne(this, tr("Tourner", "turns the Earth on itself"), {120, 2400, 2475, 615}, buttonFont()),
      b_horloge(this, captions::clock.off(), {2640, 2400, 1215, 615}, buttonFont()),
      h_bord(this, Shape::RectangleOutline, {4320, 600, 1755, 855}, kLightGrey, 6),
      horloge(this, QStringLiteral("0"), {4380, 660, 735, 735}, comicFont(24), Qt::black, kPaleYellow, kRight),
      horloge1(this, QStringLiteral(":"), {5100, 660, 195, 735}, comicFont(24), Qt::black, kPaleYellow, kCentre),
      horloge2(this, QStringLiteral("00"), {5280, 660, 735, 735}, comicFont(24), Qt::black, kPaleYellow, kLeft),
      Obs(this, Shape::FilledCircle, {3420, 5640, 150, 150}, QColor(0xFF, 0, 0)),
      Entree(this, titlePicture(), {3840, 6180, 12195, 9165}, true),
      Soleil(this, pictureFile("soleil"), {1200, 5640, 495, 495}),
      Mercure(planetPicture(this, Planet::Mercure)),
      Venus(planetPicture(this, Planet::Venus)),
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

    bodies_ = {&Entree, &Soleil, &Mercure, &Venus, &Terre, &Mars, &jupiter, &saturne, &uranus, &neptune, &pluton};
    worksheet_ = std::make_unique<Worksheet>(static_cast<SheetStage &>(*this));
    // the stage menu's parts in their order: the picture, the lesson, the stage
    lessons_ = std::make_unique<Lessons>(static_cast<LessonStage &>(*this));
    bodyNames_ = std::make_unique<BodyNames>(static_cast<NamedStage &>(*this));
    largeText_ = std::make_unique<LargeText>(static_cast<TextStage &>(*this));
    zoom_ = std::make_unique<Zoom>(static_cast<ZoomStage &>(*this));
    touch_ = std::make_unique<Touch>(*this, *zoom_);
    // the bodies follow the drawing where the zoom shows it, the observer the Earth it stands on
    for (Picture *body : bodies_)
        if (body != &Entree)
            body->follow(&zoomView());
    Obs.follow(&zoomView(), &Terre);
    // the lesson open: its title and comment on the stage, left out of its picture
    lessonPanel_ = std::make_unique<LessonPanel>(static_cast<PanelStage &>(*this));
    workingControls_.push_back(lessonPanel_.get());
    lessons_->whenOpened([this](const QString &title, const QString &comment) {
        lessonPanel_->setLesson(title, comment);
    });
    connect(&largeText_->action(), &QAction::toggled, lessonPanel_.get(), [this] { lessonPanel_->later(); });
    zoom_->whenChanged([this] { lessonPanel_->later(); });
    bodyNames_->setName(Soleil.widget(), tr("Soleil"));
    // Pluton is a dwarf planet, and its name says so
    for (Planet p : kAllPlanets)
        bodyNames_->setName(picture(p).widget(), p == Planet::Pluton
                                                     ? tr("%1 (planète naine)", "%1 Pluton's name").arg(planetName(p))
                                                     : planetName(p));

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

void Fond::paintEvent(QPaintEvent *event)
{
    Stage::paintEvent(event);
    if (bodyNames_->shown()) {
        QPainter p(this);
        bodyNames_->paint(p, event->region());
    }
}

QPointF Fond::sunCentre() const
{
    // where the Sun's picture stands; with no Sun shown, the stage's middle
    if (!Soleil.Visible())
        return QPointF(width() / 2.0, height() / 2.0);
    return QPointF((Soleil.Left() + halfSize(Soleil.Width())) / 15, (Soleil.Top() + halfSize(Soleil.Height())) / 15);
}

bool Fond::commandMayAct() const
{
    return worksheet_->free() || worksheet_->menu().isVisible();
}

void Fond::addStageCommand(QAction &action)
{
    worksheet_->addStageCommand(action);
}

std::vector<Control *> Fond::textControls()
{
    std::vector<Control *> controls{&b_sommaire, &b_planetes, &b_vitesses, &b_quitter, &b_init, &b_visibilite,
                                    &go,         &b_terre,    &b_pas_a_pas, &b_tourne, &b_horloge, &h_bord,
                                    &horloge,    &horloge1,   &horloge2};
    for (Control *c : modeControls_)
        if (std::find(bodies_.begin(), bodies_.end(), c) == bodies_.end())
            controls.push_back(c);
    return controls;
}

void Fond::setNameCap(int cap)
{
    bodyNames_->setCap(cap);
}

std::optional<QPointF> Fond::zoomCentre() const
{
    const Mode *shown = currentMode();
    return shown ? shown->zoomCentre() : std::nullopt;
}

std::vector<Control *> Fond::zoomFollowers()
{
    std::vector<Control *> followers{&Obs};
    for (Picture *body : bodies_)
        if (body != &Entree)
            followers.push_back(body);
    followers.insert(followers.end(), drawnControls_.begin(), drawnControls_.end());
    return followers;
}

std::vector<Drawn> Fond::drawing()
{
    std::vector<Drawn> shapes, since;
    if (!shapesAgain(shapes))
        return since;
    for (const Drawn &d : shapes) {
        if (d.kind == Drawn::Cls)
            since.clear();
        else if ((d.colour & 0xFFFFFF) != 0)
            since.push_back(d);
    }
    return since;
}

std::vector<std::pair<QPointF, double>> Fond::drawnCircles()
{
    std::vector<std::pair<QPointF, double>> circles;
    for (const Drawn &d : drawing())
        if (d.kind == Drawn::Circle)
            circles.push_back({QPointF(pixelsFromTwips(d.x1), pixelsFromTwips(d.y1)), std::abs(pixelsFromTwips(d.x2))});
    return circles;
}

int Fond::panelLargeCap() const
{
    return largeText_->on() ? largeText_->textCap() : 0;
}

PanelObstacles Fond::panelDrawing()
{
    PanelObstacles o;
    for (const Drawn &d : drawing()) {
        if (d.kind == Drawn::Circle)
            o.discs.push_back({QPointF(pixelsFromTwips(d.x1), pixelsFromTwips(d.y1)), std::abs(pixelsFromTwips(d.x2))});
        else
            o.lines.push_back(QLineF(pixelsFromTwips(d.x1), pixelsFromTwips(d.y1), pixelsFromTwips(d.x2), pixelsFromTwips(d.y2)));
    }
    return o;
}

bool Fond::panelBody(const QWidget *widget) const
{
    return std::any_of(bodies_.begin(), bodies_.end(), [widget](const Picture *p) { return p->widget() == widget; });
}

QString Fond::sheetLessonTitle() const
{
    return lessonPanel_->lessonTitle();
}

QAction &Fond::openLessonAction()
{
    return lessons_->openAction();
}

bool Fond::isStageMenu(const QWidget *window) const
{
    return window && window == sommaire_.get();
}

QMenu &Fond::stageMenu()
{
    return worksheet_->menu();
}

void Fond::prepareLessonMode(int choix)
{
    sommaire().prepare(choix);
}

void Fond::prepareMode(int line)
{
    Mode *chosen = mode(line);
    if (!chosen)
        return;
    choix = std::int16_t(line);
    // a lesson goes with the situation it was opened on: a mode chosen from
    // the menu starts without it
    lessonPanel_->clearLesson();
    // an animation left running stops with its mode
    if (captions::go.isOn(go)) {
        captions::go.setOff(go);
        Timer1.setEnabled(false);
    }
    chosen->chosenFromMenu();
    // each mode opens at the whole view
    zoom_->setForNextDrawing(1);
    EffaceFond();
}

void Fond::setPlace(QScreen *screen, bool window)
{
    placeScreen_ = screen;
    inWindow_ = window;
}

void Fond::Form_Load()
{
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
    const TwipRect place = titlePlace(Width(), Height());
    Entree.move(place.left, place.top);
}

PictureDrawing Fond::titlePicture()
{
    return pictureFile("entree");
}

TwipRect Fond::titlePlace(double stageWidth, double stageHeight)
{
    constexpr double width = 12195, height = 9165;
    return {stageWidth / 2 - width / 2, stageHeight / 2 - height / 2 - 300, width, height};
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
    // A dialog still open as the title ends keeps the menu waiting until it
    // closes; a lesson handed to the program meanwhile opens instead.
    whenNoDialog(this, [this] {
        if (!lessons().openAfterTitle())
            sommaire().showModal();
    });
}

// The opening picture is shown once: hidden, it gives back its memory.
void Fond::endSplash()
{
    Entree.hide();
    Entree.setPicture(QPixmap());
    releaseTitlePixels();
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
    for (Control *c : std::initializer_list<Control *>{&go, &b_tourne, &Obs})
        c->hide();
    for (Picture *body : bodies_)
        if (body != &Entree)
            body->hide();
    for (Control *c : std::initializer_list<Control *>{&b_sommaire, &b_planetes, &b_terre, &b_vitesses,
                                                        &b_visibilite, &b_quitter, &b_init, &b_pas_a_pas,
                                                        &b_horloge})
        c->hide();
    setAutoRedraw(true);
    Cls();
    setAutoRedraw(false);
}

void Fond::enterCurrentMode()
{
    EffaceFond();
    if (Mode *m = mode(choix))
        m->enter();
}

int Fond::addMode(Mode &mode)
{
    // the menu is built once, from the modes registered by then
    if (sommaire_)
        throw std::logic_error("a mode registered after the menu was built");
    modes_.push_back(&mode);
    return int(modes_.size());
}

Mode *Fond::mode(int choix) const
{
    return choix >= 1 && choix <= int(modes_.size()) ? modes_[std::size_t(choix - 1)] : nullptr;
}

QString Fond::modeName() const
{
    const Mode *m = currentMode();
    return m ? m->name() : QString();
}

Sommaire &Fond::sommaire()
{
    if (!sommaire_)
        sommaire_ = std::make_unique<Sommaire>(static_cast<MenuStage &>(*this));
    return *sommaire_;
}

void Fond::addStageControl(Control &control, Use use)
{
    // under the splash and the bodies' pictures, which lie above every label
    control.widget()->stackUnder(Entree.widget());
    modeControls_.push_back(&control);
    if (use == Use::Working)
        workingControls_.push_back(control.widget());
    if (use == Use::Drawn) {
        drawnControls_.push_back(&control);
        control.follow(&zoomView());
    }
}

void Fond::addBody(Picture &body, const QString &name)
{
    if (!name.isEmpty())
        bodyNames_->setName(body.widget(), name);
    // above every control, as the bodies Fond holds
    body.widget()->raise();
    body.follow(&zoomView());
    modeControls_.push_back(&body);
    bodies_.push_back(&body);
}

bool Fond::workingControl(const QWidget *widget) const
{
    return std::find(workingControls_.begin(), workingControls_.end(), widget) != workingControls_.end();
}

double Fond::drawingHeight() const
{
    return orb::drawingHeight(Width(), Height());
}

QPointF Fond::sun() const
{
    return sunPlace(Width(), Height());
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
    QTimer::singleShot(0, this, [this] { whenNoDialog(this, [this] { sommaire().showModal(); }); });
}

void Fond::b_quitter_Click()
{
    End();
}

void Fond::b_sommaire_Click()
{
    lessonPanel_->clearLesson();
    Timer1.setEnabled(false);
    EffaceFond();
    sommaire().showModal();
}

void Fond::b_planetes_Click()
{
    enterCurrentMode();
}

void Fond::b_terre_Click()
{
    enterCurrentMode();
}

void Fond::centre(Picture &picture, double x, double y)
{
    picture.move(x - halfSize(picture.Width()), y - halfSize(picture.Height()));
}

Picture &Fond::picture(Planet p)
{
    const std::array<Picture *, kPlanetCount> pictures{&Mercure, &Venus,   &Terre,   &Mars,  &jupiter,
                                                       &saturne, &uranus, &neptune, &pluton};
    return *pictures[index(p)];
}


