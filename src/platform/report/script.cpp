/*
 * Gives a report's script its access to the running pass. Handlers and definitions registered here
 * are used later, when the pass prints; the other calls act at once on its bands, views, scope and
 * page flow. All of them go through `pass_`, which must be set and alive.
 */
#include "platform/report/script.h"

#include "platform/data/client_dataset.h"
#include "platform/report/report_pass.h"
#include "platform/runtime/files.h"

namespace zolmar {

void ReportScript::BeforePrint(QAnyStringView name, Handler handler) {
    // Handlers add up under a name and run in the order they were added.
    pass_->HandlersOf(name).before.push_back(std::move(handler));
}

void ReportScript::AfterPrint(QAnyStringView name, Handler handler) {
    pass_->HandlersOf(name).after.push_back(std::move(handler));
}

void ReportScript::Compute(const QString& name, Expression value) {
    // The definition takes precedence over a declared function or the report's callback of the
    // same name.
    pass_->scope_.Define(name, std::move(value));
}

Variant ReportScript::Value(QAnyStringView field) const {
    return Value({}, field);
}

Variant ReportScript::Value(QAnyStringView dataSet, QAnyStringView field) const {
    // Text is returned without the trimming that fields get in expressions.
    return pass_->scope_.DataSet(dataSet).FieldByName(field).Value();
}

bool ReportScript::HasField(QAnyStringView field) const {
    return pass_->scope_.DataSet({}).FindField(field) != nullptr;
}

const QString& ReportScript::DataSetName() const {
    // Static because a reference is returned; it serves reports without a data band.
    static const QString kNone;
    return pass_->data_ ? pass_->data_->band.dataSet : kNone;
}

Variant ReportScript::Var(const QString& name) const {
    return pass_->scope_.Ask(name);
}

Variant ReportScript::Call(const QString& function, const VariantArray& arguments) const {
    return pass_->scope_.Call(function, arguments);
}

Band& ReportScript::BandNamed(QAnyStringView name) const {
    return pass_->BandStateOf(name).band;
}

View& ReportScript::ViewNamed(QAnyStringView name) const {
    const ReportPass::Place place = pass_->FindView(name);
    return pass_->bands_[place.band].band.views.at(place.view);
}

bool ReportScript::Has(QAnyStringView bandOrView) const {
    return pass_->names_.Find(bandOrView) >= 0;
}

// Print and Compose read `visible` after the before handlers, so a change made in one counts for
// that same printing. It then stays until it is changed again.
void ReportScript::SetVisible(QAnyStringView bandOrView, bool visible) {
    const bool isBand = pass_->Find(bandOrView).view < 0;
    (isBand ? BandNamed(bandOrView).visible : ViewNamed(bandOrView).visible) = visible;
}

void ReportScript::SetText(QAnyStringView view, const QString& text) {
    pass_->ViewStateOf(view).fixed = {text};
}

void ReportScript::SetAmount(QAnyStringView view, double amount, const QString& format,
                             const QString& prefix) {
    // The prefix goes into the text alone; the number is kept beside it unchanged.
    pass_->ViewStateOf(view).fixed = {prefix + FormatValue(amount, format), amount};
}

QByteArray ReportScript::FileContents(const QString& path) const {
    return ReadFile(pass_->occasion_.paths.Resolve(path));
}

void ReportScript::LoadRichText(QAnyStringView view, const QString& path) {
    // The file is read and parsed on each call, so a call from a row's handler repeats the work
    // for that row.
    pass_->ViewStateOf(view).richText = ParseRichText(FileContents(path));
}

void ReportScript::ShowBand(QAnyStringView name) {
    // Prints in full, with handlers and children, and may be called from a handler. The nesting
    // count stops a band that shows itself.
    pass_->Print(pass_->BandStateOf(name));
}

void ReportScript::NewPage() {
    // Asks for the page whatever the current one holds, unlike a band's startNewPage.
    pass_->flow_.NewPage();
}

double ReportScript::CurY() const {
    return pass_->flow_.Y();
}

void ReportScript::SetCurY(double y) {
    pass_->flow_.SetY(y);
}

double ReportScript::FreeSpace() const {
    return pass_->flow_.FreeSpace();
}

bool ReportScript::FinalPass() const {
    return pass_->occasion_.final;
}

void ReportScript::Store(const QString& key, const Variant& value) {
    // The store belongs to whoever started the pass, so its values outlive it.
    pass_->occasion_.store[key] = value;
}

Variant ReportScript::Stored(const QString& key) const {
    // An unknown key gives an empty Variant and adds nothing to the store.
    return pass_->occasion_.store.value(key);
}

}  // namespace zolmar
