/*
 * Finds the stretches of SQL that must stay as written, for PostgreSQL and SQLite at once.
 * PostgresReader and SqliteReader each walk the same text from the start and append to one shared
 * vector, and KeptSpans sorts and merges the result. A stretch is therefore kept if either engine
 * would read it as a literal, quoted name, comment or named parameter. The Past functions return
 * the position after a construct, or the end of the text where it is not closed.
 */
#include "sql/parser/kept_spans.h"

#include <algorithm>

#include "sql/parser/characters.h"

namespace zolmar::vexora {
namespace {

// Both engines take every character beyond ASCII for a letter of a name.
bool StartsName(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c >= 0x80;
}

bool ContinuesName(char16_t c) {
    return StartsName(c) || IsDigit(c) || c == u'$';
}

// Letters are taken too, so "0x1F" is passed as one piece and its "x" is not tried as the prefix
// of a string.
bool ContinuesNumber(char16_t c) {
    return ContinuesName(c) || c == u'.';
}

bool Starts(QStringView text, qsizetype at, QStringView opening) {
    return text.sliced(at).startsWith(opening);
}

// The loop has no bound of its own, so `passes` must refuse what At gives past the end.
qsizetype Skip(QStringView text, qsizetype at, bool (*passes)(char16_t)) {
    while (passes(At(text, at))) ++at;
    return at;
}

// Past the quote that closes what opened before `from`; a doubled quote stands for one.
qsizetype PastQuote(QStringView text, qsizetype from, QChar quote, bool doubled = true) {
    // In 'a''b' the search finds the quote at 2, sees its twin at 3 and goes on from 4, so the
    // string ends after the quote at 5.
    for (qsizetype at = from; (at = text.indexOf(quote, at)) >= 0; at += 2)
        if (!doubled || At(text, at + 1) != quote) return at + 1;
    return text.size();
}

// A backslash also takes the character after it.
qsizetype PastEscapedQuote(QStringView text, qsizetype from) {
    // In E'a\'b' the backslash at 3 takes the quote at 4 with it, and the string closes at 6.
    for (qsizetype at = from; at < text.size(); ++at) {
        if (text[at] == u'\\') {
            ++at;
        } else if (text[at] == u'\'') {
            if (At(text, at + 1) != u'\'') return at + 1;
            ++at;
        }
    }
    return text.size();
}

// The line break itself is not included, so the layout rules still see it after a line comment.
qsizetype PastLine(QStringView text, qsizetype from) {
    while (from < text.size() && text[from] != u'\r' && text[from] != u'\n') ++from;
    return from;
}

qsizetype PastOpening(QStringView text, qsizetype from, QStringView closing) {
    const qsizetype at = text.indexOf(closing, from);
    return at < 0 ? text.size() : at + closing.size();
}

qsizetype PastNestedComment(QStringView text, qsizetype from) {
    int depth = 1;
    for (qsizetype at = from; at + 1 < text.size(); ++at) {
        if (Starts(text, at, u"/*")) {
            ++depth, ++at;
        } else if (Starts(text, at, u"*/")) {
            if (--depth == 0) return at + 2;
            ++at;
        }
    }
    return text.size();
}

class Reader {
public:
    Reader(QStringView text, std::vector<KeptSpan>& spans) : text_(text), spans_(spans) {}

protected:
    // Keeps from `at` up to `end` and goes on from there.
    void Keep(qsizetype end, bool lineComment = false) {
        spans_.push_back({at_, end, lineComment});
        at_ = end;
    }
    enum class Nesting { Flat, Nested };
    // Returns false without moving at_ when no comment begins here, which leaves the step forward
    // to the caller.
    bool Comment(Nesting nesting) {
        if (Starts(text_, at_, u"--")) {
            Keep(PastLine(text_, at_), true);
        } else if (Starts(text_, at_, u"/*")) {
            Keep(nesting == Nesting::Nested ? PastNestedComment(text_, at_ + 2)
                                            : PastOpening(text_, at_ + 2, u"*/"));
        } else {
            return false;
        }
        return true;
    }

    QStringView text_;
    std::vector<KeptSpan>& spans_;
    qsizetype at_ = 0;
};

class PostgresReader : Reader {
public:
    using Reader::Reader;

    void Read() {
        while (at_ < text_.size()) {
            const char16_t c = text_[at_].unicode();
            // Names and numbers are passed whole before the other tests, so a "$" inside a name
            // such as "a$b" does not open a dollar string.
            if (StartsName(c)) {
                Name();
            } else if (IsDigit(c)) {
                at_ = Skip(text_, at_, ContinuesNumber);
            } else if (c == u'\'' || c == u'"') {
                Keep(c == u'"' ? PastQuote(text_, at_ + 1, c)
                               : Continued(PastQuote(text_, at_ + 1, c), false));
            } else if (c == u'$') {
                Dollar();
            } else if (!Comment(Nesting::Nested)) {
                ++at_;
            }
        }
    }

private:
    // E'…' takes escapes; B'…', X'…', N'…' and U&'…' are plain, but their letter belongs to them.
    void Name() {
        // A prefix letter counts only when it is the whole name, so a longer name that ends in "e"
        // does not switch escapes on.
        const qsizetype end = Skip(text_, at_ + 1, ContinuesName);
        const char16_t letter = text_[at_].toLower().unicode();
        const char16_t next = At(text_, end);
        if (end - at_ == 1 && next == u'\'' && letter == u'e')
            Keep(Continued(PastEscapedQuote(text_, end + 1), true));
        else if (end - at_ == 1 && next == u'\'' && QStringView(u"bxn").contains(QChar(letter)))
            Keep(Continued(PastQuote(text_, end + 1, u'\''), false));
        else if (end - at_ == 1 && letter == u'u' && next == u'&' &&
                 QStringView(u"'\"").contains(At(text_, end + 1)))
            Keep(PastQuote(text_, end + 2, At(text_, end + 1)));
        else
            at_ = end;
    }

