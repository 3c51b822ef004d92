// A report's statement as its branch describes it, and the steps that turn that into an open dataset.
#pragma once

#include <QStringList>

#include "platform/data/client_dataset.h"

namespace zolmar::vexora {

class TDtmNmPreno;

// In the three lists a bare name is a column of the payroll table; in any other text, "alias."
// stands for that table's prefix.
struct ReportQuery {
    bool distinct = false;
    QStringList columns;
    QString join;
    QString where;  // begins with its AND
    QStringList groupBy;
    QStringList orderBy;
    // Whose FROM and WHERE parts are taken; the screen's when null.
    const SClientDataSet* source = nullptr;
    bool firstTableOnly = false;
    bool omitDateFilter = false;
    // Shows cod_conc as the union's code, where it has one. The type of the row's own concept then
    // comes as tip_prop: a line moves to another code, but its amount keeps its sign.
    bool homologated = false;
};

// The row's own concept, as B.
inline constexpr const char* kConceptJoin =
    " JOIN NM_CONCE B ON B.COD_EMPR = alias.COD_EMPR AND B.COD_CONC = alias.COD_CONC";

// "sum(alias.val_acum) as val_acum"
QString Sum(const char* column);

class ReportQueries {
public:
    ReportQueries(TDtmNmPreno& data, bool excludePrototype);

    // Leaves `target` closed on the statement without its order, and with all its parameters set.
    void Build(const ReportQuery& query, SClientDataSet& target) const;
    void Open(const ReportQuery& query, SClientDataSet& target) const;
    // " order by …", which leaves no two rows tied; empty when the query has no order.
    QString OrderOf(const ReportQuery& query) const;
    // "nm_preno"
    QString Table() const { return prefix_.left(prefix_.size() - 1); }

private:
    static QStringList TotalOrder(const ReportQuery& query);
    QString Resolve(const QString& text) const;
    QString List(const QStringList& items) const;

    TDtmNmPreno& data_;
    QString prefix_;
    bool excludePrototype_;
};

}  // namespace zolmar::vexora
