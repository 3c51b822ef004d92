// The client dataset: the rows of one statement, held on the client, with a cursor over them.
// A posted or deleted row reaches its table at once. Without a provider it is a table in memory.
#pragma once

#include <QAnyStringView>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/data/connection.h"
#include "platform/data/field.h"
#include "platform/data/name_index.h"

namespace zolmar {

class RowFilter;
class RowIndex;

enum class DataSetState { Inactive, Browse, Edit, Insert };

enum class DataEvent {
    Reset,          // opened, closed, filtered, or rows added or removed
    Scrolled,       // another row is current
    RecordChanged,  // a value of the current row changed
    StateChanged,
    UpdateRecord,  // about to post: editors hand in what has been typed
};

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;  // a text need only begin with the value
};

struct DataSetDef {
    QString name;
    QString provider;
    QString statement;
    // Those of the statement are found in its text; listing them gives their types and first values.
    std::vector<Param> params;
    // With none, the dataset takes its fields from each answer.
    std::vector<FieldDef> fields;
    QString mainTable;
    QString filter;
    bool filtered = false;
    QString indexFieldNames;
};

class SClientDataSet : public QObject {
public:
    using Event = std::function<void(SClientDataSet&)>;
    // The field is given with RecordChanged, when one field was assigned.
    using Observer = std::function<void(DataEvent, Field*)>;

    explicit SClientDataSet(DataSetDef def = {}, SDCOMConnection* connection = nullptr);
    ~SClientDataSet() override;

    SDCOMConnection* RemoteServer;
    QString ProviderName;
    QString SMainTable;
    ParamList Params;
    // When off, a row in editing keeps its calculated fields until it is posted.
    bool AutoCalcFields = true;

    // The statement, as a text and as lines. Setting it rebuilds Params; emptying it goes back to
    // the provider's own statement and the declared parameters.
    const QString& CommandText() const { return statement_; }
    void SetCommandText(const QString& statement);
    QStringList SQL() const;
    void AddSQL(const QString& line);
    void ClearSQL() { SetCommandText({}); }
    Param& ParamByName(QAnyStringView name) { return Params.ByName(name); }
    Param* FindParam(QAnyStringView name) { return Params.Find(name); }

    // Does nothing when open. A failure leaves it closed.
    void Open();
    void Close();
    // Closes, sets the parameters by position and opens.
    void Reopen(const VariantArray& values = {});
    // Drops every row, on the client only.
    void EmptyDataSet();
    bool Active() const { return state_ != DataSetState::Inactive; }
    DataSetState State() const { return state_; }
    bool Editing() const { return state_ == DataSetState::Edit || state_ == DataSetState::Insert; }

    // Names ignore case. Declared fields live as long as the dataset; the others until an Open
    // brings different columns.
    Field& FieldByName(QAnyStringView name) const;
    Field* FindField(QAnyStringView name) const;
    Field& operator[](QAnyStringView name) const { return FieldByName(name); }
    const std::vector<std::unique_ptr<Field>>& Fields() const { return fields_; }
    // How many times the fields were made anew; a Field found by name serves until this changes.
    int FieldsMade() const { return fieldsMade_; }
    bool DeclaresFields() const { return declaredFields_; }

    // Moving posts a pending edit. Next on the last row stays there and sets Eof.
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    int RecordCount() const { return static_cast<int>(view_.size()); }
    bool IsEmpty() const { return view_.empty() && state_ != DataSetState::Insert; }
    // Positions count from 0. A row being appended stands at RecordCount().
    int Position() const { return state_ == DataSetState::Insert ? RecordCount() : position_; }
    void MoveTo(int position);
    // A value of any row, without moving the cursor or raising a scroll event.
    Variant ValueAt(int position, const Field& field);
    // Moves to the first row whose fields ("a;b") hold the values. Trailing blanks don't count.
    bool Locate(const QString& keyFields, const VariantArray& values, LocateOptions options = {});

    // Comparisons, LIKE, IN, IS NULL, AND, OR, NOT and brackets. A change goes to the first row.
    const QString& Filter() const { return filterText_; }
    void SetFilter(const QString& expression);
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool on);
    // Keeps the rows ordered by these fields ("a;b").
    const QString& IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const QString& names);

    void Append();
    void Edit();
    // A failure leaves the row in editing and the table unchanged. An edited row of a table whose
    // columns hold what was read, but for those that a rule settles, is not posted: the edit ends
    // as it began, without BeforePost, and nothing is written.
    void Post();
    // A post refuses to write a changed column that another user has changed since it was read.
    // This has the post write the field even when it holds the value that was read, and whatever
    // another user has stored there since: a column that a rule settles, not one the user typed.
    // It holds until the edit ends.
    void WriteEvenIfUnchanged(const Field& field);
    void Cancel();
    // Posts the row in editing if it was changed, and cancels it otherwise.
    void FinishEditing();
    // BeforeDelete and the deletion share one transaction.
    void Delete();
    // The current row's columns as its table holds them now, found by the key that a post or a
    // deletion uses; none when the row is gone. Inside a transaction, the row stays locked against
    // other writers until it ends.
    std::optional<VariantArray> ReadStored(const QStringList& columns);

    // While disabled (it nests), observers hear nothing and calculated fields are not computed.
    void DisableControls() { ++disabled_; }
    void EnableControls();
    bool ControlsDisabled() const { return disabled_ > 0; }
    // `observer` is called for as long as `owner` lives.
    void Observe(QObject* owner, Observer observer);

    Event BeforeOpen, AfterOpen, AfterClose, AfterScroll, OnNewRecord, OnCalcFields;
    Event BeforeEdit, AfterEdit, BeforePost, AfterPost, AfterCancel, BeforeDelete, AfterDelete;
    // Runs inside the transaction that applies the change, so an audit row stands or falls with it.
    std::function<void(const RowChange&)> OnApplied;

