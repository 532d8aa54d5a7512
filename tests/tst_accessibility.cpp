// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/about_window.h"
#include "app/main_menu.h"
#include "app/startup.h"
#include "drills/help_text.h"
#include "heard_as_words.h"
#include "menu_driver.h"
#include "recording_desktop.h"
#include "ui/announcer.h"
#include "ui/answer_box.h"
#include "ui/picture_box.h"
#include "ui/spoken_titles.h"
#include "ui/window_registry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <utility>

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

// What a walk of a window's accessibility tree finds wrong with what a
// screen reader says of its controls, and how many it reached.
struct Findings {
    QStringList faults;
    QHash<QString, QString> names; // the name of each control reached, to its path
    int reached = 0;
};

// Walks the accessibility tree below `node`: every control a learner reaches
// has a name, in words, that no other control of the window has; every
// picture that shows something says what, in words.
void walk(QAccessibleInterface* node, const QString& path, Findings& found)
{
    if (!node || node->state().invisible)
        return;
    QObject* object = node->object();
    const QString here = path + u'/' + (object ? object->objectName() : QString());
    const bool picture = qobject_cast<PictureBox*>(object) != nullptr;
    if (isReachable(node->role()) || picture) {
        ++found.reached;
        const QString name = node->text(QAccessible::Name).trimmed();
        const QString description = node->text(QAccessible::Description);
        if (name.isEmpty())
            found.faults << here + QStringLiteral(" (no name)");
        if (!isSpokenAsWords(name) || !isSpokenAsWords(description))
            found.faults
                << here + QStringLiteral(" (marks in \"%1\" or \"%2\")").arg(name, description);
        if (found.names.contains(name) && !name.isEmpty())
            found.faults
                << here + QStringLiteral(" (named \"%1\" as %2)").arg(name, found.names[name]);
        found.names.insert(name, here);
        if (picture && !static_cast<PictureBox*>(object)->picture().isNull() &&
            description.isEmpty())
            found.faults << here + QStringLiteral(" (no description)");
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), here, found);
}

// What the window's announcer has said since the last look: the
// notification a screen reader reads as it is said, offered under the
// announcer's accessible name. (Two alike in a row would be heard as one
// here; no step of the walks says one thing twice.)
class NotificationsSaid {
public:
    explicit NotificationsSaid(QWidget* window)
        : window(window)
    {
    }
    QStringList sinceLastLook()
    {
        Announcer* announcer = window->findChild<Announcer*>();
        if (!announcer)
            return {};
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(announcer);
        const QString said = shown->role() == QAccessible::Notification
                                 ? shown->text(QAccessible::Name)
                                 : QStringLiteral("(no notification)");
        if (said == std::exchange(heard, said))
            return {};
        return {said};
    }

private:
    QWidget* window;
    QString heard;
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
    void everyReachableControlHasItsOwnNameInWords_data();
    void everyReachableControlHasItsOwnNameInWords();
    void itemsAndVerdictsReachTheListener_data();
    void itemsAndVerdictsReachTheListener();
    void theAnswerIsReadWholeInSpanish_data();
    void theAnswerIsReadWholeInSpanish();
    void hungarianIsToldAsHungarian();
    void theExerciseIsSaidAsChosen();
    void anOptionIsChosenBeforeItHasTheKeys();
    void titlesBoxesAndMenuItemsInWords();
    void theAboutWindowIsReadAndWorkedByKeys();

private:
    // The accessible name of the box that `open` shows, and the text its
    // label offers a screen reader, read while the box is open.
    std::pair<QString, QString> boxAsRead(const std::function<void()>& open);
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

void AccessibilityTest::everyReachableControlHasItsOwnNameInWords_data()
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

void AccessibilityTest::everyReachableControlHasItsOwnNameInWords()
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
    Findings found;
    walk(QAccessible::queryAccessibleInterface(shown), window, found);
    QVERIFY2(found.faults.isEmpty(), qPrintable(found.faults.join(u'\n')));
    QVERIFY(found.reached >= 3);
}

