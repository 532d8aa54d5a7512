// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu_item_words.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QStyle>

namespace {

// The dynamic property that marks an action for this interface and holds the words it is named by;
// the factory only checks that it exists, and the Name text reads it back on each request.
const char* const wordsProperty = "zoaMenuItemWords";

// The menu that holds the item.
QMenu* menuOf(const QAction* item)
{
    // The first associated object that is a menu wins; an action that sits in no menu gives null,
    // which makes the interface invalid, its rect empty and its state invisible.
    for (QObject* holder : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder))
            return menu;
    return nullptr;
}

// A menu item as the toolkit presents one, but named by its words: the
// toolkit asks for an item's own interface before it makes its usual one.
class MenuItemInWords : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemInWords(QAction* item)
        : item(item)
    {
    }

    // Valid only while the action lives (the QPointer turns null once it is deleted) and is still
    // held by a menu.
    bool isValid() const override { return item && menuOf(item); }
    QObject* object() const override { return item; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(menuOf(item));
    }
    // A menu item is a leaf: it has no children, and no point inside it leads to one.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        // The Name is the stored words, not the caption, so the marks of the caption never reach
        // the listener.
        if (kind == QAccessible::Name)
            return item->property(wordsProperty).toString();
        if (kind == QAccessible::Accelerator) {
            const QString caption = item->text();
            const qsizetype amp = caption.indexOf(u'&');
            // The letter after the first "&" is the access key: for "&Acerca de ..." amp is 0, so
            // the result is the native name of Alt followed by "A"; a caption with no "&", or
            // ending in one, gives no accelerator.
            if (amp >= 0 && amp + 1 < caption.size())
                return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) +
                       caption.at(amp + 1).toUpper();
        }
        return {};
    }

    QRect rect() const override
    {
        QMenu* menu = menuOf(item);
        // actionGeometry is in the menu's own coordinates; moving it by the menu's global origin
        // gives the screen rectangle accessibility expects.
        return menu ? menu->actionGeometry(item).translated(menu->mapToGlobal(QPoint(0, 0)))
                    : QRect();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        QMenu* menu = menuOf(item);
        // The item counts as invisible when its menu is gone or closed, not only when the item
        // itself is hidden.
        if (!menu || !menu->isVisible() || !item->isVisible())
            state.invisible = true;
        if (menu && menu->activeAction() == item)
            state.focused = true;
        if (menu && menu->style()->styleHint(QStyle::SH_Menu_MouseTracking))
            state.hotTracked = true;
        if (!item->isEnabled())
            state.disabled = true;
        if (item->isChecked())
            state.checked = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; every other interface type gives null.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // Pressing a disabled item does nothing, as a click on it would not.
        if (action == pressAction() && item->isEnabled())
            item->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> item;
};

QAccessibleInterface* menuItemFactory(const QString& className, QObject* object)
{
    // Only actions marked by nameInWords get this interface; null lets the toolkit build its usual
    // one for every other object.
    if (className == QLatin1String("QAction") && object->property(wordsProperty).isValid())
        return new MenuItemInWords(static_cast<QAction*>(object));
    return nullptr;
}

} // namespace

void nameInWords(QAction* item, const QString& words)
{
    // The factory is installed once, by the initialiser of a function-local static on the first
    // call; later calls only set the property.
    static const bool installed = [] {
        QAccessible::installFactory(menuItemFactory);
        return true;
    }();
    Q_UNUSED(installed);
    item->setProperty(wordsProperty, words);
}
