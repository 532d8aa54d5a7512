// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/zoa_prn3.h"

#include "construction/construction_judging.h"
#include "construction/sentence_patterns.h"
#include "drills/answer_rules.h"
#include "drills/item_draw.h"
#include "ui/always_on_top.h"
#include "ui/answer_box.h"
#include "ui/contrast.h"
#include "ui/desktop.h"
#include "ui/hover_texts.h"
#include "ui/layout.h"
#include "ui/picture_box.h"
#include "ui/window_placement.h"
#include "ui/window_registry.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using namespace AnswerRules;

namespace {

const QString wrongAnswer =
    QStringLiteral("No es correcto. Pruébelo otra vez. ¡Atención a la ortografía!");
const QColor teal(0, 128, 128);
const QColor ioBadge(184, 136, 99);
// The wrong-answer message: red, yet dark enough to read on the window's grey.
const QColor warningRed(140, 0, 0);

// Options made in the same frame are siblings, so Qt's auto-exclusivity lets only one of them be
// checked at a time. The four groups are the activity, question-type, subject and indirect-object
// frames.
QRadioButton* makeOption(QWidget* frame, const char* name, QRect geometry, const QString& caption)
{
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(geometry);
    option->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 9.75));
    // A disabled choice stays readable on the grey of the window.
    QPalette palette = option->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    option->setPalette(palette);
    return option;
}

// An empty title gives the untitled frames Frame3D4 and Frame3D5 that surround the question line
// and the answer box.
QGroupBox* makeFrame(QWidget* parent, const char* name, QRect geometry, const QString& title)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    frame->setFont(layoutFont(QStringLiteral("Arial"), 9.75));
    return frame;
}

// These boxes are never shown. Text1, Text3, Text4 and Text5 only store the displayed form of the
// model answer, question and alternatives, which the labels then copy.
QLineEdit* makeWorkBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->hide();
    return box;
}

// An option button of a group can only be cleared with its group's rule
// suspended for a moment.
void unselect(QRadioButton* option)
{
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

// The patterns whose sentences are questions: their first letter is not corrected.
bool isQuestionPattern(int pattern)
{
    // checkAnswer passes patternCode through here to judgeConstructionAnswer. For example, code 9
    // returns true, while 10, 11 or any code not listed returns false.
    switch (pattern) {
    case 4:
    case 5:
    case 8:
    case 9:
    case 12:
    case 13:
    case 14:
    case 16:
    case 18:
        return true;
    default:
        return false;
    }
}

} // namespace

// The order of construction matters: layOutControls creates every widget, and only then can
// wireControls connect them and addHoverTexts register them.
zoa_prn3::zoa_prn3(QWidget* parent)
    : QMainWindow(parent)
    , background(new QWidget(this))
{
    setObjectName(QStringLiteral("zoa_prn3"));
    setWindowTitle(
        QStringLiteral("Z O A  ---  Pronombres personales: Unidad 5, Ejercicio 9 (+ Unidad 10)"));
    paintBackground(background, Palette::lightGrey);
    setCentralWidget(background);
    layOutControls();
    wireControls();
    addHoverTexts();

    // The background is fixed at 9600 by 8010 twips. adjustSize then fits the window around it and
    // the menu bar, and setFixedSize freezes that result so the window cannot be resized.
    background->setFixedSize(twipsSize(9600, 8010));
    adjustSize();
    setFixedSize(size());

    // Load step.
    centreOnScreen(this);
    // This works only because wireControls has already bound mnuOntop. Triggering the action once
    // at load runs whatever on-top handling bindOnTopItem attached to it.
    toggleOnTop();
    // Each setChecked here fires the toggled connections made in wireControls. Option3D1 runs
    // chooseActivity, which disables the question types and resets the window. Option3D8 and D3
    // run chooseSubject and chooseIndirectObject, which give empty badge text and so hide all four
    // badge labels.
    Option3D1->setChecked(true);
    Option3D8->setChecked(true);
    D3->setChecked(true);
    // The shared tables are filled only after the toggles above have run resetWindow, which has
    // already written set 7's verb and called fillRowPictures.
    ZOA_PRN11::fillAll();
    // Label4 holds the message from load, but it stays hidden until checkAnswer or showSolution
    // shows it.
    Label4->setText(wrongAnswer);
}

