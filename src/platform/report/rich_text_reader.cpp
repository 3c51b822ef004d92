/*
 * Reads RTF or plain text into paragraphs of styled runs. For RTF, Read walks the bytes once:
 * braces save and restore `state_`, ReadControl hands control words to the Apply methods, and
 * other bytes become text in `runs_`. EndParagraph moves the runs into `document_`. Table cells
 * are taken out of it again by EndCell, and EndRow puts them back as tabbed lines.
 */
#include <QSet>

#include "platform/report/rich_text.h"
#include "platform/runtime/text.h"

namespace zolmar {
namespace {

constexpr double kMillimetresPerTwip = kMillimetresPerPoint / 20;
// The style at the start of the text, and the one that \plain returns to.
constexpr ViewStyle kRtfStyle{.size = 12};
constexpr ViewStyle kPlainStyle{.size = 9, .mono = true};

// Groups that hold no text of the document.
const QSet<QByteArray> kSkippedGroups{"*",       "fonttbl", "colortbl", "stylesheet", "info",      "pict",
                                      "header",  "headerl", "headerr",  "headerf",    "footer",    "footerl",
                                      "footerr", "footerf", "footnote", "object",     "nonshppict"};

// A no-break hyphen becomes an ordinary one; the layout does not break at hyphens anyway.
const QHash<QByteArray, char16_t> kCharacters{
    {"tab", u'\t'},      {"line", u'\n'},     {"\\", u'\\'},    {"{", u'{'},      {"}", u'}'},
    {"~", u'\u00a0'},    {"_", u'-'},         {"emdash", u'—'}, {"endash", u'–'}, {"bullet", u'•'},
    {"ldblquote", u'“'}, {"rdblquote", u'”'}, {"lquote", u'‘'}, {"rquote", u'’'}};

// Justified text is set flush left.
const QHash<QByteArray, Align> kAlignments{
    {"ql", Align::Left}, {"qj", Align::Left}, {"qc", Align::Center}, {"qr", Align::Right}};

const QHash<QByteArray, double ParagraphFormat::*> kLengths{{"li", &ParagraphFormat::leftIndent},
                                                            {"fi", &ParagraphFormat::firstIndent},
                                                            {"sb", &ParagraphFormat::spaceBefore},
                                                            {"sa", &ParagraphFormat::spaceAfter}};

// Double and thick underlines become the plain one.
const QHash<QByteArray, bool ViewStyle::*> kSwitches{{"b", &ViewStyle::bold},
                                                     {"i", &ViewStyle::italic},
                                                     {"ul", &ViewStyle::underline},
                                                     {"uldb", &ViewStyle::underline},
                                                     {"ulth", &ViewStyle::underline}};

double Millimetres(int twips) {
    // 1440 twips are 72 points, or 25.4 mm. The clamp keeps absurd lengths from upsetting the
    // layout.
    return std::clamp(twips * kMillimetresPerTwip, -500.0, 500.0);
}

// Holds a reference to the bytes, which must outlive it. Fonts, runs and table data lie outside
// State, so they carry on across braces.
class RtfReader {
public:
    explicit RtfReader(const QByteArray& bytes) : bytes_(bytes) {}

    RichDocument Read() {
        while (at_ < bytes_.size()) {
            const char byte = bytes_[at_++];
            if (byte == '{') {
                outer_.push_back(state_);
            } else if (byte == '}') {
                // One saved state left means that this brace closes the document; whatever follows
                // is ignored. In {\rtf1 a{\b b}c} the inner brace finds two.
                if (outer_.size() <= 1) break;
                state_ = outer_.back();
                outer_.pop_back();
            } else if (byte == '\\') {
                ReadControl();
            } else if (byte != '\r' && byte != '\n') {
                AddByte(byte);
            }
        }
        // The last paragraph need not end with \par.
        if (!runs_.empty()) EndParagraph();
        return document_;
    }

private:
    struct State {
        ViewStyle style = kRtfStyle;
        ParagraphFormat format;
        bool skipped = false;
        int substitutes = 1;  // bytes that follow a Unicode character for readers that lack it
    };

    QByteArray TakeWhile(int (*test)(int)) {
        const qsizetype start = at_;
        while (at_ < bytes_.size() && test(static_cast<uchar>(bytes_[at_]))) ++at_;
        return bytes_.mid(start, at_ - start);
    }

