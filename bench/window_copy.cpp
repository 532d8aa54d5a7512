// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_copy.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

// Writes the fields in a fixed order with no version or tag, so operator>> must read exactly the
// same order; adding a field means changing both together. Counts and the int or enum fields go
// out as qint32, so their width does not depend on the platform.
QDataStream& operator<<(QDataStream& out, const WindowCopy& window)
{
    out << window.title << window.clientArea << window.background << qint32(window.menus.size());
    for (const MenuCopy& menu : window.menus)
        out << menu.title << menu.items;
    out << qint32(window.controls.size());
    for (const ControlCopy& c : window.controls)
        out << qint32(c.kind) << c.name << qint32(c.parent) << c.geometry << c.text << c.font
            << c.picture << c.iconSize << c.visible << qint32(c.frameStyle) << qint32(c.alignment)
            << c.wordWrap << qint32(c.verticalScrollBar) << c.filled << c.background
            << c.foreground;
    return out;
}

QDataStream& operator>>(QDataStream& in, WindowCopy& window)
{
    qint32 menus = 0;
    in >> window.title >> window.clientArea >> window.background >> menus;
    // A negative count read from the file gives no entries; the vector is sized first so that each
    // entry is read in place.
    window.menus.resize(std::size_t(std::max(0, menus)));
    for (MenuCopy& menu : window.menus)
        in >> menu.title >> menu.items;
    qint32 controls = 0;
    in >> controls;
    window.controls.resize(std::size_t(std::max(0, controls)));
    for (ControlCopy& c : window.controls) {
        // Read into qint32 first because that is the width written, then narrowed into the
        // struct's int and enum fields.
        qint32 kind = 0, parent = 0, frameStyle = 0, alignment = 0, verticalScrollBar = 0;
        in >> kind >> c.name >> parent >> c.geometry >> c.text >> c.font >> c.picture >>
            c.iconSize >> c.visible >> frameStyle >> alignment >> c.wordWrap >> verticalScrollBar >>
            c.filled >> c.background >> c.foreground;
        c.kind = ControlCopy::Kind(kind);
        c.parent = parent;
        c.frameStyle = frameStyle;
        c.alignment = alignment;
        c.verticalScrollBar = verticalScrollBar;
    }
    return in;
}

// False when the file cannot be opened or the stream reports an error while writing.
bool writeWindowCopy(const QString& file, const WindowCopy& window)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&out);
    stream << window;
    return stream.status() == QDataStream::Ok;
}

bool readWindowCopy(const QString& file, WindowCopy& window)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&in);
    // A file that ends early leaves the stream's status other than Ok, so the function returns
    // false.
    stream >> window;
    return stream.status() == QDataStream::Ok;
}

