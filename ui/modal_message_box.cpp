// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/modal_message_box.h"

#include <QMessageBox>
#include <QTimer>
#include <QWidget>

void runModalMessageBox(QWidget* owner, const QString& title, const QString& text,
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
    // A box over a topmost window must not fall behind it.
    if (owner && owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (answerAfterMs >= 0)
        QTimer::singleShot(answerAfterMs, &box, [&box] { box.done(QMessageBox::Ok); });
    box.exec();
}
