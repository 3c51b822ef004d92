// The dataset's statement, fields, opening and observers.
#include "platform/data/client_dataset.h"

#include "platform/data/look_ahead.h"
#include "platform/data/row_filter.h"
#include "platform/data/row_index.h"
#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

// The columns follow the order of the fields, calculated ones included, so a field's index is also
// its column here. EmptyDataSet relies on that.
std::shared_ptr<RowSet> NoRowsOf(const std::vector<std::unique_ptr<Field>>& fields) {
    auto rows = std::make_shared<RowSet>();
    for (const auto& field : fields)
        rows->columns.emplace_back(field->FieldName(), field->Type(), field->Def().size);
    return rows;
}

}  // namespace

// Whether fields were declared is noted in the initialiser list, before the body moves them out of
// `def`.
SClientDataSet::SClientDataSet(DataSetDef def, SDCOMConnection* connection)
    : RemoteServer(connection),
      ProviderName(std::move(def.provider)),
      SMainTable(std::move(def.mainTable)),
      declaredParams_(std::move(def.params)),
      declaredFields_(!def.fields.empty()),
      filterText_(std::move(def.filter)),
      filtered_(def.filtered),
      indexFieldNames_(std::move(def.indexFieldNames)) {
    setObjectName(def.name);
    SetFields(std::move(def.fields));
    Params = ParamList(declaredParams_);
    SetCommandText(def.statement);
}

SClientDataSet::~SClientDataSet() = default;

void SClientDataSet::SetCommandText(const QString& statement) {
    // Setting the same text again keeps the parameters and their values. An empty text does not
    // stop here, so it puts the declared parameters back each time.
    if (!statement.isEmpty() && statement == statement_) return;
    statement_ = statement;
    if (statement_.isEmpty())
        Params = ParamList(declaredParams_);
    else
        Params.ParseSql(statement_);
}

