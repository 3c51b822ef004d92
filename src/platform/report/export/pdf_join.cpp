/*
 * Joins PDF parts into one document by copying their objects under new numbers, without decoding
 * their streams. Part finds the objects of a part through its cross-reference table, Used follows
 * the references from its pages, and Joining copies what was reached to a temporary file, noting
 * where each object begins. Write then sends that file and adds a page tree, a table and a trailer
 * of its own. Parts are added in the order of their pages, at least one before Write, and the
 * first gives the header, the catalogue and the information. A part of an unexpected shape throws.
 */
#include "platform/report/export/pdf_join.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryFile>
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/runtime/errors.h"
#include "platform/runtime/files.h"

namespace zolmar {
namespace {

// A part that is not what our writer makes.
Error Broken(const QString& what) {
    return Error("No se pudo unir las partes del PDF: " + what);
}

bool IsSpace(char character) {
    return character == ' ' || character == '\n' || character == '\r' || character == '\t' ||
           character == '\f' || character == '\0';
}

bool IsDelimiter(char character) {
    return std::string_view("()<>[]{}/%").find(character) != std::string_view::npos;
}

// Positions in the text that was read, not copies of it, so they hold only together with that
// text.
struct Token {
    enum Kind { Regular, Name, String, Open, Close } kind;
    qsizetype start, end;
};

struct Reference {
    int number;
    qsizetype start, end;  // of its three tokens in the text
};

// The tokens of `text` from `from` on, up to and with the first keyword that ends an object's value or
// the trailer's. Empty when the text ends before it.
std::optional<std::vector<Token>> Lex(QByteArrayView text, qsizetype from) {
    std::vector<Token> tokens;
    qsizetype at = from;
    const qsizetype size = text.size();
    while (at < size) {
        const char character = text[at];
        const qsizetype start = at;
        if (IsSpace(character)) {
            ++at;
        } else if (character == '%') {
            while (at < size && text[at] != '\n' && text[at] != '\r') ++at;
        } else if (character == '(') {
            // Parentheses nest inside a string, and a backslash takes the next character out of
            // the count, so an escaped one neither opens nor closes.
            int depth = 0;
            for (; at < size; ++at) {
                if (text[at] == '\\')
                    ++at;
                else if (text[at] == '(')
                    ++depth;
                else if (text[at] == ')' && --depth == 0)
                    break;
            }
            if (at >= size) return std::nullopt;
            tokens.push_back({Token::String, start, ++at});
        } else if (character == '<' || character == '>') {
            // Whether the bracket is single or double shows only in the next character, so a text
            // that ends here has to be read further.
            if (at + 1 >= size) return std::nullopt;
            if (text[at + 1] == character) {
                tokens.push_back({character == '<' ? Token::Open : Token::Close, start, at += 2});
            } else if (character == '<') {
                at = text.indexOf('>', at);
                if (at < 0) return std::nullopt;
                // A string in hexadecimal digits ends at the first closing bracket.
                tokens.push_back({Token::String, start, ++at});
            } else {
                throw Broken("un «>» suelto");
            }
        } else if (character == '[' || character == '{') {
            tokens.push_back({Token::Open, start, ++at});
        } else if (character == ']' || character == '}') {
            tokens.push_back({Token::Close, start, ++at});
        } else if (character == ')') {
            throw Broken("un «)» suelto");
        } else {
            ++at;
            while (at < size && !IsSpace(text[at]) && !IsDelimiter(text[at])) ++at;
            if (at >= size) return std::nullopt;  // it may go on past what was read
            tokens.push_back({character == '/' ? Token::Name : Token::Regular, start, at});
            const QByteArrayView word = text.sliced(start, at - start);
            // These words are checked as whole tokens, so the same letters inside a string or a
            // comment do not end the value.
            if (word == "endobj" || word == "stream" || word == "startxref") return tokens;
        }
    }
    return std::nullopt;
}

std::optional<int> NumberIn(QByteArrayView word) {
    // Nine digits at most, as 999999999 still fits an int. Signs and decimal points make it no
    // number.
    if (word.isEmpty() || word.size() > 9) return std::nullopt;
    int number = 0;
    for (const char digit : word) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    return number;
}

// An object of a part: its value's text, without its stream, and the references in it.
struct Object {
    QByteArray text;
    std::vector<Token> tokens;
    std::vector<Reference> references;
    std::optional<qint64> streamAt;  // where its stream's bytes begin in the part

