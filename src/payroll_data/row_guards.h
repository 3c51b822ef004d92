// The defaults, stamps and guards of a payroll row, and what follows it on the screen.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar::vexora {

class TDtmNmPreno;

// Handlers of QryNmPreno. To detach one for a while, copy the dataset's event and put it back.
class RowGuards {
public:
    explicit RowGuards(TDtmNmPreno& data) : data_(data) {}

    void QryNmPrenoBeforeOpen();
    void QryNmPrenoNewRecord();
    void QryNmPrenoBeforeEdit();
    void QryNmPrenoAfterEdit();
    void QryNmPrenoBeforePost();
    void QryNmPrenoAfterCancel();
    void QryNmPrenoBeforeDelete();
    void QryNmPrenoAfterScroll();

private:
    void AttachHandlers();
    void Stamp(const QString& mark);
    bool IsOwnRecord() const;
    void CheckPeriod();
    void ShowManualMark();
    void DeleteSalaryNovelties();

    TDtmNmPreno& data_;
};

}  // namespace zolmar::vexora
