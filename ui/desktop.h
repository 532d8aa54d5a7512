// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// Everything a window asks of the desktop that a test must observe or steer:
// the bell, modal OK-only message boxes, random numbers and the topmost band.
// The program installs the real desktop; tests install a recording one.
class Desktop {
public:
    enum class Icon { None, Information, Exclamation };

    virtual ~Desktop() = default;

    virtual void beep() = 0;
    // Modal, one OK button; returns when the learner has closed it. While it
    // is open nothing else of the program happens (ui/message_boxes.h).
    void message(QWidget* owner, const QString& title, const QString& text, Icon icon);
    // Uniform in [0, 1).
    virtual double random() = 0;
    // Puts a top-level window into or out of the topmost band without moving or resizing it.
    virtual void setTopmost(QWidget* window, bool on) = 0;

protected:
    virtual void showMessage(QWidget* owner, const QString& title, const QString& text,
                             Icon icon) = 0;
};

// A uniform number in [0, 1) from 64 random bits: 53 of them scaled by 2^-53,
// which never reaches 1.0, unlike some library conversions that may round up.
constexpr double unitInterval(unsigned long long bits)
{
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

// The desktop in force. Until one is installed, the real desktop is used.
Desktop& desktop();
// Installs a desktop (not owned) and returns the previous one; nullptr restores the real one.
Desktop* installDesktop(Desktop* replacement);
