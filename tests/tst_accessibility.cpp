// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/about_window.h"
#include "app/main_menu.h"
#include "app/startup.h"
#include "menu_driver.h"
#include "recording_desktop.h"
#include "ui/announcer.h"
#include "ui/picture_box.h"
#include "ui/window_registry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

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

// What the window's announcer has said since the last look: the
// notifications a screen reader reads (it reads each as it is said).
class NotificationsSaid {
public:
    explicit NotificationsSaid(QWidget* window)
        : window(window)
    {
    }
    QStringList sinceLastLook()
    {
        const Announcer* announcer = window->findChild<Announcer*>();
        const int count = announcer ? announcer->saidCount() : 0;
        QStringList said;
        if (count > looked) {
            QAccessibleInterface* shown =
                QAccessible::queryAccessibleInterface(const_cast<Announcer*>(announcer));
            said << (shown->role() == QAccessible::Notification
                         ? shown->text(QAccessible::Name)
                         : QStringLiteral("(no notification)"));
            if (count > looked + 1)
                said << QStringLiteral("(and %1 more)").arg(count - looked - 1);
        }
        looked = count;
        return said;
    }

private:
    QWidget* window;
    int looked = 0;
};

// One step of a learner's walk, keys only, and what a screen reader has then:
// the answer box's description, which it reads with the box, and the
// notifications shown during the step.
struct Step {
    // Typed into the answer box in place of its text, then Enter; empty: Enter
    // on the text the box holds; null: Enter on the start button.
    QString keys;
    QString description;
    QStringList notifications;
};

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class AccessibilityTest : public QObject, WindowFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyReachableControlHasAName_data();
    void everyReachableControlHasAName();
    void itemsAndVerdictsReachTheListener_data();
    void itemsAndVerdictsReachTheListener();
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

void AccessibilityTest::itemsAndVerdictsReachTheListener_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QList<Step>>("steps");
    // The recording desktop draws 0.0: every run takes its items in order.
    const QString unit5First = QStringLiteral("Pedro ve a Carmen. Yo también … .");
    const QString unit5Second = QStringLiteral("El periodista busca al director. Tú también … .");
    const QString unit5Third =
        QStringLiteral("La maestra enseña a los niños. El maestro también … .");
    QTest::newRow("Unit 5: right, wrong three times, right")
        << "AniButton9"
        << "zoa_prn1"
        << QList<Step>{
               {{}, unit5First, {}},
               {QStringLiteral("la veo"),
                unit5Second,
                {QStringLiteral("Correcto: Yo también la veo. ") + unit5Second}},
               {QStringLiteral("lo busco"), unit5Second, {}},
               // After the box, the answer box gets the keys back and is read, item and all.
               {QStringLiteral("lo busca"),
                unit5Second,
                {QStringLiteral("Ya puede ver la solución: botón Solución, Alt+L.")}},
               {QStringLiteral("lo buscaste"), unit5Second, {}},
               {QStringLiteral("lo buscas"),
                unit5Third,
                {QStringLiteral("Correcto: Tú también lo buscas. ") + unit5Third}}};
    QTest::newRow("Unit 5: a capital corrected")
        << "AniButton10"
        << "zoa_prn1"
        << QList<Step>{{{}, QStringLiteral("¿Dónde esperáis el taxi? … en la calle."), {}},
                       {QStringLiteral("lo esperamos"),
                        QStringLiteral("¿Qué regaláis a las chicas? … unos libros."),
                        {QStringLiteral("Correcto: Lo esperamos en la calle.")}}};
    QTest::newRow("Unit 10, 10/6: person and symbol")
        << "AniPushButton2"
        << "zoa_prn4"
        << QList<Step>{
               {{},
                QStringLiteral("El perro corre … . Persona: 2 2 · vosotros. Símbolo: detrás de."),
                {}},
               {QStringLiteral("detrás de vosotros"),
                QStringLiteral("Los niños juegan … . Persona: 3 · ella."),
                {QStringLiteral("Correcto: El perro corre detrás de vosotros. Los niños juegan … . "
                                "Persona: 3 · ella.")}}};
    QTest::newRow("Unit 10, 10/5: preposition and person")
        << "AniPushButton1"
        << "zoa_prn4"
        << QList<Step>{
               {{},
                QStringLiteral("El cartero trae una carta … . Preposición: para. Persona: 2 · tú."),
                {}}};
    QTest::newRow("transformation 9/11: cue")
        << "AniButton14"
        << "zoa_prn2"
        << QList<Step>{
               {{}, QStringLiteral("Estudiamos el español. Pista: estar."), {}},
               {QStringLiteral("Estamos estudiándolo."),
                QStringLiteral("No te espero. Pista: poder."),
                {QStringLiteral("Correcto: Estamos estudiándolo. No te espero. Pista: poder.")}}};
    QTest::newRow("transformation 10/7: picture")
        << "AniButton13"
        << "zoa_prn2" << QList<Step>{{{}, QStringLiteral("¿A quién buscas? Persona: 2 · tú."), {}}};
    const QString firstSet = QStringLiteral(
        "Imagen: El jefe, detrás de su mesa, da un ramo de flores a la secretaria. Palabras: dar, "
        "jefe, secretaria, flor.");
    const QString secondSet = QStringLiteral(
        "Imagen: En la biblioteca, el bibliotecario da unos libros a dos lectores. Palabras: "
        "prestar, bibliotecario, lector, libro.");
    QTest::newRow("construction: wrong, capital, right")
        << "AniButton12"
        << "zoa_prn3"
        << QList<Step>{
               {{}, firstSet, {}},
               {QStringLiteral("El jefe"),
                firstSet,
                {QStringLiteral("No es correcto. Pruébelo otra vez. ¡Atención a la ortografía! ") +
                 firstSet}},
               {QStringLiteral("el jefe da las flores a la secretaria."),
                firstSet,
                {QStringLiteral("¡Atención a las mayúsculas!")}},
               {QStringLiteral(""),
                secondSet,
                {QStringLiteral("Correcto: El jefe da las flores a la secretaria. ") + secondSet}}};
}

