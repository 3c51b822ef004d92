/*
 * A report becomes a WordprocessingML package: WriteDocx writes each part to a temporary folder,
 * Zipped packs them with libzip, and the bytes reach out only at the end. WriteDocument gives each
 * chosen page a flat paragraph, which starts the page and anchors its pictures, and then a
 * fixed-layout table with its texts. The index in Pictures names the media file, the relationship
 * and the reference in kPicture, so these three must change together.
 */
#include <zip.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/report/export/page_grid.h"
#include "platform/report/export/pictures.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/files.h"

namespace zolmar {
namespace {

constexpr auto kContentTypes = R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="png" ContentType="image/png"/>
<Override PartName="/word/document.xml"
 ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
</Types>)";

constexpr auto kRelationships = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">%1</Relationships>)";

constexpr auto kRelationship = R"(<Relationship Id="%1" Target="%2"
 Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/%3"/>)";

constexpr auto kDocumentStart = R"(<?xml version="1.0" encoding="UTF-8"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"
 xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"
 xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"
 xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"
 xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><w:body>)";

// The bottom margin is small, to leave room for rows that come out a little taller.
constexpr auto kSection = R"(<w:sectPr><w:pgSz w:w="%1" w:h="%2" w:orient="%3"/>
<w:pgMar w:top="%4" w:right="%4" w:bottom="60" w:left="%4" w:header="0" w:footer="0" w:gutter="0"/></w:sectPr>)";

// %1 numbers the drawing and also stacks it, so that later pictures lie over earlier ones; %2 is
// the index in Pictures, and %3 to %6 are the place on the page and the size, in drawing units.
constexpr auto kPicture = R"(<w:r><w:drawing><wp:anchor simplePos="0" relativeHeight="%1" behindDoc="0"
 locked="0" layoutInCell="0" allowOverlap="1"><wp:simplePos x="0" y="0"/>
<wp:positionH relativeFrom="page"><wp:posOffset>%3</wp:posOffset></wp:positionH>
<wp:positionV relativeFrom="page"><wp:posOffset>%4</wp:posOffset></wp:positionV>
<wp:extent cx="%5" cy="%6"/><wp:wrapNone/><wp:docPr id="%1" name="Imagen %1"/>
<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic>
<pic:nvPicPr><pic:cNvPr id="%1" name="Imagen %1"/><pic:cNvPicPr/></pic:nvPicPr>
<pic:blipFill><a:blip r:embed="picture%2"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>
<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="%5" cy="%6"/></a:xfrm><a:prstGeom prst="rect"/></pic:spPr>
</pic:pic></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>)";

// The properties of a paragraph that takes no room.
const QString kFlat = R"(<w:spacing w:line="20" w:lineRule="exact"/>)";

// A twip is a twentieth of a point, so an inch, 25.4 mm or 72 points, comes to 1440.
int Twips(double millimetres) {
    return qRound(millimetres / kMillimetresPerPoint * 20);
}

