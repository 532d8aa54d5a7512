// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exercise_catalogue.h"

#include "construction/construction_window.h"
#include "drills/unit10_window.h"
#include "drills/unit5_window.h"
#include "transformation/transformation_window.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace {

const ExerciseRow& rowOf(const ExerciseRow& row)
{
    return row;
}

const ExerciseRow& rowOf(const TransformationExercise& row)
{
    return row.row;
}

// The icons of the exercises of a window's table, each bound to that window:
// the window an icon opens is the one whose table holds its exercise.
template <class Window>
void addIconsOf(std::vector<CatalogueRow>& catalogue)
{
    for (const auto& each : Window::exercises) {
        const ExerciseRow& row = rowOf(each);
        if (!row.icon.name)
            continue;
        const QStringView description =
            row.icon.description.isEmpty() ? row.exercise.description : row.icon.description;
        catalogue.push_back({row.icon, description, Window::registryName, &row});
    }
}

std::vector<CatalogueRow> readCatalogue()
{
    std::vector<CatalogueRow> catalogue;
    addIconsOf<Unit5Window>(catalogue);
    addIconsOf<TransformationWindow>(catalogue);
    addIconsOf<ConstructionWindow>(catalogue);
    addIconsOf<Unit10Window>(catalogue);
    std::stable_sort(
        catalogue.begin(), catalogue.end(), [](const CatalogueRow& a, const CatalogueRow& b) {
            return std::pair(a.icon.top, a.icon.left) < std::pair(b.icon.top, b.icon.left);
        });
    return catalogue;
}

} // namespace

std::span<const CatalogueRow> exerciseCatalogue()
{
    static const std::vector<CatalogueRow> catalogue = readCatalogue();
    return catalogue;
}

QIcon exerciseIcon(const CatalogueRow& row)
{
    // Kept to the very end of the program: an icon must not outlive the
    // plugin that draws it, which static destruction could otherwise do.
    static auto* icons = new QHash<const CatalogueRow*, QIcon>;
    auto it = icons->find(&row);
    if (it == icons->end())
        it = icons->insert(
            &row, QIcon(QStringLiteral(":/exercises/%1.svg").arg(QLatin1String(row.icon.picture))));
    return *it;
}
