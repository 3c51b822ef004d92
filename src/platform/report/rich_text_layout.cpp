/*
 * Sets rich paragraphs into one Block, line by line. Each paragraph is split into measured pieces;
 * Place and PlaceTab gather them in `line_` while `x_` moves right, and EndLine turns the line
 * into page items and moves `block_.height` down. One setter serves the whole document, so
 * paragraphs stack in the same block.
 */
#include <QRegularExpression>
#include <cmath>
#include <span>

#include "platform/report/rich_text.h"

namespace zolmar {
namespace {

// A word, a blank, a tab or a line feed; once placed, whatever stands together in one style.
struct Piece {
    QString text;
    ViewStyle style;
    double width = 0;
    double left = 0;

    bool IsTab() const { return text == u'\t'; }
    bool IsBreak() const { return text == u'\n'; }
    bool IsWord() const { return !IsTab() && !IsBreak() && text != u' '; }
};

using Pieces = std::span<const Piece>;

// Measures from the front up to the first piece that fails the test.
template <typename Test>
double WidthWhile(Pieces pieces, Test test) {
    double width = 0;
    for (auto piece = pieces.begin(); piece != pieces.end() && test(*piece); ++piece) width += piece->width;
    return width;
}

TabStop StopAfter(const ParagraphFormat& format, double x) {
    // The nudge makes a tab at a stop, or a hair before it, go on to the next. With default tabs
    // of 12.5, x = 12.48 gives 25, while x = 12.4 gives 12.5.
    x += 0.05;
    for (const TabStop& stop : format.tabs)
        if (stop.position > x) return stop;
    return {(std::floor(x / format.defaultTab) + 1) * format.defaultTab};
}

class RichTextSetter {
public:
    // Lines are set in the width without padding; EndLine adds the padding back around the text.
    RichTextSetter(double width, Typesetter& typesetter, PreparedPages& pages)
        : width_(width - 2 * kTextPadding), typesetter_(typesetter), pages_(pages) {}

    // Needs at least one run, as the last one gives the closing line its height. A negative first
    // indent hangs the first line, but not past the left edge.
    void Set(const RichParagraph& paragraph) {
        format_ = &paragraph.format;
        block_.height += std::max(format_->spaceBefore, 0.0);
        x_ = std::max(format_->leftIndent + format_->firstIndent, 0.0);
        const std::vector<Piece> pieces = Split(paragraph);
        for (std::size_t at = 0; at < pieces.size(); ++at)
            Place(Pieces(pieces).subspan(at), at == 0 || !pieces[at - 1].IsWord());
        EndLine(paragraph.runs.back().style);
        block_.height += std::max(format_->spaceAfter, 0.0);
    }

    const Block& Result() const { return block_; }

private:
    std::vector<Piece> Split(const RichParagraph& paragraph) {
        // Each blank is a piece of its own. A no-break space counts as part of a word, so no line
        // breaks there.
        static const QRegularExpression kPiece("[^ \t\n]+|[ \t\n]");
        std::vector<Piece> pieces;
        for (const RichRun& run : paragraph.runs)
            for (const QRegularExpressionMatch& match : kPiece.globalMatch(run.text))
                pieces.push_back(
                    {match.captured(), run.style, typesetter_.Width(match.captured(), run.style)});
        return pieces;
    }

    // Places the first of `rest`.
    void Place(Pieces rest, bool mayBreakBefore) {
        Piece piece = rest.front();
        if (piece.IsBreak()) return EndLine(piece.style);
        if (piece.IsTab()) return PlaceTab(rest);
        // Measures the word across its styles. With 100 wide and x at 90, pieces of 6 and 7 reach
        // 103, so both go to the next line. A word too wide for an empty line is placed there and
        // runs over.
        const bool overflows = x_ + WidthWhile(rest, std::mem_fn(&Piece::IsWord)) > width_ + 0.01;
        if (piece.IsWord() && mayBreakBefore && overflows && !line_.empty()) EndLine(piece.style);
        piece.left = std::exchange(x_, x_ + piece.width);
        // A tab's gap has empty text and takes no text in, so what follows starts at its own
        // position.
        if (line_.empty() || line_.back().text.isEmpty() || line_.back().style != piece.style)
            return line_.push_back(piece);
        line_.back().text += piece.text;
        line_.back().width += piece.width;
    }

    void PlaceTab(Pieces rest) {
        const TabStop stop = StopAfter(*format_, x_);
        // Text up to the next tab or line feed is aligned at the stop. This relies on Align
        // counting Left, Center, Right as 0, 1, 2: for a right stop at 100, x at 20 and 30 of
        // text, the gap ends at 70 and is 50 wide.
        const double following =
            WidthWhile(rest.subspan(1), [](const Piece& next) { return !next.IsTab() && !next.IsBreak(); });
        const double end = std::min(stop.position, width_) - following * static_cast<int>(stop.align) / 2;
        Piece gap{{}, rest.front().style, std::max(end - x_, 0.0), x_};
        // A gap has no characters to underline, so its bottom frame draws the rule.
        if (stop.ruled || gap.style.underline) gap.style.frame = kFrameBottom;
        x_ += gap.width;
        line_.push_back(gap);
    }

    // `tallest` gives an empty line its height.
    void EndLine(ViewStyle tallest) {
        // The largest font in the line sets its height; on a tie the first is taken.
        if (!line_.empty())
            tallest = std::ranges::max(line_, {}, [](const Piece& p) { return p.style.size; }).style;
        const double shift = std::max(width_ - x_, 0.0) * static_cast<int>(format_->align) / 2;
        for (const Piece& piece : line_) {
            if (piece.text.isEmpty() && !piece.style.frame) continue;
            // Lowers smaller text by the difference in ascent, so that all pieces share one
            // baseline.
            const double top = block_.height + Ascent(tallest) - Ascent(piece.style);
            QRectF box(kTextPadding + shift + piece.left, top, piece.width, LineHeight(piece.style));
            if (!piece.text.isEmpty()) box.adjust(-kTextPadding, 0, kTextPadding, 0);
            block_.items.push_back({.box = box, .style = pages_.StyleIndex(piece.style), .text = piece.text});
        }
        block_.height += LineHeight(tallest);
        line_.clear();
        // The first indent applies to the paragraph's first line alone.
        x_ = std::max(format_->leftIndent, 0.0);
    }

    double width_;
    Typesetter& typesetter_;
    PreparedPages& pages_;
    const ParagraphFormat* format_ = nullptr;
    std::vector<Piece> line_;
    double x_ = 0;
    Block block_;
};

}  // namespace

Block LayOutRichText(const RichDocument& document, double width, Typesetter& typesetter,
                     PreparedPages& pages) {
    RichTextSetter setter(width, typesetter, pages);
    for (const RichParagraph& paragraph : document) setter.Set(paragraph);
    return setter.Result();
}

}  // namespace zolmar
