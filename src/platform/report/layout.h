// What a report looks like, as a plain value: a page, its bands and their views. Lengths are in
// millimetres; a view is placed from its band's top left corner, a band from the left margin.
//
//     const Columns columns{{20}, {90}, {30, Align::Right, "%2.2n"}};
//     layout.bands = {
//         ColumnHeads("Header1").Add(columns.Heads({"CÓDIGO", "CONCEPTO", "VALOR"})),
//         GroupHeader("GroupHeader1", "cod_empl").Add(Memo("[CalNomEmpl(True)]").At(0, 1, 110).Bold()),
//         DataBand("MasterData1", "QryNmPreno").Add(columns.Row({"[.cod_conc]", "[name]", "[.val_acum]"})),
//         GroupFooter("GroupFooter1", "GroupHeader1")
//             .Add(columns.Row({Memo("TOTAL").Span(2), "[SUM(.val_acum)]"}, 0, {.bold = true})),
//     };
//
// The [expressions] that a text may hold are described in expression.h.
#pragma once

#include <QRgb>
#include <QStringList>
#include <optional>
#include <vector>

namespace zolmar {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum FrameSide : unsigned {
    kFrameLeft = 1,
    kFrameTop = 2,
    kFrameRight = 4,
    kFrameBottom = 8,
    kFrameAll = 15
};

// Holds one line of up to 9 points.
inline constexpr double kLineHeight = 4;
inline constexpr QRgb kShade = 0xffe8ecf1;

struct ViewStyle {
    double size = 8;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool mono = false;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    QRgb color = 0xff000000;
    QRgb fill = 0;       // transparent
    unsigned frame = 0;  // of FrameSide
    double frameWidth = 0.2;

    bool operator==(const ViewStyle&) const = default;
};

enum class ViewKind { Memo, Picture, RichText, SubReport };

// A text is never clipped: it wraps where the view has room for more lines, and is set smaller
// where it has not, unless the view grows.
struct View {
    View(QString memoText = {}) : text(std::move(memoText)) {}
    View(const char* memoText) : text(QString::fromUtf8(memoText)) {}

    ViewKind kind = ViewKind::Memo;
    QString name;  // needed only to reach it from a script
    // Memo: text with [expressions]. Picture: the expression that gives its bytes. SubReport: a band's name.
    QString text;
    // Of its numbers ("%2.2n", "#,##0.00") or its dates ("dd mmmm yyyy").
    QString format;
    double left = 0, top = 0, width = 0, height = kLineHeight;
    ViewStyle style;
    bool visible = true;
    bool grows = false;      // to fit its text, pushing down the views that start below it
    bool wraps = true;       // when off, lines break only where the text says
    bool stretches = false;  // down to the bottom of its band
    int span = 1;            // columns it takes in Columns::Row

    // Each of these returns a changed copy.
    View At(double x, double y, double w, double h = kLineHeight) const;
    View Named(const QString& viewName) const;
    View Format(const QString& displayFormat) const;
    View Styled(const ViewStyle& viewStyle) const;
    View Size(double points) const;
    View Bold() const;
    View Italic() const;
    View Mono() const;
    View Centered() const;
    View Right() const;
    View AtTop() const;
    View Color(QRgb color) const;
    View Filled(QRgb color = kShade) const;
    View Framed(unsigned sides = kFrameAll, double lineWidth = 0.2) const;
    View Growing() const;
    View Unwrapped() const;
    View Stretched() const;
    View Hidden() const;
    View Span(int columns) const;

    bool operator==(const View&) const = default;
};

using Views = std::vector<View>;

View Memo(const QString& text = {});
// Keeps its proportions. No bytes leave it blank; bytes that are no image are an error.
View Picture(const QString& expression);
// Empty until a script loads it; grows from no height.
View RichText(const QString& name, double x, double y, double width);
// Prints the child band of that name, with its handlers, at this place of another band.
View SubReport(const QString& band, double x, double y);
View HorizontalLine(double x, double y, double width, double lineWidth = 0.2);
View VerticalLine(double x, double y, double height, double lineWidth = 0.2);
View Box(double x, double y, double width, double height);

// The columns of a table, declared once for its heads, lines and totals.
class Columns {
public:
    struct Column {
        double width;
        Align align = Align::Left;
        QString format;
    };