void zoa_prn3::layOutControls()
{
    const QFont commandFont = layoutFont(QStringLiteral("MS Sans Serif"), 9.75);
    const QFont badgeFont = layoutFont(QStringLiteral("Arial"), 12);
    const QFont times12 = layoutFont(QStringLiteral("Times New Roman"), 12);
    const QFont small = layoutFont(QStringLiteral("Arial"), 8.25);
    const QColor clear(Qt::transparent);
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Controls are placed in twips on the background, or on a frame where one is given as parent.
    QWidget* w = background;

    // clang-format off
    Command6  = makeButton(w, "Command6",  twips(0, 0, 1215, 495),      "&Comenzar", commandFont);
    Command16 = makeButton(w, "Command16", twips(1200, 0, 1095, 495),   "&Modelo",   commandFont);
    Command15 = makeButton(w, "Command15", twips(2280, 0, 975, 495),    "&Ayuda",    commandFont);
    Command9  = makeButton(w, "Command9",  twips(3240, 0, 855, 495),    "&Salir",    commandFont);
    // While this small unlabelled button is enabled, exerciseChosen is false and startItem draws
    // no set. Clicking it disables it for good, until the window is rebuilt.
    Command3  = makeButton(w, "Command3",  twips(4200, 150, 210, 210),  "",          commandFont);

    // Label6 and Label1 share one rectangle. Label6 gives the teal field and Label1 draws the
    // subject badge text over it, and chooseSubject shows or hides the two together.
    Label6  = makeLabel(w, "Label6",  twips(5880, 60, 1740, 390), "", {badgeFont, centred, Palette::white, teal});
    Label1  = makeLabel(w, "Label1",  twips(5880, 60, 1740, 390), "", {badgeFont, centred, Palette::white, clear});
    // Label14 and Label15 form the indirect-object badge in the same way. readableTextOn picks
    // Label15's text colour for the ioBadge field.
    Label14 = makeLabel(w, "Label14", twips(7740, 60, 1740, 390), "", {badgeFont, centred, Palette::white, ioBadge});
    Label15 = makeLabel(w, "Label15", twips(7740, 60, 1740, 390), "", {badgeFont, centred, readableTextOn(ioBadge), clear});

    Frame3D1   = makeFrame(w, "Frame3D1", twips(120, 600, 3750, 1260), "Actividad");
    Option3D1  = makeOption(Frame3D1, "Option3D1",  twips(150, 300, 3450, 300), "&Haga oraciones");
    Option3D2  = makeOption(Frame3D1, "Option3D2",  twips(150, 600, 3450, 300), "&Pregunte");
    Option3D3  = makeOption(Frame3D1, "Option3D3",  twips(150, 900, 3450, 300), "Con&teste");
    Frame3D2   = makeFrame(w, "Frame3D2", twips(120, 1920, 3750, 1260), "Pregunta");
    Option3D4  = makeOption(Frame3D2, "Option3D4",  twips(150, 300, 3450, 300), "&General (Sí/No)");
    Option3D5  = makeOption(Frame3D2, "Option3D5",  twips(150, 600, 3450, 300), "Parcia&l  I. (hacer)");
    Option3D10 = makeOption(Frame3D2, "Option3D10", twips(150, 900, 3450, 300), "Parc&ial II. (¿Quién? Etc.)");
    Frame3D3   = makeFrame(w, "Frame3D3", twips(120, 3240, 3750, 930), "Sujeto");
    Label9     = makeLabel(Frame3D3, "Label9", twips(2760, 240, 930, 210), "Ud./Uds.", {small, left, Palette::black, clear});
    Option3D6  = makeOption(Frame3D3, "Option3D6",  twips(150, 480, 870, 300),  "&1/11");
    Option3D7  = makeOption(Frame3D3, "Option3D7",  twips(1020, 480, 870, 300), "&2/22");
    Option3D8  = makeOption(Frame3D3, "Option3D8",  twips(1890, 480, 870, 300), "&3/33");
    Option3D9  = makeOption(Frame3D3, "Option3D9",  twips(2760, 480, 870, 300), "3&/33");
    SSFrame1   = makeFrame(w, "SSFrame1", twips(120, 4230, 3750, 930), "Complemento indirecto");
    Label13    = makeLabel(SSFrame1, "Label13", twips(2760, 240, 930, 210), "Ud./Uds.", {small, left, Palette::black, clear});
    D1         = makeOption(SSFrame1, "D1", twips(150, 480, 870, 300),  "1/11");
    D2         = makeOption(SSFrame1, "D2", twips(1020, 480, 870, 300), "2/22");
    D3         = makeOption(SSFrame1, "D3", twips(1890, 480, 870, 300), "3/33");
    D4         = makeOption(SSFrame1, "D4", twips(2760, 480, 870, 300), "3/33");
    // clang-format on

    Picture1 = new QFrame(w);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(4080, 600, 3060, 2310));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image1 = new PictureBox(QStringLiteral("Image1"), twips(30, 30, 3000, 2250),
                            PictureBox::Fit::Stretch, Picture1);
    // The pointing cursor marks the picture as clickable: a click runs showWords.
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setAccessibleName(QStringLiteral("Imagen de la oración"));
    Command3->setAccessibleName(QStringLiteral("Ejercicio 5/9"));

    // clang-format off
    Label12 = makeLabel(w, "Label12", twips(7320, 1350, 2160, 660), "", {times12, centred, Palette::black, Palette::lightGrey, Border::Single});
    Label11 = makeLabel(w, "Label11", twips(7320, 1350, 2160, 660), "", {layoutFont(QStringLiteral("Times New Roman"), 16), centred, Palette::black, clear, Border::None, false, true});
    Label4  = makeLabel(w, "Label4",  twips(4080, 3000, 5400, 600), "", {layoutFont(QStringLiteral("Arial"), 9.75), left, warningRed, clear, Border::None, true});
    // Label3 and Label10 hold the model answer and the second alternative. prepareSolutionLines
    // fills them, but they stay hidden until showSolution.
    Label3  = makeLabel(w, "Label3",  twips(4080, 3660, 5400, 660), "", {times12, left, QColor(0, 0, 128), clear, Border::None, true, true});
    Label10 = makeLabel(w, "Label10", twips(4080, 4380, 5400, 660), "", {times12, left, QColor(0, 0, 128), clear, Border::None, true, true});
    // clang-format on

    Frame3D5 = makeFrame(w, "Frame3D5", twips(120, 5220, 9360, 690), QString());
    Label7 = makeLabel(Frame3D5, "Label7", twips(120, 210, 9120, 390), "",
                       {times12, centred, Palette::black, clear, Border::None, false, true});
    Frame3D4 = makeFrame(w, "Frame3D4", twips(120, 5940, 9360, 690), QString());
    // Every key pressed in Text2 hides the solution lines, so a shown solution does not stay
    // beside a new attempt.
    Text2 = new AnswerBox(Frame3D4);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(QStringLiteral("Respuesta"));
    Text2->setGeometry(twips(120, 210, 8400, 405));
    Text2->setFont(times12);
    Label2 = makeLabel(Frame3D4, "Label2", twips(8580, 210, 660, 390), ". / ?",
                       {times12, centred, Palette::black, clear});

    Command7 = makeButton(w, "Command7", twips(3000, 6690, 1500, 450), "Siguient&e", commandFont);
    Command1 = makeButton(w, "Command1", twips(4920, 6690, 1500, 450), "Solució&n", commandFont);
    // pressDefaultButton relies on this flag when Return is pressed in Text2.
    Command7->setDefault(true);

    Text1 = makeWorkBox(w, "Text1");
    Text3 = makeWorkBox(w, "Text3");
    Text4 = makeWorkBox(w, "Text4");
    Text5 = makeWorkBox(w, "Text5");

    // Label8 is the strip along the bottom where HoverTexts shows the text of the control under
    // the pointer.
    Label8 = makeLabel(w, "Label8", twips(0, 7230, 9600, 780), "",
                       {times12, centred, Palette::white, Palette::darkGrey, Border::Single, true});

    mnuOpciones = menuBar()->addMenu(QStringLiteral("&Opciones"));
    mnuOpciones->setObjectName(QStringLiteral("mnuOpciones"));
    mnuOntop = mnuOpciones->addAction(QStringLiteral("&OnTop"));
    mnuOntop->setObjectName(QStringLiteral("mnuOntop"));

    // As laid out, before the load step runs.
    Label4->hide();
    Label6->hide();
    Label1->hide();
    Label14->hide();
    Label15->hide();
    setTabOrderOf({Command6,   Text2,     Command7,  Command1,  Command16, Command15,
                   Command9,   Option3D1, Option3D2, Option3D3, Option3D4, Option3D5,
                   Option3D10, Option3D6, Option3D7, Option3D8, Option3D9, D1,
                   D2,         D3,        D4,        Command3});
}