QStringList SClientDataSet::SQL() const {
    QStringList lines = QString(statement_).remove(u'\r').split(u'\n');
    // A split gives at least one element, so last() is valid even for an empty statement, which
    // ends as an empty list. "SELECT 1\r\nFROM T\r\n" gives two lines.
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void SClientDataSet::AddSQL(const QString& line) {
    // A statement set without a final line break gets one first: "A" followed by the line "B"
    // becomes "A\r\nB\r\n". The parameters are parsed again with each line.
    const bool openLine = !statement_.isEmpty() && !statement_.endsWith(u'\n');
    SetCommandText(statement_ + (openLine ? "\r\n" : "") + line + "\r\n");
}

void SClientDataSet::Open() {
    if (Active()) return;
    // Raised before anything is loaded, so an exception from the handler leaves the dataset
    // closed.
    Raise(BeforeOpen);
    try {
        Load();
    } catch (...) {
        // A failed load may have set the rows and some of the fields' columns already; this brings
        // the dataset back to its closed state without telling the observers.
        Unload();
        throw;
    }
    state_ = DataSetState::Browse;
    // The position is settled before the observers hear of the reset, so they read a valid current
    // row.
    Land(0, true, view_.empty());
    Notify(DataEvent::Reset);
    Notify(DataEvent::StateChanged);
    CalculateCurrent();
    Raise(AfterOpen);
    // Tested again because the AfterOpen handler may have closed or emptied the dataset.
    if (Active() && !IsEmpty()) Raise(AfterScroll);
}

void SClientDataSet::Load() {
    if (ProviderName.isEmpty()) {
        // Without a provider the dataset lives in memory and owns its rows. Rows from the server
        // are held as const, and ownRows_ is not set for them.
        rows_ = ownRows_ = NoRowsOf(fields_);
    } else {
        if (!RemoteServer) throw Error(objectName() + ": no hay conexión con el servidor");
        if (RemoteServer->lookAhead) RemoteServer->lookAhead->Saw(*this);
        rows_ = RemoteServer->AppServer().GetRecords(ProviderName, statement_, Params);
    }
    // Comes before the mapping because it may make new fields, and SetFields then clears
    // mappedColumns_ so that the new fields are mapped too.
    if (!declaredFields_) AdoptFields(*rows_);
    // A dataset reopened on the same statement gets the same columns, and finds its fields where they were.
    const bool mapped =
        !mappedColumns_.empty() &&
        std::ranges::equal(mappedColumns_, rows_->columns,
                           [](const QString& name, const Column& column) { return name == column.Name(); });
    if (!mapped) mappedColumns_.clear();
    for (const auto& field : fields_) {
        if (field->Is(FieldDef::Calculated)) continue;
        // Declared fields are found by name, as the query may give its columns in another order.
        // Adopted fields were made from the columns one by one, so their index is the column.
        if (!mapped) field->column_ = declaredFields_ ? rows_->IndexOf(field->FieldName()) : field->index_;
        if (field->column_ < 0)
            throw Error(objectName() + ": la consulta no trae el campo '" + field->FieldName() + "'");
    }
    if (!mapped)
        for (const Column& column : rows_->columns) mappedColumns_.push_back(column.Name());
    RebuildView();
}

// Raises no events, so that Open can use it after a failure; Close sends them itself.
void SClientDataSet::Unload() {
    rows_ = ownRows_ = nullptr;
    view_ = {};
    deleted_.clear();
    edit_.clear();
    filter_.reset();
    RowsChanged();
    position_ = 0;
    bof_ = eof_ = true;
    state_ = DataSetState::Inactive;
}

void SClientDataSet::Close() {
    if (!Active()) return;
    Unload();
    Notify(DataEvent::Reset);
    Notify(DataEvent::StateChanged);
    Raise(AfterClose);
}

void SClientDataSet::Reopen(const VariantArray& values) {
    // Open does nothing on an active dataset, so without this the new values would not be read.
    Close();
    // Values go by position, so they must follow the order of the parameters and not outnumber
    // them. With fewer values, the remaining parameters keep what they held.
    for (int position = 0; position < std::ssize(values); ++position)
        Params[position].value = values[position];
    Open();
}

void SClientDataSet::EmptyDataSet() {
    RequireActive();
    Cancel();
    rows_ = ownRows_ = NoRowsOf(fields_);
    for (const auto& field : fields_) field->column_ = field->index_;
    // The fields now point into the empty row set, so the next load has to map them afresh.
    mappedColumns_.clear();
    deleted_.clear();
    RebuildView();
    ShowRows(0);
}

void SClientDataSet::AdoptFields(const RowSet& rows) {
    const auto sameName = [](const auto& field, const Column& column) {
        return field->FieldName() == column.Name();
    };
    // When the names match in order, the Field objects are kept, with their handlers and the
    // references others hold. Otherwise they are replaced and such references are no longer valid.
    // Types and sizes are renewed in both cases.
    if (!std::ranges::equal(fields_, rows.columns, sameName)) {
        std::vector<FieldDef> defs;
        for (const Column& column : rows.columns) defs.push_back({column.Name()});
        SetFields(std::move(defs));
    }
    for (const auto& field : fields_) {
        field->def_.type = rows.columns[field->index_].Type();
        field->def_.size = rows.columns[field->index_].Size();
    }
}

void SClientDataSet::SetFields(std::vector<FieldDef> defs) {
    fields_.clear();
    ++fieldsMade_;
    fieldNames_.Clear();
    mappedColumns_.clear();
    for (FieldDef& def : defs) {
        const int index = static_cast<int>(fields_.size());
        // The name is registered before the next line moves the definition into the field.
        fieldNames_.Add(def.name, index);
        fields_.emplace_back(new Field(*this, std::move(def), index));
        hasCalculatedFields_ |= fields_.back()->Is(FieldDef::Calculated);
    }
}

Field& SClientDataSet::FieldByName(QAnyStringView name) const {
    if (Field* field = FindField(name)) return *field;
    throw Error(objectName() + ": no se encontró el campo '" + name.toString() + "'");
}

Field* SClientDataSet::FindField(QAnyStringView name) const {
    const int index = fieldNames_.Find(name);
    return index < 0 ? nullptr : fields_[index].get();
}

std::vector<const Field*> SClientDataSet::FieldList(const QString& names) const {
    std::vector<const Field*> fields;
    // Names may have spaces around them and empty parts are skipped: "A; B;" gives A and B. An
    // unknown name throws.
    for (const QStringView name : QStringView(names).tokenize(u';', Qt::SkipEmptyParts))
        fields.push_back(&FieldByName(name.trimmed()));
    return fields;
}

void SClientDataSet::RequireActive() const {
    if (!Active()) throw Error(objectName() + ": la operación no es posible con la consulta cerrada");
}

void SClientDataSet::Raise(const Event& event) {
    // A copy, because a handler may detach itself.
    if (event) Event{event}(*this);
}

void SClientDataSet::SetState(DataSetState state) {
    state_ = state;
    Notify(DataEvent::StateChanged);
}

void SClientDataSet::Observe(QObject* owner, Observer observer) {
    // Subscriptions whose owner is gone are removed when another is added; until then Notify
    // passes over them. A null owner would never be called.
    std::erase_if(observers_, [](const Subscription& subscription) { return !subscription.owner; });
    observers_.push_back({owner, std::move(observer)});
}

void SClientDataSet::Notify(DataEvent event, Field* field) {
    if (observers_.empty()) return;
    // While controls are disabled, events are dropped, not queued; only the fact that a reset
    // happened is kept for EnableControls.
    if (ControlsDisabled()) {
        resetPending_ |= event == DataEvent::Reset;
        return;
    }
    // A copy, because an observer may add others.
    for (const Subscription& subscription : std::vector(observers_))
        if (subscription.owner) subscription.observer(event, field);
}

void SClientDataSet::EnableControls() {
    // Calls nest: after two disables only the second enable refreshes, and an enable without a
    // disable does nothing.
    if (disabled_ == 0 || --disabled_ > 0) return;
    try {
        // The flag is cleared before the observers run. A single Reset or Scrolled then stands for
        // all the events dropped meanwhile.
        if (std::exchange(resetPending_, false))
            Notify(DataEvent::Reset);
        else
            Notify(DataEvent::Scrolled);
        Notify(DataEvent::StateChanged);
        CalculateCurrent();
    } catch (const std::exception&) {
        // This runs in destructors, often while the same failure is on its way to the user. It
        // only refreshes what is shown, and the next move meets the failure again.
    }
}

}  // namespace zolmar