    // PostgreSQL reads on into the next string after white space that holds a line break. Any white
    // space counts here, since re-formatting may put a line break into it.
    qsizetype Continued(qsizetype end, bool escaped) const {
        // Each further string is read by the rule of the first, so backslashes keep their meaning
        // after E'…'. The test `next > end` demands white space between the two.
        for (qsizetype next; At(text_, next = Skip(text_, end, IsBlank)) == u'\'' && next > end;)
            end = escaped ? PastEscapedQuote(text_, next + 1) : PastQuote(text_, next + 1, u'\'');
        return end;
    }

    // $1 is a parameter; $$ and $tag$ open a string that only the same tag closes.
    void Dollar() {
        qsizetype end = at_ + 1;
        // "$" is left out of the tag, though names may hold it, as it would otherwise run over the
        // sign that closes the tag.
        if (StartsName(At(text_, end)))
            end = Skip(text_, end, [](char16_t c) { return ContinuesName(c) && c != u'$'; });
        if (At(text_, end) != u'$') {
            // Passes "$" and its digits without keeping them; with no digits it passes only "$",
            // and what follows is read afresh.
            at_ = Skip(text_, at_ + 1, IsDigit);
            return;
        }
        const QStringView tag = text_.sliced(at_, end + 1 - at_);
        Keep(PastOpening(text_, end + 1, tag));
    }
};

class SqliteReader : Reader {
public:
    using Reader::Reader;

    void Read() {
        while (at_ < text_.size()) {
            const char16_t c = text_[at_].unicode();
            if (StartsName(c)) {
                const qsizetype end = Skip(text_, at_ + 1, ContinuesName);
                if (end - at_ == 1 && (c == u'x' || c == u'X') && At(text_, end) == u'\'')
                    Keep(PastQuote(text_, end + 1, u'\''));
                else
                    at_ = end;
            } else if (IsDigit(c)) {
                at_ = Skip(text_, at_, ContinuesNumber);
            } else if (c == u'\'' || c == u'"' || c == u'`') {
                Keep(PastQuote(text_, at_ + 1, c));
            } else if (c == u'[') {
                Keep(PastOpening(text_, at_ + 1, u"]"));
            } else if (c == u'?') {
                // A "?" without digits is kept as well.
                Keep(Skip(text_, at_ + 1, IsDigit));
            } else if (QStringView(u"$@:#").contains(QChar(c))) {
                Parameter();
            } else if (!Comment(Nesting::Flat)) {
                ++at_;
            }
        }
    }

private:
    // Its name is as written, so its case must stay; a name may go on with "::" and end in "(…)".
    void Parameter() {
        qsizetype end = at_ + 1;
        bool named = false;
        // In a cast such as "a::int" the first colon finds no name and is passed alone, and the
        // second then keeps ":int".
        for (;; ++end) {
            const char16_t c = At(text_, end);
            if (ContinuesName(c)) {
                named = true;
            } else if (c == u'(' && named) {
                end = Skip(text_, end + 1, [](char16_t c) { return c != u')' && c != 0 && !IsBlank(c); });
                end += At(text_, end) == u')';
                break;
            } else if (c == u':' && At(text_, end + 1) == u':') {
                ++end;
            } else {
                break;
            }
        }
        if (named)
            Keep(end);
        else
            ++at_;
    }
};

}  // namespace

std::vector<KeptSpan> KeptSpans(QStringView text) {
    std::vector<KeptSpan> spans;
    // Neither reader goes beyond the first NUL character; everything from there on becomes one
    // span.
    const qsizetype nul = text.indexOf(QChar());
    const QStringView read = nul < 0 ? text : text.first(nul);
    PostgresReader(read, spans).Read();
    SqliteReader(read, spans).Read();
    if (nul >= 0) spans.push_back({nul, text.size()});
    // The merge looks only at the last span it has built, so it needs them in order of their
    // begin. Spans that overlap or touch become one, which leaves callers with ascending stretches
    // to step through.
    std::ranges::sort(spans, {}, &KeptSpan::begin);
    std::vector<KeptSpan> merged;
    for (const KeptSpan& span : spans) {
        if (merged.empty() || span.begin > merged.back().end) {
            merged.push_back(span);
        } else if (span.end >= merged.back().end) {
            merged.back().lineComment =
                span.lineComment || (span.end == merged.back().end && merged.back().lineComment);
            merged.back().end = span.end;
        }
    }
    return merged;
}

}  // namespace zolmar::vexora
