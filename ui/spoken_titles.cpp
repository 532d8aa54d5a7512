// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/spoken_titles.h"

#include "ui/spoken_words.h"

#include <QEvent>
#include <QWidget>

namespace {

// The titles of the program's windows and boxes, their runs of blanks taken
// as one, and the words a listener hears for each. A title that is words
// already ("Ayuda", "Solución", "Mi ez?") needs no row.
struct TitleWords {
    // Matched against the title after simplified(), so each row's title must have single blanks
    // between words and none at its ends.
    QStringView title;
    QStringView words;
};

// clang-format off
constexpr TitleWords titles[] = {
    // windows
    {u"ZOArcicios gramaticales -- U. 5-11: pronombres",                         u"ZOArcicios gramaticales, Unidades 5 a 11, pronombres"},
    {u"Z O A",                                                                  u"ZOA"},
    {u"A c e r c a d e Z O A",                                                  u"Acerca de ZOA"},
    {u"ZOArcicios gramaticales: Pronombres personales --- Unidad 5",            u"ZOArcicios gramaticales, Pronombres personales, Unidad 5"},
    {u"Vadidurudo rerezererora: Pronombres personales --- Unidad 10",           u"Vadidurudo rerezererora, Pronombres personales, Unidad 10"},
    {u"Vadidurudo rerezererora: Pronombres personales --- Unidades 5 - 11",     u"Vadidurudo rerezererora, Pronombres personales, Unidades 5 a 11"},
    {u"Z O A --- Pronombres personales: Unidad 5, Ejercicio 9 (+ Unidad 10)",   u"ZOA, Pronombres personales, Unidad 5, Ejercicio 9, y Unidad 10"},
    // boxes
    {u"Pronombres --- Unidad 5",                                                u"Pronombres, Unidad 5"},
    {u"Pronombres --- Unidades 5 - 10",                                         u"Pronombres, Unidades 5 a 10"},
    {u"ZOA: Pronombres personales",                                             u"ZOA, Pronombres personales"},
    {u"Cómo ...",                                                               u"Cómo escribir las letras acentuadas"},
};
// clang-format on

class TitleWatch : public QObject {
public:
    using QObject::QObject;

protected:
    // Renames the window for a screen reader on every title change. Returning false lets the event
    // go on to the window as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange) {
            // The filter is installed on the window itself by namesItsTitleInWords, so the watched
            // object is that widget.
            auto* window = static_cast<QWidget*>(watched);
            window->setAccessibleName(titleInWords(window->windowTitle()));
        }
        return false;
    }
};

} // namespace

QString titleInWords(QStringView title)
{
    // simplified() trims both ends and turns each run of blanks into one space, so "Pronombres
    // ---  Unidad 5" becomes "Pronombres --- Unidad 5" and matches its row. A title with no row
    // goes through spokenWords instead.
    const QString asOne = title.toString().simplified();
    for (const TitleWords& row : titles)
        if (row.title == asOne)
            return row.words.toString();
    return spokenWords(asOne);
}

void namesItsTitleInWords(QWidget* window)
{
    // The filter is a child of the window and is deleted with it. It sees only later changes, so
    // the title set before it needs the line below.
    window->installEventFilter(new TitleWatch(window));
    // An empty title leaves the accessible name as it is.
    if (!window->windowTitle().isEmpty())
        window->setAccessibleName(titleInWords(window->windowTitle()));
}
