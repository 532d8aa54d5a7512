// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/about_window.h"

#include "ui/desktop.h"
#include "ui/first_paint.h"
#include "ui/layout.h"
#include "ui/message_boxes.h"
#include "ui/picture_box.h"
#include "ui/spoken_language.h"
#include "ui/spoken_titles.h"
#include "ui/spoken_words.h"
#include "ui/window_placement.h"
#include "ui/window_registry.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The splash gives way, and the logo moves on, every fifth of a second.
constexpr int tickMs = 200;

// The contact lines of "Mi ez?" stand indented under the text, each by its
// own count of blanks, as they always have; the panel's caption is pushed
// under the logo by its leading blanks.
constexpr int authorIndent = 6;
constexpr int addressIndent = 14;
constexpr int mailIndent = 15;
constexpr int captionUnderLogo = 74;

// The "Mi ez?" box: what the program is, on what terms it is passed on, how it
// is installed and where it lives, and where to write. The third sentence is
// empty, as the program has always had it. It is all Hungarian.
const QString informationText =
    QStringList{
        hungarian(QStringList{
            QStringLiteral("A program jelen formájában egy készülõ spanyol nyelvtani gyakorlóanyag "
                           "egy egységének próbaváltozata."),
            QStringLiteral("A program szabad szoftver: a GNU General Public License 3. vagy "
                           "(választása szerint) bármely késõbbi változatának feltételei szerint "
                           "szabadon másolható, módosítható és továbbadható."),
            QString(),
            QStringLiteral("A program közönséges asztali alkalmazás, amelyet a csomagjából, a "
                           "rendszer csomagtelepítõjével kell telepíteni."),
            QStringLiteral("A program fájlja (zoa) bármelyik mappába áthelyezhetõ; a csomag a "
                           "/usr/bin mappába telepíti."),
            QStringLiteral("Mind a programmal, mind a nyelvi anyaggal kapcsolatos bármilyen "
                           "észrevételt, javaslatot, tanácsot köszönettel fogadok:"),
        }
                      .join(u' ')),
        QString(authorIndent, u' ') + hungarian(QStringLiteral("A ZOA szerzõi, ZOA-mûhely")),
        QString(addressIndent, u' ') + hungarian(QStringLiteral("1111 Budapest, Példa utca 1.")),
        QString(mailIndent, u' ') + hungarian(QStringLiteral("E-mail: zoa@example.org")),
    }
        .join(QStringLiteral("\r\n"));

