// A field of a client dataset: its declaration, and its value in the current row.
#pragma once

#include <functional>

#include "platform/data/field_type.h"

namespace zolmar {

class SClientDataSet;

struct FieldDef {
    enum Flag : unsigned {
        Key = 1,         // identifies the row when a change is applied; with no key, all stored fields do
        Required = 2,    // must hold a value to be posted
        Calculated = 4,  // not stored: OnCalcFields sets it
        Money = 8,
        Hidden = 16,
        FixedWidth = 32,  // kept padded to its size
    };

    QString name;
    FieldType type = FieldType::Text;
    int size = 0;  // characters of a text; a longer one is cut when assigned. 0 is no limit
    QString label;
    unsigned flags = 0;
    int displayWidth = 0;  // characters; 0 leaves it to the grid
};

class Field {
public:
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const FieldDef& Def() const { return def_; }
    const QString& FieldName() const { return def_.name; }
    // The name, where there is no label.
    QString DisplayLabel() const;
    FieldType Type() const { return def_.type; }
    bool Is(FieldDef::Flag flag) const { return (def_.flags & flag) != 0; }
    SClientDataSet& DataSet() const { return dataSet_; }
    // A grid shows these changes after its RefreshColumns.
    void SetLabel(const QString& label) { def_.label = label; }
    void SetVisible(bool visible);

    // A FormatFloat mask for showing the number; empty leaves it to the field's kind.
    QString DisplayFormat;
    // Free for the dataset's users.
    int Tag = 0;

    // Null while the dataset is closed or empty.
    Variant Value() const;
    // As the row was before its editing began; null in a row being added.
    Variant OldValue() const;
    bool IsNull() const { return Value().IsNull(); }
    QString AsString() const { return Value().AsString(); }
    int AsInteger() const { return Value().AsInteger(); }
    double AsFloat() const { return Value().AsFloat(); }
    DateTime AsDateTime() const { return Value().AsDateTime(); }
    // A value of this field as the screen shows it: money in the currency format, texts unpadded.
    QString DisplayText(const Variant& value) const;

    // Needs the row in editing, or a calculated field. A text is read with the format settings.
    // When OnValidate throws, the whole row is put back as it was before the assignment.
    void SetValue(const Variant& value);
    void Clear() { SetValue(Variant::Null()); }

    // Runs at every assignment, with the field already showing the new value.
    std::function<void(Field&)> OnValidate;

private:
    friend class SClientDataSet;
    Field(SClientDataSet& dataSet, FieldDef def, int index)
        : dataSet_(dataSet), def_(std::move(def)), index_(index) {}

    SClientDataSet& dataSet_;
    FieldDef def_;
    int index_;
    int column_ = -1;
};

}  // namespace zolmar
