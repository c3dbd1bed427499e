#include "stage/services.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QMessageBox>
#include <array>
#include <cstdlib>

namespace orb {

QColor QBColor(int n)
{
    static constexpr std::array<QRgb, 16> kPalette{
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    return QColor::fromRgb(kPalette[std::size_t(n) & 15]);
}

void showModal(QDialog &dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    // On the screen of the window that opens it: the stage may stand on any screen.
    if (QWidget *owner = dialog.parentWidget())
        dialog.setScreen(owner->screen());
    dialog.exec();
}

void warn(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Attention !"), message, QMessageBox::Ok, parent);
    if (parent)
        box.setScreen(parent->screen());
    box.exec();
}

namespace {
std::function<void()> &endAction()
{
    static std::function<void()> action = [] {
        // Leave every event loop, the modal dialogs' included, with status 0:
        // the handlers still on the stack return without waiting for input.
        QApplication::closeAllWindows();
        QCoreApplication::exit(0);
    };
    return action;
}
} // namespace

void End()
{
    endAction()();
}

void setEndAction(std::function<void()> action)
{
    endAction() = std::move(action);
}

} // namespace orb