    bool Take(char byte) { return at_ < bytes_.size() && bytes_[at_] == byte && ++at_; }

    void ReadControl() {
        if (Take('\'')) {
            AddByte(static_cast<char>(bytes_.mid(at_, 2).toInt(nullptr, 16)));
            at_ += 2;
            return;
        }
        const QByteArray word = TakeWhile(std::isalpha);
        // A control symbol is a single character that is not a letter, as in \~ or \{, and takes
        // neither number nor closing blank.
        if (word.isEmpty()) return Apply(bytes_.mid(at_++, 1), 1);
        const int sign = Take('-') ? -1 : 1;
        const QByteArray digits = TakeWhile(std::isdigit);
        // One blank belongs to the control word; a second one is text.
        Take(' ');
        // A missing number counts as 1, so \b switches bold on and \b0 switches it off.
        Apply(word, digits.isEmpty() ? 1 : sign * digits.toInt());
    }

    void Apply(const QByteArray& word, int number) {
        // The flag sits in the saved state, so the group's closing brace ends the skipping.
        if (kSkippedGroups.contains(word)) state_.skipped = true;
        // Raw data may contain braces and backslashes, so it is jumped over, in skipped groups
        // too.
        if (word == "bin") at_ += std::max(number, 0);
        if (word == "f") font_ = number;
        if (state_.skipped) {
            // The font table is skipped as text but still read for fixed-width fonts: \f2\fmodern
            // there notes font 2, and a later \f2 in the text sets `mono`. The table must
            // therefore come before the text.
            if (word == "fmodern" || (word == "fprq" && number == 1)) fixedFonts_ << font_;
            return;
        }
        ApplyToText(word, number);
        ApplyToStyle(word, number);
        ApplyToParagraph(word, number);
        ApplyToTable(word, number);
    }

    void ApplyToText(const QByteArray& word, int number) {
        if (kCharacters.contains(word)) Add(kCharacters[word]);
        if (word == "uc") state_.substitutes = number;
        if (word == "u") {
            // RTF writes the number as signed 16 bits; the cast wraps it, so -3913 becomes 61623.
            Add(static_cast<char16_t>(number));
            substitutesLeft_ = state_.substitutes;
        }
    }

    void ApplyToStyle(const QByteArray& word, int number) {
        ViewStyle& style = state_.style;
        if (kSwitches.contains(word)) style.*kSwitches[word] = number != 0;
        if (word == "ulnone") style.underline = false;
        // The number is in half points: \fs24 is 12 points.
        if (word == "fs") style.size = std::clamp(number / 2.0, 4.0, 96.0);
        if (word == "f") style.mono = fixedFonts_.contains(number);
        if (word == "plain") style = kRtfStyle;
    }

    void ApplyToParagraph(const QByteArray& word, int number) {
        ParagraphFormat& format = state_.format;
        if (kAlignments.contains(word)) format.align = kAlignments[word];
        if (kLengths.contains(word)) format.*kLengths[word] = Millimetres(number);
        // A backslash before a line end means the same as \par.
        if (word == "par" || word == "\n" || word == "\r") EndParagraph();
        if (word == "pard") format = {};
        // Holds for the whole document, so it is kept outside the format that \pard resets.
        if (word == "deftab" && number > 0) defaultTab_ = Millimetres(number);
        if (word == "tqc") nextTab_.align = Align::Center;
        if (word == "tqr") nextTab_.align = Align::Right;
        if (word == "tlul") nextTab_.ruled = true;
        if (word == "tx") {
            nextTab_.position = Millimetres(number);
            // The kind of a stop comes before its position: \tqr\tx1440 gives a right stop at 25.4
            // mm. The exchange clears the kind for the next stop.
            format.tabs.push_back(std::exchange(nextTab_, {}));
        }
    }

    void ApplyToTable(const QByteArray& word, int number) {
        // The row's left edge is 0 and each \cellx adds a right edge: 1440 and 2880 give 0, 25.4
        // and 50.8.
        if (word == "trowd") cellEdges_ = {0};
        if (word == "cellx") cellEdges_.push_back(Millimetres(number));
        // Marks the first paragraph of the cell; repeats of \intbl within the cell do not move it.
        if (word == "intbl" && !rowStart_) rowStart_ = document_.size();
        if (word == "cell") EndCell();
        if (word == "row") EndRow();
    }

