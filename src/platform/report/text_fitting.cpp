/*
 * Makes a view's text ready to print: stray characters are cleaned, lines are broken at blanks,
 * and the type is set smaller until everything fits. FitText does this and leaves its line breaks
 * in the returned text. LinesOf can therefore recover the same lines later without measuring, and
 * FirstLineTop places them in the box.
 */
#include "platform/report/text_fitting.h"

namespace zolmar {
namespace {

// The size is tested after a try, so the last one tried may lie just below this: 3.1 is followed
// by 2.85, which is then accepted whether it fits or not.
constexpr double kSmallestSize = 3;
constexpr double kSizeStep = 1 / Typesetter::kUnitsPerPoint;
// Above and below the lines of a view that has grown.
constexpr double kGrownMargin = 0.35;

// Soft breaks that come in with the text turn into blanks, so that only those set by Wrapped end a
// line. Trailing line feeds go, since each would count as a line of height.
QString Cleaned(QString text) {
    const auto isControl = [](QChar character) { return character < u' ' || character == kSoftBreak; };
    if (std::none_of(text.cbegin(), text.cend(), isControl)) return text;
    // The pair goes first; otherwise its two halves would make two line feeds.
    text.replace("\r\n", "\n").replace(u'\r', u'\n');
    for (QChar& character : text)
        if (isControl(character) && character != u'\n') character = u' ';
    while (text.endsWith(u'\n')) text.chop(1);
    return text;
}

// Puts a soft break in place of a blank, one character for another, so positions stay valid. With
// room for five characters, "aa bb cc" fits up to the second blank, is too wide at its end, and so
// breaks at that second blank. A word wider than the view stays whole and makes FitText try a
// smaller size.
QString Wrapped(Typesetter& typesetter, QString text, const ViewStyle& style, double width) {
    qsizetype lineStart = 0, lastBlank = -1;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        const QChar character = at < text.size() ? text.at(at) : QChar(u'\n');
        if (character != u' ' && character != u'\n') continue;
        const QStringView line = QStringView(text).sliced(lineStart, at - lineStart);
        if (lastBlank > lineStart && typesetter.Width(line, style) > width) {
            text[lastBlank] = kSoftBreak;
            lineStart = lastBlank + 1;
        }
        if (character == u'\n') lineStart = at + 1;
        lastBlank = at;
    }
    return text;
}

}  // namespace

FittedText FitText(Typesetter& typesetter, const View& view, QString text, bool keepWhole) {
    text = Cleaned(std::move(text));
    const double width = view.width - 2 * kTextPadding;
    FittedText fitted{text, view.style, view.height};
    if (text.isEmpty()) return fitted;
    const bool oneLine = !text.contains(u'\n') && typesetter.Width(text, view.style) <= width;
    if (oneLine && (!view.grows || LineHeight(view.style) <= view.height)) return fitted;

    // Each round wraps the untouched `text` again, because a smaller size may need fewer breaks.
    // In a growing view the height follows the lines, so only a line that is too wide shrinks the
    // type. A single line is excused from the height test.
    for (ViewStyle& style = fitted.style;; style.size -= kSizeStep) {
        if (view.wraps && !keepWhole) fitted.text = Wrapped(typesetter, text, style, width);
        const QList<QStringView> lines = LinesOf(fitted.text);
        const double height = lines.size() * LineHeight(style);
        if (view.grows) fitted.height = std::max(view.height, height + 2 * kGrownMargin);
        const auto isNarrow = [&](QStringView line) { return typesetter.Width(line, style) <= width; };
        const bool fits =
            (lines.size() == 1 || height <= fitted.height) && std::ranges::all_of(lines, isNarrow);
        if (fits || style.size <= kSmallestSize) return fitted;
    }
}

QList<QStringView> LinesOf(const QString& text) {
    QList<QStringView> lines;
    for (const QStringView paragraph : QStringView(text).tokenize(u'\n'))
        for (const QStringView line : paragraph.tokenize(kSoftBreak)) lines << line;
    return lines;
}

double FirstLineTop(const QRectF& box, const ViewStyle& style, qsizetype lines) {
    const double spare = box.height() - lines * LineHeight(style);
    return box.top() + spare * static_cast<int>(style.verticalAlign) / 2;
}

}  // namespace zolmar
