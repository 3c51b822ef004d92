// Measures and draws lines of text by the fonts' own metrics, so that a page breaks and looks the
// same on screen, on paper and in a PDF. An object belongs to the thread that made it.
#pragma once

#include <QGlyphRun>
#include <QRawFont>
#include <array>
#include <map>

#include "platform/report/layout.h"

class QPainter;

namespace zolmar {

inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kMillimetresPerPoint = kMillimetresPerInch / 72;
// Between a view's sides and its text.
inline constexpr double kTextPadding = 0.8;

// Both in millimetres; the ascent runs from the top of a line to its baseline.
inline double LineHeight(const ViewStyle& style) {
    return style.size * kMillimetresPerPoint * 1.15;
}
inline double Ascent(const ViewStyle& style) {
    return style.size * kMillimetresPerPoint * 0.92;
}

QString FontFamily(const ViewStyle& style);

class Typesetter {
public:
    // Drawing is in quarter points, in which every font size is a whole number.
    static constexpr double kUnitsPerPoint = 4;
    static constexpr double kUnitsPerMillimetre = kUnitsPerPoint / kMillimetresPerPoint;

    // In millimetres.
    double Width(QStringView line, const ViewStyle& style);
    // `start` is on the baseline, in drawing units.
    void Draw(QPainter& painter, QPointF start, QStringView line, const ViewStyle& style);

private:
    struct Glyph {
        quint32 index = 0;   // 0 for what must be shaped or taken from another font
        float advance = -1;  // in ems; negative until looked up
    };
    struct Face {
        QRawFont reference;
        std::array<Glyph, 256> latin;
        std::map<QChar, Glyph> others;
        std::map<int, QRawFont> sizes;
    };

    Face& FaceOf(const ViewStyle& style);
    static Glyph GlyphOf(Face& face, QChar character);

    std::array<Face, 8> faces_;
};

}  // namespace zolmar
