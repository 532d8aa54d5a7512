// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/about_window.h"
#include "app/exercise_catalogue.h"
#include "app/font_preparation.h"
#include "app/main_menu.h"
#include "app/startup.h"
#include "drills/exercise_row.h"
#include "menu_driver.h"
#include "recording_desktop.h"
#include "ui/layout.h"
#include "ui/picture_box.h"
#include "ui/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// Drives the program's windows through a shared window fixture: each test gets a fresh set-up and
// tear-down, and checks which named windows are open, what they show and how they answer clicks,
// hovering, Tab and their close boxes.
class MainMenuTest : public QObject, WindowFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startUpShowsTheSplashThenTheMenu();
    void aBoxOnTheSplashHoldsItsTimers();
    void theLogoMovesBeforeTheSplashIsPainted();
    void theWindowIconComesWithoutAPaintedSplash();
    void theSplashsFirstPicturesAreDrawnByTheBuild();
    void preparingTheFontsNeverHoldsTheProgram();
    void catalogue_data();
    void catalogue();
    void salirAndASecondLaunchGiveFreshWindows();
    void aboutBoxFromTheMenu();
    void animationOrder();
    void accentHelp();
    void hoverTexts();
    void tabReadsTheIconsRowByRow();
    void cerrarEndsEverything();
    void closingThroughTheFrame();
};

void MainMenuTest::initTestCase()
{
    // Registration happens once for the whole run, before any test starts the program or opens a
    // window by name.
    registerWindows();
}

void MainMenuTest::init()
{
    // Runs before every test row, so each test begins from the fixture's own starting state and
    // never from what the previous test left open.
    setUp();
}

void MainMenuTest::cleanup()
{
    // Runs after every test row, even one that failed part-way, so windows left open by a failed
    // check do not leak into the next test.
    tearDown();
}

void MainMenuTest::startUpShowsTheSplashThenTheMenu()
{
    // Cleared first so that the later check on it proves that this start-up set it, not an earlier
    // test.
    startupDone = false;
    startProgram();
    QWidget* splash = openWindow("sobre");
    QVERIFY(splash);
    QCOMPARE(openWindows(), QStringList{"sobre"});
    QVERIFY(findControl<QPushButton>(splash, "Command1")->isHidden());
    // The busy pointer comes with the splash's first picture.
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    // QTRY because the wait cursor is expected only once the first picture is shown; the loop
    // after it requires every child widget, not only the window, to carry it.
    QTRY_COMPARE(splash->cursor().shape(), Qt::WaitCursor);
    for (const QWidget* part : splash->findChildren<QWidget*>())
        QCOMPARE(part->cursor().shape(), Qt::WaitCursor);
    QVERIFY(desktop->isTopmost(splash));
    QCOMPARE(splash->windowTitle(), QStringLiteral("A c e r c a   d e   Z  O  A"));
    // The panel text is exactly 74 blanks followed by the spaced name, so any change to the
    // padding fails here.
    QCOMPARE(findControl<QLabel>(splash, "Panel3D1")->text(), QString(74, u' ') + "Z O A");

    // The splash cannot be closed by the learner; it goes by itself.
    closeThroughFrame(splash);
    QVERIFY(splash->isVisible());
    // Waits for the splash to leave by itself; the list check after it shows that the splash is
    // gone and only the menu and the backdrop remain.
    QTRY_VERIFY(openWindow("alap"));
    QCOMPARE(openWindows(), QStringList({"alap", "hatter"}));
    QVERIFY(startupDone);
    QWidget* menu = openWindow("alap");
    QVERIFY(desktop->isTopmost(menu));
    QVERIFY(!desktop->isTopmost(openWindow("hatter")));
    QCOMPARE(openWindow("hatter")->windowTitle(), QStringLiteral("Z O A"));
    // Samples a pixel near the backdrop's corner, where no control is expected, to check its fill
    // colour.
    QCOMPARE(openWindow("hatter")->grab().toImage().pixelColor(5, 5), QColor(255, 255, 224));
    QCOMPARE(menu->windowTitle(),
             QStringLiteral("ZOArcicios gramaticales --  U. 5-11: pronombres"));
    // The status label starts empty; later tests rely on this to tell a freshly made menu from one
    // that was hovered.
    QCOMPARE(findControl<QLabel>(menu, "Label3")->text(), QString());
}

