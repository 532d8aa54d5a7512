// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The construction window as laid out: its controls, their places, faces and
// colours, and the hover texts that explain them.

#include "construction/construction_window.h"

#include "drills/exercise_descriptions.h"
#include "drills/spoken_item.h"
#include "ui/answer_box.h"
#include "ui/contrast.h"
#include "ui/hover_texts.h"
#include "ui/layout.h"
#include "ui/option_button.h"
#include "ui/picture_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QColor teal(0, 128, 128);
const QColor ioBadge(184, 136, 99);
// The wrong-answer message: red, yet dark enough to read on the window's grey.
const QColor warningRed(140, 0, 0);
// The solution lines.
const QColor solutionNavy(0, 0, 128);

QRadioButton* makeOption(QWidget* frame, QAnyStringView name, QRect geometry,
                         QAnyStringView caption)
{
    auto* option = new OptionButton(caption.toString(), frame);
    option->setObjectName(name.toString());
    option->setGeometry(geometry);
    option->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 9.75));
    // A disabled choice stays readable on the grey of the window.
    QPalette palette = option->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    option->setPalette(palette);
    return option;
}

QGroupBox* makeFrame(QWidget* parent, QAnyStringView name, QRect geometry, QAnyStringView title)
{
    auto* frame = new QGroupBox(title.toString(), parent);
    frame->setObjectName(name.toString());
    frame->setGeometry(geometry);
    frame->setFont(layoutFont(QStringLiteral("Arial"), 9.75));
    return frame;
}

} // namespace

// clang-format off
// Its button writes no code; the main menu writes neither code nor instruction.
const ExerciseRow ConstructionWindow::exercise = {
    // twips                 caption  button      code  items  description
    //  icon on the menu     caption   top   left  picture
    {4200, 150, 210, 210},  u"",     {"Command3", u"",  {},    ExerciseDescription::unit5Exercise9},
     {"AniButton12",          u"5/&9 +", 2400, 2040, "5-9"}};
// clang-format on