void AccessibilityTest::itemsAndVerdictsReachTheListener_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QList<Step>>("steps");
    // The recording desktop draws 0.0: every run takes its items in order.
    const QString unit5First = QStringLiteral("Pedro ve a Carmen. Yo también hueco.");
    const QString unit5Second =
        QStringLiteral("El periodista busca al director. Tú también hueco.");
    const QString unit5Third =
        QStringLiteral("La maestra enseña a los niños. El maestro también hueco.");
    QTest::newRow("Unit 5: right, wrong three times, right")
        << "AniButton9"
        << "zoa_prn1"
        << QList<Step>{
               {{}, unit5First, {}},
               {QStringLiteral("la veo"),
                unit5Second,
                {QStringLiteral("Correcto. Yo también la veo. ") + unit5Second}},
               {QStringLiteral("lo busco"), unit5Second, {}},
               // After the box, the answer box gets the keys back and is read, item and all.
               {QStringLiteral("lo busca"),
                unit5Second,
                {QStringLiteral("Ya puede ver la solución con el botón Solución, Alt más L.")}},
               {QStringLiteral("lo buscaste"), unit5Second, {}},
               {QStringLiteral("lo buscas"),
                unit5Third,
                {QStringLiteral("Correcto. Tú también lo buscas. ") + unit5Third}}};
    QTest::newRow("Unit 5: a capital corrected")
        << "AniButton10"
        << "zoa_prn1"
        << QList<Step>{{{}, QStringLiteral("¿Dónde esperáis el taxi? Hueco en la calle."), {}},
                       // The keys come back after the box, and the box is read: the
                       // verdict before the next item, until the learner's next key.
                       {QStringLiteral("lo esperamos"),
                        QStringLiteral("Correcto. Lo esperamos en la calle. ¿Qué regaláis a las "
                                       "chicas? Hueco unos libros."),
                        {}},
                       {QStringLiteral("les regalan"),
                        QStringLiteral("¿Qué regaláis a las chicas? Hueco unos libros."),
                        {}}};
    QTest::newRow("Unit 10, 10/6: person and symbol")
        << "AniPushButton2"
        << "zoa_prn4"
        << QList<Step>{
               {{},
                QStringLiteral("El perro corre hueco. Segunda persona del plural, vosotros. "
                               "Símbolo, detrás de."),
                {}},
               {QStringLiteral("detrás de vosotros"),
                QStringLiteral("Los niños juegan hueco. Tercera persona, ella."),
                {QStringLiteral("Correcto. El perro corre detrás de vosotros. Los niños juegan "
                                "hueco. Tercera persona, ella.")}}};
    QTest::newRow("Unit 10, 10/5: preposition and person")
        << "AniPushButton1"
        << "zoa_prn4"
        << QList<Step>{{{},
                        QStringLiteral(
                            "El cartero trae una carta hueco. Preposición, para. Segunda persona, "
                            "tú."),
                        {}}};
    QTest::newRow("transformation 9/11: cue")
        << "AniButton14"
        << "zoa_prn2"
        << QList<Step>{
               {{}, QStringLiteral("Estudiamos el español. Pista, estar."), {}},
               {QStringLiteral("Estamos estudiándolo."),
                QStringLiteral("No te espero. Pista, poder."),
                {QStringLiteral("Correcto. Estamos estudiándolo. No te espero. Pista, poder.")}}};
    QTest::newRow("transformation 10/7: picture")
        << "AniButton13"
        << "zoa_prn2"
        << QList<Step>{{{}, QStringLiteral("¿A quién buscas? Segunda persona, tú."), {}}};
    const QString firstSet = QStringLiteral(
        "Imagen. El jefe, detrás de su mesa, da un ramo de flores a la secretaria. Palabras, dar, "
        "jefe, secretaria, flor.");
    const QString secondSet = QStringLiteral(
        "Imagen. En la biblioteca, el bibliotecario da unos libros a dos lectores. Palabras, "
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
                {QStringLiteral("Correcto. El jefe da las flores a la secretaria. ") + secondSet}}};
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
        for (const QString& said : notifications + QStringList{step.description})
            QVERIFY2(isSpokenAsWords(said), qPrintable(said));
        QCOMPARE(answerBox->text(QAccessible::Name), QStringLiteral("Respuesta"));
    }
}

