// The defaults, stamps and guards of a payroll row, and what follows it on the screen.
#pragma once

#include <QSet>

#include "payroll_data/payroll_periods.h"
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

    // Refuses the deletion of the current row: without the delete permission, of the user's own
    // record, approved, or of a closed period.
    void RequireDeletable();
    // Refuses the deletion of the whole selection when any of its rows may not go, and makes that
    // row the current one. The periods are read once for the whole check.
    void RequireSelectionDeletable();
    // Inside the transaction that deletes a selection: reads the periods once for all its rows, and
    // keeps other users from closing one of theirs until it ends. The reading stands until
    // ForgetSelection.
    void HoldPeriods();
    void ForgetSelection();

private:
    void AttachHandlers();
    void Stamp(const QString& mark);
    bool IsOwnRecord() const;
    void HoldPeriodOfRow();
    void CheckPeriod(bool deleting);
    void RequireOpenPeriods();
    PeriodPlace PlaceAsRead();
    void RequireLevelOfTree();
    void ShowManualMark();
    void DeleteSalaryNovelties();
    void EndApproval();

    TDtmNmPreno& data_;
    bool periodsHeld_ = false;
    // The places whose periods were found open in that reading, which the rows of a run share.
    QSet<QString> openAsHeld_;
};

}  // namespace zolmar::vexora
