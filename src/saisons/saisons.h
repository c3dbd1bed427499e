// "Les saisons": the Earth on its orbit through the year with its axis leaning
// always the same way, the Earth seen from the side with the day and night
// parts of a place's circle of latitude, the day's length and the Sun's height
// at noon there, and the day's length through the year as a curve. It moves day
// by day with the animation that "Révolutions" shares; F_Saisons ("Changer la
// date") chooses the date and the place.
#pragma once

#include "animation/animation.h"
#include "saisons/f_saisons.h"
#include "saisons/sun.h"
#include "stage/controls.h"

#include <QCoreApplication>
#include <QObject>
#include <memory>
#include <vector>

class Fond;

class Saisons : public QObject, public AnimatedMode {
    Q_DECLARE_TR_FUNCTIONS(Saisons)

public:
    Saisons(Fond &fond, Animation &animation);
    ~Saisons() override;

    QString name() const override { return tr("Les saisons", "the mode's name"); }
    void chosenFromMenu() override { animation_.chosenFromMenu(); }
    // Opens "La date et le lieu"; its "Ok" draws the stage.
    void enter() override;
    // "Ok": the date and the place, the animation waiting at that date.
    void apply(const SeasonChoice &choice);
    // The whole stage for the date shown, and the buttons.
    void drawStage() override;
    // "Réinitialiser": back to the date "Ok" gave.
    void reset() override;
    bool redraw() override;
    // One day on; "Pas en arrière" one day back.
    void step() override;
    bool stepBack() override;
    // "Les saisons — Paris, 21 décembre 2026 : jour de 8 h 15 min".
    QString situationTitle() const override;

    // lessons (saisons_lesson.cpp)
    QString lessonName() const override { return QStringLiteral("saisons"); }
    QJsonObject lesson() const override;
    LessonReading readLesson(const QJsonObject &situation) const override;
    void openLesson(const std::any &state) override;

    F_Saisons &f_saisons() { return f_saisons_; }
    // The date shown, the place's latitude, and the Sun's day there.
    QDate date() const { return date_; }
    const SeasonChoice &choice() const { return choice_; }
    saisons::Daylight day() const { return saisons::sunDay(date_, choice_.latitude); }

    // "8 h 15 min"
    static QString durationText(double hours);

    // the labels of the stage
    orb::Label l_mars, l_juin, l_septembre, l_decembre, l_distance;
    orb::Label l_vue, l_lumiere, l_jour, l_nuit, l_nord, l_lieu;
    orb::Label l_date, l_place, l_duree, l_hauteur, l_polaire;
    orb::Label l_courbe, l_legende, l_legende2;
    std::vector<std::unique_ptr<orb::Label>> l_heures, l_mois;

    struct Stroke {
        double x1, y1, x2, y2; // a line's ends; a circle's centre and radius in x2
        bool circle;
        QColor colour;
        int pen;
    };

private:
    // Everything drawn for the date shown: what does not move with the date
    // stands as it stands (drawing it again costs nothing), what moved is
    // erased in black first.
    void drawPicture();
    void placeLabels();
    // The date shown moved by a step.
    void newDate(const QDate &date);
    void showFigures();
    void draw(const Stroke &s, bool keep);
    const std::vector<double> &curve(double latitude, int year, std::vector<double> &cache, double &cachedLatitude,
                                     int &cachedYear) const;
    QString placeName() const;

    Fond &fond_;
    Animation &animation_;
    F_Saisons f_saisons_;
    SeasonChoice choice_;   // what "Ok" gave: the start of the animation
    QDate date_;            // the date shown
    bool entered_ = false;
    std::vector<Stroke> moving_; // the strokes of the date shown that the next date erases
    mutable std::vector<double> curve_, curve2_;
    mutable double curveLatitude_ = 1000, curve2Latitude_ = 1000;
    mutable int curveYear_ = 0, curve2Year_ = 0;

    struct LessonState;
    void open(const LessonState &lesson);
};
