// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/font_preparation.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

FontPreparation::FontPreparation()
    : preparing([this] { prepare(); })
{
}

FontPreparation::~FontPreparation()
{
    wait();
}

void FontPreparation::prepare()
{
    FcInit();
    {
        std::unique_lock lock(mutex);
        go.wait(lock, [this] { return applicationThere || abandoned; });
        if (abandoned)
            return;
    }
    // Asking for the families has the toolkit fill its database.
    QFontDatabase::families();
}

void FontPreparation::applicationMade()
{
    {
        const std::lock_guard lock(mutex);
        applicationThere = true;
    }
    go.notify_one();
}

void FontPreparation::wait()
{
    {
        // Without an application object there is no database to fill.
        const std::lock_guard lock(mutex);
        abandoned = !applicationThere;
    }
    go.notify_one();
    if (preparing.joinable())
        preparing.join();
}
