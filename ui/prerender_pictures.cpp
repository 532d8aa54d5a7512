// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by the build: draws the pictures the splash shows first, at the sizes it
// shows them, and writes their pixels as a C++ source. The splash then copies
// the pixels to the screen instead of drawing vector pictures before anything
// of the program has been seen.
//
//   prerender_pictures OUT.cpp RESOURCES_FOLDER PATH WIDTH HEIGHT [PATH WIDTH HEIGHT ...]
//
// PATH is the picture's path under the resources ("about/frame1.svg").

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 3 || (argc - 3) % 3 != 0) {
        std::fprintf(stderr, "usage: %s OUT.cpp RESOURCES_FOLDER [PATH WIDTH HEIGHT]...\n",
                     argv[0]);
        return 2;
    }
    QString source;
    QTextStream out(&source);
    out << "// Made by prerender_pictures from the pictures under resources/.\n"
           "#include \"ui/prerendered_pictures.h\"\n\n"
           "namespace {\n";
    QStringList entries;
    for (int i = 3; i < argc; i += 3) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const int width = std::atoi(argv[i + 1]);
        const int height = std::atoi(argv[i + 2]);
        QSvgRenderer svg(QString::fromLocal8Bit(argv[2]) + u'/' + path);
        if (!svg.isValid() || width <= 0 || height <= 0) {
            std::fprintf(stderr, "prerender_pictures: cannot draw %s at %dx%d\n", argv[i], width,
                         height);
            return 1;
        }
        // Drawn as the picture control draws it, onto a clear image that the
        // control then lays over its background.
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, width, height));
        painter.end();

        const QString name = QStringLiteral("pixels%1").arg(entries.size());
        out << "alignas(4) const quint32 " << name << "[] = {";
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            out << "\n   ";
            for (int x = 0; x < width; ++x)
                out << QStringLiteral(" 0x%1,").arg(line[x], 8, 16, QLatin1Char('0'));
        }
        out << "\n};\n";
        entries << QStringLiteral("    {u\":/%1\", %2, %3, %4},\n")
                       .arg(path)
                       .arg(width)
                       .arg(height)
                       .arg(name);
    }
    out << "const PrerenderedPicture table[] = {\n"
        << entries.join(QString()) << "};\n\n"
        << "} // namespace\n\n"
           "const std::span<const PrerenderedPicture> prerenderedPictures(table);\n";
    out.flush();

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(source.toUtf8()) < 0) {
        std::fprintf(stderr, "prerender_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