    QByteArrayView Of(const Token& token) const {
        return QByteArrayView(text).sliced(token.start, token.end - token.start);
    }

    // Where the value of the dictionary's `key` begins, among its tokens.
    std::optional<std::size_t> ValueOf(QByteArrayView key) const {
        // Depth 1 is inside the outermost brackets, so a key of a nested dictionary is not taken
        // for one of this one. The token returned exists, since the last token is not looked at as
        // a key.
        int depth = 0;
        for (std::size_t index = 0; index + 1 < tokens.size(); ++index) {
            const Token& token = tokens[index];
            if (token.kind == Token::Open)
                ++depth;
            else if (token.kind == Token::Close)
                --depth;
            else if (depth == 1 && token.kind == Token::Name && Of(token) == key)
                return index + 1;
        }
        return std::nullopt;
    }

    std::optional<int> ReferenceAt(std::size_t index) const {
        if (index >= tokens.size()) return std::nullopt;
        // A reference is found by where its first token starts; at its second or third token there
        // is none.
        for (const Reference& reference : references)
            if (reference.start == tokens[index].start) return reference.number;
        return std::nullopt;
    }

    bool IsOfType(QByteArrayView type) const {
        const std::optional<std::size_t> value = ValueOf("/Type");
        return value && tokens[*value].kind == Token::Name && Of(tokens[*value]) == type;
    }

    // The text of each entry of the dictionary but those of `leftOut`.
    QByteArray EntriesBut(std::initializer_list<QByteArrayView> leftOut) const {
        QByteArray entries;
        int depth = 0;
        for (std::size_t index = 0; index < tokens.size(); ++index) {
            const Token& token = tokens[index];
            if (token.kind == Token::Open)
                ++depth;
            else if (token.kind == Token::Close)
                --depth;
            if (depth != 1 || token.kind != Token::Name || index + 1 >= tokens.size()) continue;
            // Finds the last token of the value: the matching bracket of a group, the R of a
            // reference, or the single token itself. For an array of four numbers that is five
            // tokens past its opening one.
            std::size_t last = index + 1;
            if (tokens[last].kind == Token::Open)
                for (int inside = 1; inside > 0 && ++last < tokens.size();)
                    inside += tokens[last].kind == Token::Open    ? 1
                              : tokens[last].kind == Token::Close ? -1
                                                                  : 0;
            else if (ReferenceAt(last))
                last += 2;
            if (last >= tokens.size()) throw Broken("un diccionario incompleto");
            // The bytes are taken as they stand, from the key to the end of the value, so two
            // parts have equal entries only if they are written alike.
            if (std::ranges::find(leftOut, Of(token)) == leftOut.end())
                entries += text.sliced(token.start, tokens[last].end - token.start) + '\n';
            // Jumping over the value keeps a name used as a value from being read as a key, and
            // leaves the depth right because both brackets of a group are skipped.
            index = last;
        }
        return entries;
    }
};

// Reads a descriptor that stays the caller's: it is not closed here and must be open as long as
// this object is used. The size is taken once, so what is appended later is not seen.
class PartFile {
public:
    explicit PartFile(int descriptor) : descriptor_(descriptor) {
        struct stat status {};
        if (::fstat(descriptor, &status) != 0)
            throw Error("No se pudo leer el archivo temporal del PDF: " + SystemReason(errno));
        size_ = status.st_size;
    }

    qint64 Size() const { return size_; }

