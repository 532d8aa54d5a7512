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
    Command6  = makeButton(w, "Command6",  twips(0, 0, 1215, 495),      "&Comenzar", commandFont);
    Command16 = makeButton(w, "Command16", twips(1200, 0, 1095, 495),   "&Modelo",   commandFont);
    Command15 = makeButton(w, "Command15", twips(2280, 0, 975, 495),    "&Ayuda",    commandFont);
    Command9  = makeButton(w, "Command9",  twips(3240, 0, 855, 495),    "&Salir",    commandFont);
    Command3  = makeButton(w, "Command3",  twips(4200, 150, 210, 210),  "",          commandFont);

    Label6  = makeLabel(w, "Label6",  twips(5880, 60, 1740, 390), "", {badgeFont, centred, Palette::white, teal});
    Label1  = makeLabel(w, "Label1",  twips(5880, 60, 1740, 390), "", {badgeFont, centred, Palette::white, clear});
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
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setAccessibleName(QStringLiteral("Imagen de la oración"));
    Command3->setAccessibleName(spokenExerciseName(ExerciseDescription::unit5Exercise9));
    // What the learner does in the window, read with Comenzar, which has the
    // keys when the window opens: the window shows no instruction line.
    Command6->setAccessibleDescription(
        QStringLiteral("Elija la actividad, el tipo de pregunta, la persona del sujeto y la del "
                       "complemento indirecto. Luego pulse Comenzar y escriba la oración, la "
                       "pregunta o la respuesta que pide la imagen."));
    // Each choice by what it chooses, in words: the captions' marks are
    // spelled out by a screen reader, and two pairs of them read alike.
    // clang-format off
    const std::pair<QRadioButton*, const char16_t*> choices[] = {
        {Option3D4,  u"Pregunta general, sí o no"},
        {Option3D5,  u"Pregunta parcial uno, con hacer"},
        {Option3D10, u"Pregunta parcial dos, con quién, a quién, etcétera"},
        {Option3D6,  u"Sujeto, primera persona, yo o nosotros"},
        {Option3D7,  u"Sujeto, segunda persona, tú o vosotros"},
        {Option3D8,  u"Sujeto, tercera persona, el nombre"},
        {Option3D9,  u"Sujeto, usted o ustedes"},
        {D1,         u"Complemento indirecto, primera persona, me o nos"},
        {D2,         u"Complemento indirecto, segunda persona, te u os"},
        {D3,         u"Complemento indirecto, tercera persona, le o les"},
        {D4,         u"Complemento indirecto, usted o ustedes"},
    };
    // clang-format on
    for (const auto& [option, name] : choices)
        option->setAccessibleName(QString::fromUtf16(name));

    // clang-format off
    Label12 = makeLabel(w, "Label12", twips(7320, 1350, 2160, 660), "", {times12, centred, Palette::black, Palette::lightGrey, Border::Single});
    Label11 = makeLabel(w, "Label11", twips(7320, 1350, 2160, 660), "", {layoutFont(QStringLiteral("Times New Roman"), 16), centred, Palette::black, clear, Border::None, Lines::One, LongCaption::Shrunk});
    Label4  = makeLabel(w, "Label4",  twips(4080, 3000, 5400, 600), "", {layoutFont(QStringLiteral("Arial"), 9.75), left, warningRed, clear, Border::None, Lines::Wrapped});
    Label3  = makeLabel(w, "Label3",  twips(4080, 3660, 5400, 660), "", {times12, left, solutionNavy, clear, Border::None, Lines::Wrapped, LongCaption::Shrunk});
    Label10 = makeLabel(w, "Label10", twips(4080, 4380, 5400, 660), "", {times12, left, solutionNavy, clear, Border::None, Lines::Wrapped, LongCaption::Shrunk});
    // clang-format on

    Frame3D5 = makeFrame(w, "Frame3D5", twips(120, 5220, 9360, 690), QString());
    Label7 = makeLabel(
        Frame3D5, "Label7", twips(120, 210, 9120, 390), "",
        {times12, centred, Palette::black, clear, Border::None, Lines::One, LongCaption::Shrunk});
    Frame3D4 = makeFrame(w, "Frame3D4", twips(120, 5940, 9360, 690), QString());
    Text2 = new AnswerBox(Frame3D4);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(QStringLiteral("Respuesta"));
    Text2->setGeometry(twips(120, 210, 8400, 405));
    Text2->setFont(times12);
    Label2 = makeLabel(Frame3D4, "Label2", twips(8580, 210, 660, 390), ". / ?",
                       {times12, centred, Palette::black, clear});

    Command7 = makeButton(w, "Command7", twips(3000, 6690, 1500, 450), "Siguient&e", commandFont);
    Command1 = makeButton(w, "Command1", twips(4920, 6690, 1500, 450), "Solució&n", commandFont);
    Command7->setDefault(true);

    Label8 = makeLabel(
        w, "Label8", twips(0, 7230, 9600, 780), "",
        {times12, centred, Palette::white, Palette::darkGrey, Border::Single, Lines::Wrapped});

    mnuOpciones = addOnTopMenu(QStringLiteral("mnuOpciones"), QStringLiteral("&OnTop"));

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

void ConstructionWindow::addHoverTexts()
{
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
