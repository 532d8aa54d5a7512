// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/modal_message_box.h"

#include "ui/spoken_titles.h"
#include "ui/spoken_words.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// A title bar's icon and its three buttons (iconify, maximise, close) are
// about as wide as the bar is high, with a little space beside each, and the
// title keeps some air at both ends; never less than this in all.
constexpr int leastRoomBesideTitle = 100;
constexpr int spaceBesideEachItem = 4;
constexpr int airAtEachEnd = 8;

// QMessageBox fixes its own size when it is shown, from its layout and the
// width of its title in the toolkit's idea of a title-bar font, which is
// narrower than what window managers draw: a minimum width set on the box is
// overwritten then. A spacer across the bottom of its layout is not.
void widenForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int width = messageBoxWidthForTitle(box.windowTitle());
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

int messageBoxWidthForTitle(const QString& title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int titleBarHeight = metrics.height() + 8;
    const int room = 4 * (titleBarHeight + spaceBesideEachItem) + 2 * airAtEachEnd;
    return metrics.horizontalAdvance(title) + std::max(leastRoomBesideTitle, room);
}

bool runModalMessageBox(QWidget* owner, const QString& title, const QString& text,
                        Desktop::Icon icon, int answerAfterMs)
{
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    if (icon == Desktop::Icon::Information)
        boxIcon = QMessageBox::Information;
    else if (icon == Desktop::Icon::Exclamation)
        boxIcon = QMessageBox::Warning;
    // The texts break their lines the Windows way, with carriage return and line feed.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(boxIcon, title, shown, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    // A screen reader reads the box whole: its title and its text in words,
    // each part in its language (the help boxes end in Hungarian).
    box.setAccessibleName(titleInWords(title));
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        speaksInWords(label);
    widenForTitle(box);
    // A box over a topmost window must not fall behind it.
    if (owner && owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    bool answered = false;
    QObject::connect(&box, &QDialog::finished, &box, [&answered] { answered = true; });
    if (answerAfterMs >= 0)
        QTimer::singleShot(answerAfterMs, &box, [&box] {
            if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(ok, &enter);
            }
        });
    box.exec();
    return answered;
}