    QByteArray Read(qint64 at, qint64 length) const {
        // Near the end of the file the result is shorter than asked for, and past the end it is
        // empty; callers tell the end of the file by that.
        QByteArray bytes(std::clamp<qint64>(size_ - at, 0, length), Qt::Uninitialized);
        qint64 got = 0;
        while (got < bytes.size()) {
            // Reads at a given place without moving the descriptor's own position, and may return
            // less than asked, hence the loop.
            const ssize_t read = ::pread(descriptor_, bytes.data() + got, bytes.size() - got, at + got);
            if (read < 0) throw Error("No se pudo leer el archivo temporal del PDF: " + SystemReason(errno));
            if (read == 0) break;
            got += read;
        }
        bytes.truncate(got);
        return bytes;
    }

private:
    int descriptor_;
    qint64 size_;
};

// Reads the tokens of what begins at `at`, as far as the keyword that ends it.
Object ReadValue(const PartFile& file, qint64 at, const QString& what) {
    // Most values are short, so it starts with 4096 bytes and reads again from the start with four
    // times as many, 16384 and then 65536, while the closing keyword is not in them. Fewer bytes
    // than wanted mean that the file has ended.
    for (qint64 want = 4096;; want *= 4) {
        Object object;
        object.text = file.Read(at, want);
        const std::optional<std::vector<Token>> tokens = Lex(object.text, 0);
        if (!tokens) {
            if (object.text.size() < want) throw Broken(what + " no termina");
            continue;
        }
        object.tokens = *tokens;
        // A reference is two whole numbers and an R. In an array with 1 2 0 R, the tokens from 1
        // on do not match and those from 2 on do, so 1 stays a plain number.
        for (std::size_t index = 0; index + 2 < object.tokens.size(); ++index) {
            const std::optional<int> number = NumberIn(object.Of(object.tokens[index]));
            if (number && NumberIn(object.Of(object.tokens[index + 1])) &&
                object.Of(object.tokens[index + 2]) == "R")
                object.references.push_back(
                    {*number, object.tokens[index].start, object.tokens[index + 2].end});
        }
        return object;
    }
}

// One part as its cross-reference table tells it.
class Part {
public:
    // A PDF is read from its end: the number after the last `startxref` is the place of the table.
    explicit Part(int descriptor) : file_(descriptor) {
        const QByteArray tail = file_.Read(std::max<qint64>(0, file_.Size() - 1024), 1024);
        const qsizetype keyword = tail.lastIndexOf("startxref");
        const std::optional<int> xref =
            keyword < 0 ? std::nullopt
                        : NumberIn(tail.sliced(keyword + 9).trimmed().split('\n').value(0).trimmed());
        if (!xref) throw Broken("falta la tabla de referencias");
        ReadTable(*xref);
    }

    const PartFile& File() const { return file_; }
    int Size() const { return static_cast<int>(offsets_.size()); }
    // Object 0 is the head of the free list and no real object. OffsetOf has no check of its own,
    // so ask this first.
    bool Has(int number) const { return number > 0 && number < Size() && offsets_[number] >= 0; }
    qint64 OffsetOf(int number) const { return offsets_[number]; }
    // What lies before the lowest offset is the header of the file.
    qint64 FirstOffset() const {
        qint64 first = file_.Size();
        for (const qint64 offset : offsets_)
            if (offset >= 0) first = std::min(first, offset);
        return first;
    }
    int Root() const { return root_; }
    int Info() const { return info_; }