void AccessibilityTest::theAnswerIsReadWholeInSpanish_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("window");
    QTest::newRow("zoa_prn1") << "AniButton9"
                              << "zoa_prn1";
    QTest::newRow("zoa_prn3") << "AniButton12"
                              << "zoa_prn3";
}

// A screen reader reads a text by its runs of attributes: the answer is one
// run, to its last letter, in Spanish, wherever the reader asks.
void AccessibilityTest::theAnswerIsReadWholeInSpanish()
{
    QFETCH(QString, icon);
    QFETCH(QString, window);
    QWidget* shown = launchFromMenu(icon.toLatin1().constData(), window.toLatin1().constData());
    QVERIFY(shown);
    auto* answer = control<QLineEdit>(shown, "Text2");
    answer->setText(QStringLiteral("para mí"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(answer)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("para mí"));
    for (const int offset : {0, 3, 6, 7}) {
        int start = -1;
        int end = -1;
        QCOMPARE(text->attributes(offset, &start, &end), QStringLiteral("language:es;"));
        QCOMPARE(start, 0);
        QCOMPARE(end, 7);
    }
    // The box stays the toolkit's line edit for a screen reader otherwise.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(answer);
    QCOMPARE(box->role(), QAccessible::EditableText);
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("para mí"));
    box->editableTextInterface()->replaceText(5, 7, QStringLiteral("ti"));
    QCOMPARE(answer->text(), QStringLiteral("para ti"));
}

// The help boxes end in Hungarian, as do the menu's credit and the About
// window's authors: a screen reader is told where, and that the rest is
// Spanish.
void AccessibilityTest::hungarianIsToldAsHungarian()
{
    // A help box, read while it is open.
    QWidget* shown = launchFromMenu("AniButton9", "zoa_prn1");
    QVERIFY(shown);
    desktop->holdBoxesFor(50);
    QStringList told;
    QString shownText;
    // Looks in while the box is open, held through its own event loop.
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QLabel* label = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
        if (!label)
            return;
        look.stop();
        shownText = label->text();
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
        if (!read->textInterface())
            return;
        for (const int offset : {0, int(shownText.size()) - 1}) {
            int start = -1;
            int end = -1;
            const QString attributes = read->textInterface()->attributes(offset, &start, &end);
            told << attributes + QStringLiteral(" %1-%2").arg(start).arg(end);
        }
        told << read->text(QAccessible::Name);
    });
    look.start();
    QTest::mouseClick(control<QPushButton>(shown, "Command4"), Qt::LeftButton);
    // The box offers its text in words, the Hungarian half told as such.
    const QString said = told.value(2);
    const qsizetype hungarianFrom = said.indexOf(QStringLiteral("A Comenzar gombra"));
    QVERIFY2(hungarianFrom > 0 && isSpokenAsWords(said), qPrintable(said));
    QVERIFY(shownText.contains(QStringLiteral("A \"Comenzar\" gombra")));
    QCOMPARE(told,
             (QStringList{QStringLiteral("language:es; 0-%1").arg(hungarianFrom),
                          QStringLiteral("language:hu; %1-%2").arg(hungarianFrom).arg(said.size()),
                          said}));

    // The authors' names in the About window.
    WindowRegistry::show(QStringLiteral("sobre"));
    QLabel* authors = control<QLabel>(WindowRegistry::find(QStringLiteral("sobre")), "Label4");
    QAccessibleTextInterface* offered =
        QAccessible::queryAccessibleInterface(authors)->textInterface();
    const QString line = offered->text(0, offered->characterCount());
    const qsizetype names = line.indexOf(QStringLiteral("A ZOA szerzõi"));
    QVERIFY(names > 0);
    int start = -1;
    int end = -1;
    QCOMPARE(offered->attributes(int(names) + 3, &start, &end), QStringLiteral("language:hu;"));
    QCOMPARE(line.mid(start, end - start).trimmed(),
             QStringLiteral("A ZOA szerzõi, ZOA mûhely, Budapest,"));
    QCOMPARE(offered->attributes(0, &start, &end), QStringLiteral("language:es;"));
}