void zoa_prn3::wireControls()
{
    bindOnTopItem(this, mnuOntop);
    // toggled fires both for the option losing the check and for the one gaining it. Testing `on`
    // makes each change run its handler once, for the new choice.
    for (QRadioButton* option : {Option3D1, Option3D2, Option3D3})
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on)
                chooseActivity(option);
        });
    for (QRadioButton* option : {Option3D4, Option3D5, Option3D10})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                resetWindow();
        });
    for (QRadioButton* option : {Option3D6, Option3D7, Option3D8, Option3D9})
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on)
                chooseSubject(option);
        });
    for (QRadioButton* option : {D1, D2, D3, D4})
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on)
                chooseIndirectObject(option);
        });
    // The lambda drops startItem's bool result, which only showModel uses.
    connect(Command6, &QPushButton::clicked, this, [this] { startItem(); });
    connect(Command7, &QPushButton::clicked, this, &zoa_prn3::checkAnswer);
    connect(Command1, &QPushButton::clicked, this, &zoa_prn3::showSolution);
    connect(Command16, &QPushButton::clicked, this, &zoa_prn3::showModel);
    connect(Command15, &QPushButton::clicked, this, &zoa_prn3::showHelp);
    // Closing by Salir passes through closeEvent like closing by the frame, so both bring back the
    // menu window.
    connect(Command9, &QPushButton::clicked, this, &QWidget::close);
    // Choosing the exercise here disables Command3 before resetWindow, so from then on
    // exerciseChosen is true and startItem draws sets.
    connect(Command3, &QPushButton::clicked, this, [this] {
        Command3->setEnabled(false);
        resetWindow();
    });
    connect(Image1, &PictureBox::clicked, this, &zoa_prn3::showWords);
    connect(Text2, &AnswerBox::keyPressed, this, [this] {
        Label3->hide();
        Label10->hide();
    });
    // Enter in the answer box is routed to pressDefaultButton rather than clicking Command7
    // directly.
    connect(Text2, &QLineEdit::returnPressed, this, &zoa_prn3::pressDefaultButton);
}

