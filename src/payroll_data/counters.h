// Counts and single values that follow the screen's filter or the report query.
#pragma once

#include <QStringList>

#include "platform/runtime/variant.h"

namespace zolmar::vexora {

class TDtmNmPreno;

class Counters {
public:
    explicit Counters(TDtmNmPreno& data) : data_(data) {}

    // The contract's rows of a social-security or withholding concept that the screen selects
    // between the dates; 0 for any other concept.
    int NroRegistros(double employee, const QString& contract, int conceptCode, DateTime first,
                     DateTime last);
    // The column in the first row of the current company that meets the conditions, or null. A value
    // is a number, a quoted literal, or brings its own operator. All of it is statement text: never
    // pass what a user typed.
    Variant BuscarDato(const QString& column, const QString& table, const QStringList& names,
                       const QStringList& values);
    // The number of levels of the current payroll row's tree, or 0.
    int ObtMaxNivelArbol();

    void QryReportesAfterOpen();
    void QryReportesAfterScroll();

private:
    TDtmNmPreno& data_;
};

}  // namespace zolmar::vexora
