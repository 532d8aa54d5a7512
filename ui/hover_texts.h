// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QWidget;

// Writes a short explanation of the control under the mouse into a window's
// status line. A control's text may depend on the window's state; returning
// no text leaves the status line as it is. Disabled controls explain
// themselves too: a learner wonders most about a button that does nothing.
class HoverTexts : public QObject {
    Q_OBJECT
public:
    using Text = std::function<std::optional<QString>()>;

    HoverTexts(QLabel* statusLine, QWidget* background, Text backgroundText);

    void add(QWidget* control, Text text);
    void add(QWidget* control, const QString& fixedText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const Text& text);

    QLabel* statusLine;
    QWidget* background;
    Text backgroundText;
    QHash<const QObject*, Text> controls;
};