// "Mi ez?" opened on the splash before its first tick and read for a while:
// the splash waits under the box, and the menu comes after it.
void MainMenuTest::aBoxOnTheSplashHoldsItsTimers()
{
    // Reset so that the final check shows the start-up finishing only after the box was dismissed.
    startupDone = false;
    startProgram();
    QPointer<QWidget> splash = openWindow("sobre");
    QVERIFY(splash);
    auto* logo = findControl<PictureBox>(splash, "Image1");
    const Picture firstFrame = logo->picture();

    RecordingDesktop reader;
    // The recording desktop holds each message box open for 450 ms before answering, so the click
    // below returns only after that time.
    reader.holdBoxesFor(450); // across two ticks of the splash timer
    // Both flags start true, so the checks after the click fail unless the timer at 420 ms really
    // fired while the box was still held.
    bool menuUnderTheBox = true;
    bool logoMovedUnderTheBox = true;
    // Fires at 420 ms, inside the 450 ms hold, and records whether the menu had appeared or the
    // logo had changed frame by then.
    QTimer::singleShot(420, [&] {
        menuUnderTheBox = openWindow("alap") != nullptr;
        logoMovedUnderTheBox = !(logo->picture() == firstFrame);
    });
    QTest::mouseClick(findControl<PictureBox>(splash, "Image2"), Qt::LeftButton);
    QCOMPARE(reader.messages.size(), 1);
    QCOMPARE(reader.messages.first().title, QStringLiteral("Mi ez?"));
    QVERIFY(!menuUnderTheBox);
    QVERIFY(!logoMovedUnderTheBox);
    QVERIFY(splash);

    // Once the box is gone the held timers resume: the menu appears and the splash then closes.
    QTRY_VERIFY(openWindow("alap"));
    QTRY_VERIFY(!openWindow("sobre"));
    QCOMPARE(openWindows(), QStringList({"alap", "hatter"}));
    QVERIFY(startupDone);
}

// The splash reads the logo's later frames once it is on screen; a logo that
// moves before that still shows each frame in turn, never an empty picture.
void MainMenuTest::theLogoMovesBeforeTheSplashIsPainted()
{
    startupDone = false;
    startProgram();
    QWidget* splash = openWindow("sobre");
    QVERIFY(splash);
    auto* logo = findControl<PictureBox>(splash, "Image1");
    QCOMPARE(logo->picture().path(), QStringLiteral(":/about/frame1.svg"));
    // Steps the frame timer by hand, with no painting in between; each tick must advance exactly
    // one frame, 1 to 2 to 3.
    tick(findControl<QTimer>(splash, "Timer2"));
    QCOMPARE(logo->picture().path(), QStringLiteral(":/about/frame2.svg"));
    tick(findControl<QTimer>(splash, "Timer2"));
    QCOMPARE(logo->picture().path(), QStringLiteral(":/about/frame3.svg"));
}

// A splash that goes before it was ever painted still leaves the windows
// their icon.
void MainMenuTest::theWindowIconComesWithoutAPaintedSplash()
{
    // Clears the application icon first, so the check below can only pass if the start-up sets it
    // again after the splash was deleted unpainted.
    QApplication::setWindowIcon(QIcon());
    startupDone = false;
    startProgram();
    delete openWindow("sobre");
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
}

// The splash's logo and information picture come drawn by the build at the
// very size the splash shows them, and drawn as the vector picture draws.
void MainMenuTest::preparingTheFontsNeverHoldsTheProgram()
{
    // A program that ends before its application object is made (the
    // toolkit refusing the display, say) must not wait for the fonts.
    {
        // Made and destroyed without applicationMade; the test only reaches the next line if that
        // destruction returns.
        FontPreparation fonts;
    }
    // With the application object there, the database is filled and answers.
    FontPreparation fonts;
    // The application object exists in a running test, so after wait the font database must list
    // the family.
    fonts.applicationMade();
    fonts.wait();
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Serif")));
}