// DrawingML counts 914,400 units to the inch, which makes 36,000 to the millimetre.
int DrawingUnits(double millimetres) {
    return qRound(millimetres * 36'000);
}

// QColor's name is #rrggbb, and the attributes take the digits alone; alpha is dropped.
QString Hex(QRgb color) {
    return QColor(color).name().sliced(1);
}

// The schema fixes the order of a cell's properties: borders, shading and vertical alignment,
// after the width and span that Table writes first. Border sizes count eighths of a point, so 4 is
// half a point.
QString CellLooks(const ViewStyle& style) {
    QString borders;
    for (const auto& [side, name] : {std::pair{kFrameTop, "top"},
                                     {kFrameLeft, "left"},
                                     {kFrameBottom, "bottom"},
                                     {kFrameRight, "right"}})
        if (style.frame & side) borders += QString(R"(<w:%1 w:val="single" w:sz="4"/>)").arg(name);
    QString looks = borders.isEmpty() ? borders : "<w:tcBorders>" + borders + "</w:tcBorders>";
    // 0 stands for no fill; an opaque black has its alpha bits set and so differs from it.
    if (style.fill) looks += R"(<w:shd w:val="clear" w:fill=")" + Hex(style.fill) + R"("/>)";
    return looks + R"(<w:vAlign w:val="center"/>)";
}

QString Paragraph(const QString& text, const ViewStyle& style) {
    static const QRegularExpression kNotInXml(R"([\x00-\x1f\x{fffe}\x{ffff}])");
    // A table cell must hold a paragraph even without text; the flat one keeps a low row from
    // being forced taller.
    if (text.isEmpty()) return "<w:p><w:pPr>" + kFlat + "</w:pPr></w:p>";
    const QStringList alignments{"left", "center", "right"};
    // The class takes out line feeds and tabs too, so a line break survives only as kSoftBreak,
    // which must lie outside it. Escaping comes first, or the tags put in for the break would be
    // escaped as well.
    const QString escaped = text.toHtmlEscaped().remove(kNotInXml).replace(
        kSoftBreak, R"(</w:t><w:br/><w:t xml:space="preserve">)");
    // The values go in through a single arg call, since chained calls would take a %1 in the
    // report's text for a placeholder. Sizes are in half points, so 9.5 becomes 19.
    return QString(
               R"(<w:p><w:pPr><w:jc w:val="%1"/></w:pPr><w:r><w:rPr><w:rFonts w:ascii="%2" w:hAnsi="%2"/>%3%4)"
               R"(<w:color w:val="%5"/><w:sz w:val="%6"/>%7</w:rPr><w:t xml:space="preserve">%8</w:t></w:r></w:p>)")
        .arg(alignments[static_cast<int>(style.align)], FontFamily(style), style.bold ? "<w:b/>" : "",
             style.italic ? "<w:i/>" : "", Hex(style.color),
             QString::number(static_cast<int>(style.size * 2)),
             style.underline ? R"(<w:u w:val="single"/>)" : "", escaped);
}

QString Table(const PreparedPages& pages, const ExactGrid& grid) {
    if (grid.rows.empty()) return {};
    QString xml =
        R"(<w:tbl><w:tblPr><w:tblLayout w:type="fixed"/><w:tblCellMar><w:left w:w="30" w:type="dxa"/>)"
        R"(<w:right w:w="30" w:type="dxa"/></w:tblCellMar></w:tblPr><w:tblGrid>)";
    for (const PageColumn& column : grid.columns)
        xml += QString(R"(<w:gridCol w:w="%1"/>)").arg(Twips(column.Width()));
    xml += "</w:tblGrid>";
    for (const GridRow& row : grid.rows) {
        // No exact rule is set, so a row can come out taller than this; the small bottom margin in
        // kSection allows for it.
        xml += QString(R"(<w:tr><w:trPr><w:trHeight w:val="%1"/></w:trPr>)").arg(Twips(row.height));
        for (const GridCell& cell : row.cells) {
            const ViewStyle style = cell.item.style < 0 ? ViewStyle() : pages.Styles[cell.item.style];
            // Both first and last belong to the cell: over columns 2 to 4 it spans 3, from the
            // left of 2 to the right of 4.
            xml += QString(R"(<w:tc><w:tcPr><w:tcW w:w="%1" w:type="dxa"/><w:gridSpan w:val="%2"/>)")
                       .arg(Twips(grid.columns[cell.last].right - grid.columns[cell.first].left))
                       .arg(cell.last - cell.first + 1);
            xml += CellLooks(style) + "</w:tcPr>" + Paragraph(cell.item.text, style) + "</w:tc>";
        }
        xml += "</w:tr>";
    }
    return xml + "</w:tbl>";
}

void WriteDocument(const PageRun& run, QIODevice& out) {
    const PageSetup& paper = run.Pages().Paper;
    out.write(kDocumentStart);
    int drawings = 0;
    run.ForEach([&](int index) {
        const PreparedPage page = run.Pages().Page(index);
        // The paragraph takes almost no height but holds the pictures, which ties them to the page
        // of the table that follows. It also parts that table from the one before, as Word joins
        // adjacent tables.
        QString xml = "<w:p><w:pPr>" + QString(index == run.Chosen().front() ? "" : "<w:pageBreakBefore/>") +
                      kFlat + "</w:pPr>";
        for (const PageItem& item : page) {
            if (item.picture < 0) continue;
            // Each arg fills the lowest placeholder left, so the order here must follow %1 to %6.
            xml += QString(kPicture)
                       .arg(++drawings)
                       .arg(item.picture)
                       .arg(DrawingUnits(item.box.left()))
                       .arg(DrawingUnits(item.box.top()))
                       .arg(DrawingUnits(item.box.width()))
                       .arg(DrawingUnits(item.box.height()));
        }
        out.write((xml + "</w:p>" + Table(run.Pages(), ExactGridOf(run.Pages(), page))).toUtf8());
    });
    const QString section = QString(kSection)
                                .arg(Twips(paper.width))
                                .arg(Twips(paper.height))
                                .arg(paper.width > paper.height ? "landscape" : "portrait")
                                .arg(Twips(paper.margin));
    // The section's properties must be the last child of the body; the empty paragraph stands
    // between them and the last table.
    out.write((Paragraph({}, {}) + section + "</w:body></w:document>").toUtf8());
}

QByteArray Zipped(const QTemporaryDir& folder, const QStringList& parts) {
    const QString path = folder.filePath("document.docx");
    zip_t* archive = zip_open(QFile::encodeName(path), ZIP_CREATE, nullptr);
    const auto add = [&](const QString& part) {
        zip_source_t* source = zip_source_file(archive, QFile::encodeName(folder.filePath(part)), 0, 0);
        // Once added, the source belongs to the archive; when adding fails it is still the
        // caller's to free.
        if (source && zip_file_add(archive, part.toUtf8(), source, 0) >= 0) return true;
        zip_source_free(source);
        return false;
    };
    // libzip reads the added files only in zip_close, so the folder must last until then. A
    // successful close also frees the archive; after a failed one it is still there to give its
    // error and be discarded.
    if (archive && std::ranges::all_of(parts, add) && zip_close(archive) == 0) return ReadFile(path);
    // libzip checks its writes and keeps the system's reason.
    const zip_error_t* error = archive ? zip_get_error(archive) : nullptr;
    // The error belongs to the archive, so its number is taken before the discard. Errors that
    // aren't the system's give 0, and a message without a reason.
    const int reason = error && zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0;
    zip_discard(archive);
    throw Error("No se pudo generar el documento" + (reason > 0 ? ": " + SystemReason(reason) : QString()));
}

}  // namespace

