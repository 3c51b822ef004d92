// One run through a report's rows: prints its bands in order while its script's handlers run.
#pragma once

#include "platform/data/name_index.h"
#include "platform/report/band_composer.h"
#include "platform/report/report_scope.h"

namespace zolmar {

class ReportPass {
public:
    struct Occasion {
        DateTime now;
        bool final = true;
        QHash<QString, Variant>& store;
        ProgressHandler progress;
        const SuitePaths& paths;
    };

    ReportPass(const Report& report, Occasion occasion, PreparedPages& pages);
    void Run();

private:
    friend class ReportScript;

    struct BandState {
        Band& band;
        PrintHandlers handlers;
        std::vector<ViewState> views;
        int group = -1;  // whose rows its sums cover
        TextTemplate outline;
    };
    struct Group {
        BandState& header;
        QString source;  // the condition from which `condition` was made
        Expression condition;
        Variant value;
    };
    // A band, or one of its views.
    struct Place {
        int band;
        int view = -1;
    };

    // report_pass.cpp
    void DefineSystemVariables();
    Place Find(QAnyStringView name) const;
    BandState& BandStateOf(QAnyStringView name);
    Place FindView(QAnyStringView name) const;
    ViewState& ViewStateOf(QAnyStringView name);
    PrintHandlers& HandlersOf(QAnyStringView name);
    void CompileBands();
    void CompileView(BandState& state, std::size_t index);
    void PrintRows();
    void MoveTo(int row);
    Variant ConditionOf(Group& group);
    int FirstChangedGroup();
    void OpenGroups(int outermost);
    void CloseGroups(int outermost);

    // report_pass_printing.cpp
    PageFlow::Furniture Furniture();
    void PrintAll(BandKind kind);
    // `parent` and `head` are the band that opens a chain of children.
    void Print(BandState& state, const Band* parent = nullptr);
    void Output(BandState& state, const Band& head);
    Block Compose(BandState& state);
    Block ComposeSubReport(const QString& name);
    double ChildrenHeight(const Band& band);
    void StopReprinting(const Band& band);

    const Report& report_;
    Occasion occasion_;
    PreparedPages& pages_;
    ReportLayout layout_;
    ReportScope scope_;
    BandComposer composer_;
    PageFlow flow_;
    std::unique_ptr<ReportScript> script_;

    std::vector<BandState> bands_;
    std::vector<Group> groups_;
    BandState* data_ = nullptr;
    NameIndex names_;  // into places_
    std::vector<Place> places_;

    std::vector<std::pair<const Band*, Block>> reprints_;
    int row_ = 0;
    int groupStart_ = 0;
    int depth_ = 0;  // of bands that print from within bands
    // A page that holds only headings is as good as new, until their group ends.
    enum class PageContent { Nothing, Headings, Body } content_ = PageContent::Nothing;
};

}  // namespace zolmar