void MainMenuTest::theSplashsFirstPicturesAreDrawnByTheBuild()
{
    startupDone = false;
    // Shows the splash straight from the registry instead of starting the program, so only its
    // pictures are examined.
    QWidget* splash = WindowRegistry::show(QStringLiteral("sobre"));
    for (const char* name : {"Image1", "Image2"}) {
        const auto* box = findControl<PictureBox>(splash, name);
        // The picture as prepared ahead of time at exactly the box's size; a null image means
        // nothing was prepared for that size.
        const QImage drawn = box->picture().prerendered(box->size());
        QVERIFY2(!drawn.isNull(), name);
        // Draws the same vector picture with antialiasing onto a transparent premultiplied image
        // of the same size, for comparison.
        QImage fromVector(box->size(), QImage::Format_ARGB32_Premultiplied);
        fromVector.fill(Qt::transparent);
        QPainter painter(&fromVector);
        painter.setRenderHint(QPainter::Antialiasing);
        box->picture().svg()->render(&painter, QRectF(fromVector.rect()));
        painter.end();
        // Compares every pixel exactly; a single differing pixel in either picture fails the row.
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                QCOMPARE(drawn.pixel(x, y), fromVector.pixel(x, y));
    }
}

void MainMenuTest::catalogue_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("instruction");
    // The menu as it is described, written out: each icon's caption and place
    // (twips), the window it opens, and the code and instruction it writes
    // there (none for the construction window). Two icons that swap places,
    // windows or texts fail here.
    const QString finish = QStringLiteral("Termine la oración según el modelo:");
    // Each instruction text below is shared by several rows; the preposition text keeps its double
    // blank.
    const QString answer = QStringLiteral("Conteste según el modelo:");
    const QString either = QStringLiteral("Conteste o termine la oración, según el caso:");
    const QString transform = QStringLiteral("Transforme la oración según el modelo:");
    const QString preposition =
        QStringLiteral("Complete con la preposición  y el pronombre personal adecuado:");
    // clang-format off
    QTest::newRow("AniButton9")     << "5/&3"   << 960  << 120  << "zoa_prn1" << "5/3:"   << finish;
    QTest::newRow("AniButton1")     << "5/&4/a" << 960  << 1080 << "zoa_prn1" << "5/4/a:" << answer;
    QTest::newRow("AniButton3")     << "5/4/&b" << 960  << 2040 << "zoa_prn1" << "5/4/b:" << answer;
    QTest::newRow("AniButton10")    << "5/4/&c" << 960  << 3000 << "zoa_prn1" << "5/4/c:" << answer;
    QTest::newRow("AniButton11")    << "5/7/&a" << 960  << 3960 << "zoa_prn1" << "5/7/a:" << answer;
    QTest::newRow("AniButton4")     << "5/&7/b" << 960  << 4920 << "zoa_prn1" << "5/7/b:" << answer;
    QTest::newRow("AniButton5")     << "3&+4+7" << 2400 << 120  << "zoa_prn1" << "3+4+7." << either;
    QTest::newRow("AniButton15")    << "&5/8"   << 2400 << 1080 << "zoa_prn2" << "5/8:"   << transform;
    // The only row with empty code and instruction; the test then checks the construction window's
    // own button instead of its labels.
    QTest::newRow("AniButton12")    << "5/&9 +" << 2400 << 2040 << "zoa_prn3" << ""       << "";
    QTest::newRow("AniButton14")    << "9/&11"  << 2400 << 3000 << "zoa_prn2" << "9/11:"  << transform;
    QTest::newRow("AniPushButton1") << "&10/5"  << 2400 << 3960 << "zoa_prn4" << "10/5."  << preposition;
    QTest::newRow("AniPushButton2") << "10/&6"  << 2400 << 4920 << "zoa_prn4" << "10/6."  << preposition;
    QTest::newRow("AniButton13")    << "&10/7"  << 3840 << 600  << "zoa_prn2" << "10/7:"  << answer;
    QTest::newRow("AniButton16")    << "10/&8"  << 3840 << 1560 << "zoa_prn2" << "10/8:"  << answer;
    QTest::newRow("AniButton6")     << "1&0/10" << 3840 << 2520 << "zoa_prn2" << "10/10:" << answer;
    QTest::newRow("AniButton2")     << "10&/11" << 3840 << 3480 << "zoa_prn2" << "10/11:" << answer;
    // The only caption without an ampersand, so this icon has no mnemonic letter.
    QTest::newRow("AniButton7")     << "11/12"  << 3840 << 4440 << "zoa_prn2" << "11/12:" << answer;
    // clang-format on
}