    // The object as its tokens: the value after `N 0 obj`, and where its stream begins, if it has one.
    Object Read(int number) const {
        if (!Has(number)) throw Broken(QString("falta el objeto %1").arg(number));
        const QString what = QString("el objeto %1").arg(number);
        Object object = ReadValue(file_, offsets_[number], what);
        // The number found there must be the one asked for, or the table and the objects do not
        // belong together.
        if (object.tokens.size() < 4 || NumberIn(object.Of(object.tokens[0])) != number ||
            object.Of(object.tokens[1]) != "0" || object.Of(object.tokens[2]) != "obj")
            throw Broken(what + " no está donde dice la tabla");
        if (object.Of(object.tokens.back()) == "stream") {
            qint64 data = offsets_[number] + object.tokens.back().end;
            const QByteArray end = file_.Read(data, 2);
            // One line end after the keyword is not part of the data. The start must be exact, as
            // the length is counted from it.
            data += end.startsWith("\r\n") ? 2 : end.startsWith('\n') ? 1 : 0;
            object.streamAt = data;
        }
        // Only the value is kept, from after `obj` to before the keyword that ends it.
        const qsizetype from = object.tokens[2].end, to = object.tokens.back().start;
        object.text = object.text.sliced(from, to - from);
        object.tokens.erase(object.tokens.begin(), object.tokens.begin() + 3);
        object.tokens.pop_back();
        // The text now starts after `obj`, so the positions move back by as much; without this, Of
        // and Copy would cut at the wrong places.
        for (Token& token : object.tokens) token.start -= from, token.end -= from;
        for (Reference& reference : object.references) reference.start -= from, reference.end -= from;
        std::erase_if(object.references, [](const Reference& reference) { return reference.start < 0; });
        return object;
    }

    qint64 StreamLength(const Object& object) const {
        const std::optional<std::size_t> value = object.ValueOf("/Length");
        if (!value) throw Broken("un flujo sin longitud");
        // The length may stand in an object of its own, as a writer knows it only once the stream
        // is written: 8 0 R leads to object 8, whose value has to be that one number.
        if (const std::optional<int> number = object.ReferenceAt(*value)) {
            const Object length = Read(*number);
            if (length.tokens.size() == 1)
                if (const std::optional<int> bytes = NumberIn(length.Of(length.tokens[0]))) return *bytes;
        } else if (const std::optional<int> bytes = NumberIn(object.Of(object.tokens[*value]))) {
            return *bytes;
        }
        throw Broken("la longitud de un flujo no es un número");
    }

private:
    void ReadTable(qint64 at) {
        const QByteArray head = file_.Read(at, 4);
        // Only the table in plain text is read; a cross-reference stream begins with an object's
        // number instead.
        if (head != "xref") throw Broken("la tabla de referencias está comprimida");
        const qint64 trailer = [&] {
            // The windows of 65536 bytes overlap by 16, so that a keyword cut by the end of one is
            // whole in the next.
            for (qint64 from = at, want = 1 << 16;; from += want - 16) {
                const qsizetype found = file_.Read(from, want).indexOf("trailer");
                if (found >= 0) return from + found;
                if (from + want >= file_.Size()) throw Broken("falta el final de la tabla de referencias");
            }
        }();
        // With the white space made even, the table is a list of words: the first number and the
        // count of a section, then three words for each entry, its offset, its generation and n or
        // f. A section of 3 entries has 2 + 9 words.
        const QList<QByteArray> words = file_.Read(at + 4, trailer - at - 4).simplified().split(' ');
        for (qsizetype index = 0; index + 1 < words.size();) {
            const std::optional<int> first = NumberIn(words[index]), count = NumberIn(words[index + 1]);
            if (!first || !count || index + 2 + 3 * qsizetype(*count) > words.size())
                throw Broken("la tabla de referencias no se entiende");
            index += 2;
            // Numbers that no section lists, and the free entries, stay at -1.
            if (offsets_.size() < std::size_t(*first + *count)) offsets_.resize(*first + *count, -1);
            for (int entry = 0; entry < *count; ++entry, index += 3) {
                if (words[index + 2] != "n") continue;
                // Copy writes generation 0 for all objects and references, so another generation
                // would be lost.
                if (words[index + 1] != "00000") throw Broken("un objeto de generación distinta de cero");
                offsets_[*first + entry] = words[index].toLongLong();
            }
        }
        const Object dictionary = ReadValue(file_, trailer + 7, "el final de la tabla");
        // The first and the last point to more tables, whose objects would be missed. Encryption
        // can depend on an object's number, which changes here.
        for (const QByteArrayView key : {"/Prev", "/Encrypt", "/XRefStm"})
            if (dictionary.ValueOf(key))
                throw Broken("una tabla de referencias con " + QString::fromLatin1(key.toByteArray()));
        const auto referenceOf = [&](QByteArrayView key) {
            const std::optional<std::size_t> value = dictionary.ValueOf(key);
            const std::optional<int> number = value ? dictionary.ReferenceAt(*value) : std::nullopt;
            if (!number || !Has(*number)) throw Broken("falta " + QString::fromLatin1(key.toByteArray()));
            return *number;
        };
        root_ = referenceOf("/Root");
        info_ = referenceOf("/Info");
    }

