// The three ways to give a payroll row its organisational level: the picker, typing and the tree.
#pragma once

#include "payroll_data/payroll_data_module.h"
#include "query_screen/record_panel.h"

namespace zolmar::vexora {

// The kind of tree that payroll rows belong to.
inline const QString kPayrollTrees = "BI";

class LevelChoice : public QObject {
public:
    LevelChoice(TDtmNmPreno& data, RecordPanel& panel);

    void ZNivel1Click();
    void DBErmt_niveExit();
    void VirtualStringTree1DblClick();
    // Shows the row's tree.
    void LoadTree();
    // Says whether the row's tree has that level.
    bool ShowLevel(int record);

private:
    TDtmNmPreno& data_;
    SClientDataSet& row_;
    RecordPanel& panel_;
};

}  // namespace zolmar::vexora