void MainMenuTest::catalogue()
{
    QFETCH(QString, caption);
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(QString, window);
    QFETCH(QString, code);
    QFETCH(QString, instruction);
    MainMenu* menu = menuOnScreen();
    QVERIFY(menu);
    // The menu has the icons described, and no other.
    int icons = 0;
    // Counts only tool buttons whose names begin with "Ani"; together with the 17 data rows this
    // means no extra or missing icon passes.
    for (const QToolButton* each : menu->findChildren<QToolButton*>())
        icons += each->objectName().startsWith(QStringLiteral("Ani")) ? 1 : 0;
    QCOMPARE(icons, 17);
    // The data tag doubles as the object name, so a row whose tag matches no icon fails on the
    // null check below.
    auto* icon = findControl<QToolButton>(menu, QTest::currentDataTag());
    QVERIFY(icon);
    QCOMPARE(icon->text(), caption);
    // The position is checked through the twips helper, with the same width 855 and height 1110
    // for every icon.
    QCOMPARE(icon->pos(), twips(left, top, 855, 1110).topLeft());
    QVERIFY(!icon->icon().isNull());

    QTest::mouseClick(icon, Qt::LeftButton);
    // The menu itself is no longer among the open windows once a drill window is open; only the
    // backdrop and the chosen window remain.
    QCOMPARE(openWindows(), QStringList({"hatter", window}));
    QWidget* shown = WindowRegistry::find(window);
    // The construction window has one exercise button of its own; which
    // exercise a drill window opens with, tst_exercise_tables holds.
    if (code.isEmpty())
        QVERIFY(!findControl<QAbstractButton>(shown, "Command3")->isEnabled());
    QVERIFY(findControl<QAbstractButton>(shown, "Command1")->isEnabled());
    // Drill windows must show the row's code, with its trailing colon or period, and its
    // instruction in their two labels.
    if (!code.isEmpty()) {
        QCOMPARE(findControl<QLabel>(shown, "Label1")->text(), code);
        QCOMPARE(findControl<QLabel>(shown, "Label2")->text(), instruction);
    }
}

void MainMenuTest::salirAndASecondLaunchGiveFreshWindows()
{
    MainMenu* menu = menuOnScreen();
    // Hovering Salir writes a text into the menu's status label; the fresh menu later must show an
    // empty label, proving that it is a new window.
    QTest::mouseMove(findControl<QWidget>(menu, "Command1"), QPoint(5, 5));
    QTest::mouseClick(findControl<QToolButton>(menu, "AniButton1"), Qt::LeftButton);
    QPointer<QWidget> drill = openWindow("zoa_prn1");
    QCOMPARE(findControl<QLabel>(drill, "Label1")->text(), QStringLiteral("5/4/a:"));
    // After these two clicks the code label's trailing colon becomes a period.
    QTest::mouseClick(findControl<QPushButton>(drill, "Command7"), Qt::LeftButton);
    QTest::mouseClick(findControl<QPushButton>(drill, "Command6"), Qt::LeftButton);
    QCOMPARE(findControl<QLabel>(drill, "Label1")->text(), QStringLiteral("5/4/a."));
    QTest::mouseClick(findControl<QPushButton>(drill, "Command1"), Qt::LeftButton);

    // Command3 returns to the menu: the drill closes and the menu and the backdrop are open again.
    QTest::mouseClick(findControl<QPushButton>(drill, "Command3"), Qt::LeftButton);
    QCOMPARE(openWindows(), QStringList({"alap", "hatter"}));
    // Looked up again because the menu shown now is a different window from the one fetched at the
    // start.
    auto* freshMenu = static_cast<MainMenu*>(openWindow("alap"));
    QCOMPARE(findControl<QLabel>(freshMenu, "Label3")->text(), QString());

    QTest::mouseClick(findControl<QToolButton>(freshMenu, "AniButton5"), Qt::LeftButton);
    QWidget* again = openWindow("zoa_prn1");
    // The QPointer is null if the old drill was deleted; the comparison holds either way, so a
    // reused window is the only way to fail.
    QVERIFY(again && again != drill.data());
    QCOMPARE(findControl<QLabel>(again, "Label1")->text(), QStringLiteral("3+4+7."));
    QCOMPARE(findControl<QLabel>(again, "Label2")->text(),
             QStringLiteral("Conteste o termine la oración, según el caso:"));
    // The newly opened drill starts with Command6 enabled and Command2 hidden, whatever the
    // previous drill did.
    QVERIFY(findControl<QPushButton>(again, "Command6")->isEnabled());
    QVERIFY(findControl<QPushButton>(again, "Command2")->isHidden());
}

