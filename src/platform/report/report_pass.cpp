/*
 * Runs one pass over a report: it compiles the bands' expressions, walks the master's rows and
 * prints the bands in order onto the pages. Groups are kept outermost first, and an index into
 * them says from which level to close and reopen. The current row and the master's position must
 * agree, because variables, conditions and bands read them at the moment of printing; MoveTo
 * changes both.
 */
#include "platform/report/report_pass.h"

#include "platform/data/client_dataset.h"
#include "platform/data/look_ahead.h"
#include "platform/runtime/formats.h"

namespace zolmar {

ReportPass::ReportPass(const Report& report, Occasion occasion, PreparedPages& pages)
    : report_(report),
      occasion_(std::move(occasion)),
      pages_(pages),
      layout_(report.Definition.layout),
      scope_(report),
      composer_(pages),
      flow_(pages, Furniture()) {
    const auto name = [this](const QString& objectName, Place place) {
        names_.Add(objectName, static_cast<int>(places_.size()));
        places_.push_back(place);
    };
    // Groups and data_ refer to elements of bands_, so the vector must not reallocate while it
    // grows.
    bands_.reserve(layout_.bands.size());
    for (Band& band : layout_.bands) {
        const int index = static_cast<int>(bands_.size());
        bands_.push_back({.band = band, .views = std::vector<ViewState>(band.views.size())});
        if (band.kind == BandKind::GroupHeader) groups_.push_back({bands_.back()});
        if (band.kind == BandKind::Data) data_ = &bands_.back();
        name(band.name, {index});
        for (int view = 0; view < std::ssize(band.views); ++view)
            if (!band.views[view].name.isEmpty()) name(band.views[view].name, {index, view});
    }
    DefineSystemVariables();
}

void ReportPass::DefineSystemVariables() {
    scope_.Define("Page#", [this] { return flow_.PageNumber(); });
    // Counts within the innermost group opened last. At row_ 7 with groupStart_ 5, Line is 3 and
    // Line# is 8.
    scope_.Define("Line", [this] { return row_ - groupStart_ + 1; });
    scope_.Define("Line#", [this] { return row_ + 1; });
    scope_.Define("Date", [this] { return DateTime(occasion_.now.Date()); });
    scope_.Define("Time", [this] { return TimeToStr(occasion_.now); });
}

void ReportPass::Run() {
    if (report_.Definition.script) {
        script_ = report_.Definition.script();
        // The script needs its pass before Start runs. Start in turn comes before CompileBands, so
        // that texts it changes are compiled as changed.
        script_->pass_ = this;
        script_->Start();
    }
    pages_.Title = report_.Name;
    pages_.Paper = layout_.page;
    CompileBands();

    flow_.StartPage();
    PrintAll(BandKind::Title);
    // Columns begin below the title, which therefore spans the page.
    flow_.StartColumnsHere();
    PrintAll(BandKind::Header);
    if (data_) PrintRows();
    PrintAll(BandKind::Footer);
    PrintAll(BandKind::Summary);
    flow_.FinishPage();
}

ReportPass::Place ReportPass::Find(QAnyStringView name) const {
    const int found = names_.Find(name);
    if (found < 0) FailMissingObject(name);
    return places_[found];
}

ReportPass::BandState& ReportPass::BandStateOf(QAnyStringView name) {
    const Place place = Find(name);
    // Bands and views share one list of names, so a view's name has to be refused where a band is
    // wanted.
    if (place.view >= 0) FailMissingObject(name);
    return bands_[place.band];
}

ReportPass::Place ReportPass::FindView(QAnyStringView name) const {
    const Place place = Find(name);
    if (place.view < 0) FailMissingObject(name);
    return place;
}

ViewState& ReportPass::ViewStateOf(QAnyStringView name) {
    const Place place = FindView(name);
    return bands_[place.band].views[place.view];
}

PrintHandlers& ReportPass::HandlersOf(QAnyStringView name) {
    return Find(name).view < 0 ? BandStateOf(name).handlers : ViewStateOf(name).handlers;
}

// Sums must exist before the first row, long before their bands print.
void ReportPass::CompileBands() {
    // Gives each group footer, and the chain of child bands below it, the index of its group. This
    // must be complete before the second loop, where CompileView passes that index to the scope.
    // The chain stops at a band that already has a group, so children that form a ring cannot loop
    // for ever.
    for (BandState& footer : bands_) {
        if (footer.band.kind != BandKind::GroupFooter) continue;
        const BandState& header = BandStateOf(footer.band.group);
        // Compared by address: the name must lead to a band that is itself a group header.
        const auto group =
            std::ranges::find(groups_, &header, [](const Group& each) { return &each.header; });
        if (group == groups_.end()) FailMissingObject(footer.band.group);
        for (BandState* state = &footer; state->group < 0; state = &BandStateOf(state->band.child)) {
            state->group = static_cast<int>(group - groups_.begin());
            if (state->band.child.isEmpty()) break;
        }
    }
    for (BandState& state : bands_) {
        state.outline = TextTemplate(state.band.outline, scope_);
        state.views.resize(state.band.views.size());
        for (std::size_t view = 0; view < state.views.size(); ++view) CompileView(state, view);
    }
}

void ReportPass::CompileView(BandState& state, std::size_t index) {
    const View& view = state.band.views[index];
    ViewState& viewState = state.views[index];
    // A text is compiled again only when it differs from the one last compiled, so repeated calls
    // cost little.
    if (view.text == viewState.source) return;
    // Must precede the compiling, since it tells the scope for which group the expressions that
    // follow are meant.
    scope_.CompileFor(state.group);
    if (view.kind == ViewKind::Memo) viewState.compiled = TextTemplate(view.text, scope_);
    if (view.kind == ViewKind::Picture) viewState.picture = CompileExpression(view.text, scope_);
    viewState.source = view.text;
}

void ReportPass::PrintRows() {
    std::optional<LookAhead> lookAhead;
    if (scope_.Master()) lookAhead.emplace(*scope_.Master());
    // A report without a master prints its data band once; an empty master prints neither rows nor
    // groups.
    const int rows = scope_.Master() ? scope_.Master()->RecordCount() : 1;
    for (int row = 0; row < rows; ++row) {
        if (occasion_.progress) occasion_.progress(row, rows);
        MoveTo(row);
        const int changed = row == 0 ? 0 : FirstChangedGroup();
        if (row > 0 && changed < std::ssize(groups_)) {
            // Footers must see the last row of the group they close, so the master steps back and
            // then returns. With one group and rows A, A, B, row 2 finds a change, the footer
            // prints at row 1, and the new header prints at row 2.
            MoveTo(row - 1);
            CloseGroups(changed);
            MoveTo(row);
        }
        OpenGroups(changed);
        Print(*data_);
    }
    if (rows > 0) CloseGroups(0);
}

void ReportPass::MoveTo(int row) {
    row_ = row;
    if (scope_.Master()) scope_.Master()->MoveTo(row);
}

Variant ReportPass::ConditionOf(Group& group) {
    const QString& source = group.header.band.condition;
    // A group without a condition gives the same empty value for every row.
    if (source.isEmpty()) return {};
    if (source != group.source) {
        // A bare name is a field: taken for a variable, a misspelt one would silently merge the groups.
        const bool isName =
            std::ranges::all_of(source, [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
        group.condition = isName ? scope_.FieldValue({}, source) : CompileExpression(source, scope_);
        group.source = source;
    }
    return group.condition();
}

// Gives the outermost group whose condition differs from its stored value, or the number of groups
// when none does. Groups inside it are reopened even if their own values are the same.
int ReportPass::FirstChangedGroup() {
    const auto changed =
        std::ranges::find_if(groups_, [this](Group& group) { return ConditionOf(group) != group.value; });
    return static_cast<int>(changed - groups_.begin());
}

void ReportPass::OpenGroups(int outermost) {
    for (int index = outermost; index < std::ssize(groups_); ++index) {
        Group& group = groups_[index];
        // The start and the sums are reset before the header prints, so Line is 1 there and no
        // amount of the previous group remains.
        groupStart_ = row_;
        scope_.ResetSums(index);
        Print(group.header);
        // Read after the header has printed, so that any effect of that printing on the condition
        // is in the value that later rows are compared with.
        group.value = ConditionOf(group);
    }
}

void ReportPass::CloseGroups(int outermost) {
    // Innermost first, so that subtotals print before the totals that enclose them.
    for (int index = static_cast<int>(groups_.size()) - 1; index >= outermost; --index) {
        // Child bands carry the group's index too, so the kind is tested as well; otherwise they
        // would be printed here as footers of their own.
        for (BandState& state : bands_)
            if (state.band.kind == BandKind::GroupFooter && state.group == index) Print(state);
        StopReprinting(groups_[index].header.band);
    }
    if (content_ == PageContent::Headings) content_ = PageContent::Body;
}

}  // namespace zolmar