void WriteDocx(const PageRun& run, QIODevice& out) {
    const QTemporaryDir folder;
    if (!folder.isValid()) throw Error("No se pudo generar el documento: " + folder.errorString());
    QStringList parts;
    // The path within the folder is also the name within the archive, and parts keeps the order of
    // packing.
    const auto add = [&](const QString& part, const auto& contents) {
        WriteFile(folder.filePath(part), contents);
        parts << part;
    };
    add("[Content_Types].xml", QByteArray(kContentTypes));
    add("_rels/.rels", QString(kRelationships)
                           .arg(QString(kRelationship).arg("main", "word/document.xml", "officeDocument"))
                           .toUtf8());
    add("word/document.xml", [&](QIODevice& file) { WriteDocument(run, file); });
    QString relationships;
    // Pictures of pages that weren't chosen go in too, as items refer to them by their index in
    // the whole list.
    for (int index = 0; index < std::ssize(run.Pages().Pictures); ++index) {
        const QString name = QString("picture%1").arg(index);
        add("word/media/" + name + ".png", EncodeImage(run.Pages().Pictures[index], "PNG"));
        // Targets are relative to word/, the folder of the document that they belong to.
        relationships += QString(kRelationship).arg(name, "media/" + name + ".png", "image");
    }
    add("word/_rels/document.xml.rels", QString(kRelationships).arg(relationships).toUtf8());
    out.write(Zipped(folder, parts));
}

}  // namespace zolmar
