// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSharedPointer>
#include <QString>

class QSvgRenderer;

// The numbered pictures: the person pictures, one per grammatical person, and
// the pictures of the eight sentence sets, set i showing picture i + 2.
constexpr int firstPersonPicture = 31;
constexpr int lastPersonPicture = 46;
constexpr int firstSetPicture = 2;
constexpr int lastSetPicture = 9;

// A picture of the program: one shared object per resource, so that two
// controls showing the same picture hold the very same object and can be
// compared by identity. Numbered pictures carry their resource number.
class Picture {
public:
    Picture() = default;

    // A numbered picture: a person or a sentence set.
    static Picture numbered(int resource);
    // The other pictures, by their path under the resources (":/about/frame1.svg").
    static Picture named(const QString& path);

    bool isNull() const { return !renderer; }
    int resource() const { return number; }
    QString path() const { return source; }
    QSvgRenderer* svg() const { return renderer.data(); }
    // The picture as the build drew it at this size in pixels, or a null
    // image where the build drew it at no such size.
    QImage prerendered(QSize pixels) const;

    friend bool operator==(const Picture& a, const Picture& b) { return a.renderer == b.renderer; }

private:
    QSharedPointer<QSvgRenderer> renderer;
    QString source;
    int number = 0;
};
