// What a report does while it prints. A definition derives from ReportScript; its members are the
// script variables, and a new object is made for every pass.
//
//     class ListingScript : public ReportScript {
//         void Start() override {
//             Expose("total", total_);
//             BeforePrint("MasterData1", [this] { total_ += Value("val_acum").AsFloat(); });
//             BandNamed("GroupHeader1").startNewPage = Var("gBoSaltoPag").AsBoolean();
//         }
//         double total_ = 0;
//     };
#pragma once

#include <QAnyStringView>
#include <functional>

#include "platform/report/expression.h"
#include "platform/report/layout.h"

namespace zolmar {

class ReportPass;
class SClientDataSet;

class ReportScript {
public:
    using Handler = std::function<void()>;

    virtual ~ReportScript() = default;

protected:
    // Runs before the first page, on the first row: binds handlers and variables and sets the page up.
    virtual void Start() {}

    // `name` is a band's or a view's. Several handlers of one name run in the order they were bound.
    void BeforePrint(QAnyStringView name, Handler handler);
    void AfterPrint(QAnyStringView name, Handler handler);
    // Lets texts read a member as [name]. A Variant member without a value prints nothing.
    template <typename T>
    requires std::constructible_from<Variant, T>
    void Expose(const QString& name, T& member) {
        Compute(name, [&member] { return Variant(member); });
    }
    // A script variable that is worked out whenever it is read.
    void Compute(const QString& name, Expression value);

    // A field of the data band's dataset, or of the one with that user name.
    Variant Value(QAnyStringView field) const;
    Variant Value(QAnyStringView dataSet, QAnyStringView field) const;
    bool HasField(QAnyStringView field) const;
    // The user name of the data band's dataset.
    const QString& DataSetName() const;
    // Asks the report's value handler.
    Variant Var(const QString& name) const;
    // Calls a declared function through the report's function handler.
    Variant Call(const QString& function, const VariantArray& arguments = {}) const;

    // This pass's copy of the layout: visibility, geometry, child, condition and the like may be changed.
    Band& BandNamed(QAnyStringView name) const;
    View& ViewNamed(QAnyStringView name) const;
    bool Has(QAnyStringView bandOrView) const;
    void SetVisible(QAnyStringView bandOrView, bool visible);
    // From now on the view shows this text as it stands; brackets in it are not expressions.
    void SetText(QAnyStringView view, const QString& text);
    // The same for `prefix` and the amount in a mask or pattern, which spreadsheets get as a number.
    void SetAmount(QAnyStringView view, double amount, const QString& format, const QString& prefix = {});
    // A path of the suite is looked for in its home.
    QByteArray FileContents(const QString& path) const;
    // Reads a plain-text or RTF file into a rich-text view.
    void LoadRichText(QAnyStringView view, const QString& path);

    // Prints a band here and now, with its handlers and children.
    void ShowBand(QAnyStringView name);
    void NewPage();
    // Where the next band goes, from the top margin, and the room from there to the page footer.
    double CurY() const;
    void SetCurY(double y);
    double FreeSpace() const;

    bool FinalPass() const;
    // The value store outlives a pass. A key never stored has no value.
    void Store(const QString& key, const Variant& value);
    Variant Stored(const QString& key) const;

private:
    friend class ReportPass;
    ReportPass* pass_ = nullptr;
};

}  // namespace zolmar
