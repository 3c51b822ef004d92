/*
 * Converts layouts, styles and page setups to JSON and back from a single description of their
 * fields. Each Describe lists a type's keys and members, and both Encode and Decode walk that
 * list, so a field added there is written and read without further code. Lists and nested types
 * recurse through the overloads that take no `how`. Fields equal to their default are not written,
 * and a missing key leaves the default in place. A wrong value stops the reading with an Error, so
 * no half-read layout is returned.
 */
#include "platform/report/layout_file.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

// ReadLayout accepts exactly this text, so a change here shuts out the files written before it.
constexpr auto kSignature = "zolmar-report-1";

// Both ends are included: Range{} is 0 to 2000, and Range{-kLongestLength} is -2000 to 2000.
struct Range {
    double least = 0;
    double most = kLongestLength;
};
struct AsColor {};

// Each Describe calls `member(key, pointer, how)` for what a type keeps in a file, where `how` is a
// number's Range, an enumeration's names or AsColor.
template <typename Visitor>
void Describe(const ViewStyle&, Visitor member) {
    member("size", &ViewStyle::size, Range{1, 200});
    member("bold", &ViewStyle::bold);
    member("italic", &ViewStyle::italic);
    member("underline", &ViewStyle::underline);
    member("mono", &ViewStyle::mono);
    // A name's position is the enumerator's number, so "right" stands for 2. The lists must keep
    // the order of their enumerations.
    member("align", &ViewStyle::align, QStringList{"left", "center", "right"});
    member("verticalAlign", &ViewStyle::verticalAlign, QStringList{"top", "middle", "bottom"});
    member("color", &ViewStyle::color, AsColor{});
    member("fill", &ViewStyle::fill, AsColor{});
    // The sides are bits of one number, so the range runs from no side to all of them.
    member("frame", &ViewStyle::frame, Range{0, double{kFrameAll}});
    member("frameWidth", &ViewStyle::frameWidth, Range{0, 20});
}

template <typename Visitor>
void Describe(const View&, Visitor member) {
    member("kind", &View::kind, QStringList{"memo", "picture", "richText", "subReport"});
    member("name", &View::name);
    member("text", &View::text);
    member("format", &View::format);
    member("left", &View::left, Range{-kLongestLength});
    member("top", &View::top, Range{-kLongestLength});
    member("width", &View::width, Range{});
    member("height", &View::height, Range{});
    member("style", &View::style);
    member("visible", &View::visible);
    member("grows", &View::grows);
    member("wraps", &View::wraps);
    member("stretches", &View::stretches);
}

template <typename Visitor>
void Describe(const Band&, Visitor member) {
    member("kind", &Band::kind,
           QStringList{"pageHeader", "title", "header", "groupHeader", "data", "groupFooter", "footer",
                       "summary", "pageFooter", "child"});
    member("name", &Band::name);
    member("height", &Band::height, Range{});
    member("gap", &Band::gap, Range{});
    member("views", &Band::views);
    member("visible", &Band::visible);
    member("child", &Band::child);
    member("dataSet", &Band::dataSet);
    member("condition", &Band::condition);
    member("group", &Band::group);
    member("outline", &Band::outline);
    member("startNewPage", &Band::startNewPage);
    member("reprint", &Band::reprint);
    member("splits", &Band::splits);
    member("minimumSpace", &Band::minimumSpace, Range{});
}

template <typename Visitor>
void Describe(const PageSetup&, Visitor member) {
    member("width", &PageSetup::width, Range{50, 1000});
    member("height", &PageSetup::height, Range{50, 1000});
    member("margin", &PageSetup::margin, Range{0, 100});
    member("columns", &PageSetup::columns, Range{1, 10});
}

template <typename Visitor>
void Describe(const ReportLayout&, Visitor member) {
    member("page", &ReportLayout::page);
    member("bands", &ReportLayout::bands);
}

template <typename T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <typename T>
QJsonValue Encode(const T& value, Range) {
    // Whatever is not a plain number here is an optional one, and an empty optional is written as
    // 0.
    if constexpr (std::is_arithmetic_v<T>)
        return static_cast<double>(value);
    else
        return value.value_or(0);
}