    void EndCell() {
        EndParagraph();
        // EndParagraph has just added one, so the subtraction cannot go below zero. Without
        // \intbl, that last paragraph alone makes the cell.
        const auto first = document_.begin() + rowStart_.value_or(document_.size() - 1);
        cells_.emplace_back(first, document_.end());
        document_.erase(first, document_.end());
        rowStart_ = document_.size();
    }

    // A table row becomes lines in which each cell's paragraph stands at a tab stop of its own.
    void EndRow() {
        RichDocument lines;
        // A cell needs both its edges to be placed.
        for (std::size_t cell = 0; cell < cells_.size() && cell + 1 < cellEdges_.size(); ++cell) {
            // There are as many lines as the longest cell has paragraphs. A shorter cell adds no
            // tab or stop to the later lines, so the next cell's tab still finds its own stop.
            lines.resize(std::max(lines.size(), cells_[cell].size()));
            auto line = lines.begin();
            for (const RichParagraph& paragraph : cells_[cell]) {
                const double share = static_cast<int>(paragraph.format.align) / 2.0;
                // Keeps 1 mm from the edges. Between 0 and 25.4, left stands at 1, center at 12.7
                // and right at 24.4.
                const double position = std::lerp(cellEdges_[cell] + 1, cellEdges_[cell + 1] - 1, share);
                line->format.tabs.push_back({position, paragraph.format.align});
                line->runs.push_back({"\t", {.size = paragraph.runs.front().style.size}});
                line->runs.insert(line->runs.end(), paragraph.runs.begin(), paragraph.runs.end());
                ++line;
            }
        }
        document_.insert(document_.end(), lines.begin(), lines.end());
        cells_.clear();
        // The edges stay, so a row without its own \trowd uses those of the row before.
        rowStart_.reset();
    }

    void AddByte(char byte) {
        if (state_.skipped) return;
        if (substitutesLeft_ > 0)
            --substitutesLeft_;
        else
            for (const QChar character : FromAnsi(QByteArray(1, byte))) Add(character);
    }

    void Add(QChar character) {
        // Drops control characters except the two that the layout understands.
        if (character < u' ' && character != u'\t' && character != u'\n') return;
        if (runs_.empty() || runs_.back().style != state_.style) runs_.push_back({{}, state_.style});
        runs_.back().text += character;
    }

    void EndParagraph() {
        // Keeps the rule that a paragraph has a run, on which the layout and EndRow rely.
        if (runs_.empty()) runs_.push_back({{}, state_.style});
        // The format is copied, not cleared, so the next paragraph inherits it until \pard.
        document_.push_back({state_.format, std::exchange(runs_, {})});
        document_.back().format.defaultTab = defaultTab_;
    }

    const QByteArray& bytes_;
    qsizetype at_ = 0;
    State state_;
    std::vector<State> outer_;
    int substitutesLeft_ = 0;
    int font_ = 0;
    QSet<int> fixedFonts_;
    TabStop nextTab_{};
    double defaultTab_ = ParagraphFormat{}.defaultTab;
    std::vector<RichRun> runs_;
    RichDocument document_;
    std::optional<std::size_t> rowStart_;
    std::vector<double> cellEdges_;
    std::vector<RichDocument> cells_;
};

RichDocument ParsePlainText(const QByteArray& bytes) {
    // Puts tab stops at every eighth column, taking a character as 0.6 of the font size: 43.2
    // points at size 9.
    constexpr double kEightCharacters = 8 * 0.6 * kPlainStyle.size * kMillimetresPerPoint;
    // Without carriage returns, line feeds alone break the lines inside the single paragraph.
    const QString text = TrimRight(DecodeText(bytes)).remove(u'\r');
    if (text.isEmpty()) return {};
    return {{{.defaultTab = kEightCharacters}, {{text, kPlainStyle}}}};
}

}  // namespace

RichDocument ParseRichText(const QByteArray& bytes) {
    return bytes.startsWith("{\\rtf") ? RtfReader(bytes).Read() : ParsePlainText(bytes);
}

}  // namespace zolmar