namespace {

QIcon pictureAt(const QString& resource)
{
    // Kept to the end of the process, like the program's own icons.
    static auto* icons = new QHash<QString, QIcon>;
    // Each resource is made into a QIcon once and then handed out from the cache; QIcon copies
    // share their data, so returning by value is cheap.
    auto it = icons->find(resource);
    if (it == icons->end())
        it = icons->insert(resource, QIcon(resource));
    return *it;
}

void paint(QWidget* widget, const ControlCopy& c)
{
    // With nothing to set, the control keeps the palette it inherits, as the copied control did
    // when the program chose no colours for it.
    if (!c.filled && !c.foreground.isValid())
        return;
    QPalette colours = widget->palette();
    if (c.filled) {
        colours.setColor(QPalette::Window, c.background);
        // Base and Text are set as well, since line edits and text boxes paint their area and
        // their text with those roles rather than with Window and WindowText.
        colours.setColor(QPalette::Base, c.background);
        widget->setAutoFillBackground(true);
    }
    if (c.foreground.isValid()) {
        colours.setColor(QPalette::WindowText, c.foreground);
        colours.setColor(QPalette::Text, c.foreground);
    }
    widget->setPalette(colours);
}

QWidget* make(const ControlCopy& c, QWidget* parent)
{
    using Kind = ControlCopy::Kind;
    switch (c.kind) {
    // Each kind becomes the plain Qt class closest to it; a Picture becomes a QLabel showing a
    // pixmap.
    case Kind::Label: {
        auto* label = new QLabel(c.text, parent);
        label->setFrameStyle(c.frameStyle);
        label->setAlignment(Qt::Alignment(c.alignment));
        label->setWordWrap(c.wordWrap);
        return label;
    }
    case Kind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setFrameStyle(c.frameStyle);
        if (!c.picture.isEmpty())
            picture->setPixmap(pictureAt(c.picture).pixmap(c.geometry.size()));
        picture->setScaledContents(true);
        return picture;
    }
    case Kind::Frame: {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(c.frameStyle);
        return frame;
    }
    case Kind::GroupBox:
        return new QGroupBox(c.text, parent);
    case Kind::PushButton:
        return new QPushButton(c.text, parent);
    case Kind::ToolButton: {
        auto* button = new QToolButton(parent);
        button->setText(c.text);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        if (!c.picture.isEmpty())
            button->setIcon(pictureAt(c.picture));
        button->setIconSize(c.iconSize);
        return button;
    }
    case Kind::RadioButton:
        return new QRadioButton(c.text, parent);
    case Kind::LineEdit: {
        auto* box = new QLineEdit(c.text, parent);
        box->setAlignment(Qt::Alignment(c.alignment));
        return box;
    }
    case Kind::TextBox: {
        auto* box = new QPlainTextEdit(c.text, parent);
        box->setReadOnly(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(c.verticalScrollBar));
        return box;
    }
    case Kind::Widget:
        break;
    }
    // Kind::Widget, and any kind value read from a file that the switch does not name, becomes a
    // bare QWidget.
    return new QWidget(parent);
}

} // namespace

void prepareTwin(const WindowCopy& window)
{
    // A menu bar asks the style for the picture of its overflow button, and
    // reading it loads the image plugins.
    if (!window.menus.empty()) {
        // The icon itself is thrown away; only the loading that asking for it causes is wanted.
        QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        // Measuring the first menu title loads the menu bar's font.
        QFontMetrics(QApplication::font("QMenuBar")).horizontalAdvance(window.menus[0].title);
    }
    for (const ControlCopy& c : window.controls) {
        if (!c.picture.isEmpty())
            pictureAt(c.picture).pixmap(
                c.kind == ControlCopy::Kind::ToolButton ? c.iconSize : c.geometry.size());
        // Measuring each text loads that control's font before the twin is built.
        QFontMetrics(c.font).horizontalAdvance(c.text);
    }
}

QWidget* buildTwin(const WindowCopy& window, const QString& objectName)
{
    auto* twin = new QMainWindow;
    twin->setObjectName(objectName);
    // Deleted when closed, so once it is shown and closed the caller holds no valid pointer to it.
    twin->setAttribute(Qt::WA_DeleteOnClose);
    twin->setWindowTitle(window.title);
    for (const MenuCopy& menu : window.menus) {
        QMenu* added = twin->menuBar()->addMenu(menu.title);
        for (const QString& item : menu.items)
            added->addAction(item);
    }
    auto* clientArea = new QWidget;
    QPalette colours = clientArea->palette();
    colours.setColor(QPalette::Window, window.background);
    clientArea->setPalette(colours);
    clientArea->setAutoFillBackground(true);
    // Fixed at the recorded size, so adjustSize() below sizes the main window to the client area
    // plus its menu bar.
    clientArea->setFixedSize(window.clientArea);
    twin->setCentralWidget(clientArea);
    std::vector<QWidget*> made;
    made.reserve(window.controls.size());
    for (const ControlCopy& c : window.controls) {
        // A parent index names a control made earlier in the list; -1, or any index not yet made,
        // puts the control on the client area. For A(-1), C(0), B(-1), C goes inside A and the
        // other two on the client area.
        QWidget* parent = c.parent >= 0 && std::size_t(c.parent) < made.size()
                              ? made[std::size_t(c.parent)]
                              : clientArea;
        QWidget* control = make(c, parent);
        control->setObjectName(c.name);
        control->setGeometry(c.geometry);
        control->setFont(c.font);
        paint(control, c);
        // Set after the geometry and palette; a control recorded as hidden stays hidden when the
        // twin is shown.
        control->setVisible(c.visible);
        made.push_back(control);
    }
    twin->adjustSize();
    return twin;
}
