/*
 * Works out line widths from glyph advances taken once at a large reference size, so they do not
 * vary with the output device. Width and Draw look characters up through the same GlyphOf and
 * therefore agree on where each one falls. If one character of a line cannot be placed by itself,
 * both hand the whole line to Qt instead. Faces, glyphs and sized fonts are cached as they are
 * first needed.
 */
#include "platform/report/typesetter.h"

#include <QFontMetricsF>
#include <QPainter>

namespace zolmar {
namespace {

// Advances are measured at this pixel size and divided by it, which gives ems; other sizes then
// take only a multiplication.
constexpr int kReferenceSize = 2048;

QFont FontOf(const ViewStyle& style, int pixelSize) {
    QFont font(FontFamily(style));
    font.setPixelSize(pixelSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    // Hinting would fit the shapes to the pixel grid and make the proportions depend on size.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Marks and surrogate halves depend on their neighbours, and DirR characters run the other way, so
// none can be set by simply adding up advances.
bool StandsAlone(QChar character) {
    return !character.isMark() && !character.isSurrogate() && character.direction() != QChar::DirR;
}

}  // namespace

QString FontFamily(const ViewStyle& style) {
    return style.mono ? "Liberation Mono" : "Liberation Sans";
}

Typesetter::Face& Typesetter::FaceOf(const ViewStyle& style) {
    // The three flags form a number from 0 to 7: mono and bold without italic is 6.
    Face& face = faces_[style.mono * 4 + style.bold * 2 + style.italic];
    if (!face.reference.isValid()) face.reference = QRawFont::fromFont(FontOf(style, kReferenceSize));
    return face;
}

Typesetter::Glyph Typesetter::GlyphOf(Face& face, QChar character) {
    Glyph& glyph =
        character.unicode() < face.latin.size() ? face.latin[character.unicode()] : face.others[character];
    // A character that failed is stored with advance 0, not a negative one, so it is not looked up
    // again either.
    if (glyph.advance >= 0) return glyph;
    const QList<quint32> index = face.reference.glyphIndexesForString(character);
    if (index.size() != 1 || !StandsAlone(character)) return glyph = {0, 0};
    const QPointF advance =
        face.reference.advancesForGlyphIndexes(index, QRawFont::UseDesignMetrics).value(0);
    return glyph = {index.front(), static_cast<float>(advance.x() / kReferenceSize)};
}

double Typesetter::Width(QStringView line, const ViewStyle& style) {
    Face& face = FaceOf(style);
    double ems = 0;
    for (const QChar character : line) {
        const Glyph glyph = GlyphOf(face, character);
        if (!glyph.index) {
            // Replaces the sum so far, since the whole line is measured anew.
            ems = QFontMetricsF(FontOf(style, kReferenceSize)).horizontalAdvance(line.toString()) /
                  kReferenceSize;
            break;
        }
        ems += glyph.advance;
    }
    // Ten ems at 12 points are 10 * 12 * 0.3528, about 42.3 mm.
    return ems * style.size * kMillimetresPerPoint;
}

void Typesetter::Draw(QPainter& painter, QPointF start, QStringView line, const ViewStyle& style) {
    Face& face = FaceOf(style);
    // Drawing units serve as pixels here: 10.25 points give a font of 41.
    const int size = qRound(style.size * kUnitsPerPoint);
    QVarLengthArray<quint32> indexes;
    QVarLengthArray<QPointF> positions;
    double x = 0;
    for (const QChar character : line) {
        const Glyph glyph = GlyphOf(face, character);
        if (!glyph.index) {
            painter.setFont(FontOf(style, size));
            return painter.drawText(start, line.toString());
        }
        indexes.append(glyph.index);
        positions.append({x, 0});
        x += glyph.advance * style.size * kUnitsPerPoint;
    }

    QRawFont& font = face.sizes[size];
    if (!font.isValid()) font = QRawFont::fromFont(FontOf(style, size));
    QGlyphRun run;
    run.setRawFont(font);
    // The run only points at the two arrays, so they must live until it has been drawn.
    run.setRawData(indexes.data(), positions.data(), static_cast<int>(indexes.size()));
    painter.drawGlyphRun(start, run);
}

}  // namespace zolmar
