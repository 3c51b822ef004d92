/*
 * Takes a band from its handlers to the page: Print runs the script's handlers, Compose turns the
 * views into a Block, and Output finds room for it in `flow_`. Print then follows the band's chain
 * of children. `flow_` calls back through Furniture for page headers, footers and repeated
 * headings. Everything that can recurse shares `depth_`, and `content_` tells what the current
 * page holds so far.
 */
#include "platform/report/report_pass.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/scope_exit.h"

namespace zolmar {
namespace {

constexpr int kMaximumDepth = 32;

void RunAll(const std::vector<ReportScript::Handler>& handlers) {
    for (const ReportScript::Handler& handler : handlers) handler();
}

// Keep the result in a named local, as its destruction takes the level off again. With a limit of
// 32, the 33rd nested level throws, which ends a band that leads back to itself.
auto Deeper(int& depth, const Band& band) {
    if (++depth > kMaximumDepth)
        throw Error("La banda '" + band.name + "' del reporte se imprime a sí misma");
    return ScopeExit([&depth] { --depth; });
}

bool IsHeading(BandKind kind) {
    return kind == BandKind::Header || kind == BandKind::GroupHeader;
}

}  // namespace

PageFlow::Furniture ReportPass::Furniture() {
    return {
        .pageTop =
            [this] {
                // Reset before the headers print, so that the new page counts as empty for
                // startNewPage.
                content_ = PageContent::Nothing;
                PrintAll(BandKind::PageHeader);
            },
        .columnTop =
            [this] {
                // Places copies, since the same headings may be wanted on many pages.
                for (const auto& [band, block] : reprints_) flow_.Place(block);
            },
        .footerHeight =
            [this] {
                // Handlers have not run yet at this point, so the reserve rests on designed
                // heights.
                double height = 0;
                for (const Band& band : layout_.bands)
                    if (band.kind == BandKind::PageFooter && band.visible)
                        height += band.DesignedHeight() + ChildrenHeight(band);
                return height;
            },
        .pageBottom = [this] { PrintAll(BandKind::PageFooter); },
    };
}

void ReportPass::PrintAll(BandKind kind) {
    for (BandState& state : bands_)
        if (state.band.kind == kind) Print(state);
}

// `visible` is read after the before handlers, which may change it, and kept, so that the after
// handlers cannot alter whether the child prints. A hidden band still runs both sets of handlers.
void ReportPass::Print(BandState& state, const Band* parent) {
    const Band& band = state.band;
    const Band& head = parent ? *parent : band;
    const auto nesting = Deeper(depth_, band);
    RunAll(state.handlers.before);
    // The row is added before the band is composed, so a sum shown in the data band includes its
    // own row.
    if (&state == data_) scope_.AddRowToSums(band.visible);
    const bool visible = band.visible;
    if (visible) Output(state, head);
    RunAll(state.handlers.after);
    // The head is passed down the whole chain: in A, B, C, both B and C are reprinted and counted
    // as part of A.
    if (visible && !band.child.isEmpty()) Print(BandStateOf(band.child), &head);
}

void ReportPass::Output(BandState& state, const Band& head) {
    const Band& band = state.band;
    Block block = Compose(state);
    if (flow_.InFurniture()) return flow_.Place(std::move(block));

    // The old copy must go before a page break below, or it would head the new page just above its
    // successor.
    if (band.reprint) StopReprinting(band);
    if (band.startNewPage && content_ == PageContent::Body) flow_.NewPage();
    if (!band.splits) {
        // A heading is never left alone at the foot of a page.
        const double whole = block.height + ChildrenHeight(band);
        flow_.MakeRoom(whole > 0 && IsHeading(band.kind) ? whole + kLineHeight : whole);
    }
    flow_.MakeRoom(band.minimumSpace);
    if (!band.splits) flow_.MakeRoom(block.height);
    if (!band.outline.isEmpty()) {
        // Done after the breaks above, so that page and height are those where the block goes.
        const QString text = state.outline.Evaluate({}).text;
        pages_.Outline.push_back({text, pages_.Count(), pages_.Paper.margin + flow_.Y()});
    }

    const bool takesRoom = block.height > 0;
    if (head.reprint) {
        // A copy is placed first and the block stored afterwards, so a column that starts
        // meanwhile does not repeat it.
        flow_.Place(block);
        reprints_.emplace_back(&head, std::move(block));
    } else {
        flow_.Place(std::move(block));
    }
    if (takesRoom && head.kind != BandKind::Title && head.kind != BandKind::Header)
        content_ = std::max(content_, IsHeading(head.kind) ? PageContent::Headings : PageContent::Body);
}

Block ReportPass::Compose(BandState& state) {
    std::vector<BandComposer::Part> parts;
    parts.reserve(state.views.size());
    for (std::size_t index = 0; index < state.views.size(); ++index) {
        const View& view = state.band.views.at(index);
        const ViewState& viewState = state.views[index];
        RunAll(viewState.handlers.before);
        if (view.visible) {
            // Compiled after the before handlers, so that it sees their changes; a hidden view is
            // not compiled here.
            CompileView(state, index);
            parts.push_back({&view, view.kind == ViewKind::SubReport ? ComposeSubReport(view.text)
                                                                     : composer_.Content(view, viewState)});
        }
        RunAll(viewState.handlers.after);
    }
    return BandComposer::Arrange(state.band, std::move(parts));
}

// Works as Print does, but returns the block to the enclosing view: no sums, page breaks or child
// bands.
Block ReportPass::ComposeSubReport(const QString& name) {
    BandState& state = BandStateOf(name);
    const auto nesting = Deeper(depth_, state.band);
    RunAll(state.handlers.before);
    Block block = state.band.visible ? Compose(state) : Block();
    RunAll(state.handlers.after);
    return block;
}

// Stops at the first hidden child, where Print would stop too.
double ReportPass::ChildrenHeight(const Band& band) {
    if (band.child.isEmpty()) return 0;
    const auto nesting = Deeper(depth_, band);
    const Band& child = BandStateOf(band.child).band;
    return child.visible ? child.DesignedHeight() + ChildrenHeight(child) : 0;
}

void ReportPass::StopReprinting(const Band& band) {
    std::erase_if(reprints_, [&](const auto& reprint) { return reprint.first == &band; });
}

}  // namespace zolmar