private:
    friend class Field;
    struct Subscription {
        QPointer<QObject> owner;
        Observer observer;
    };

    void RequireActive() const;
    void Raise(const Event& event);
    void Notify(DataEvent event, Field* field = nullptr);
    void SetState(DataSetState state);
    void Load();
    void Unload();
    void AdoptFields(const RowSet& rows);
    void SetFields(std::vector<FieldDef> defs);
    std::vector<const Field*> FieldList(const QString& names) const;

    // client_dataset_cursor.cpp
    void Land(int position, bool bof, bool eof);
    void RebuildView();
    void Scroll(int position, bool bof, bool eof);
    template <typename Setting>
    void ChangeArrangement(Setting& setting, const Setting& value);
    void ShowRows(int position);
    bool Accepts(int row) const;
    void Place(int row);
    void RowsChanged();
    bool Precedes(int leftRow, int rightRow) const;
    int CurrentRow() const;
    int Search(const QString& keyFields, const VariantArray& values, LocateOptions options);

    // client_dataset_values.cpp
    Variant Stored(int row, const Field& field) const;
    Variant Read(const Field& field);
    void Write(Field& field, const Variant& value);
    Variant CalculatedValue(int row, const Field& field);
    bool CanCalculate() const;
    void CalculateCurrent();
    void RecalculateEdit();
    void RunCalcFields(VariantArray& row);
    void Validate(Field& field, Variant value);
    VariantArray RowValues(int row) const;

    // client_dataset_editing.cpp
    void RequireValues() const;
    bool ChangesStoredRow() const;
    void EndUnchanged();
    RowChange DescribeChange(RowChange::Kind kind) const;
    std::vector<ColumnValue> Apply(RowChange change);
    void StoreEdit();
    void BeginEditing(DataSetState state, VariantArray values);
    bool HasChangedLocateKey(int row) const;
    RowSet& WritableRows();

    QString statement_;
    std::vector<Param> declaredParams_;
    bool declaredFields_;
    std::vector<std::unique_ptr<Field>> fields_;
    NameIndex fieldNames_;
    int fieldsMade_ = 0;
    std::vector<QString> mappedColumns_;  // of the answer that the fields were last found in
    bool hasCalculatedFields_ = false;

    DataSetState state_ = DataSetState::Inactive;
    std::shared_ptr<const RowSet> rows_;  // may be shared with the server's cache
    std::shared_ptr<RowSet> ownRows_;     // the same rows, once they have been written to
    std::vector<bool> deleted_;
    std::vector<int> view_;  // the rows that pass the filter, in index order
    int position_ = 0;
    bool bof_ = true;
    bool eof_ = true;

    QString filterText_;
    bool filtered_;
    std::unique_ptr<RowFilter> filter_;
    QString indexFieldNames_;
    std::vector<const Field*> indexFields_;
    std::map<QString, std::unique_ptr<RowIndex>> locateIndexes_;

    VariantArray edit_;              // the row in editing, by field
    std::vector<bool> writeAlways_;  // by field, for the row in editing
    int edits_ = 0;                  // counts the edits begun, to tell one from the next
    bool modified_ = false;
    int validating_ = 0;
    VariantArray* calculating_ = nullptr;  // the row that OnCalcFields sees
    std::unordered_map<int, VariantArray> calculated_;

    int disabled_ = 0;
    bool resetPending_ = false;
    std::vector<Subscription> observers_;
};

// Keeps a dataset's controls disabled for a scope.
class [[nodiscard]] ControlsPause {
public:
    explicit ControlsPause(SClientDataSet& dataSet) : dataSet_(dataSet) { dataSet_.DisableControls(); }
    ControlsPause(const ControlsPause&) = delete;
    ControlsPause& operator=(const ControlsPause&) = delete;
    ~ControlsPause() { dataSet_.EnableControls(); }

private:
    SClientDataSet& dataSet_;
};

// Names the dataset that a form's controls or a report work on.
struct DataSource {
    SClientDataSet* DataSet = nullptr;
};

}  // namespace zolmar