void MainMenuTest::aboutBoxFromTheMenu()
{
    MainMenu* menu = menuOnScreen();
    menu->findChild<QAction*>(QStringLiteral("acerca"))->trigger();
    QWidget* about = openWindow("sobre");
    QVERIFY(about);
    // Unlike the splash, the About box shows Command1, sets no window cursor, and gives the Image2
    // picture a pointing hand.
    QVERIFY(findControl<QPushButton>(about, "Command1")->isVisible());
    QVERIFY(!about->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(findControl<PictureBox>(about, "Image2")->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!findControl<QTimer>(about, "Timer1")->isActive());
    // Of the two timers only Timer2, the one that steps the logo, runs in the About box.
    QVERIFY(findControl<QTimer>(about, "Timer2")->isActive());

    // A second trigger brings back the same window instead of opening another.
    menu->findChild<QAction*>(QStringLiteral("acerca"))->trigger();
    QCOMPARE(openWindow("sobre"), about);

    QTest::mouseClick(findControl<PictureBox>(about, "Image2"), Qt::LeftButton);
    QCOMPARE(desktop->messages.size(), 1);
    const RecordingDesktop::Message info = desktop->messages.first();
    QCOMPARE(info.title, QStringLiteral("Mi ez?"));
    QCOMPARE(info.icon, Desktop::Icon::Information);
    // The message is four lines separated by CR LF; the first holds the six sentences joined by
    // single blanks.
    const QStringList parts = info.text.split(QStringLiteral("\r\n"));
    QCOMPARE(parts.size(), 4);
    // Six sentences joined by blanks; the third is empty.
    const QStringList sentences{
        "A program jelen formájában egy készülõ spanyol nyelvtani gyakorlóanyag egy egységének "
        "próbaváltozata.",
        "A program szabad szoftver: a GNU General Public License 3. vagy (választása szerint) "
        "bármely késõbbi változatának feltételei szerint szabadon másolható, módosítható és "
        "továbbadható.",
        "",
        "A program közönséges asztali alkalmazás, amelyet a csomagjából, a rendszer "
        "csomagtelepítõjével kell telepíteni.",
        "A program fájlja (zoa) bármelyik mappába áthelyezhetõ; a csomag a /usr/bin mappába "
        "telepíti.",
        "Mind a programmal, mind a nyelvi anyaggal kapcsolatos bármilyen észrevételt, javaslatot, "
        "tanácsot köszönettel fogadok:"};
    QCOMPARE(parts[0], sentences.join(u' '));
    // The text must contain neither of these two letters anywhere.
    QVERIFY(!info.text.contains(u'ő') && !info.text.contains(u'ű'));
    // Each further line is indented by a fixed number of blanks: 6, 14 and 15.
    QVERIFY(parts[1].startsWith(QString(6, u' ') + "A"));
    QVERIFY(parts[2].startsWith(QString(14, u' ') + "1"));
    QCOMPARE(parts[3], QString(15, u' ') + "E-mail: zoa@example.org");
    QVERIFY(about->isVisible());

    // Command1 closes the About box; startupDone stays set because the menu was already running.
    QTest::mouseClick(findControl<QPushButton>(about, "Command1"), Qt::LeftButton);
    QCOMPARE(openWindow("sobre"), nullptr);
    QVERIFY(startupDone);
}

void MainMenuTest::animationOrder()
{
    menuOnScreen()->findChild<QAction*>(QStringLiteral("acerca"))->trigger();
    QPointer<QWidget> about = openWindow("sobre");
    auto frame = [&about](const char* name) {
        return findControl<PictureBox>(about, name)->picture();
    };
    // The three frames are kept in hidden picture boxes and must all differ, so the cycling checks
    // below can tell them apart.
    const Picture first = frame("Image3");
    const Picture second = frame("Image4");
    const Picture third = frame("Image5");
    QVERIFY(!first.isNull() && !second.isNull() && !third.isNull());
    QVERIFY(!(first == second) && !(second == third) && !(first == third));

    auto* image = findControl<PictureBox>(about, "Image1");
    QVERIFY(image->picture() == first);
    // The logo must move first to second to third and back to first, each step within one second.
    QTRY_VERIFY_WITH_TIMEOUT(image->picture() == second, 1000);
    QTRY_VERIFY_WITH_TIMEOUT(image->picture() == third, 1000);
    QTRY_VERIFY_WITH_TIMEOUT(image->picture() == first, 1000);

    // A picture that is none of the frames stays as it is.
    QVERIFY(about);
    // A picture that matches none of the three frames is left unchanged by a timer tick.
    image->setPicture(Picture::named(QStringLiteral(":/about/information.svg")));
    tick(findControl<QTimer>(about, "Timer2"));
    QCOMPARE(image->picture().path(), QStringLiteral(":/about/information.svg"));
}

void MainMenuTest::accentHelp()
{
    MainMenu* menu = menuOnScreen();
    auto* como = menu->findChild<QAction*>(QStringLiteral("como"));
    // The action text carries a mnemonic ampersand; the message title below is the same text
    // without it.
    QCOMPARE(como->text(), QStringLiteral("&Cómo ..."));
    como->trigger();
    QCOMPARE(desktop->messages.size(), 1);
    const QString expected = QStringLiteral(
        "Las letras acentuadas y signos especiales son como sigue (sobre la base del teclado "
        "inglés):\r\n"
        "                á = ' \r\n"
        "                é = ; \r\n"
        "                í = ` \r\n"
        "                ó = \\ \r\n"
        "                ú = / \r\n"
        "                ñ = [ \r\n"
        "                ¡ = @ \r\n"
        "                ¿ = # .\r\n"
        "Por supuesto, se pueden utilizar también los teclados español o  húngaro (insertándose, "
        "en este último caso, la \"ñ\", la \"¡\" y la \"¿\" con Alt+Número), etc.");
    QCOMPARE(desktop->messages.first().text, expected);
    QCOMPARE(desktop->messages.first().title, QStringLiteral("Cómo ..."));
    QCOMPARE(desktop->messages.first().icon, Desktop::Icon::Information);
    // Triggering the help must not make the desktop beep.
    QCOMPARE(desktop->beeps, 0);
}

void MainMenuTest::hoverTexts()
{
    MainMenu* menu = menuOnScreen();
    // The offscreen platform sends the pointer to the first window created
    // under it, whatever their stacking: the backdrop must not stand in the way.
    delete openWindow("hatter");
    QLabel* status = findControl<QLabel>(menu, "Label3");
    // Hovering an icon writes its long description into the status label.
    QTest::mouseMove(findControl<QWidget>(menu, "AniButton6"), QPoint(10, 10));
    QCOMPARE(status->text(),
             QStringLiteral("Unidad 10, ejercicio 10: Pronombres reflexivos átonos y tónicos, uso "
                            "con preposiciones (me ...  a mí mismo, de mí mismo, etc.)"));
    // Hovering the panel leaves the previous text in place instead of clearing it.
    QTest::mouseMove(findControl<QWidget>(menu, "Panel3D1"), QPoint(10, 10));
    QVERIFY(status->text().startsWith(QStringLiteral("Unidad 10, ejercicio 10")));
    QTest::mouseMove(findControl<QWidget>(menu, "Command1"), QPoint(10, 10));
    QCOMPARE(status->text(), QStringLiteral("Para salir del programa pulse aquí."));
    QWidget* background = menu->centralWidget();
    // A point 5 px in from the left and 70 px above the bottom of the menu's background brings up
    // the explanation of the figures.
    QTest::mouseMove(background, QPoint(5, background->height() - 70));
    const QString lead = QStringLiteral(
        "Las cifras indican las unidades y los ejercicios del libro de ejercicios gramaticales de "
        "español:");
    // The explanation is the lead text, then 48 blanks, then more than ten further characters, all
    // on a single line.
    QVERIFY(status->text().startsWith(lead + QString(48, u' ')));
    QVERIFY(status->text().size() > lead.size() + 48 + 10);
    QVERIFY(!status->text().contains(u'\n'));
}

// Tab visits the icons as a learner reads the screen, row by row from the
// left, whatever the order of the catalogue's rows, and then Cerrar.
void MainMenuTest::tabReadsTheIconsRowByRow()
{
    MainMenu* menu = menuOnScreen();
    QVERIFY(menu);
    QList<QWidget*> icons;
    // Collects the icon of every catalogue row, in the catalogue's own order.
    for (const CatalogueRow& row : exerciseCatalogue())
        icons << findControl<QWidget>(menu, row.icon.name);
    // Sorts by (y, x): a row at y 960 comes before one at y 2400 whatever their catalogue order,
    // and within a row smaller x comes first.
    std::sort(icons.begin(), icons.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    QList<QWidget*> tabbed{icons.front()};
    // Walks the focus chain once round from the first icon, keeping only visible widgets that
    // accept Tab focus.
    for (QWidget* next = icons.front()->nextInFocusChain(); next != icons.front();
         next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus && next->isVisible())
            tabbed << next;
    QCOMPARE(tabbed.mid(0, icons.size()), icons);
    // The widget reached right after the last icon must be Command1.
    QCOMPARE(tabbed.value(icons.size())->objectName(), QStringLiteral("Command1"));
}

void MainMenuTest::cerrarEndsEverything()
{
    MainMenu* menu = menuOnScreen();
    QTest::mouseClick(findControl<QToolButton>(menu, "AniButton9"), Qt::LeftButton);
    // Going through a drill and back to the menu before quitting shows that Cerrar also ends a
    // menu made anew.
    QTest::mouseClick(findControl<QPushButton>(openWindow("zoa_prn1"), "Command3"), Qt::LeftButton);
    // Looked up again because returning from the drill gives a different menu window.
    menu = static_cast<MainMenu*>(openWindow("alap"));
    menu->findChild<QAction*>(QStringLiteral("acerca"))->trigger();
    QVERIFY(openWindow("sobre"));
    // Clicking Command1 with the About box still open must end the program within the fixture's
    // time limit.
    QVERIFY(programEndsWithin(
        [menu] { QTest::mouseClick(findControl<QPushButton>(menu, "Command1"), Qt::LeftButton); }));
    // The backdrop is gone as well once the program has ended.
    QCOMPARE(openWindow("hatter"), nullptr);
}

void MainMenuTest::closingThroughTheFrame()
{
    // A drill window's close box goes back to the menu, as Salir does.
    MainMenu* menu = menuOnScreen();
    QTest::mouseClick(findControl<QToolButton>(menu, "AniButton3"), Qt::LeftButton);
    // Closing the drill through its frame leaves the same windows as Salir: the menu and the
    // backdrop.
    closeThroughFrame(openWindow("zoa_prn1"));
    QCOMPARE(openWindows(), QStringList({"alap", "hatter"}));

    // The About box's close box closes it.
    openWindow("alap")->findChild<QAction*>(QStringLiteral("acerca"))->trigger();
    closeThroughFrame(openWindow("sobre"));
    QCOMPARE(openWindow("sobre"), nullptr);

    // The menu's close box ends the program, as "&Cerrar" does.
    QWidget* freshMenu = openWindow("alap");
    // Closing the menu through its frame must end the program within the fixture's limit, just as
    // Cerrar does.
    QVERIFY(programEndsWithin([freshMenu] { closeThroughFrame(freshMenu); }));
    QCOMPARE(openWindow("hatter"), nullptr);
}

QTEST_MAIN(MainMenuTest)
#include "tst_main_menu.moc"