    PartFile file_;
    std::vector<qint64> offsets_;  // -1 where no object is
    int root_ = 0, info_ = 0;
};

// A part's page tree: one node whose children are all its pages.
struct PageTree {
    int number;
    std::vector<int> pages;
    QByteArray entries;  // all but its pages and their count
};

PageTree PageTreeOf(const Part& part) {
    const Object catalogue = part.Read(part.Root());
    const std::optional<std::size_t> pagesAt = catalogue.ValueOf("/Pages");
    const std::optional<int> number = pagesAt ? catalogue.ReferenceAt(*pagesAt) : std::nullopt;
    if (!catalogue.IsOfType("/Catalog") || !number) throw Broken("el catálogo no nombra sus páginas");
    const Object node = part.Read(*number);
    const std::optional<std::size_t> kidsAt = node.ValueOf("/Kids");
    if (!node.IsOfType("/Pages") || !kidsAt || node.tokens[*kidsAt].kind != Token::Open)
        throw Broken("el árbol de páginas no se entiende");
    PageTree tree{*number, {}, node.EntriesBut({"/Kids", "/Count"})};
    // A child is a reference of three tokens, so the index moves on by three.
    for (std::size_t index = *kidsAt + 1;
         index < node.tokens.size() && node.tokens[index].kind != Token::Close; index += 3) {
        const std::optional<int> page = node.ReferenceAt(index);
        if (!page) throw Broken("el árbol de páginas no se entiende");
        tree.pages.push_back(*page);
    }
    // Nothing else of it is renumbered.
    if (tree.pages.size() != node.references.size()) throw Broken("el árbol de páginas nombra otros objetos");
    return tree;
}

// What the part's pages use and, when `whole`, what its catalogue and information do, in the order of
// their numbers. Its page tree is left out: the joined document has its own.
std::vector<int> Used(const Part& part, const PageTree& tree, bool whole) {
    // Page marks what the page tree names, which must turn out to be pages and not further nodes.
    enum Seen : char { No, Yes, Page };
    std::vector<Seen> seen(part.Size(), No);
    // Marked before the walk starts: pages name their parent and the catalogue its pages, and
    // either would bring in the old tree.
    seen[tree.number] = Yes;
    std::vector<int> waiting, used;
    // An object enters the list the first time it is reached, so one shared by several pages is
    // copied once for the part, and references in a circle come to an end.
    const auto reach = [&](int number, Seen as) {
        if (!part.Has(number)) throw Broken(QString("falta el objeto %1").arg(number));
        if (seen[number] != No) return;
        seen[number] = as;
        waiting.push_back(number);
    };
    // The pages come before the rest, so that a link from elsewhere to a page cannot mark it as an
    // ordinary object.
    for (const int page : tree.pages) reach(page, Page);
    if (whole) {
        reach(part.Root(), Yes);
        reach(part.Info(), Yes);
    }
    while (!waiting.empty()) {
        const int number = waiting.back();
        waiting.pop_back();
        used.push_back(number);
        const Object object = part.Read(number);
        if (seen[number] == Page && !object.IsOfType("/Page"))
            throw Broken("el árbol de páginas tiene ramas");
        if (object.IsOfType("/ObjStm")) throw Broken("el PDF tiene objetos comprimidos");
        for (const Reference& reference : object.references) reach(reference.number, Yes);
    }
    std::ranges::sort(used);
    return used;
}

// The joined document's page tree, written last.
constexpr int kPageTree = 1;

}  // namespace

struct JoinedPdf::Joining {
    std::unique_ptr<QTemporaryFile> file;  // of the objects copied so far, without a name
    // The bytes written so far, and so the offset of the next object. Each write to the file has
    // to be counted here, or the offsets in the final table are wrong.
    qint64 end = 0;
    // The two places already taken make 2 the number of the first object copied.
    std::vector<qint64> offsets{0, 0};  // of each object of the joined document; 0 and the page tree first
    std::vector<int> pages;
    QByteArray pageTree;  // the first part's page tree's entries but its pages
    int catalogue = 0, info = 0;
    QByteArray idSeed;

