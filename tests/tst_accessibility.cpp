// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/about_window.h"
#include "app/main_menu.h"
#include "app/startup.h"
#include "menu_driver.h"
#include "recording_desktop.h"
#include "ui/picture_box.h"
#include "ui/window_registry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The roles a learner reaches with the keyboard or the mouse.
bool isReachable(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::EditableText:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
        return true;
    default:
        return false;
    }
}

// Walks the accessibility tree below `node`, collecting what a screen reader
// would find nameless.
void walk(QAccessibleInterface* node, const QString& path, QStringList& nameless, int& reached)
{
    if (!node || node->state().invisible)
        return;
    QObject* object = node->object();
    const bool picture = qobject_cast<PictureBox*>(object) != nullptr;
    if (isReachable(node->role()) || picture) {
        ++reached;
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            nameless << path + u'/' + (object ? object->objectName() : QString());
        if (picture && !static_cast<PictureBox*>(object)->picture().isNull() &&
            node->text(QAccessible::Description).isEmpty())
            nameless << path + u'/' + object->objectName() + QStringLiteral(" (no description)");
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), path + u'/' + (object ? object->objectName() : QString()), nameless,
             reached);
}

} // namespace

class AccessibilityTest : public QObject, WindowFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyReachableControlHasAName_data();
    void everyReachableControlHasAName();
};

void AccessibilityTest::initTestCase()
{
    registerWindows();
}

void AccessibilityTest::init()
{
    setUp();
}

void AccessibilityTest::cleanup()
{
    tearDown();
}

void AccessibilityTest::everyReachableControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("icon"); // the menu icon that opens it mid-run
    QTest::newRow("alap") << "alap"
                          << "";
    QTest::newRow("sobre") << "sobre"
                           << "";
    QTest::newRow("zoa_prn1") << "zoa_prn1"
                              << "AniButton9";
    QTest::newRow("zoa_prn2") << "zoa_prn2"
                              << "AniButton13";
    QTest::newRow("zoa_prn3") << "zoa_prn3"
                              << "AniButton12";
    QTest::newRow("zoa_prn4") << "zoa_prn4"
                              << "AniPushButton2";
}

void AccessibilityTest::everyReachableControlHasAName()
{
    QFETCH(QString, window);
    QFETCH(QString, icon);
    MainMenu* menu = menuOnScreen();
    QVERIFY(menu);
    QWidget* shown = menu;
    if (window == u"sobre") {
        menu->findChild<QAction*>(QStringLiteral("acerca"))->trigger();
        shown = WindowRegistry::find(window);
    } else if (!icon.isEmpty()) {
        QTest::mouseClick(menu->findChild<QAbstractButton*>(icon), Qt::LeftButton);
        shown = WindowRegistry::find(window);
        // Mid-run, with its pictures on screen.
        const char* start = window == u"zoa_prn3" ? "Command6" : "Command1";
        QTest::mouseClick(shown->findChild<QPushButton*>(QLatin1String(start)), Qt::LeftButton);
    }
    QVERIFY(shown);
    QStringList nameless;
    int reached = 0;
    walk(QAccessible::queryAccessibleInterface(shown), window, nameless, reached);
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u'\n')));
    QVERIFY(reached >= 3);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