// A screen reader offers the window as a dialog, and so reads its lines with
// its title as it opens: the authors, the year and the invitation to more.
QAccessibleInterface* aboutWindowFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("AboutWindow"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    return nullptr;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(registryName.toString());
    static const bool readAsADialog = [] {
        QAccessible::installFactory(aboutWindowFactory);
        return true;
    }();
    Q_UNUSED(readAsADialog);
    setWindowTitle(QStringLiteral("A c e r c a   d e   Z  O  A"));
    namesItsTitleInWords(this);
    paintBackground(this, Palette::lightGrey);
    setFixedSize(twipsSize(6120, 3585));

    const QFont times = layoutFont(QStringLiteral("Times New Roman"), 12);
    const QFont arial = layoutFont(QStringLiteral("Arial"), 8.25);
    // The panel's caption stands in its middle, the name under the animated logo.
    panel = makeLabel(this, QStringLiteral("Panel3D1"), twips(360, 240, 5415, 2670),
                      QString(captionUnderLogo, u' ') + QStringLiteral("Z O A"),
                      {times, Qt::AlignCenter});
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setMargin(4);

    QWidget* p = panel;
    const QColor clear(Qt::transparent);
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    logo = new PictureBox(QStringLiteral("Image1"), twips(3960, 240, 1215, 975),
                          PictureBox::Fit::Stretch, p);
    const QList<QLabel*> lines{
        makeLabel(
            p, QStringLiteral("Label5"), twips(360, 960, 3615, 255),
            QStringLiteral("(Vadidurudo rerezererora de español)"),
            {layoutFont(QStringLiteral("Times New Roman"), 10), topLeft, Palette::black, clear}),
        makeLabel(p, QStringLiteral("Label3"), twips(480, 1455, 645, 375), QStringLiteral("Autor:"),
                  {arial, topLeft, Palette::black, clear}),
        makeLabel(p, QStringLiteral("Label4"), twips(1200, 1440, 3585, 495),
                  hungarian(QStringLiteral("A ZOA szerzõi, ZOA-mûhely, Budapest")),
                  {arial, topLeft, Palette::black, clear}),
        makeLabel(p, QStringLiteral("Label2"), twips(2160, 1680, 735, 375), QStringLiteral("1999"),
                  {arial, topLeft, Palette::black, clear}),
        makeLabel(
            p, QStringLiteral("Label6"), twips(480, 2040, 3735, 375),
            QStringLiteral("Si quiere más información, pulse aquí:"),
            {layoutFont(QStringLiteral("Times New Roman"), 11), topLeft, Palette::black, clear}),
    };
    // A listener hears every line in words, the authors in Hungarian. A
    // screen reader reads a dialog's lines of three words and more as it
    // opens, top to bottom: the authors' line says who they are and when, as
    // the lines of one word beside it show.
    speaksInWords(panel, {{QStringLiteral("ZOA"), Language::Spanish}});
    for (QLabel* line : lines)
        speaksInWords(line);
    speaksInWords(lines[2],
                  {{QStringLiteral("Autor,"), Language::Spanish},
                   {spokenWords(lines[2]->text(), Language::Hungarian) + u',', Language::Hungarian},
                   {lines[3]->text(), Language::Spanish}});
    informationPicture = new PictureBox(QStringLiteral("Image2"), twips(4320, 1920, 480, 480),
                                        PictureBox::Fit::Stretch, p);
    informationPicture->setPicture(Picture::named(QStringLiteral(":/about/information.svg")),
                                   QStringLiteral("Mi ez?"));
    logo->setAccessibleName(QStringLiteral("Logotipo"));
    informationPicture->setAccessibleName(QStringLiteral("Más información"));
    connect(informationPicture, &PictureBox::clicked, this, &AboutWindow::showInformation);

    okButton =
        makeButton(this, QStringLiteral("Command1"), twips(2520, 3000, 1215, 495),
                   QStringLiteral("&Vale"), layoutFont(QStringLiteral("MS Sans Serif"), 9.75));
    okButton->hide();
    connect(okButton, &QPushButton::clicked, this, &QWidget::close);

    const char* frames[] = {"Image3", "Image4", "Image5"};
    PictureBox** frameBoxes[] = {&logoFrame1, &logoFrame2, &logoFrame3};
    for (int i = 0; i < 3; ++i) {
        *frameBoxes[i] =
            new PictureBox(QLatin1String(frames[i]), twips(120 + 720 * i, 3000, 615, 495),
                           PictureBox::Fit::Stretch, this);
        (*frameBoxes[i])->hide();
    }
    logoFrame1->setPicture(Picture::named(QStringLiteral(":/about/frame1.svg")));

    splashTimer = new QTimer(this);
    splashTimer->setObjectName(QStringLiteral("Timer1"));
    splashTimer->setInterval(tickMs);
    // While a message box is open the timers rest: the splash gives way at its
    // first tick after the box, and the logo stands still until then.
    MessageBoxes::onTick(splashTimer, this, [this] { endSplash(); });
    animationTimer = new QTimer(this);
    animationTimer->setObjectName(QStringLiteral("Timer2"));
    animationTimer->setInterval(tickMs);
    MessageBoxes::onTick(animationTimer, this, [this] { animateLogo(); });

    // Load step.
    centreOnScreen(this);
    desktop().setTopmost(this, true);
    logo->setPicture(logoFrame1->picture(), QStringLiteral("ZOA"));
    if (!startupDone) {
        okButton->hide();
        // The splash's first picture comes first: the pointer's theme and the
        // later frames of the logo are read once it is on screen, a fifth of a
        // second before the logo moves.
        afterFirstPaint(this, [this] {
            showBusyPointer();
            loadLaterFrames();
        });
    } else {
        offerTheInformation();
        okButton->show();
        loadLaterFrames();
    }
    splashTimer->start();
    animationTimer->start();
}

void AboutWindow::showBusyPointer()
{
    // The busy pointer over the whole splash, the picture that opens "Mi ez?"
    // included: the program is getting ready. Only while it is the splash.
    if (!startupDone && !givingWay)
        setCursor(Qt::WaitCursor);
}

void AboutWindow::loadLaterFrames()
{
    if (logoFrame2->picture().isNull())
        logoFrame2->setPicture(Picture::named(QStringLiteral(":/about/frame2.svg")));
    if (logoFrame3->picture().isNull())
        logoFrame3->setPicture(Picture::named(QStringLiteral(":/about/frame3.svg")));
}

void AboutWindow::becomeAboutBox()
{
    okButton->setEnabled(true);
    okButton->show();
    splashTimer->stop();
    unsetCursor();
    offerTheInformation();
}

void AboutWindow::offerTheInformation()
{
    informationPicture->setCursor(Qt::PointingHandCursor);
    // Tab reaches the picture too, as a button; the keys start on Vale,
    // which Enter presses, as ever.
    informationPicture->offerAsButton();
    okButton->setFocus();
}

void AboutWindow::animateLogo()
{
    loadLaterFrames(); // should the logo move before the splash was ever painted
    const Picture shown = logo->picture();
    if (shown == logoFrame1->picture())
        logo->setPicture(logoFrame2->picture(), QStringLiteral("ZOA"));
    else if (shown == logoFrame2->picture())
        logo->setPicture(logoFrame3->picture(), QStringLiteral("ZOA"));
    else if (shown == logoFrame3->picture())
        logo->setPicture(logoFrame1->picture(), QStringLiteral("ZOA"));
}

void AboutWindow::endSplash()
{
    splashTimer->stop();
    WindowRegistry::showHome();
    givingWay = true;
    close();
}

void AboutWindow::showInformation()
{
    desktop().message(this, QStringLiteral("Mi ez?"), informationText, Desktop::Icon::Information);
}

void AboutWindow::closeEvent(QCloseEvent* event)
{
    // The splash cannot be dismissed: it gives way to the menu by itself.
    if (!startupDone && splashTimer->isActive() && !givingWay) {
        event->ignore();
        return;
    }
    splashTimer->stop();
    animationTimer->stop();
    startupDone = true;
    event->accept();
}
