// Formatted paragraphs, as a signature file holds them: RTF or plain text.
#pragma once

#include "platform/report/page_flow.h"
#include "platform/report/typesetter.h"

namespace zolmar {

struct RichRun {
    QString text;  // may hold tabs and line feeds
    ViewStyle style;
};

struct TabStop {
    double position;
    Align align = Align::Left;
    bool ruled = false;  // the gap is underlined
};

// Lengths are in millimetres.
struct ParagraphFormat {
    Align align = Align::Left;
    double leftIndent = 0, firstIndent = 0, spaceBefore = 0, spaceAfter = 0;
    std::vector<TabStop> tabs;
    double defaultTab = 12.5;
};

struct RichParagraph {
    ParagraphFormat format;
    std::vector<RichRun> runs;  // never none: an empty run gives an empty paragraph its height
};

using RichDocument = std::vector<RichParagraph>;

// What does not begin as RTF does is plain text, set in a fixed-width font to keep its columns.
RichDocument ParseRichText(const QByteArray& bytes);

// The styles it needs are added to `pages`.
Block LayOutRichText(const RichDocument& document, double width, Typesetter& typesetter,
                     PreparedPages& pages);

}  // namespace zolmar