    Columns(std::initializer_list<Column> columns) : columns_(columns) {}
    explicit Columns(std::vector<Column> columns, double left = 0)
        : columns_(std::move(columns)), left_(left) {}

    // One cell after another; "" skips a column. A cell takes from its column the format and the
    // alignment, and from `style` the rest, wherever it has not set its own.
    Views Row(Views cells, double top = 0, const ViewStyle& style = {}, double height = kLineHeight) const;
    // A row in bold on a shaded strip.
    Views Heads(Views captions, double top = 0, double height = 5) const;
    double Left(int column) const;
    double Width(int column, int span = 1) const { return Left(column + span) - Left(column); }
    double TotalWidth() const { return Width(0, static_cast<int>(columns_.size())); }

private:
    std::vector<Column> columns_;
    double left_ = 0;
};

// In the order in which they print.
enum class BandKind {
    PageHeader,
    Title,   // once, under the first page header
    Header,  // before the first row
    GroupHeader,
    Data,
    GroupFooter,  // sees the last row of its group
    Footer,       // after the last row
    Summary,
    PageFooter,
    Child,  // only as another band's child, as a sub-report or when a script asks
};

// A hidden band runs its handlers but prints neither itself nor its child.
struct Band {
    BandKind kind = BandKind::Child;
    QString name;
    // Without one, it ends `gap` under its lowest visible view. A view may reach beyond a given height.
    std::optional<double> height;
    double gap = 0;
    Views views;
    bool visible = true;
    QString child;      // the band that follows it, kept on the same page where it can be
    QString dataSet;    // Data: user name of its dataset; with none it prints once
    QString condition;  // GroupHeader: an expression, or just a field's name; groups nest in listed order
    QString group;      // GroupFooter: the name of its header
    QString outline;    // text with [expressions] that each printing adds to the preview's outline
    bool startNewPage = false;
    // Header, GroupHeader: repeated as it first printed, without its handlers, atop later pages and columns.
    bool reprint = false;
    // Fills the page before going on to the next. A band taller than a page always does.
    bool splits = false;
    double minimumSpace = 0;  // goes to the next page or column unless this much is free

    // Each of these returns a changed copy.
    Band Add(const View& view) const;
    Band Add(const Views& more) const;
    Band Height(double millimetres) const;
    Band Gap(double millimetres) const;
    Band Child(const QString& childName) const;
    Band Outline(const QString& text) const;
    Band OnNewPage() const;
    Band Reprinted() const;
    Band Splitting() const;
    Band Needing(double millimetres) const;
    Band Hidden() const;

    // Before any view has grown.
    double DesignedHeight() const;
    bool operator==(const Band&) const = default;
};

Band PageHeader(const QString& name = "PageHeader1");
Band TitleBand(const QString& name = "ReportTitle1");
Band HeaderBand(const QString& name = "Header1");
// A header that is reprinted.
Band ColumnHeads(const QString& name = "Header1");
Band GroupHeader(const QString& name, const QString& condition);
Band DataBand(const QString& name, const QString& dataSet);
Band GroupFooter(const QString& name, const QString& header);
Band FooterBand(const QString& name = "Footer1");
Band SummaryBand(const QString& name = "ReportSummary1");
Band PageFooter(const QString& name = "PageFooter1");
Band ChildBand(const QString& name);

struct PageSetup {
    double width = 215.9;
    double height = 279.4;
    double margin = 10;
    // Filled one after the other. Page header, title and page footer run across them.
    int columns = 1;

    double PrintableWidth() const { return width - 2 * margin; }
    double ColumnWidth() const { return PrintableWidth() / columns; }
    bool operator==(const PageSetup&) const = default;
};

inline constexpr PageSetup kLetterPortrait{215.9, 279.4};
inline constexpr PageSetup kLetterLandscape{279.4, 215.9};
inline constexpr PageSetup kA4Portrait{210, 297};

struct ReportLayout {
    PageSetup page;
    std::vector<Band> bands;  // at most one data band

    // Names ignore case. The first two give null, the others an Error, for a name that is not there.
    Band* FindBand(QAnyStringView name);
    View* FindView(QAnyStringView name);
    Band& BandNamed(QAnyStringView name);
    View& ViewNamed(QAnyStringView name);

    bool operator==(const ReportLayout&) const = default;
};

[[noreturn]] void FailMissingObject(QAnyStringView name);

}  // namespace zolmar