void zoa_prn3::addHoverTexts()
{
    // The returned empty string is what Label8 shows when no listed control is under the pointer.
    hover = new HoverTexts(Label8, background, [] { return QString(); });
    // clang-format off
    const std::pair<QWidget*, const char16_t*> texts[] = {
        {Command6,   u"Para comenzar/recomenzar el ejercicio, pulse aquí."},
        {Command7,   u"Para comprobar su solución y pasar a la oración haga clic sobre este botón o pulse \"Enter\"."},
        {Command9,   u"Para terminar el ejercicio, pulse aquí."},
        {Command15,  u"Información sobre el uso del ejercicio"},
        {Command16,  u"El modelo que se debe seguir al hacer el ejercicio."},
        {Command1,   u"La solución correcta"},
        {Option3D1,  u"Haga oraciones sobre la base de la imagen. Preste atención al sujeto y al complemento indirecto (persona, número), así como al uso de los pronombres átonos."},
        {Option3D2,  u"Pregunte. Preste atención al tipo de la pregunta, así como al sujeto y al complemento indirecto (persona, número)."},
        {Option3D3,  u"Conteste a las preguntas. Preste atención al sujeto y al complemento indirecto (persona, número), así como al uso de los pronombres átonos."},
        {Option3D4,  u"Pregunta general: cuando se espera una respuesta con \"Sí\" o \"No\". (Por ej.: \"¿Me das unas flores?\")"},
        {Option3D5,  u"Pregunta del tipo: \"¿Qué haces?\""},
        {Option3D10, u"Pregunta con un pronombre interrogativo: \"¿Quién?\", \"¿Dónde?\", \"¿A quién?\", \"¿Cuándo?\", etc."},
        {Option3D6,  u"El sujeto es: \"yo/nosotros\""},
        {Option3D7,  u"El sujeto es: \"tú/vosotros\""},
        {Option3D8,  u"El sujeto es un nombre en singular o plural: \"Pedro\", \"Las chicas\", etc."},
        {Option3D9,  u"El sujeto es: \"Usted/Ustedes\""},
        {D1,         u"El complemento indirecto es: \"me (a mí)/nos (a nosotros)\""},
        {D2,         u"El complemento indirecto es: \"te (a ti)/os (a vosotros)\""},
        {D3,         u"El complemento indirecto es: \"le (a _ _ _)/les (a _ _ _s)\""},
        {D4,         u"El complemento indirecto es: \"le (a usted)/les (a ustedes)\""},
        {Image1,     u"Si hace clic sobre la imagen, verá las palabras que debe utilizar."},
        {Label1,     u"El sujeto: 1/11 = yo/nosotros; 2/22 = tú/vosotros"},
        {Label15,    u"El complemento indirecto es: 1/11 = me (a mí)/nos (a nosotros); 2/22 = te (a ti)/os (a vosotros)"},
        {Label11,    u"Comience su pregunta así."},
        {Label7,     u"Éste es el espacio donde puede ver las preguntas"},
        {Text2,      u"Éste es el espacio donde debe entrar sus soluciones."},
    };
    // clang-format on
    for (const auto& [control, text] : texts)
        hover->add(control, QString::fromUtf16(text));
}

// This is derived only from the checked buttons: Option3D1, or no checked activity, counts as
// MakeSentences.
Activity zoa_prn3::activity() const
{
    if (Option3D2->isChecked())
        return Activity::Ask;
    if (Option3D3->isChecked())
        return Activity::Answer;
    return Activity::MakeSentences;
}

// General is also the result when all three question types are unchecked, which is how
// chooseActivity leaves them for Option3D1.
QuestionType zoa_prn3::questionType() const
{
    if (Option3D5->isChecked())
        return QuestionType::PartialI;
    if (Option3D10->isChecked())
        return QuestionType::PartialII;
    return QuestionType::General;
}