template <typename Enum>
QJsonValue Encode(Enum value, const QStringList& names) {
    return names[static_cast<int>(value)];
}

// The alpha is kept and comes first: 0x80FF0000 is written as "#80ff0000".
QJsonValue Encode(QRgb color, AsColor) {
    return QColor::fromRgba(color).name(QColor::HexArgb);
}

template <typename T>
QJsonValue Encode(const T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, QString>) {
        return value;
    } else if constexpr (List<T>) {
        QJsonArray array;
        for (const auto& element : value) array << Encode(element);
        return array;
    } else {
        QJsonObject object;
        // Since defaults are left out, a new default in one of the types also changes what
        // existing files mean wherever the key is absent.
        const T defaults{};
        Describe(value, [&](const char* key, auto member, auto... how) {
            if (value.*member != defaults.*member) object[key] = Encode(value.*member, how...);
        });
        return object;
    }
}

// Each Decode says whether the JSON was right for the value.
template <typename T>
bool Decode(const QJsonValue& json, T& value, Range range) {
    if (!json.isDouble() || json.toDouble() < range.least || json.toDouble() > range.most) return false;
    // A whole-number field loses its fraction: 2.7 is read as 2.
    value = static_cast<T>(json.toDouble());
    return true;
}

template <typename Enum>
bool Decode(const QJsonValue& json, Enum& value, const QStringList& names) {
    // An unknown name, or JSON that is not a string, gives -1. It is stored all the same, but the
    // false result makes the caller throw, so the value is not used.
    const qsizetype index = names.indexOf(json.toString());
    value = static_cast<Enum>(index);
    return index >= 0;
}

bool Decode(const QJsonValue& json, QRgb& color, AsColor) {
    // Qt's colour names, such as "red", are read as well as the hexadecimal form.
    const QColor read = QColor::fromString(json.toString());
    color = read.rgba();
    return read.isValid();
}

template <typename T>
bool Decode(const QJsonValue& json, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = json.toBool();
        return json.isBool();
    } else if constexpr (std::same_as<T, QString>) {
        value = json.toString();
        return json.isString();
    } else if constexpr (List<T>) {
        // Elements are appended to what `value` already holds. For JSON that is not an array the
        // loop has nothing to do, and the isArray() test reports it.
        for (const QJsonValue& element : json.toArray())
            if (!Decode(element, value.emplace_back())) return false;
        return json.isArray();
    } else {
        // A null counts as present and fails, unlike a missing key, and keys that no Describe
        // lists are ignored. The Error names the innermost field: a bad "width" in a view is
        // reported as "width", not as "views" or "bands".
        Describe(value, [&](const char* key, auto member, auto... how) {
            if (!json[key].isUndefined() && !Decode(json[key], value.*member, how...))
                throw Error(QString("el valor de '%1' no es admisible").arg(key));
        });
        return json.isObject();
    }
}

template <typename T>
T Decoded(const QJsonValue& json) {
    T value;
    // For the types read in this way, false means that the JSON is not an object; a wrong field
    // has thrown before.
    if (!Decode(json, value)) throw Error("su contenido está dañado");
    return value;
}

}  // namespace

QByteArray WriteLayout(const ReportLayout& layout) {
    return QJsonDocument(QJsonObject{{"format", kSignature}, {"layout", Encode(layout)}}).toJson();
}

ReportLayout ReadLayout(const QByteArray& bytes) {
    // Bytes that are not JSON give a null document, which has no "format" and so fails the
    // signature test.
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document["format"].toString() != kSignature) throw Error("no contiene un diseño de reporte");
    return Decoded<ReportLayout>(document["layout"]);
}

QJsonValue ToJson(const ViewStyle& style) {
    return Encode(style);
}

QJsonValue ToJson(const PageSetup& page) {
    return Encode(page);
}

// Keys may be missing: an object without any gives the default style.
ViewStyle StyleFromJson(const QJsonValue& json) {
    return Decoded<ViewStyle>(json);
}

PageSetup PageFromJson(const QJsonValue& json) {
    return Decoded<PageSetup>(json);
}

}  // namespace zolmar
