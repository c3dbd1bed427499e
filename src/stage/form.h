// A dialog window of the program: sized and placed in twips, shown modal,
// hidden rather than destroyed so that it keeps the user's last choices.
// It tells the window manager what it is: a caption without minimise, maximise
// or close button (a close box only where it has one), a fixed size, transient
// for the stage; showModal keeps it out of the task bar and brings it back when
// minimised.
#pragma once

#include <QDialog>

namespace orb {

class Form : public QDialog {
public:
    // Without a close box, Escape and the window manager's close do nothing:
    // the dialog's own buttons are the only ways out.
    Form(QWidget *parent, const QString &caption, double width, double height, QColor back, bool closeBox);

    double Width() const { return width_; }
    double Height() const { return height_; }
    double Left() const { return left_; }
    double Top() const { return top_; }
    // Places the dialog in screen twips.
    void setLeft(double v);
    void setTop(double v);

    // Shows it modal; returns when it hides.
    void showModal();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void place();
    double width_, height_;
    double left_ = 0, top_ = 0;
    bool closeBox_;
};

} // namespace orb
