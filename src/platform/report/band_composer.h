// Turns a band's views into a block: evaluates and fits their texts and lets them grow.
#pragma once

#include <QHash>

#include "platform/report/rich_text.h"
#include "platform/report/script.h"

namespace zolmar {

struct PrintHandlers {
    std::vector<ReportScript::Handler> before, after;
};

// What a pass knows of a view beyond its layout.
struct ViewState {
    PrintHandlers handlers;
    QString source;  // the text from which `compiled` or `picture` was made
    TextTemplate compiled;
    Expression picture;
    std::optional<ShownText> fixed;  // set by the script, in place of the view's text
    RichDocument richText;
};

class BandComposer {
public:
    explicit BandComposer(PreparedPages& pages) : pages_(pages) {}

    // What a memo, picture or rich text shows, measured from its own corner.
    Block Content(const View& view, const ViewState& state);

    struct Part {
        const View* view;
        Block content;
    };
    // Puts the visible views of a band together.
    static Block Arrange(const Band& band, std::vector<Part> parts);

private:
    Block MemoContent(const View& view, ShownText shown);
    Block PictureContent(const View& view, const QByteArray& bytes);
    int PictureIndex(const QByteArray& bytes);

    PreparedPages& pages_;
    Typesetter typesetter_;
    QHash<QByteArray, int> pictures_;
};

}  // namespace zolmar