// Option3D8, or no checked subject, counts as a third-person noun subject.
Person zoa_prn3::subject() const
{
    if (Option3D6->isChecked())
        return Person::First;
    if (Option3D7->isChecked())
        return Person::Second;
    if (Option3D9->isChecked())
        return Person::Usted;
    return Person::Third;
}

// D3, or no checked indirect object, counts as third person.
Person zoa_prn3::indirectObject() const
{
    if (D1->isChecked())
        return Person::First;
    if (D2->isChecked())
        return Person::Second;
    if (D4->isChecked())
        return Person::Usted;
    return Person::Third;
}

// The exercise counts as chosen exactly when Command3 has been clicked and disabled.
bool zoa_prn3::exerciseChosen() const
{
    return !Command3->isEnabled();
}

// This hides everything that belongs to one item and clears the state each item builds: the
// question word, the pronouns, the impossible flag and shownCount. With shownCount at 0 and the
// set marks refilled, the next startItem with an exercise chosen begins a new run through
// pickFirstSet.
void zoa_prn3::resetWindow()
{
    Text2->hide();
    Command7->hide();
    Command1->hide();
    Label7->clear();
    Label7->hide();
    Frame3D5->hide();
    Image1->clearPicture();
    Label3->hide();
    Label10->clear();
    Label4->clear();
    Label3->clear();
    questionWord.clear();
    Label10->hide();
    // runEngine may have overwritten set 7's third-person verb in the shared tables. Putting back
    // "sirven" keeps one item's form from reaching the next.
    ZOA_PRN11::tables.verbThird[7] = QStringLiteral("sirven");
    Label11->clear();
    Label11->hide();
    Label12->hide();
    shownCount = 0;
    impossibleFlag = 0;
    ustedPronoun.clear();
    yoPronoun.clear();
    ZOA_PRN11::fillRowPictures();
}

// Every branch ends in at least one resetWindow. The setChecked calls also fire their own handlers
// immediately, so a switch of activity may reset the window several times.
void zoa_prn3::chooseActivity(QRadioButton* option)
{
    if (option == Option3D1) {
        for (QRadioButton* type : {Option3D4, Option3D5, Option3D10}) {
            unselect(type);
            type->setEnabled(false);
        }
        for (QRadioButton* person : {Option3D6, Option3D7, Option3D8, Option3D9, D1, D2, D3, D4})
            person->setEnabled(true);
        resetWindow();
    } else if (option == Option3D2) {
        resetWindow();
        for (QRadioButton* type : {Option3D4, Option3D5, Option3D10})
            type->setEnabled(true);
        Option3D4->setChecked(true);
        // Unchecking before disabling matters. A disabled option that stayed checked would still
        // make subject() return First.
        unselect(Option3D6);
        Option3D6->setEnabled(false);
        Option3D7->setEnabled(true);
        Option3D7->setChecked(true);
        Option3D9->setEnabled(true);
        Option3D8->setEnabled(true);
    } else {
        for (QRadioButton* type : {Option3D4, Option3D5, Option3D10})
            type->setEnabled(true);
        Option3D4->setChecked(true);
        unselect(Option3D7);
        Option3D7->setEnabled(false);
        Option3D6->setEnabled(true);
        Option3D6->setChecked(true);
        unselect(Option3D9);
        Option3D9->setEnabled(false);
        Option3D8->setEnabled(true);
        resetWindow();
    }
}

void zoa_prn3::chooseSubject(QRadioButton* option)
{
    resetWindow();
    // For example, Option3D9 gives "Ud./Uds." and Option3D8 gives an empty badge, which hides both
    // Label1 and its teal field Label6.
    const QString badge = option == Option3D6   ? QStringLiteral("1 / 1 1")
                          : option == Option3D7 ? QStringLiteral("2 / 2 2")
                          : option == Option3D9 ? QStringLiteral("Ud./Uds.")
                                                : QString();
    Label1->setText(badge);
    Label1->setVisible(!badge.isEmpty());
    Label6->setVisible(!badge.isEmpty());
}

void zoa_prn3::chooseIndirectObject(QRadioButton* option)
{
    resetWindow();
    // This mirrors chooseSubject for the indirect object: D1, D2 and D4 give a badge, and D3 hides
    // Label14 and Label15.
    const QString badge = option == D1   ? QStringLiteral("1 / 1 1")
                          : option == D2 ? QStringLiteral("2 / 2 2")
                          : option == D4 ? QStringLiteral("Ud./Uds.")
                                         : QString();
    Label15->setText(badge);
    Label15->setVisible(!badge.isEmpty());
    Label14->setVisible(!badge.isEmpty());
}

QString zoa_prn3::asShown(const QString& sentence, bool openQuestion) const
{
    const QString capitalised = capitaliseAt(sentence, 0).text;
    // The opening "¿" is added after capitalising, so position 0 is always the sentence's own
    // first letter.
    return openQuestion ? QStringLiteral("¿") + capitalised : capitalised;
}

