#include "platform/widgets/icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace zolmar {
namespace {

constexpr QRgb kBlue = 0x1F4E79, kGreen = 0x2E7D32, kRed = 0xB3261E, kGrey = 0xB0B4BA;
constexpr double kCanvas = 24;

// Strokes on a 24 by 24 canvas: "m x y" moves, "l x y" draws a line, "r x y w h" a rectangle,
// "o x y radius" a circle and "a x y radius start sweep" an arc.
struct Drawing {
    const char* strokes;
    QRgb colour = kBlue;
};

Drawing DrawingOf(Icon icon) {
    switch (icon) {
        case Icon::First: return {"m 7 6 l 7 18 m 17 6 l 11 12 l 17 18"};
        case Icon::Prior: return {"m 15 6 l 9 12 l 15 18"};
        case Icon::Next: return {"m 9 6 l 15 12 l 9 18"};
        case Icon::Last: return {"m 17 6 l 17 18 m 7 6 l 13 12 l 7 18"};
        case Icon::Insert: return {"m 12 5 l 12 19 m 5 12 l 19 12", kGreen};
        case Icon::Edit: return {"m 4 20 l 5 15 l 16 4 l 20 8 l 9 19 l 4 20 m 13 7 l 17 11"};
        case Icon::Post: return {"m 4 13 l 9 18 l 20 6", kGreen};
        case Icon::Cancel: return {"m 6 6 l 18 18 m 18 6 l 6 18", kRed};
        case Icon::Delete:
            return {
                "m 4 7 l 20 7 m 9 7 l 9 4 l 15 4 l 15 7 m 6 7 l 7 20 l 17 20 l 18 7 m 10 11 l 10 16 m 14 11 l 14 16",
                kRed};
        case Icon::Refresh: return {"a 12 12 7.5 35 300 m 19 3 l 19 8 l 14 8"};
        case Icon::Search: return {"o 10 10 6 m 15 15 l 20 20"};
        case Icon::Filter: return {"m 3 5 l 21 5 l 14 13 l 14 20 l 10 18 l 10 13 l 3 5"};
        case Icon::Print:
            return {"m 7 8 l 7 3 l 17 3 l 17 8 m 7 17 l 3 17 l 3 8 l 21 8 l 21 17 l 17 17 r 7 13 10 8"};
        case Icon::Preview:
            return {"m 10 21 l 4 21 l 4 3 l 18 3 l 18 8 o 15 15 4 m 18 18 l 21 21 m 8 7 l 14 7"};
        case Icon::Export: return {"r 3 4 18 16 m 3 9 l 21 9 m 3 14.5 l 21 14.5 m 10 4 l 10 20", kGreen};
        case Icon::Calendar: return {"r 4 6 16 14 m 4 11 l 20 11 m 8 3 l 8 7 m 16 3 l 16 7"};
        case Icon::Notes:
            return {"m 4 4 l 20 4 l 20 16 l 11 16 l 7 20 l 7 16 l 4 16 l 4 4 m 8 8 l 16 8 m 8 12 l 13 12"};
        case Icon::Tree: return {"r 3 3 8 5 r 13 10 8 4 r 13 17 8 4 m 7 8 l 7 19 l 13 19 m 7 12 l 13 12"};
        case Icon::Log: return {"r 5 3 14 18 m 9 8 l 15 8 m 9 12 l 15 12 m 9 16 l 13 16"};
        case Icon::LogAdd: return {"r 5 3 14 18 m 9 12 l 15 12 m 12 9 l 12 15", kGreen};
        case Icon::LogRemove: return {"r 5 3 14 18 m 9 12 l 15 12", kRed};
        case Icon::Person: return {"o 12 7.5 4 a 12 22 7.5 10 160"};
        case Icon::Link: return {"m 10 5 l 4 5 l 4 20 l 19 20 l 19 14 m 11 13 l 20 4 m 14 4 l 20 4 l 20 10"};
        case Icon::Logo: break;
    }
    return {"o 12 12 10.5 m 8 7.5 l 16 7.5 l 8 16.5 l 16 16.5"};
}

QPainterPath PathOf(const char* strokes) {
    QTextStream in{QByteArray(strokes)};
    const auto number = [&] {
        double value = 0;
        in >> value;
        return value;
    };
    QPainterPath path;
    for (QString stroke; !in.atEnd();) {
        in >> stroke;
        const QPointF point{number(), number()};
        if (stroke == "m") path.moveTo(point);
        if (stroke == "l") path.lineTo(point);
        if (stroke == "r") path.addRect({point, QSizeF{number(), number()}});
        if (stroke != "o" && stroke != "a") continue;
        const double radius = number();
        const QRectF box(point - QPointF(radius, radius), QSizeF(radius, radius) * 2);
        const double start = stroke == "a" ? number() : 0;
        path.arcMoveTo(box, start);
        path.arcTo(box, start, stroke == "a" ? number() : 360);
    }
    return path;
}

class StrokeEngine final : public QIconEngine {
public:
    explicit StrokeEngine(Drawing drawing) : drawing_(drawing) {}

    QIconEngine* clone() const override { return new StrokeEngine(drawing_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QColor colour(mode == QIcon::Disabled ? kGrey : drawing_.colour);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / kCanvas, rect.height() / kCanvas);
        painter->strokePath(PathOf(drawing_.strokes),
                            QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }

private:
    Drawing drawing_;
};

}  // namespace

QIcon IconOf(Icon icon) {
    return QIcon(new StrokeEngine(DrawingOf(icon)));
}

QToolButton* IconButton(const QString& name, Icon icon, const QString& hint) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(IconOf(icon));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    return button;
}

}  // namespace zolmar
