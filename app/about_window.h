// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>
#include <QWidget>

class PictureBox;
class QLabel;
class QPushButton;
class QTimer;

// Set when the About window closes for the first time: from then on it is
// the About box rather than the start-up splash.
inline bool startupDone = false;

// The About window. At start-up it is the splash: busy pointer, no way to
// dismiss it, and it gives way to the main menu on its first timer tick.
// From the menu it is the About box with a "&Vale" button.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    // Its name: the window registry's key for it, and its object name.
    static constexpr QStringView registryName = u"sobre";

    explicit AboutWindow(QWidget* parent = nullptr);

    // The menu's "&Acerca de ...": show "&Vale", stop the splash timer.
    void becomeAboutBox();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void animateLogo();
    void endSplash();
    void showInformation();
    void showBusyPointer();
    void loadLaterFrames();

    QLabel* Panel3D1;
    PictureBox* Image1;
    PictureBox* Image2;
    PictureBox* Image3;
    PictureBox* Image4;
    PictureBox* Image5;
    QPushButton* Command1;
    QTimer* Timer1;
    QTimer* Timer2;
    bool givingWay = false;
};