    void Open() {
        file = std::make_unique<QTemporaryFile>(QDir::temp().filePath("zolmar-pdf-XXXXXX"));
        if (!file->open()) throw Error("No se pudo usar el archivo temporal del PDF: " + file->errorString());
        // The name is removed at once; the file lives on through its open handle and the system
        // frees it when that closes. Removing by name later could hit another file that has taken
        // the name since.
        file->setAutoRemove(false);
        ::unlink(QFile::encodeName(file->fileName()).constData());
    }

    // Takes the part's objects in three steps: find what is used, give it numbers, copy it. The
    // numbers must all be known before the first copy, since an object may refer to one that comes
    // later.
    void Add(const Part& part) {
        const bool first = pages.empty();
        const PageTree tree = PageTreeOf(part);
        // There is one page tree at the end, so what its entries say, which pages can inherit,
        // must be the same for all parts.
        if (!first && tree.entries != pageTree)
            throw Broken("las partes tienen árboles de páginas distintos");
        std::vector<int> copied = Used(part, tree, first);
        std::vector<int> renumbered(part.Size(), 0);
        // The parent that the pages name becomes the joined tree.
        renumbered[tree.number] = kPageTree;
        for (const int number : copied) {
            // Numbers go on from the part before: if the first took 2 to 4, the next starts at 5.
            // The offsets are set as the objects are copied.
            renumbered[number] = static_cast<int>(offsets.size());
            offsets.push_back(0);
        }

        FileWrites written(file->handle());
        if (first) {
            // The header is copied as it is and counted, because offsets are measured from the
            // first byte of the document.
            const QByteArray header = part.File().Read(0, std::min<qint64>(part.FirstOffset(), 1024));
            written.write(header);
            end += header.size();
            pageTree = tree.entries;
            catalogue = renumbered[part.Root()];
            info = renumbered[part.Info()];
        }
        // Read in the order in which they lie in the part, from front to back. The new numbers are
        // already given and do not change.
        std::ranges::sort(copied, {}, [&](int number) { return part.OffsetOf(number); });
        for (const int number : copied) Copy(part, number, renumbered, written);
        written.Finish("el archivo temporal del PDF que une sus partes");
        for (const int page : tree.pages) pages.push_back(renumbered[page]);
        // The information's text goes into the document's identifier.
        if (first) idSeed = part.Read(part.Info()).text;
    }

    void Copy(const Part& part, int number, const std::vector<int>& renumbered, QIODevice& written) {
        const Object object = part.Read(number);
        QByteArray text = QByteArray::number(renumbered[number]) + " 0 obj";
        qsizetype at = 0;
        // Rewrites only the references and keeps the bytes between them: with object 12 now 5, 12
        // 0 R becomes 5 0 R. Used has reached all objects named here, so none of them lacks a new
        // number.
        for (const Reference& reference : object.references) {
            text += object.text.sliced(at, reference.start - at);
            text += QByteArray::number(renumbered[reference.number]) + " 0 R";
            at = reference.end;
        }
        text += object.text.sliced(at);
        // Keeps the keyword that follows apart from the last token of the value.
        if (text.isEmpty() || !IsSpace(text.back())) text += '\n';
        offsets[renumbered[number]] = end;
        if (!object.streamAt) {
            text += "endobj\n";
            written.write(text);
            end += text.size();
            return;
        }
        text += "stream\n";
        written.write(text);
        end += text.size();
        const qint64 length = part.StreamLength(object);
        // Streams go over in pieces of 1 MiB, so a large picture or font is not held in memory
        // whole.
        constexpr qint64 kPiece = 1 << 20;
        for (qint64 done = 0; done < length;) {
            const QByteArray piece =
                part.File().Read(*object.streamAt + done, std::min(kPiece, length - done));
            if (piece.isEmpty()) throw Broken("un flujo termina antes de tiempo");
            written.write(piece);
            done += piece.size();
        }
        // The length is checked against the bytes: if the closing keyword does not follow right
        // after it, the copy would be cut short or run into the next object.
        if (!part.File().Read(*object.streamAt + length, 16).trimmed().startsWith("endstream"))
            throw Broken("un flujo no tiene la longitud que dice");
        written.write("\nendstream\nendobj\n");
        // The closing text is 18 bytes: 9 and 6 for the keywords and 3 line ends.
        end += length + 18;
    }

