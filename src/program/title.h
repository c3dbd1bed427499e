// The title as the program opens. Before anything else is made (the stage with
// its controls, the menu, the modes and their dialogs, the fonts), a black
// window over the screen shows the title's picture where the stage shows it:
// the title is on screen as soon as the toolkit can show a window. The stage,
// shown over it with the same picture, takes its place.
//
// It is a bare window that paints itself into a picture of its own only while
// it paints and gives the picture back at once: the screen keeps what was
// drawn, and the program's memory does not hold the whole screen twice while
// the stage opens over the title.
#pragma once

#include <QWindow>

class QWidget;

namespace orb {

class Title : public QWindow {
public:
    explicit Title(QScreen *screen);

    // Shows the title and returns once its first frame is on the screen, or
    // after a second if the window is never shown (a window manager that holds
    // it back).
    void showAndWait();
    // Closes the title, and gives back its memory, as soon as `stage` has
    // drawn itself over it (and in any case a second later).
    void closeOnceShown(QWidget &stage);
    // The title's picture as it is shown, at the screen's own pixels.
    QImage picture() const;

protected:
    void exposeEvent(QExposeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paint(QPaintDevice &device) const;
    bool shown_ = false;
    QWidget *stage_ = nullptr;
};

} // namespace orb