// When a drill window opens, and when its exercise changes, the start button
// that has the keys says the exercise and its instruction; the construction
// window, with no instruction line, what the learner does there.
void AccessibilityTest::theExerciseIsSaidAsChosen()
{
    QWidget* shown = launchFromMenu("AniButton9", "zoa_prn1");
    QVERIFY(shown);
    auto* start = control<QPushButton>(shown, "Command1");
    QCOMPARE(QApplication::focusWidget(), start);
    QCOMPARE(start->accessibleDescription(),
             QStringLiteral("Unidad 5, ejercicio 3. Termine la oración según el modelo."));
    NotificationsSaid heard(shown);
    // 7/a by its access key: the keys stay on Comenzar, and the news is said.
    QTest::keyClick(shown, Qt::Key_7, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!control<QPushButton>(shown, "Command9")->isEnabled(), patienceMs);
    QCOMPARE(QApplication::focusWidget(), start);
    const QString sevenA =
        QStringLiteral("Unidad 5, ejercicio 7 a. Termine la oración según el modelo.");
    QCOMPARE(start->accessibleDescription(), sevenA);
    QCOMPARE(heard.sinceLastLook(), QStringList{sevenA});
    // By a click the keys come to Comenzar, which a screen reader reads; the
    // button writes no instruction of its own, and the window's stands.
    QTest::mouseClick(control<QPushButton>(shown, "Command11"), Qt::LeftButton);
    QCOMPARE(start->accessibleDescription(),
             QStringLiteral("Unidad 5, ejercicios 3, 4 y 7. Termine la oración según el modelo."));
    QCOMPARE(heard.sinceLastLook(), QStringList());

    QWidget* construction = launchFromMenu("AniButton12", "zoa_prn3");
    QVERIFY(construction);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(construction, "Command6"));
    QVERIFY(control<QPushButton>(construction, "Command6")
                ->accessibleDescription()
                .startsWith(QStringLiteral("Elija la actividad")));
}

// An option chosen by its access key is chosen when it gets the keys, so
// that a screen reader says it as chosen.
void AccessibilityTest::anOptionIsChosenBeforeItHasTheKeys()
{
    QWidget* shown = launchFromMenu("AniButton12", "zoa_prn3");
    QVERIFY(shown);
    auto* ask = control<QRadioButton>(shown, "Option3D2");
    std::optional<bool> checkedWhenFocused;
    struct FocusWatch : QObject {
        std::function<void()> onFocus;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::FocusIn)
                onFocus();
            return false;
        }
    } watch;
    watch.onFocus = [&] { checkedWhenFocused = ask->isChecked(); };
    ask->installEventFilter(&watch);
    QTest::keyClick(shown, Qt::Key_P, Qt::AltModifier);
    QVERIFY(checkedWhenFocused.has_value());
    QVERIFY(*checkedWhenFocused);
    QCOMPARE(QApplication::focusWidget(), ask);
    // The question types it offers are enabled as by a click.
    QVERIFY(control<QRadioButton>(shown, "Option3D4")->isChecked());
}

std::pair<QString, QString> AccessibilityTest::boxAsRead(const std::function<void()>& open)
{
    desktop->holdBoxesFor(50);
    std::pair<QString, QString> read;
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QLabel* label = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
        if (!label)
            return;
        look.stop();
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(label);
        read = {QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
                text->textInterface()
                    ? text->textInterface()->text(0, text->textInterface()->characterCount())
                    : QStringLiteral("(no text interface)")};
    });
    look.start();
    open();
    desktop->answerAtOnce();
    return read;
}

