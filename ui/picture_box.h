// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/pictures.h"

#include <QFrame>

// A picture control: draws its picture from the vector source at whatever
// size and pixel density the screen has, either stretched to the control or
// at its own size in the middle. Its dynamic property "resource" holds the
// number of the picture shown (0 when none, or when the picture has no number).
class PictureBox : public QFrame {
    Q_OBJECT
public:
    enum class Fit { Stretch, Centre };

    PictureBox(QAnyStringView name, QRect geometry, Fit fit, QWidget* parent);

    void setPicture(const Picture& picture, const QString& description = {});
    void clearPicture();
    Picture picture() const { return shown; }

    // A picture that opens something when clicked is a button to a learner
    // who uses keys: Tab reaches it, it draws a focus mark while it has the
    // keys, Enter or Space presses it, and a screen reader offers it as a
    // button with a press action.
    void offerAsButton();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintPicture();

    Picture shown;
    Fit fit;
};
