// How the screen follows its row: what a changed field brings with it, and how each state looks.
#pragma once

#include "query_screen/corrections_marks.h"
#include "query_screen/level_choice.h"

namespace zolmar::vexora {

class RowEvents {
public:
    RowEvents(TDtmNmPreno& data, RecordPanel& panel, LevelChoice& levels, CorrectionsMarks& marks)
        : data_(data), row_(data.QryNmPreno), panel_(panel), levels_(levels), marks_(marks) {}

    // `field` is null when another row has become current.
    void DataChange(const Field* field);
    void StateChange();

private:
    void RowChange();
    void TakeAccumulator(const Variant& conceptCode);
    void DBgfrmColumnsDes() { PaintEmployee(kLightGrey); }
    void DBgfrmColumnsHab() { PaintEmployee(panel_.palette().color(QPalette::Base)); }
    void PaintEmployee(const QColor& background);

    TDtmNmPreno& data_;
    SClientDataSet& row_;
    RecordPanel& panel_;
    LevelChoice& levels_;
    CorrectionsMarks& marks_;
};

}  // namespace zolmar::vexora