    // Builds what follows the copied objects. The page tree starts at `end`, so the table's own
    // place is `end` plus the length of the tree, taken before the table is added. The children
    // stand in the order in which the parts were added.
    QByteArray Tail() const {
        QByteArray tail = QByteArray::number(kPageTree) + " 0 obj\n<<\n" + pageTree + "/Kids\n[\n";
        for (const int page : pages) tail += QByteArray::number(page) + " 0 R\n";
        tail += "]\n/Count " + QByteArray::number(pages.size()) + "\n>>\nendobj\n";
        const qint64 tableAt = end + tail.size();
        tail += "xref\n0 " + QByteArray::number(offsets.size()) + "\n0000000000 65535 f \n";
        for (std::size_t number = 1; number < offsets.size(); ++number) {
            // The page tree has no offset noted while copying, as its place is known only now.
            const qint64 offset = number == kPageTree ? end : offsets[number];
            // An entry has to be exactly 20 bytes long, with its space before the line end: ten
            // digits, five digits, a letter, three spaces and the line end. Readers find an entry
            // by multiplying.
            tail += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        }
        // Nothing random goes in, only the information, the size and the number of pages, so the
        // same parts give the same identifier. A new document has it twice.
        QCryptographicHash hash(QCryptographicHash::Md5);
        hash.addData(idSeed);
        hash.addData(QByteArray::number(end) + ' ' + QByteArray::number(pages.size()));
        const QByteArray id = '<' + hash.result().toHex() + '>';
        tail += "trailer\n<<\n/Size " + QByteArray::number(offsets.size()) + "\n/Info " +
                QByteArray::number(info) + " 0 R\n/Root " + QByteArray::number(catalogue) + " 0 R\n/ID [" +
                id + ' ' + id + "]\n>>\nstartxref\n" + QByteArray::number(tableAt) + "\n%%EOF\n";
        return tail;
    }
};

JoinedPdf::JoinedPdf() : joining_(std::make_unique<Joining>()) {}

// Defined here, where Joining is complete, as the pointer to it needs for deleting.
JoinedPdf::~JoinedPdf() = default;

void JoinedPdf::Add(int partDescriptor) {
    // The file is made with the first part. The descriptor is used only during this call and is
    // not closed by it.
    if (!joining_->file) joining_->Open();
    joining_->Add(Part(partDescriptor));
}

void JoinedPdf::Write(QIODevice& out) {
    const Joining& joining = *joining_;
    // Checked before the file is touched, since without a part there is none.
    if (joining.pages.empty()) throw Broken("no hay ninguna parte");
    // Made after the last part was added, because the size is fixed at this point. The offsets
    // count from the first byte written here, so `out` has to be at its beginning.
    const PartFile joined(joining.file->handle());
    constexpr qint64 kPiece = 1 << 20;
    for (qint64 done = 0; done < joining.end; done += kPiece) {
        const QByteArray piece = joined.Read(done, std::min(kPiece, joining.end - done));
        if (piece.isEmpty()) throw Broken("el archivo temporal es más corto que lo escrito en él");
        if (out.write(piece) != piece.size()) throw Error("No se pudo escribir el PDF: " + out.errorString());
    }
    const QByteArray tail = joining.Tail();
    if (out.write(tail) != tail.size()) throw Error("No se pudo escribir el PDF: " + out.errorString());
}

}  // namespace zolmar
