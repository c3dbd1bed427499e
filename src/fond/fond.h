// Fond, the stage: the black full-screen window on which every mode draws. It
// owns the stage's controls that every mode or two modes use, the state the
// modes share, start-up, clearing, the menu and the button layout. It knows the
// modes only as Mode, in the order they registered, `choix` 1 for the first.
#pragma once

#include "texts/body_names.h"
#include "texts/large_text.h"
#include "texts/lesson_panel.h"
#include "lessons/lessons.h"
#include "fond/sommaire.h"
#include "worksheet/worksheet.h"
#include "fond/touch.h"
#include "fond/zoom.h"
#include "core/orbits.h"
#include "stage/controls.h"
#include "stage/form.h"
#include "stage/stage.h"

#include <QCoreApplication>
#include <QRect>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Mode;
class QScreen;

// The state that more than one mode reads, all zero at start. What a single
// mode uses lives in that mode.
struct FondState {
    std::int16_t choix = 0;       // the mode shown: 1 for the first registered, 0 for none
};

class Fond : public orb::Stage,
             public FondState,
             private orb::NamedStage,
             private orb::TextStage,
             private orb::ZoomStage,
             private MenuStage,
             private orb::SheetStage,
             private orb::LessonStage,
             private orb::PanelStage {
    Q_DECLARE_TR_FUNCTIONS(Fond)

public:
    // `screen` is the rectangle the stage covers: the primary screen by default.
    explicit Fond(QRect screen = QRect());
    ~Fond() override;

    // Where Form_Load puts the stage: over the whole of `screen` (the primary
    // screen when null), or, with `window`, in an ordinary movable window
    // whose inside is the stage: 1024 x 768 pixels, or smaller where the
    // screen's available area is (orb::windowPlace), and inside that area.
    void setPlace(QScreen *screen, bool window);

    // ---- start-up, clearing, modes
    void Form_Load();
    void Timer2_Timer();
    void endSplash();
    // While the title is shown, from Form_Load until its timer ends it, the
    // stage takes no command: the menu has not been shown yet.
    bool titleShown() const { return Timer2.Enabled(); }
    void EffaceFond();
    void Cache_horloge();
    void enterCurrentMode();
    void b_quitter_Click();
    void b_sommaire_Click();
    void b_planetes_Click();
    void b_terre_Click();

    // Registers a mode, which the menu offers after those registered before it;
    // returns its `choix`. Every mode registers before the menu is first built.
    int addMode(Mode &mode);
    // The registered modes, in the menu's order.
    const std::vector<Mode *> &modes() const { return modes_; }
    // The mode entered for a value of `choix`, or none. The one place where a
    // mode is found from `choix`.
    Mode *mode(int choix) const;
    Mode *currentMode() const { return mode(choix); }
    // The name of the mode shown, empty for none.
    QString modeName() const;
    // A control a mode puts on the stage: it lies under the pictures of the
    // splash and the bodies, and clearing the stage hides it too. A control of
    // `Use::Working` is what one works the stage with and is left out of the
    // stage's picture, like the buttons and scroll bars. A control of
    // `Use::Drawn` belongs to the drawing (a ring's label): it follows the
    // drawing where the zoom shows it, as the bodies' pictures do.
    enum class Use { Shown, Working, Drawn };
    void addStageControl(orb::Control &control, Use use = Use::Shown);
    // A picture of a body a mode draws: it lies above every label, clearing the
    // stage hides it, and on white paper it is laid as it is. With a name, the
    // name shows beside it while "Noms des planètes" is on.
    void addBody(orb::Picture &body, const QString &name = QString());
    // The pictures of the bodies, the splash's included, in their order.
    const std::vector<orb::Picture *> &bodies() const { return bodies_; }
    // Whether a control of the stage is left out of the stage's picture.
    bool workingControl(const QWidget *widget) const;
    // X and Y := the Sun's place on this stage.
    // The Sun's place, twips, in the modes that put it where the stage's
    // geometry says (core/geometry.h): computed from the stage's size.
    QPointF sun() const;
    // The height the drawings are sized for (geometry.h): the stage's own,
    // but on a portrait stage that of the largest 4:3 box of its width.
    double drawingHeight() const;
    // The title's picture, at the ratio of the screen it is shown on, and its
    // place (twips) on a stage of that size: centred, a little above the middle.
    static orb::PictureDrawing titlePicture();
    static orb::TwipRect titlePlace(double stageWidth, double stageHeight);
    // Opens the menu once the current handler has returned.
    void backToMenu();
    // Centres a dialog on the stage, as the modes' dialogs open.
    void centreOnStage(orb::Form &dialog);

    // ---- button layout, one procedure per button
    void Montre_bouton_sommaire();
    void Montre_bouton_planetes();
    void Montre_bouton_change_date();
    void Montre_bouton_go();
    void Montre_bouton_vitesses();
    void Montre_bouton_pasApas();
    void Montre_bouton_init();
    void Montre_bouton_tourne();
    void Montre_bouton_quitter();
    void Montre_bouton_visibilite();
    void Montre_bouton_horloge();
    // Puts a button of the stage at (top, left) and shows it: how every
    // procedure of the layout, a mode's own included, places its button.
    static void place(orb::Control &button, double top, double left);
    // The buttons of the two animated modes, in their order: sommaire, planetes,
    // go, vitesses, quitter, pasApas, init.
    void Montre_boutons_animation();

    // Centres a picture on (x, y): its size rounded to whole twips and halved,
    // the remainder dropped, is taken off x and y (halfSize).
    static void centre(orb::Picture &picture, double x, double y);
    // The picture the stage holds for each planet.
    orb::Picture &picture(orb::Planet p);

    // The menu, built from the registered modes when first asked for.
    Sommaire &sommaire();
    // The stage's picture for worksheets: its menu, saved, copied, printed.
    orb::Worksheet &worksheet() { return *worksheet_; }
    // The bodies' names beside their pictures ("Noms des planètes").
    orb::BodyNames &bodyNames() { return *bodyNames_; }
    // "Grand texte": the stage's texts large enough for the back of the room.
    orb::LargeText &largeText() { return *largeText_; }
    // The zoom on the drawing: the wheel, + and −, a pinch, 0 for the whole view.
    orb::Zoom &zoom() { return *zoom_; }
    // The lessons: saved, opened, handed from outside.
    orb::Lessons &lessons() { return *lessons_; }
    // The title and comment of the lesson open, on the stage.
    orb::LessonPanel &lessonPanel() { return *lessonPanel_; }

    // ---- controls, in the order they lie on the stage (later ones above)
    orb::Button b_sommaire, b_planetes, b_vitesses, b_quitter, b_init, b_visibilite, go, b_terre,
        b_pas_a_pas, b_tourne, b_horloge;
    orb::Shape h_bord;
    orb::Label horloge, horloge1, horloge2;
    orb::Shape Obs;
    orb::Picture Entree, Soleil, Mercure, Venus, Terre, Mars, jupiter, saturne, uranus, neptune, pluton;
    orb::Timer Timer1, Timer2;

protected:
    // The stage's painting, with the bodies' names over it when they are shown.
    void paintEvent(QPaintEvent *event) override;

private:
    void centreSplash();
    void fitFrame(QRect available, int tries);

    // what the bodies' names see of the stage (orb::NamedStage)
    QWidget &namedWidget() override { return *this; }
    QPointF sunCentre() const override;
    bool commandMayAct() const override;
    void addStageCommand(QAction &action) override;

    // what the large texts see of the stage (orb::TextStage)
    QWidget &textWidget() override { return *this; }
    std::vector<orb::Control *> textControls() override;
    void setNameCap(int cap) override;
    std::vector<std::pair<QPointF, double>> drawnCircles() override;
    // the shapes of the drawing as it stands, since the stage was last
    // cleared, black ones (which erase) left out
    std::vector<orb::Drawn> drawing();

    // what the zoom sees of the stage (orb::ZoomStage)
    orb::Stage &zoomWindow() override { return *this; }
    std::optional<QPointF> zoomCentre() const override;
    std::vector<orb::Control *> zoomFollowers() override;

    // what the menu sees of the stage (MenuStage)
    QWidget &menuOwner() override { return *this; }
    const std::vector<Mode *> &menuModes() const override { return modes_; }
    QAction &openLessonAction() override;
    void prepareMode(int choix) override;
    void enterPreparedMode() override { enterCurrentMode(); }

    // what the worksheet sees of the stage (orb::SheetStage)
    orb::Stage &sheetWindow() override { return *this; }
    const Mode *sheetMode() const override { return currentMode(); }
    const std::vector<orb::Picture *> &sheetBodies() const override { return bodies_; }
    orb::BodyNames &sheetNames() override { return *bodyNames_; }
    bool titleOnStage() const override { return titleShown(); }
    bool workControl(const QWidget *widget) const override { return workingControl(widget); }
    QString sheetLessonTitle() const override;

    // what the lessons see of the stage (orb::LessonStage)
    orb::Stage &lessonWindow() override { return *this; }
    QMenu &stageMenu() override;
    const std::vector<Mode *> &lessonModes() const override { return modes_; }
    Mode *lessonMode() const override { return currentMode(); }
    orb::BodyNames &lessonNames() override { return *bodyNames_; }
    double lessonZoom() const override { return zoom_->factor(); }
    void setLessonZoom(double factor) override { zoom_->setForNextDrawing(factor); }
    bool isStageMenu(const QWidget *window) const override;
    void prepareLessonMode(int choix) override;

    // what the lesson's panel sees of the stage (orb::PanelStage)
    QWidget &panelWindow() override { return *this; }
    int panelLargeCap() const override;
    orb::PanelObstacles panelDrawing() override;
    bool panelBody(const QWidget *widget) const override;

    QRect screen_;
    QScreen *placeScreen_ = nullptr;
    bool inWindow_ = false;
    std::unique_ptr<Sommaire> sommaire_;
    std::unique_ptr<orb::Worksheet> worksheet_;
    std::unique_ptr<orb::BodyNames> bodyNames_;
    std::unique_ptr<orb::Lessons> lessons_;
    std::unique_ptr<orb::LargeText> largeText_;
    std::unique_ptr<orb::Zoom> zoom_;
    std::unique_ptr<orb::Touch> touch_;
    std::unique_ptr<orb::LessonPanel> lessonPanel_;
    std::vector<Mode *> modes_; // choix 1 is modes_[0]
    std::vector<orb::Control *> modeControls_;
    std::vector<const QWidget *> workingControls_;
    std::vector<orb::Control *> drawnControls_;
    std::vector<orb::Picture *> bodies_;
};
