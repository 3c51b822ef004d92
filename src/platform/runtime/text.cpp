/*
 * Trims and compares text, writes and reads comma text, and converts between strings and bytes.
 * ToCommaText quotes what ReadItem would otherwise end an item at, so the two must change
 * together. ToAnsi and FromAnsi share one table for 0x80 to 0x9F, and DecodeText falls back on
 * FromAnsi.
 */
#include "platform/runtime/text.h"

#include <QStringDecoder>

namespace zolmar {
namespace {

// Windows-1252 is Latin-1 but for these, at 0x80 to 0x9F.
constexpr QStringView kAnsiSpecials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// The index is the byte less 0x80, so one entry too few or too many would shift the codes behind
// it.
static_assert(kAnsiSpecials.size() == 32);

bool IsSpace(QChar c) {
    return c.unicode() <= u' ';
}

// Reads the item at `at` and moves past it.
QString ReadItem(QStringView text, qsizetype& at) {
    QString item;
    if (at == text.size() || text[at] != u'"') {
        while (at < text.size() && text[at] != u',' && !IsSpace(text[at])) item += text[at++];
        return item;
    }
    // A doubled quote adds one quote and a single one ends the item: "a""b" reads as a"b. An
    // unclosed item runs to the end of the text.
    for (++at; at < text.size(); item += text[at++])
        if (text[at] == u'"' && !text.sliced(++at).startsWith(u'"')) break;
    return item;
}

}  // namespace

QString Trim(QStringView text) {
    while (!text.isEmpty() && IsSpace(text.front())) text = text.sliced(1);
    return TrimRight(text);
}

QString TrimRight(QStringView text) {
    while (!text.isEmpty() && IsSpace(text.back())) text.chop(1);
    return text.toString();
}

bool SameText(QStringView left, QStringView right) {
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

QString ToCommaText(const QStringList& items) {
    // Joined plainly, a single empty item would give an empty text, which reads back as no items.
    if (items == QStringList{""}) return R"("")";
    QStringList written;
    for (QString item : items) {
        const bool quoted =
            std::ranges::any_of(item, [](QChar c) { return IsSpace(c) || c == u',' || c == u'"'; });
        written << (quoted ? u'"' + item.replace(u'"', R"("")") + u'"' : item);
    }
    return written.join(u',');
}

QStringList FromCommaText(QStringView text) {
    QStringList items;
    qsizetype at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() && IsSpace(text[at])) ++at;
    };
    skipSpaces();
    // A blank parts items as a comma does. `more` is set before the comma is skipped, so "a,"
    // still yields a second, empty item.
    for (bool more = at < text.size(); more;) {
        items << ReadItem(text, at);
        skipSpaces();
        more = at < text.size();
        if (more && text[at] == u',') ++at;
        skipSpaces();
    }
    return items;
}

QByteArray ToAnsi(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF)) {
            bytes += static_cast<char>(c.unicode());
        } else {
            const qsizetype special = kAnsiSpecials.indexOf(c);
            bytes += special < 0 ? '?' : static_cast<char>(0x80 + special);
        }
    }
    return bytes;
}

QString FromAnsi(const QByteArray& bytes) {
    QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    for (QChar& c : text)
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0) c = kAnsiSpecials[c.unicode() - 0x80];
    return text;
}

QString DecodeText(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end an error as well; a single error sends the
    // whole text to Windows-1252.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return decoder.hasError() ? FromAnsi(bytes) : text;
}

}  // namespace zolmar
