// What the payroll data module needs of the main form, which stands above it.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar {
class LevelTreeView;
}

namespace zolmar::vexora {

class ScreenContext {
public:
    virtual ~ScreenContext() = default;

    // DCOMCnction
    virtual SDCOMConnection& Connection() = 0;
    // CdsTemporal
    virtual SClientDataSet& ScratchDataSet() = 0;
    // The item chosen in the table selector ComboBox1.
    virtual int TableIndex() const = 0;
    // The screen's filter for a statement over the alias P, without the word WHERE; empty when it
    // has none. That is PrefijoSentencia(SentenciaWhere(QryNmPreno, replaceAlias, gStTabla)).
    virtual QString ScreenCondition(bool replaceAlias) = 0;

    // ChkRegManual
    virtual void ShowManualRecord(bool ticked) = 0;
    // VirtualStringTree1
    virtual LevelTreeView& LevelTree() = 0;
    virtual void VirtualStringTree1DblClick() = 0;
};

}  // namespace zolmar::vexora
