// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A window of the program written down as plain data: the same number and
// kinds of controls, with their places, texts, fonts, colours and pictures.
// Its twin is the window built again from that data out of bare Qt Widgets,
// with none of the program's logic: what the toolkit alone costs to make and
// show such a window. The data goes between processes as a file, so that a
// bare program can build the twin without linking the program.

#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

struct ControlCopy {
    enum class Kind : int {
        Widget,
        Label,
        Frame,
        GroupBox,
        PushButton,
        ToolButton,
        RadioButton,
        LineEdit,
        TextBox,
        Picture,
    };
    Kind kind = Kind::Widget;
    QString name;
    int parent = -1; // the index of the control that holds it; -1: the client area
    QRect geometry;
    QString text;
    QFont font;
    QString picture; // a picture's resource, for pictures and icon buttons
    QSize iconSize;
    bool visible = true;
    int frameStyle = 0;
    int alignment = 0;
    bool wordWrap = false;
    // A text box's vertical scroll bar: as needed, always off or always on.
    int verticalScrollBar = Qt::ScrollBarAsNeeded;
    bool filled = false; // paints its own background
    QColor background;
    QColor foreground;
};

struct MenuCopy {
    QString title;
    QStringList items;
};

struct WindowCopy {
    QString title;
    QSize clientArea;
    QColor background;
    std::vector<MenuCopy> menus;
    std::vector<ControlCopy> controls;
};

QDataStream& operator<<(QDataStream& out, const WindowCopy& window);
QDataStream& operator>>(QDataStream& in, WindowCopy& window);

bool writeWindowCopy(const QString& file, const WindowCopy& window);
bool readWindowCopy(const QString& file, WindowCopy& window);

// Reads the twin's pictures and sets up its fonts, as a program does for a
// window it is about to show (the program does it while its splash is up).
void prepareTwin(const WindowCopy& window);

// The twin, made of bare Qt Widgets and not shown yet. Its pictures are read
// once per process and kept, as any program keeps its icons.
QWidget* buildTwin(const WindowCopy& window, const QString& objectName);