void zoa_prn3::runEngine(int pattern, bool firstCall)
{
    EngineInput input;
    input.pattern = pattern;
    input.set = currentRow;
    input.indirectObject = indirectObject();
    input.activity = activity();
    input.subject = subject();
    input.questionType = questionType();
    input.questionWord = questionWord;
    input.firstCall = firstCall;
    // A random value is drawn only on the first call of a Partial II item. The answer call then
    // goes with the questionWord stored from the question call, so both use the same question
    // word.
    if (input.firstCall && input.questionType == QuestionType::PartialII)
        input.random = desktop().random();
    const EngineResult result = buildSentences(input, ZOA_PRN11::tables);

    if (result.questionWord) {
        // The colour is read whenever a question word comes back, so the engine is expected to
        // return the two together.
        questionWord = *result.questionWord;
        QPalette colours = Label12->palette();
        colours.setColor(QPalette::Window, *result.questionColour);
        Label12->setPalette(colours);
        // The word on the coloured field reads as well on every colour.
        QPalette word = Label11->palette();
        word.setColor(QPalette::WindowText, readableTextOn(*result.questionColour));
        Label11->setPalette(word);
    }
    ustedPronoun = result.ustedPronoun;
    yoPronoun = result.yoPronoun;
    // The engine's form of set 7's verb stays in the shared tables for this item. startItem
    // refills the verb and resetWindow restores "sirven".
    if (result.verbThirdOfSet7)
        ZOA_PRN11::tables.verbThird[7] = *result.verbThirdOfSet7;
    // An impossible result returns before any answer is copied, and logica sets impossibleFlag for
    // startItem to see.
    if (result.impossible) {
        logica();
        return;
    }
    // Only the fields the engine returns are overwritten. startItem clears all three before each
    // call so answers from an earlier call do not survive.
    if (result.modelAnswer)
        modelAnswer = *result.modelAnswer;
    if (result.altAnswer)
        altAnswer = *result.altAnswer;
    if (result.altAnswer2)
        altAnswer2 = *result.altAnswer2;
}

void zoa_prn3::logica()
{
    desktop().message(this, QStringLiteral("ZOA: Pronombres personales"),
                      QStringLiteral("Esto es imposible o carece de lógica. Cambie la persona del "
                                     "sujeto o del completmento indirecto."),
                      Desktop::Icon::Exclamation);
    // The order matters: resetWindow zeroes impossibleFlag, so the flag must be set after it.
    resetWindow();
    impossibleFlag = 1;
}

void zoa_prn3::showSet(int set)
{
    // The picture number is the set index plus 2, so set 0 shows picture 2 and set 7 picture 9,
    // with that set's row words attached.
    Image1->setPicture(Picture::numbered(set + 2), ZOA_PRN11::tables.rowWords[set]);
}

bool zoa_prn3::startItem()
{
    Label3->clear();
    Label4->clear();
    Label10->clear();
    for (QLineEdit* work : {Text1, Text3, Text4, Text5})
        work->clear();
    questionText.clear();
    modelAnswer.clear();
    altAnswer.clear();
    altAnswer2.clear();
    // A "Quién" question leaves the waiters' verb singular in the shared
    // words; every item is built from the words as they were filled.
    ZOA_PRN11::fillVerbThird();

    // This is the first item of a run. Without an exercise chosen, currentRow keeps its previous
    // value.
    if (shownCount < 1 && exerciseChosen())
        pickFirstSet();

    const bool answering = activity() == Activity::Answer;
    const bool asking = activity() == Activity::Ask;
    // When patternsFor gives nothing, no question is built and patternCode keeps its previous
    // value. A question pattern runs first, and its model answer becomes the question text.
    if (const auto patterns = patternsFor(activity(), questionType(), subject())) {
        if (patterns->question) {
            runEngine(*patterns->question, true);
            questionText = modelAnswer;
        }
        patternCode = patterns->pattern;
    }

    // An impossible question leaves nothing half-shown.
    if (answering && impossibleFlag == 0 && !questionText.isEmpty()) {
        // The question is shown only when answering and when the question step was not impossible.
        Frame3D5->show();
        Label7->show();
        Text3->setText(asShown(questionText, true));
        Label7->setText(Text3->text());
    } else {
        Label7->hide();
        Frame3D5->hide();
    }

    // The answer comes from the answer step alone: the question is no answer.
    // The answer step keeps the question's word, unless no question was built.
    const bool firstCall = questionText.isEmpty();
    // firstCall is true only when no question was built. In that case the answer step may draw its
    // own question word, and otherwise it reuses the one the question step set.
    modelAnswer.clear();
    altAnswer.clear();
    altAnswer2.clear();
    runEngine(patternCode, firstCall);

    // This catches impossibility from either engine call. The flag is cleared so the next item
    // starts fresh.
    if (impossibleFlag == 1) {
        impossibleFlag = 0;
        return false;
    }
    // A combination for which no sentence is built is as impossible as one
    // the rules call so: no item that no answer can pass.
    if (modelAnswer.isEmpty()) {
        logica();
        impossibleFlag = 0;
        return false;
    }

    // For example, with the question word "Quién" the field reads "¿Quién?" above the answer box.
    if (asking && questionType() == QuestionType::PartialII) {
        Label12->show();
        Label11->show();
        Label11->setText(QStringLiteral("¿") + questionWord + QStringLiteral("?"));
    }
    Text2->show();
    Text2->setFocus();
    Text2->clear();
    Label4->hide();
    Label3->hide();
    Label10->hide();
    Command7->show();
    Command1->show();
    // The solution lines are filled here but left hidden. Label4, Label3 and Label10 were hidden
    // just above.
    prepareSolutionLines();
    return true;
}

