// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures.h"

#include "ui/prerendered_pictures.h"

#include <QHash>
#include <QSvgRenderer>

namespace {

QString numberedPath(int resource)
{
    // The number chooses the folder by range, persons or sets; a number outside both gives an
    // empty path and so a null picture.
    if (resource >= firstPersonPicture && resource <= lastPersonPicture)
        return QStringLiteral(":/persons/%1.svg").arg(resource);
    if (resource >= firstSetPicture && resource <= lastSetPicture)
        return QStringLiteral(":/sets/%1.svg").arg(resource);
    return {};
}

} // namespace

Picture Picture::named(const QString& path)
{
    // Each path is loaded once; a path whose SVG does not load is cached too, as a null picture,
    // so it is not parsed again.
    static QHash<QString, Picture> loaded;
    const auto it = loaded.constFind(path);
    if (it != loaded.constEnd())
        return *it;
    Picture picture;
    auto renderer = QSharedPointer<QSvgRenderer>::create(path);
    if (renderer->isValid()) {
        picture.renderer = renderer;
        picture.source = path;
    }
    loaded.insert(path, picture);
    return picture;
}

Picture Picture::numbered(int resource)
{
    const QString path = numberedPath(resource);
    if (path.isEmpty())
        return {};
    Picture picture = named(path);
    // Only a picture that loaded carries its number; a null one keeps none.
    if (!picture.isNull())
        picture.number = resource;
    return picture;
}

QImage Picture::prerendered(QSize pixels) const
{
    // Searches the table for pixels drawn at build time from the same source at exactly this size;
    // no match gives a null image, and the caller renders the vector source instead.
    for (const PrerenderedPicture& drawn : prerenderedPictures)
        if (QSize(drawn.width, drawn.height) == pixels && source == QStringView(drawn.path))
            return QImage(reinterpret_cast<const uchar*>(drawn.pixels), drawn.width, drawn.height,
                          QImage::Format_ARGB32_Premultiplied);
    return {};
}
