// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The person pictures are read at their real size, 32 × 32 pixels, so these
// tests measure them at 1×, as the learner sees them on an ordinary screen.
//
// Each picture names the parts measured here with element ids, one set per
// figure: "digit" (the person's number), "face", "hat" (polite forms only) and
// "feminine" (feminine forms only: everything that tells a woman from a man,
// here long hair and a skirt) for the only or the left figure, and the same
// names with "-2" for the right figure of a plural. The ids sit on direct
// children of <svg>, so that a part can be drawn alone in its own place.
//
// A part's box is the box of the pixels it paints when drawn alone. A feminine
// mark must be large and seen: drawn alone it covers at least 40 px² (the sum
// of its pixels' coverage), and at least 40 pixels of the finished picture
// change visibly when it is left out, where whatever the face or the shirt
// hides of it does not count.

#include "ui/pictures.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int side = 32;
// A pixel counts as changed when one of its channels moves by a quarter of the
// range: a faint edge of antialiasing does not, a pixel the mark covers does.
constexpr int visibleChange = 64;
constexpr int smallestFeminineMark = 40;

QString source(int picture)
{
    return Picture::numbered(picture).path();
}

QByteArray svgText(int picture)
{
    QFile file(source(picture));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage render(QSvgRenderer& renderer, int scale)
{
    QImage image(side * scale, side * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// A part alone, where it stands in the whole picture: a direct child of <svg>
// in a 32 × 32 view box has its document bounds as its place at 1×.
QImage renderPart(QSvgRenderer& renderer, const QString& id)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, id, renderer.boundsOnElement(id));
    return image;
}

QRect paintedBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

double coveredArea(const QImage& image)
{
    double area = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            area += qAlpha(image.pixel(x, y)) / 255.0;
    }
    return area;
}

int visiblyChangedPixels(const QImage& before, const QImage& after)
{
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QRgb a = before.pixel(x, y);
            const QRgb b = after.pixel(x, y);
            const int delta =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            if (delta >= visibleChange)
                ++changed;
        }
    }
    return changed;
}

QString boxText(const QRect& box)
{
    return QStringLiteral("x %1-%2, y %3-%4")
        .arg(box.left())
        .arg(box.right())
        .arg(box.top())
        .arg(box.bottom());
}

} // namespace

class PersonPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void politeHatStandsAboveDigitClearOfFace_data();
    void politeHatStandsAboveDigitClearOfFace();
    void feminineMarkIsPlainlyVisible_data();
    void feminineMarkIsPlainlyVisible();
    void masculineDiffersOnlyInTheFeminineMark_data();
    void masculineDiffersOnlyInTheFeminineMark();

private:
    void verifyParts(QSvgRenderer& renderer, const QStringList& ids);
    void leaveOut(QByteArray& svg, const QStringList& ids);
};

// Every part measured must exist and be drawn in the document's own frame, or
// drawing it alone would put it somewhere else than in the picture.
void PersonPicturesTest::verifyParts(QSvgRenderer& renderer, const QStringList& ids)
{
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, side, side));
    for (const QString& id : ids) {
        QVERIFY2(renderer.elementExists(id), qPrintable(id + QStringLiteral(" is missing")));
        QVERIFY2(renderer.transformForElement(id).isIdentity(),
                 qPrintable(id + QStringLiteral(" is not a direct child of <svg>")));
    }
}

// Hides the parts, so that the rest of the picture is drawn as it stands.
void PersonPicturesTest::leaveOut(QByteArray& svg, const QStringList& ids)
{
    for (const QString& id : ids) {
        const QByteArray attribute = "id=\"" + id.toUtf8() + '"';
        QVERIFY2(svg.count(attribute) == 1, attribute.constData());
        svg.replace(attribute, "display=\"none\" " + attribute);
    }
}

void PersonPicturesTest::politeHatStandsAboveDigitClearOfFace_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("figure");
    QTest::newRow("usted") << 37 << "";
    QTest::newRow("usted, feminine") << 38 << "";
    QTest::newRow("ustedes, left") << 45 << "";
    QTest::newRow("ustedes, right") << 45 << "-2";
    QTest::newRow("ustedes feminine, left") << 46 << "";
    QTest::newRow("ustedes feminine, right") << 46 << "-2";
}