void AccessibilityTest::itemsAndVerdictsReachTheListener()
{
    QFETCH(QString, icon);
    QFETCH(QString, window);
    QFETCH(QList<Step>, steps);
    MainMenu* menu = menuOnScreen();
    QVERIFY(menu);
    QTest::mouseClick(menu->findChild<QAbstractButton*>(icon), Qt::LeftButton);
    QWidget* shown = WindowRegistry::find(window);
    QVERIFY(shown && QTest::qWaitForWindowActive(shown, patienceMs));
    NotificationsSaid heard(shown);
    auto* answer = shown->findChild<QLineEdit*>(QStringLiteral("Text2"));
    QAccessibleInterface* answerBox = QAccessible::queryAccessibleInterface(answer);
    int number = 0;
    for (const Step& step : steps) {
        // What the program does once a step's action is over has run, as it
        // has before a learner's next key.
        QCoreApplication::processEvents();
        heard.sinceLastLook();
        QWidget* keys = QApplication::focusWidget();
        if (step.keys.isNull()) {
            QVERIFY2(keys && keys != answer, "the keys are on the start button");
            QTest::keyClick(keys, Qt::Key_Return);
        } else {
            QCOMPARE(keys, answer);
            if (!step.keys.isEmpty()) {
                answer->selectAll();
                typeText(answer, step.keys);
            }
            QTest::keyClick(answer, Qt::Key_Return);
        }
        const QByteArray where = QByteArray::number(++number);
        QVERIFY2(answerBox->text(QAccessible::Description) == step.description,
                 where + ": " + answerBox->text(QAccessible::Description).toUtf8());
        const QStringList notifications = heard.sinceLastLook();
        QVERIFY2(notifications == step.notifications,
                 where + ": " + notifications.join(u'|').toUtf8());
        QCOMPARE(answerBox->text(QAccessible::Name), QStringLiteral("Respuesta"));
    }
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