void ConstructionWindow::layOutControls()
{
    const QFont commandFont = layoutFont(QStringLiteral("MS Sans Serif"), 9.75);
    const QFont badgeFont = layoutFont(QStringLiteral("Arial"), 12);
    const QFont times12 = layoutFont(QStringLiteral("Times New Roman"), 12);
    const QFont small = layoutFont(QStringLiteral("Arial"), 8.25);
    const QColor clear(Qt::transparent);
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    QWidget* w = background;

    // clang-format off
    startButton           = makeButton(w, "Command6",  twips(0, 0, 1215, 495),     "&Comenzar", commandFont);
    modelButton           = makeButton(w, "Command16", twips(1200, 0, 1095, 495),  "&Modelo",   commandFont);
    helpButton            = makeButton(w, "Command15", twips(2280, 0, 975, 495),   "&Ayuda",    commandFont);
    exitButton            = makeButton(w, "Command9",  twips(3240, 0, 855, 495),   "&Salir",    commandFont);
    exerciseButton        = makeButton(w, exercise.exercise.button, twips(exercise.geometry), exercise.caption, commandFont);

    subjectBadgeField     = makeLabel(w, "Label6",  twips(5880, 60, 1740, 390), "", {badgeFont, centred, Palette::white, teal});
    subjectBadge          = makeLabel(w, "Label1",  twips(5880, 60, 1740, 390), "", {badgeFont, centred, Palette::white, clear});
    indirectBadgeField    = makeLabel(w, "Label14", twips(7740, 60, 1740, 390), "", {badgeFont, centred, Palette::white, ioBadge});
    indirectBadge         = makeLabel(w, "Label15", twips(7740, 60, 1740, 390), "", {badgeFont, centred, readableTextOn(ioBadge), clear});

    // The four frames stack down the left side with 60-twip gaps: 600 + 1260 = 1860 before the
    // next top at 1920, then 3180 before 3240, and 4170 before 4230.
    activityFrame         = makeFrame(w, "Frame3D1", twips(120, 600, 3750, 1260), "Actividad");
    // Each option's geometry is relative to its frame, not the window. The three rows sit at tops
    // 300, 600 and 900, each 300 high, so they touch without overlapping inside a frame 1260 high.
    makeSentencesOption   = makeOption(activityFrame, "Option3D1", twips(150, 300, 3450, 300), "&Haga oraciones");
    askOption             = makeOption(activityFrame, "Option3D2", twips(150, 600, 3450, 300), "&Pregunte");
    answerOption          = makeOption(activityFrame, "Option3D3", twips(150, 900, 3450, 300), "Con&teste");
    questionTypeFrame     = makeFrame(w, "Frame3D2", twips(120, 1920, 3750, 1260), "Pregunta");
    generalQuestionOption = makeOption(questionTypeFrame, "Option3D4",  twips(150, 300, 3450, 300), "&General (Sí/No)");
    hacerQuestionOption   = makeOption(questionTypeFrame, "Option3D5",  twips(150, 600, 3450, 300), "Parcia&l  I. (hacer)");
    wordQuestionOption    = makeOption(questionTypeFrame, "Option3D10", twips(150, 900, 3450, 300), "Parc&ial II. (¿Quién? Etc.)");
    subjectFrame          = makeFrame(w, "Frame3D3", twips(120, 3240, 3750, 930), "Sujeto");
    subjectUstedLabel     = makeLabel(subjectFrame, "Label9", twips(2760, 240, 930, 210), "Ud./Uds.", {small, left, Palette::black, clear});
    // The four subject options are 870 wide, at left edges 150, 1020, 1890 and 2760, each one 870
    // past the last. The Ud./Uds. label shares the fourth one's left edge so it reads as that
    // option's heading.
    subjectFirstOption    = makeOption(subjectFrame, "Option3D6", twips(150, 480, 870, 300),  "&1/11");
    subjectSecondOption   = makeOption(subjectFrame, "Option3D7", twips(1020, 480, 870, 300), "&2/22");
    subjectThirdOption    = makeOption(subjectFrame, "Option3D8", twips(1890, 480, 870, 300), "&3/33");
    // The captions "&3/33" and "3&/33" show the same text. The ampersand's place gives the
    // third-person option the key 3 and the usted option the key /.
    subjectUstedOption    = makeOption(subjectFrame, "Option3D9", twips(2760, 480, 870, 300), "3&/33");
    indirectObjectFrame   = makeFrame(w, "SSFrame1", twips(120, 4230, 3750, 930), "Complemento indirecto");
    indirectUstedLabel    = makeLabel(indirectObjectFrame, "Label13", twips(2760, 240, 930, 210), "Ud./Uds.", {small, left, Palette::black, clear});
    // These captions carry no ampersand, so the indirect-object choices get no keyboard shortcut
    // of their own.
    indirectFirstOption   = makeOption(indirectObjectFrame, "D1", twips(150, 480, 870, 300),  "1/11");
    indirectSecondOption  = makeOption(indirectObjectFrame, "D2", twips(1020, 480, 870, 300), "2/22");
    indirectThirdOption   = makeOption(indirectObjectFrame, "D3", twips(1890, 480, 870, 300), "3/33");
    indirectUstedOption   = makeOption(indirectObjectFrame, "D4", twips(2760, 480, 870, 300), "3/33");
    // clang-format on

    pictureFrame = new QFrame(w);
    // The sunken panel is 3060 by 2310 and the picture inside is 3000 by 2250 at (30, 30), leaving
    // a 30-twip margin on every side.
    pictureFrame->setObjectName(QStringLiteral("Picture1"));
    pictureFrame->setGeometry(twips(4080, 600, 3060, 2310));
    pictureFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setPicture = new PictureBox(QStringLiteral("Image1"), twips(30, 30, 3000, 2250),
                                PictureBox::Fit::Stretch, pictureFrame);
    setPicture->setCursor(Qt::PointingHandCursor);
    setPicture->setAccessibleName(QStringLiteral("Imagen de la oración"));
    // The caption "5/&9 +" would read badly aloud, so the button's spoken name comes from the
    // exercise's description instead.
    exerciseButton->setAccessibleName(spokenExerciseName(exercise.exercise.description));
    // What the learner does in the window, read with Comenzar, which has the
    // keys when the window opens: the window shows no instruction line.
    startButton->setAccessibleDescription(
        QStringLiteral("Elija la actividad, el tipo de pregunta, la persona del sujeto y la del "
                       "complemento indirecto. Luego pulse Comenzar y escriba la oración, la "
                       "pregunta o la respuesta que pide la imagen."));
    // Each choice by what it chooses, in words: the captions' marks are
    // spelled out by a screen reader, and two pairs of them read alike.
    // clang-format off
    const std::pair<QRadioButton*, const char16_t*> choices[] = {
        {generalQuestionOption, u"Pregunta general, sí o no"},
        {hacerQuestionOption,   u"Pregunta parcial uno, con hacer"},
        {wordQuestionOption,    u"Pregunta parcial dos, con quién, a quién, etcétera"},
        {subjectFirstOption,    u"Sujeto, primera persona, yo o nosotros"},
        {subjectSecondOption,   u"Sujeto, segunda persona, tú o vosotros"},
        {subjectThirdOption,    u"Sujeto, tercera persona, el nombre"},
        {subjectUstedOption,    u"Sujeto, usted o ustedes"},
        {indirectFirstOption,   u"Complemento indirecto, primera persona, me o nos"},
        {indirectSecondOption,  u"Complemento indirecto, segunda persona, te u os"},
        {indirectThirdOption,   u"Complemento indirecto, tercera persona, le o les"},
        {indirectUstedOption,   u"Complemento indirecto, usted o ustedes"},
    };
    // clang-format on
    for (const auto& [option, name] : choices)
        option->setAccessibleName(QString::fromUtf16(name));

    // clang-format off
    questionWordField   = makeLabel(w, "Label12", twips(7320, 1350, 2160, 660), "", {times12, centred, Palette::black, Palette::lightGrey, Border::Single});
    // The label has the same geometry as questionWordField and is made after it. Qt draws a later
    // sibling above an earlier one, so this transparent 16-point text lies on the field's grey
    // bordered box, shrunk to fit one line.
    questionWordLabel   = makeLabel(w, "Label11", twips(7320, 1350, 2160, 660), "", {layoutFont(QStringLiteral("Times New Roman"), 16), centred, Palette::black, clear, Border::None, Lines::One, LongCaption::Shrunk});
    // The wrong-answer message sits in the 600 twips between the picture panel's bottom (600 +
    // 2310 = 2910) and the first solution line at 3660. It wraps rather than shrinks.
    refusalLabel        = makeLabel(w, "Label4",  twips(4080, 3000, 5400, 600), "", {layoutFont(QStringLiteral("Arial"), 9.75), left, warningRed, clear, Border::None, Lines::Wrapped});
    // The two solution lines are stacked 720 twips apart (3660 and 4380). Each may wrap, and each
    // shrinks a caption too long for its 660-twip height.
    solutionLabel       = makeLabel(w, "Label3",  twips(4080, 3660, 5400, 660), "", {times12, left, solutionNavy, clear, Border::None, Lines::Wrapped, LongCaption::Shrunk});
    secondSolutionLabel = makeLabel(w, "Label10", twips(4080, 4380, 5400, 660), "", {times12, left, solutionNavy, clear, Border::None, Lines::Wrapped, LongCaption::Shrunk});
    // clang-format on

    askedQuestionFrame = makeFrame(w, "Frame3D5", twips(120, 5220, 9360, 690), QString());
    // The label's geometry is relative to the untitled frame; a long question is shrunk to stay on
    // one centred line.
    askedQuestionLabel = makeLabel(
        askedQuestionFrame, "Label7", twips(120, 210, 9120, 390), "",
        {times12, centred, Palette::black, clear, Border::None, Lines::One, LongCaption::Shrunk});
    answerFrame = makeFrame(w, "Frame3D4", twips(120, 5940, 9360, 690), QString());
    // The answer box spans 120 to 8520 twips inside the 9360-wide frame. This leaves 8580 to 9240
    // for the end-marks label beside it.
    answerBox = new AnswerBox(answerFrame);
    answerBox->setObjectName(QStringLiteral("Text2"));
    answerBox->setAccessibleName(QStringLiteral("Respuesta"));
    answerBox->setGeometry(twips(120, 210, 8400, 405));
    answerBox->setFont(times12);
    endMarksLabel = makeLabel(answerFrame, "Label2", twips(8580, 210, 660, 390), ". / ?",
                              {times12, centred, Palette::black, clear});

    nextButton = makeButton(w, "Command7", twips(3000, 6690, 1500, 450), "Siguient&e", commandFont);
    solutionButton =
        makeButton(w, "Command1", twips(4920, 6690, 1500, 450), "Solució&n", commandFont);
    // The hover text for this button offers the Enter key as well as a click.
    nextButton->setDefault(true);

    // The status line runs the full 9600-twip width at the window's foot. The hover texts are
    // written into it.
    statusLine = makeLabel(
        w, "Label8", twips(0, 7230, 9600, 780), "",
        {times12, centred, Palette::white, Palette::darkGrey, Border::Single, Lines::Wrapped});

    optionsMenu = addOnTopMenu(QStringLiteral("mnuOpciones"), QStringLiteral("&OnTop"));

    // As laid out, before the load step runs.
    refusalLabel->hide();
    // The colour fields and their text labels are hidden together, so neither a blank coloured box
    // nor floating text shows alone.
    subjectBadgeField->hide();
    subjectBadge->hide();
    indirectBadgeField->hide();
    indirectBadge->hide();
    // Focus moves through Comenzar, the answer box and the buttons that check and show solutions
    // before the setup choices. The exercise button comes last.
    setTabOrderOf({startButton,
                   answerBox,
                   nextButton,
                   solutionButton,
                   modelButton,
                   helpButton,
                   exitButton,
                   makeSentencesOption,
                   askOption,
                   answerOption,
                   generalQuestionOption,
                   hacerQuestionOption,
                   wordQuestionOption,
                   subjectFirstOption,
                   subjectSecondOption,
                   subjectThirdOption,
                   subjectUstedOption,
                   indirectFirstOption,
                   indirectSecondOption,
                   indirectThirdOption,
                   indirectUstedOption,
                   exerciseButton});
}

