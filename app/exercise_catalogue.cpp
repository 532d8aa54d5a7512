// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exercise_catalogue.h"

#include "construction/construction_window.h"
#include "drills/exercise_descriptions.h"
#include "drills/unit10_window.h"
#include "drills/unit5_window.h"
#include "transformation/transformation_window.h"

#include <QHash>

namespace {

constexpr QStringView finishSentence = u"Termine la oración según el modelo:";
constexpr QStringView answerModel = u"Conteste según el modelo:";
constexpr QStringView answerOrFinish = u"Conteste o termine la oración, según el caso:";
constexpr QStringView transform = u"Transforme la oración según el modelo:";
constexpr QStringView preposition =
    u"Complete con la preposición  y el pronombre personal adecuado:";

// The windows the icons open.
constexpr QStringView unit5 = Unit5Window::registryName;
constexpr QStringView transformations = TransformationWindow::registryName;
constexpr QStringView construction = ConstructionWindow::registryName;
constexpr QStringView unit10 = Unit10Window::registryName;

// clang-format off
const CatalogueRow exerciseCatalogueRows[] = {
    // icon            caption    top   left  picture        window           its exercise      code      instruction
    {"AniButton9",     u"5/&3",   960,  120,  "5-3",         unit5,           u"5/3.",          u"5/3:",   finishSentence,
     ExerciseDescription::unit5Exercise3},
    {"AniButton1",     u"5/&4/a", 960,  1080, "5-4-a",       unit5,           u"5/4/a.",        u"5/4/a:", answerModel,
     ExerciseDescription::unit5Exercise4a},
    {"AniButton3",     u"5/4/&b", 960,  2040, "5-4-b",       unit5,           u"5/4/b.",        u"5/4/b:", answerModel,
     ExerciseDescription::unit5Exercise4b},
    {"AniButton10",    u"5/4/&c", 960,  3000, "5-4-c",       unit5,           u"5/4/c.",        u"5/4/c:", answerModel,
     ExerciseDescription::unit5Exercise4c},
    {"AniButton11",    u"5/7/&a", 960,  3960, "5-7-a",       unit5,           u"5/7/a.",        u"5/7/a:", answerModel,
     ExerciseDescription::unit5Exercise7a},
    {"AniButton4",     u"5/&7/b", 960,  4920, "5-7-b",       unit5,           u"5/7/b.",        u"5/7/b:", answerModel,
     ExerciseDescription::unit5Exercise7b},
    {"AniButton5",     u"3&+4+7", 2400, 120,  "3plus4plus7", unit5,           u"3+4+7.",        u"3+4+7.", answerOrFinish,
     ExerciseDescription::unit5Exercises3and4and7},
    {"AniButton15",    u"&5/8",   2400, 1080, "5-8",         transformations, u"5/8.",          u"5/8:",   transform,
     ExerciseDescription::unit5Exercise8},
    {"AniButton12",    u"5/&9 +", 2400, 2040, "5-9",         construction,    u"",              u"",       u"",
     ExerciseDescription::unit5Exercise9},
    {"AniButton14",    u"9/&11",  2400, 3000, "9-11",        transformations, u"9/11.",         u"9/11:",  transform,
     ExerciseDescription::unit9Exercise11},
    {"AniPushButton1", u"&10/5",  2400, 3960, "10-5",        unit10,          u"10/5.",         u"10/5.",  preposition,
     ExerciseDescription::unit10Exercise5},
    {"AniPushButton2", u"10/&6",  2400, 4920, "10-6",        unit10,          u"10/6.",         u"10/6.",  preposition,
     ExerciseDescription::unit10Exercise6},
    {"AniButton13",    u"&10/7",  3840, 600,  "10-7",        transformations, u"10/7.",         u"10/7:",  answerModel,
     ExerciseDescription::unit10Exercise7},
    {"AniButton16",    u"10/&8",  3840, 1560, "10-8",        transformations, u"10/8.",         u"10/8:",  answerModel,
     ExerciseDescription::unit10Exercise8},
    {"AniButton6",     u"1&0/10", 3840, 2520, "10-10",       transformations, u"10/10.",        u"10/10:", answerModel,
     ExerciseDescription::unit10Exercise10},
    {"AniButton2",     u"10&/11", 3840, 3480, "10-11",       transformations, u"10/11.",        u"10/11:", answerModel,
     ExerciseDescription::unit10Exercise11},
    {"AniButton7",     u"11/12",  3840, 4440, "11-12",       transformations, u"11/12.",        u"11/12:", answerModel,
     ExerciseDescription::unit11Exercise12},
};
// clang-format on

} // namespace

constinit const std::span<const CatalogueRow> exerciseCatalogue(exerciseCatalogueRows);

QIcon exerciseIcon(const CatalogueRow& row)
{
    // Kept to the very end of the program: an icon must not outlive the
    // plugin that draws it, which static destruction could otherwise do.
    static auto* icons = new QHash<const CatalogueRow*, QIcon>;
    auto it = icons->find(&row);
    if (it == icons->end())
        it = icons->insert(
            &row, QIcon(QStringLiteral(":/exercises/%1.svg").arg(QLatin1String(row.picture))));
    return *it;
}