void PersonPicturesTest::politeHatStandsAboveDigitClearOfFace()
{
    QFETCH(int, picture);
    QFETCH(QString, figure);
    QSvgRenderer renderer(source(picture));
    const QString hatId = "hat" + figure, digitId = "digit" + figure, faceId = "face" + figure;
    verifyParts(renderer, {hatId, digitId, faceId});
    if (QTest::currentTestFailed())
        return;

    const QRect hat = paintedBox(renderPart(renderer, hatId));
    const QRect digit = paintedBox(renderPart(renderer, digitId));
    const QRect face = paintedBox(renderPart(renderer, faceId));
    QVERIFY(!hat.isEmpty() && !digit.isEmpty() && !face.isEmpty());
    QVERIFY2(!hat.intersects(face),
             qPrintable("hat " + boxText(hat) + " overlaps face " + boxText(face)));
    QVERIFY2(hat.bottom() < digit.top(),
             qPrintable("hat " + boxText(hat) + " not above digit " + boxText(digit)));
    QVERIFY2(hat.left() <= digit.right() && digit.left() <= hat.right(),
             qPrintable("hat " + boxText(hat) + " beside digit " + boxText(digit)));
}

void PersonPicturesTest::feminineMarkIsPlainlyVisible_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("mark");
    QTest::newRow("yo") << 32 << "feminine";
    QTest::newRow("tú") << 34 << "feminine";
    QTest::newRow("ella") << 36 << "feminine";
    QTest::newRow("usted") << 38 << "feminine";
    QTest::newRow("nosotras, left") << 40 << "feminine";
    QTest::newRow("nosotras, right") << 40 << "feminine-2";
    QTest::newRow("vosotras, left") << 42 << "feminine";
    QTest::newRow("vosotras, right") << 42 << "feminine-2";
    QTest::newRow("ellas, left") << 44 << "feminine";
    QTest::newRow("ellas, right") << 44 << "feminine-2";
    QTest::newRow("ustedes, left") << 46 << "feminine";
    QTest::newRow("ustedes, right") << 46 << "feminine-2";
}

void PersonPicturesTest::feminineMarkIsPlainlyVisible()
{
    QFETCH(int, picture);
    QFETCH(QString, mark);
    QSvgRenderer woman(source(picture));
    verifyParts(woman, {mark});
    if (QTest::currentTestFailed())
        return;
    QByteArray svg = svgText(picture);
    leaveOut(svg, {mark});
    if (QTest::currentTestFailed())
        return;
    QSvgRenderer withoutMark(svg);

    const double area = coveredArea(renderPart(woman, mark));
    QVERIFY2(area >= smallestFeminineMark,
             qPrintable(QStringLiteral("%1 covers %2 px²").arg(mark).arg(area, 0, 'f', 1)));
    const int shown = visiblyChangedPixels(render(woman, 1), render(withoutMark, 1));
    QVERIFY2(shown >= smallestFeminineMark,
             qPrintable(QStringLiteral("%1 shows on %2 pixels").arg(mark).arg(shown)));
}

void PersonPicturesTest::masculineDiffersOnlyInTheFeminineMark_data()
{
    QTest::addColumn<int>("masculine");
    QTest::addColumn<int>("feminine");
    QTest::addColumn<QStringList>("marks");
    const QStringList one{"feminine"};
    const QStringList two{"feminine", "feminine-2"};
    QTest::newRow("yo") << 31 << 32 << one;
    QTest::newRow("tú") << 33 << 34 << one;
    QTest::newRow("él, ella") << 35 << 36 << one;
    QTest::newRow("usted") << 37 << 38 << one;
    QTest::newRow("nosotros, nosotras") << 39 << 40 << two;
    QTest::newRow("vosotros, vosotras") << 41 << 42 << two;
    QTest::newRow("ellos, ellas") << 43 << 44 << two;
    QTest::newRow("ustedes") << 45 << 46 << two;
}

void PersonPicturesTest::masculineDiffersOnlyInTheFeminineMark()
{
    QFETCH(int, masculine);
    QFETCH(int, feminine);
    QFETCH(QStringList, marks);
    QSvgRenderer man(source(masculine));
    QVERIFY(man.isValid());
    for (const QString& mark : marks)
        QVERIFY2(!man.elementExists(mark), qPrintable(mark + QStringLiteral(" on a man")));
    QSvgRenderer woman(source(feminine));
    verifyParts(woman, marks);
    if (QTest::currentTestFailed())
        return;
    QByteArray svg = svgText(feminine);
    leaveOut(svg, marks);
    if (QTest::currentTestFailed())
        return;
    QSvgRenderer womanWithoutMarks(svg);

    for (const int scale : {1, 2})
        QCOMPARE(render(womanWithoutMarks, scale), render(man, scale));
}

QTEST_MAIN(PersonPicturesTest)
#include "tst_person_pictures.moc"