void zoa_prn3::prepareSolutionLines()
{
    const bool asking = activity() == Activity::Ask;
    Text1->setText(asShown(modelAnswer, asking));
    Label3->setText(Text1->text());
    // Only the second alternative gets a line. When it is empty, Label10 keeps the empty text
    // startItem gave it.
    if (!altAnswer2.isEmpty()) {
        Text4->setText(asShown(altAnswer2, asking));
        Label10->setText(Text4->text());
    }
}

void zoa_prn3::pickFirstSet()
{
    // Every run starts with all eight sets unasked, whatever came before.
    ZOA_PRN11::fillRowPictures();
    // The first draw may land on any of the eight sets, since nothing is excluded. The set's
    // rowPictures entry is then set to 0 and counted as the run's first.
    currentRow = drawItem(
        0, sentenceSetCount - 1, [](int) { return false; }, desktop().random());
    showSet(currentRow);
    ZOA_PRN11::tables.rowPictures[currentRow] = 0;
    shownCount = 1;
}

void zoa_prn3::pickNextSet()
{
    // Once eight sets have been shown, or the draw returns a negative value, the run ends. For
    // example, shownCount 8 gives -1 and endRun.
    const int next =
        shownCount < sentenceSetCount
            ? drawItem(
                  0, sentenceSetCount - 1, [](int set) { return ZOA_PRN11::tables.isAsked(set); },
                  desktop().random())
            : -1;
    if (next < 0) {
        endRun();
        return;
    }
    currentRow = next;
    showSet(currentRow);
    ZOA_PRN11::tables.rowPictures[currentRow] = 0;
    ++shownCount;
    Text2->clear();
    Label3->hide();
    Label10->hide();
    Label4->hide();
    // The next set's item is built at once, so a right answer leads straight to the next sentence.
    startItem();
}

void zoa_prn3::endRun()
{
    desktop().beep();
    desktop().message(
        this, QStringLiteral("ZOA"),
        QStringLiteral(
            "El ejercicio ha terminado. Si quiere recomenzarlo, pulse sobre \"Comenzar\"."),
        Desktop::Icon::None);
    // resetWindow zeroes shownCount and refills the set marks, so Comenzar starts a whole new run.
    resetWindow();
    // Enter starts the next run, as in the other drill windows.
    Command6->setFocus();
}

void zoa_prn3::checkAnswer()
{
    const bool asking = activity() == Activity::Ask;
    QStringList accepted;
    // The accepted sentences are passed in this order: model, second alternative, then first
    // alternative, each in its displayed form. An empty one is left out.
    for (const QString* sentence : {&modelAnswer, &altAnswer2, &altAnswer})
        if (!sentence->isEmpty())
            accepted << asShown(*sentence, asking);
    // The typed text is composed and has its runs of blanks collapsed before judging. The pattern
    // decides whether its first letter may be corrected.
    const Verdict verdict = judgeConstructionAnswer(collapseBlankRuns(composed(Text2->text())),
                                                    isQuestionPattern(patternCode), accepted);
    // Only a judged answer refreshes the work boxes, giving an empty text for each missing
    // alternative.
    if (verdict.judged) {
        Text1->setText(asShown(modelAnswer, asking));
        Text4->setText(altAnswer2.isEmpty() ? QString() : asShown(altAnswer2, asking));
        Text5->setText(altAnswer.isEmpty() ? QString() : asShown(altAnswer, asking));
    }
    if (Text2->text() != verdict.boxText)
        Text2->setText(verdict.boxText);
    // A small capital is corrected with a beep alone; the learner sends the
    // corrected answer with the next Enter.
    if (verdict.capitalCorrected)
        desktop().beep();
    if (!verdict.judged) {
        Text2->focusAtEnd();
    } else if (verdict.right) {
        Label3->clear();
        Label10->clear();
        modelAnswer.clear();
        // Without an exercise chosen, a right answer ends there and no further set is drawn.
        if (exerciseChosen())
            pickNextSet();
    } else {
        desktop().beep();
        Label4->setText(wrongAnswer);
        Label4->show();
        // The keys go back to the box also when Siguiente was clicked.
        Text2->focusAtEnd();
    }
}

