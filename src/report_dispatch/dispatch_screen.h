// What the reports need of the main form, which stands above them.
#pragma once

#include <QString>

class QWidget;

namespace zolmar::vexora {

class DispatchScreen {
public:
    virtual ~DispatchScreen() = default;

    // The owner of the options form and of the progress window.
    virtual QWidget& Window() = 0;
    // The caption of the screen's message boxes.
    virtual QString MessageCaption() const = 0;
    // Whether gStDigifQVT is "S": the company has the summaries and workbook of its own, and shows the
    // concepts of the union's representatives under the union's codes.
    virtual bool UsesCustomerSummaries() const = 0;
    // Whether the host passed TRAZA_CORREO.
    virtual bool OffersMailTrace() const = 0;
    // The company's rows when there are too many to show without a filter and none has been given.
    virtual int WithheldRows() const = 0;
};

// Tells that nothing can be done to the rows withheld for want of a filter; the verb names the deed.
QString WithheldRowsMessage(const QString& verb, int withheldRows);

}  // namespace zolmar::vexora
