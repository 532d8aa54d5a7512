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
    // The About box offers "Mi ez?" by its picture, to the mouse and the keys.
    void offerTheInformation();
    void loadLaterFrames();

    // The controls, by what they do, each under its laid-out name.
    QLabel* panel;                  // Panel3D1
    PictureBox* logo;               // Image1, the animated logo
    PictureBox* informationPicture; // Image2, "Mi ez?"
    PictureBox* logoFrame1;         // Image3, hidden: the logo's three frames
    PictureBox* logoFrame2;         // Image4
    PictureBox* logoFrame3;         // Image5
    QPushButton* okButton;          // Command1 "&Vale"
    QTimer* splashTimer;            // Timer1, the splash's first tick ends it
    QTimer* animationTimer;         // Timer2, the logo's frames
    bool givingWay = false;
};
