// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "copy_of_window.h"

#include "app/exercise_catalogue.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

using Kind = ControlCopy::Kind;

// The first test that matches decides, so the order matters: in Qt a QLabel and a QPlainTextEdit
// are both QFrames, and the QFrame test comes after them or they would be copied as plain frames.
// A control that matches none of the tests is a Widget.
Kind kindOf(const QWidget* control)
{
    if (qobject_cast<const PictureBox*>(control))
        return Kind::Picture;
    if (qobject_cast<const QPlainTextEdit*>(control))
        return Kind::TextBox;
    if (qobject_cast<const QLineEdit*>(control))
        return Kind::LineEdit;
    if (qobject_cast<const QRadioButton*>(control))
        return Kind::RadioButton;
    if (qobject_cast<const QToolButton*>(control))
        return Kind::ToolButton;
    if (qobject_cast<const QPushButton*>(control))
        return Kind::PushButton;
    if (qobject_cast<const QGroupBox*>(control))
        return Kind::GroupBox;
    if (qobject_cast<const QLabel*>(control))
        return Kind::Label;
    if (qobject_cast<const QFrame*>(control))
        return Kind::Frame;
    return Kind::Widget;
}

// The menu's icons show the pictures the catalogue names.
QString iconPicture(const QWidget* control)
{
    // Scans the catalogue in order and takes the first row whose icon name equals the control's
    // object name; a button with no such row gets an empty path, which make() treats as no icon.
    for (const CatalogueRow& row : exerciseCatalogue())
        if (control->objectName() == QLatin1String(row.icon.name))
            return QStringLiteral(":/exercises/%1.svg").arg(QLatin1String(row.icon.picture));
    return {};
}

ControlCopy copyOf(const QWidget* control, int parent)
{
    ControlCopy c;
    c.kind = kindOf(control);
    c.name = control->objectName();
    c.parent = parent;
    c.geometry = control->geometry();
    c.font = control->font();
    c.visible = !control->isHidden();
    c.filled = control->autoFillBackground();
    // Always recorded, though paint() applies it only when the control fills its own background.
    c.background = control->palette().color(QPalette::Window);
    // Only a colour the program chose; the style's own come by themselves.
    if (control->palette().isBrushSet(QPalette::Active, QPalette::WindowText) &&
        control->palette().color(QPalette::WindowText) !=
            QApplication::palette(control).color(QPalette::WindowText))
        c.foreground = control->palette().color(QPalette::WindowText);
    if (const auto* frame = qobject_cast<const QFrame*>(control))
        c.frameStyle = frame->frameStyle();
    // At most one branch runs: a label's text, alignment and wrapping; a button's text, icon size
    // and catalogue picture; a line edit's text and alignment; a text box's text and scroll bar
    // policy; a group box's title.
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        c.text = label->text();
        c.alignment = int(label->alignment());
        c.wordWrap = label->wordWrap();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        c.text = button->text();
        c.iconSize = button->iconSize();
        c.picture = iconPicture(control);
    } else if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        c.text = box->text();
        c.alignment = int(box->alignment());
    } else if (const auto* text = qobject_cast<const QPlainTextEdit*>(control)) {
        c.text = text->toPlainText();
        c.verticalScrollBar = int(text->verticalScrollBarPolicy());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        c.text = group->title();
    }
    // Outside the chain, so a PictureBox takes its own picture's path whichever branch above it
    // matched.
    if (const auto* picture = qobject_cast<const PictureBox*>(control))
        c.picture = picture->picture().path();
    return c;
}

// Walks depth first and pushes each control before its children, so a holder's index always comes
// before theirs; buildTwin relies on this to find each parent already made. For a client area
// holding A and B, with C inside A, the list reads A(-1), C(0), B(-1).
void copyChildren(const QWidget* holder, int holderIndex, std::vector<ControlCopy>& controls)
{
    for (const QWidget* child : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        // Unnamed controls and Qt's own internal children are left out, and everything inside them
        // goes with them, since the walk only goes down through the controls it keeps.
        if (name.isEmpty() || name.startsWith(u"qt_"))
            continue;
        controls.push_back(copyOf(child, holderIndex));
        copyChildren(child, int(controls.size()) - 1, controls);
    }
}

} // namespace

WindowCopy copyOfWindow(const QWidget* window)
{
    WindowCopy copy;
    copy.title = window->windowTitle();
    const auto* main = qobject_cast<const QMainWindow*>(window);
    const QWidget* clientArea = main ? main->centralWidget() : window;
    copy.clientArea = clientArea->size();
    copy.background = clientArea->palette().color(QPalette::Window);
    // Only bar entries that open a menu are kept, each with the texts of its items.
    if (main)
        for (const QAction* action : main->menuBar()->actions())
            if (const QMenu* menu = action->menu()) {
                MenuCopy m{action->text(), {}};
                for (const QAction* item : menu->actions())
                    m.items << item->text();
                copy.menus.push_back(m);
            }
    copyChildren(clientArea, -1, copy.controls);
    return copy;
}