// Every widget named here is created in layOutControls, so that must run first, or these pointers
// are not yet set.
void ConstructionWindow::addHoverTexts()
{
    // The third argument is a callback that here always yields an empty string.
    hoverTexts = new HoverTexts(statusLine, background, [] { return QString(); });
    // clang-format off
    const std::pair<QWidget*, const char16_t*> texts[] = {
        {startButton,           u"Para comenzar/recomenzar el ejercicio, pulse aquí."},
        {nextButton,            u"Para comprobar su solución y pasar a la oración haga clic sobre este botón o pulse \"Enter\"."},
        {exitButton,            u"Para terminar el ejercicio, pulse aquí."},
        {helpButton,            u"Información sobre el uso del ejercicio"},
        {modelButton,           u"El modelo que se debe seguir al hacer el ejercicio."},
        {solutionButton,        u"La solución correcta"},
        {makeSentencesOption,   u"Haga oraciones sobre la base de la imagen. Preste atención al sujeto y al complemento indirecto (persona, número), así como al uso de los pronombres átonos."},
        {askOption,             u"Pregunte. Preste atención al tipo de la pregunta, así como al sujeto y al complemento indirecto (persona, número)."},
        {answerOption,          u"Conteste a las preguntas. Preste atención al sujeto y al complemento indirecto (persona, número), así como al uso de los pronombres átonos."},
        {generalQuestionOption, u"Pregunta general: cuando se espera una respuesta con \"Sí\" o \"No\". (Por ej.: \"¿Me das unas flores?\")"},
        {hacerQuestionOption,   u"Pregunta del tipo: \"¿Qué haces?\""},
        {wordQuestionOption,    u"Pregunta con un pronombre interrogativo: \"¿Quién?\", \"¿Dónde?\", \"¿A quién?\", \"¿Cuándo?\", etc."},
        {subjectFirstOption,    u"El sujeto es: \"yo/nosotros\""},
        {subjectSecondOption,   u"El sujeto es: \"tú/vosotros\""},
        {subjectThirdOption,    u"El sujeto es un nombre en singular o plural: \"Pedro\", \"Las chicas\", etc."},
        {subjectUstedOption,    u"El sujeto es: \"Usted/Ustedes\""},
        {indirectFirstOption,   u"El complemento indirecto es: \"me (a mí)/nos (a nosotros)\""},
        {indirectSecondOption,  u"El complemento indirecto es: \"te (a ti)/os (a vosotros)\""},
        {indirectThirdOption,   u"El complemento indirecto es: \"le (a _ _ _)/les (a _ _ _s)\""},
        {indirectUstedOption,   u"El complemento indirecto es: \"le (a usted)/les (a ustedes)\""},
        {setPicture,            u"Si hace clic sobre la imagen, verá las palabras que debe utilizar."},
        {subjectBadge,          u"El sujeto: 1/11 = yo/nosotros; 2/22 = tú/vosotros"},
        {indirectBadge,         u"El complemento indirecto es: 1/11 = me (a mí)/nos (a nosotros); 2/22 = te (a ti)/os (a vosotros)"},
        {questionWordLabel,     u"Comience su pregunta así."},
        {askedQuestionLabel,    u"Éste es el espacio donde puede ver las preguntas"},
        {answerBox,             u"Éste es el espacio donde debe entrar sus soluciones."},
    };
    // clang-format on
    for (const auto& [control, text] : texts)
        hoverTexts->add(control, QString::fromUtf16(text));
}
