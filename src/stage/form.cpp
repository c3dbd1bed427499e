/*
 * Form keeps its size and position in twips and turns them into rounded whole pixels only when it
 * sizes or moves the window. Without a close box, it ignores both Escape and the window manager's
 * close.
 */
#include "stage/form.h"

#include "core/numbers.h"
#include "stage/services.h"

#include <QCloseEvent>
#include <cmath>

namespace orb {

Form::Form(QWidget *parent, const QString &caption, double width, double height, QColor back, bool closeBox)
    : QDialog(parent), width_(width), height_(height), closeBox_(closeBox)
{
    // CustomizeWindowHint with only the title hint leaves out the minimise and maximise buttons.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(caption);
    setFixedSize(int(std::lround(pixelsFromTwips(width))), int(std::lround(pixelsFromTwips(height))));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    setPalette(pal);
    setAutoFillBackground(true);
}

void Form::setLeft(double v)
{
    left_ = v;
    place();
}

void Form::setTop(double v)
{
    top_ = v;
    place();
}

// Each setter moves the window using both stored coordinates, so setting left and then top moves
// it twice.
void Form::place()
{
    move(int(std::lround(pixelsFromTwips(left_))), int(std::lround(pixelsFromTwips(top_))));
}

void Form::showModal()
{
    orb::showModal(*this);
}

void Form::reject()
{
    if (closeBox_)
        QDialog::reject();
}

void Form::closeEvent(QCloseEvent *event)
{
    if (closeBox_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

} // namespace orb
