// Sommaire, the mode menu: one line per registered mode, in the order they
// registered, then "Fin"; each line a square button and its label.
#pragma once

#include "stage/controls.h"
#include "stage/form.h"

#include <QCoreApplication>
#include <memory>
#include <vector>

class Mode;
class QAction;
class QWidget;

// What the menu asks of the stage it opens over, and nothing more.
class MenuStage {
public:
    // the stage's window: the menu's owner, and centred on it
    virtual QWidget &menuOwner() = 0;
    // the registered modes, in the menu's order
    virtual const std::vector<Mode *> &menuModes() const = 0;
    // "Ouvrir une leçon…", offered by a right click on the menu
    virtual QAction &openLessonAction() = 0;
    // makes mode `choix` (1 for the first) the stage's: `choix` set, an
    // animation left running stopped, what the mode sets when chosen, the
    // stage cleared
    virtual void prepareMode(int choix) = 0;
    // enters the mode prepared
    virtual void enterPreparedMode() = 0;

protected:
    ~MenuStage() = default;
};

class Sommaire : public orb::Form {
    Q_DECLARE_TR_FUNCTIONS(Sommaire)

public:
    // The lines of the modes registered with `stage` by now.
    explicit Sommaire(MenuStage &stage);

    // A line's square button: sets `choix`, what the mode sets when chosen,
    // clears the stage, hides the menu and enters the mode.
    void choose(int choix);
    // All that but entering the mode: how a lesson is opened.
    void prepare(int choix);
    // The line of a registered mode chosen.
    void choose(const Mode &mode);
    void b_fin_Click();

    // Centred on the screen, which the stage fills.
    void showModal();

    // The square button and the label of a mode's line, `choix` 1 for the first.
    orb::Button &entry(int choix) { return *entries_.at(std::size_t(choix - 1)); }
    orb::Label &label(int choix) { return *labels_.at(std::size_t(choix - 1)); }
    int entryCount() const { return int(entries_.size()); }
    orb::Button &b_fin() { return *fin_; }
    orb::Label &l_fin() { return *finLabel_; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    MenuStage &stage_;
    std::vector<std::unique_ptr<orb::Button>> entries_;
    std::vector<std::unique_ptr<orb::Label>> labels_;
    std::unique_ptr<orb::Button> fin_;
    std::unique_ptr<orb::Label> finLabel_;
};
