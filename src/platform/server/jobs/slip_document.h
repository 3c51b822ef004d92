// The pages of the documents that the server makes for one employee.
#pragma once

#include "platform/report/prepared_pages.h"
#include "platform/server/jobs/pay_slips.h"

namespace zolmar {

struct SlipStationery {
    Letterhead letterhead;
    QString title;
    DateTime from;
    DateTime to;
    bool showBalances = false;
    // Off for a statement of contributions, which pays nothing.
    bool showNet = true;
    QString notice;
    QByteArray signature;  // an image
};

// Each slip starts a page.
PreparedPages PrepareSlips(const SlipStationery& stationery, const SlipRecipient& recipient, DateTime now);

// The same PDF, encrypted in memory with AES-256; it opens only with the password.
QByteArray ProtectPdf(const QByteArray& pdf, const QString& password);

}  // namespace zolmar
