/*
 * Layout goes in two steps: Content builds the block of one view in its own coordinates, and
 * Arrange moves such blocks to their places in the band, pushing down what lies under a view that
 * grew. Styles and pictures are registered in pages_, and the items refer to them by index.
 * Arrange is static and needs only the designed positions and the contents.
 */
#include "platform/report/band_composer.h"

#include "platform/report/text_fitting.h"
#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

double Growth(const BandComposer::Part& part) {
    return part.content.height - part.view->height;
}

// How far the views that grew above it push a view down.
double ShiftOf(const View& view, const std::vector<std::pair<const View*, double>>& pushes) {
    // Designed positions decide what lies below, with 0.01 of slack. The largest push counts, not
    // the sum, because a push already includes those above it.
    double shift = 0;
    for (const auto& [above, push] : pushes)
        if (view.top >= above->top + above->height - 0.01 && view.top > above->top)
            shift = std::max(shift, push);
    return shift;
}

}  // namespace

Block BandComposer::Content(const View& view, const ViewState& state) {
    if (view.kind == ViewKind::Picture)
        return PictureContent(view, state.picture ? state.picture().AsBlob() : QByteArray());
    if (view.kind == ViewKind::RichText)
        return LayOutRichText(state.richText, view.width, typesetter_, pages_);
    return MemoContent(view, state.fixed ? *state.fixed : state.compiled.Evaluate(view.format));
}

Block BandComposer::MemoContent(const View& view, ShownText shown) {
    // Without text, a view still gives an item when it has a frame or a fill to show.
    if (shown.text.isEmpty() && !view.style.frame && !view.style.fill) return {};
    FittedText fitted = FitText(typesetter_, view, std::move(shown.text), !shown.value.IsEmpty());
    Block block{.height = fitted.height};
    block.items.push_back({.box = {0, 0, view.width, fitted.height},
                           .style = pages_.StyleIndex(fitted.style),
                           .text = std::move(fitted.text),
                           .value = std::move(shown.value)});
    return block;
}

Block BandComposer::PictureContent(const View& view, const QByteArray& bytes) {
    Block block = MemoContent(view, {});
    if (bytes.isEmpty()) return block;
    const int picture = PictureIndex(bytes);
    const QSizeF size =
        QSizeF(pages_.Pictures[picture].size()).scaled(view.width, view.height, Qt::KeepAspectRatio);
    // An align of 0, 1 or 2 leaves none, half or all of the spare width on the left: with 10 to
    // spare, 0, 5 or 10.
    const QPointF corner((view.width - size.width()) * static_cast<int>(view.style.align) / 2,
                         (view.height - size.height()) * static_cast<int>(view.style.verticalAlign) / 2);
    block.items.push_back({.box = {corner, size}, .style = pages_.StyleIndex({}), .picture = picture});
    return block;
}

int BandComposer::PictureIndex(const QByteArray& bytes) {
    // Equal bytes share one entry of Pictures, so an image repeated in many bands is decoded and
    // stored once.
    if (const auto known = pictures_.constFind(bytes); known != pictures_.cend()) return *known;
    QImage image = QImage::fromData(bytes);
    if (image.isNull())
        throw Error("No se pudo leer una imagen del reporte: está dañada o su formato no es válido");
    pages_.Pictures.push_back(std::move(image));
    return pictures_[bytes] = static_cast<int>(pages_.Pictures.size()) - 1;
}

Block BandComposer::Arrange(const Band& band, std::vector<Part> parts) {
    std::vector<const Part*> grown;
    for (const Part& part : parts)
        if (Growth(part) > 0) grown.push_back(&part);
    // From top to bottom, each view finds the pushes of those above it ready. If a view grows by 3
    // and the one below it by 2, their pushes are 3 and 5.
    std::ranges::sort(grown, {}, [](const Part* part) { return part->view->top; });
    std::vector<std::pair<const View*, double>> pushes;
    for (const Part* part : grown)
        pushes.emplace_back(part->view, ShiftOf(*part->view, pushes) + Growth(*part));

    // The band keeps the room that it was designed to have under its lowest view.
    double designed = 0, bottom = 0;
    for (const auto& [view, content] : parts) {
        designed = std::max(designed, view->top + view->height);
        bottom =
            std::max(bottom, view->top + ShiftOf(*view, pushes) + std::max(view->height, content.height));
    }
    Block block{.height = band.DesignedHeight()};
    // With a set height of 20, views designed to end at 15 and a bottom of 18, the band gets 23.
    if (bottom > designed) block.height = band.height ? *band.height + bottom - designed : bottom + band.gap;

    block.items.reserve(parts.size());
    for (auto& [view, content] : parts) {
        const QPointF corner(view->left, view->top + ShiftOf(*view, pushes));
        // The front item is the one that MemoContent made, with the frame and fill; it is drawn
        // out to the band's bottom. This must precede Absorb, which takes the content away.
        if (view->stretches && view->kind == ViewKind::Memo && !content.items.empty())
            content.items.front().box.setHeight(std::max(content.height, block.height - corner.y()));
        block.Absorb(std::move(content), corner);
    }
    return block;
}

}  // namespace zolmar