void zoa_prn3::showSolution()
{
    Label3->show();
    // The wrong-answer line and the second alternative are shown only when answering.
    if (activity() == Activity::Answer) {
        Label10->show();
        Label4->show();
    }
    prepareSolutionLines();
    Text2->setFocus();
}

void zoa_prn3::showModel()
{
    // Setting shownCount to 1 before startItem keeps it from drawing a random first set. With an
    // exercise chosen, the model always uses set 0.
    shownCount = 1;
    if (exerciseChosen())
        currentRow = 0;
    if (!startItem())
        return;
    // The model is only shown: with Siguiente and Solución hidden, Enter in the box does nothing.
    Command7->hide();
    Command1->hide();
    // The set's own picture, whether or not it has been asked in this run.
    showSet(currentRow);
    const bool answering = activity() == Activity::Answer;
    // Text3 is first given the raw question, which is empty when none was built, and is replaced
    // by its displayed form otherwise.
    Text3->setText(questionText);
    if (!questionText.isEmpty()) {
        Text3->setText(asShown(questionText, answering));
        Label7->setText(Text3->text());
    }
    Text1->setText(asShown(modelAnswer, activity() == Activity::Ask));
    // The model answer is put in the answer box itself, as well as on the solution line.
    Text2->setText(Text1->text());
    Label3->setText(Text1->text());
    // Only an answer to a General question shows the first alternative beside the model.
    if (answering && questionType() == QuestionType::General) {
        Text4->setText(asShown(altAnswer, false));
        Label10->setText(Text4->text());
        Label10->show();
    }
    // The model ends any run: the next Comenzar starts a new one, in full.
    shownCount = 0;
    ZOA_PRN11::fillRowPictures();
}

void zoa_prn3::showWords()
{
    // The words of the current set follow a line break and nine blanks. Before any set is drawn,
    // currentRow's initial value picks the words.
    desktop().message(this, QStringLiteral("Palabras"),
                      QStringLiteral("Las palabras de la oración son:\r\n") + QString(9, u' ') +
                          ZOA_PRN11::tables.rowWords[currentRow],
                      Desktop::Icon::Information);
}

void zoa_prn3::showHelp()
{
    desktop().message(
        this, QStringLiteral("Ayuda"),
        QStringLiteral(
            "      Para comenzar el ejercicio, pulse sobre el botón \"Comenzar\" . Ponga su "
            "solución (en la casilla blanca), luego -para comprobar su solución y pasar a la "
            "oración siguiente- pulse sobre \"Enter\" o sobre el botón \"Siguiente\".  Si "
            "necesita ayuda sobre los elementos de la oración (palabras), haga clic sobre el "
            "dibujo. Si quiere ver la solución correcta, pulse sobre el botón \"Solución\". Para "
            "recibir información sobre el uso de las letras acentuadas, en caso de necesidad, "
            "consulte \"Ayuda/Cómo ...\" en el menú principal.\r\n\r\n"
            "      A \"Comenzar\" gombra kattintva indítsa el a gyakorlatot! Írja be a megoldását "
            "az üres mezõbe, majd nyomja le az \"Enter\" billentyût, vagy kattintson a "
            "\"Siguiente\" gombra! Ha a megoldása helyes volt, továbblép a következõ mondatra. Ha "
            "meg akarja nézni a felhasználandó szavakat, kattintson a képre! A helyes megoldást "
            "megnézheti, ha a \"Solución\" gombra kattint. Szükség esetén a Fõmenü \"Ayuda/Cómo "
            "...\" pontjában megtalálja a speciális spanyol betûkre (hangsúly stb.) vonatkozó "
            "információkat."),
        Desktop::Icon::Information);
}

void zoa_prn3::toggleOnTop()
{
    // The menu action does the work: toggling on top goes through whatever bindOnTopItem
    // connected.
    mnuOntop->trigger();
}

void zoa_prn3::pressDefaultButton()
{
    // Return clicks Siguiente only while it is the default, visible and enabled. Before the first
    // item and after showModel it is hidden, so Return does nothing.
    if (Command7->isDefault() && Command7->isVisible() && Command7->isEnabled())
        Command7->click();
}

void zoa_prn3::closeEvent(QCloseEvent* event)
{
    // Leaving, by Salir or by the frame, goes back to the menu.
    WindowRegistry::show(QStringLiteral("alap"));
    event->accept();
}