// Every window is named by its title in words, and so is every box, whose
// text a screen reader reads in words too; the menu's items are named without
// the dots that say a box follows.
void AccessibilityTest::titlesBoxesAndMenuItemsInWords()
{
    MainMenu* menu = menuOnScreen();
    QVERIFY(menu);
    for (const char* name :
         {"alap", "hatter", "sobre", "zoa_prn1", "zoa_prn2", "zoa_prn3", "zoa_prn4"}) {
        QWidget* window = WindowRegistry::show(QString::fromLatin1(name));
        QVERIFY(window);
        const QString said = QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name);
        QVERIFY2(isSpokenAsWords(said) && !said.contains(QStringLiteral("Z O A")) &&
                     !said.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), said)));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(WindowRegistry::find(QStringLiteral("sobre")))
                 ->text(QAccessible::Name),
             QStringLiteral("Acerca de ZOA"));

    QMenu* help = menu->findChild<QMenu*>(QStringLiteral("ayuda"));
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(help);
    QStringList named;
    for (int i = 0; i < items->childCount(); ++i)
        named << items->child(i)->text(QAccessible::Name);
    QCOMPARE(named, (QStringList{QStringLiteral("Acerca de ZOA"),
                                 QStringLiteral("Cómo escribir las letras acentuadas")}));

    // The accent keys' box names every key a learner presses, "¿" and "¡"
    // by their names.
    const auto [title, text] =
        boxAsRead([&] { menu->findChild<QAction*>(QStringLiteral("como"))->trigger(); });
    QCOMPARE(title, QStringLiteral("Cómo escribir las letras acentuadas"));
    QVERIFY2(isSpokenAsWords(text), qPrintable(text));
    for (const char* key : {"á, la tecla del apóstrofo.", "é, la tecla del punto y coma.",
                            "í, la tecla del acento grave.", "ó, la tecla de la barra inversa.",
                            "ú, la tecla de la barra.", "eñe, la tecla del corchete de apertura.",
                            "el signo de exclamación de apertura, la tecla de la arroba.",
                            "el signo de interrogación de apertura, la tecla de la almohadilla."})
        QVERIFY2(text.contains(QString::fromUtf8(key)), key);

    // A refusal box of a drill window: its title in words.
    QWidget* unit5 = launchFromMenu("AniButton9", "zoa_prn1");
    QVERIFY(unit5);
    QTest::mouseClick(control<QPushButton>(unit5, "Command1"), Qt::LeftButton);
    const auto refusal = boxAsRead([&] {
        auto* box = control<QLineEdit>(unit5, "Text2");
        box->setText(QStringLiteral("nada"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(refusal, std::pair(QStringLiteral("Pronombres, Unidad 5"),
                                QStringLiteral("No es correcto. Vuelva a probarlo.")));
}

// The About window is read as a dialog with its lines in words, and its
// "more information" picture is a button a listener reaches by Tab and
// presses by Enter or Space; it shows its focus mark only while it has the
// keys, which start on Vale.
void AccessibilityTest::theAboutWindowIsReadAndWorkedByKeys()
{
    MainMenu* menu = menuOnScreen();
    QVERIFY(menu);
    menu->findChild<QAction*>(QStringLiteral("acerca"))->trigger();
    QWidget* about = WindowRegistry::find(QStringLiteral("sobre"));
    QVERIFY(about && QTest::qWaitForWindowActive(about, patienceMs));
    QCOMPARE(QAccessible::queryAccessibleInterface(about)->role(), QAccessible::Dialog);
    QStringList lines;
    for (const char* name : {"Panel3D1", "Label5", "Label3", "Label4", "Label2", "Label6"}) {
        QAccessibleInterface* line =
            QAccessible::queryAccessibleInterface(control<QLabel>(about, name));
        QVERIFY(line->textInterface());
        lines << line->textInterface()->text(0, line->textInterface()->characterCount());
    }
    QCOMPARE(lines, (QStringList{QStringLiteral("ZOA"),
                                 QStringLiteral("Vadidurudo rerezererora de español"),
                                 QStringLiteral("Autor"),
                                 QStringLiteral("Autor, A ZOA szerzõi, ZOA mûhely, Budapest, 1999"),
                                 QStringLiteral("1999"),
                                 QStringLiteral("Si quiere más información, pulse aquí")}));

    auto* vale = control<QPushButton>(about, "Command1");
    auto* picture = control<PictureBox>(about, "Image2");
    QCOMPARE(QApplication::focusWidget(), vale);
    const QImage unfocused = picture->grab().toImage();
    QTest::keyClick(about, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picture);
    QVERIFY2(picture->grab().toImage() != unfocused, "no focus mark on the picture");
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(picture);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Más información"));

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        desktop->messages.clear();
        QTest::keyClick(picture, key);
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages.first().title, QStringLiteral("Mi ez?"));
    }
    desktop->messages.clear();
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(desktop->messages.size(), 1);

    QTest::keyClick(about, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), vale);
    QCOMPARE(picture->grab().toImage(), unfocused);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
