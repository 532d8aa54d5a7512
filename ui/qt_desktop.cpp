#include "ui/qt_desktop.h"

#include "ui/event_sound.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>
#include <chrono>

QtDesktop::QtDesktop()
    : generator(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

void QtDesktop::beep()
{
    // The X bell is muted on most desktops and unknown to Wayland: the sound
    // theme's bell is heard; the X bell only where no sound server answers.
    if (!playBellSound())
        QApplication::beep();
}

void QtDesktop::message(QWidget* owner, const QString& title, const QString& text, Icon icon)
{
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    if (icon == Icon::Information)
        boxIcon = QMessageBox::Information;
    else if (icon == Icon::Exclamation)
        boxIcon = QMessageBox::Warning;
    // The texts break their lines the Windows way, with carriage return and line feed.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(boxIcon, title, shown, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    // A box over a topmost window must not fall behind it.
    if (owner && owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
}

double QtDesktop::random()
{
    return unitInterval(generator());
}

void QtDesktop::setTopmost(QWidget* window, bool on)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (QWindow* handle = window->windowHandle()) {
        // Tell the window system directly: QWidget::setWindowFlags would hide
        // and recreate the window, which moves it on some window managers.
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}
