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

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Picture shown;
    Fit fit;
};
