// The query-by-example button. It keeps the statement that its dataset had when it was attached,
// and opens the dataset on that statement narrowed by the company and the user's criteria:
// "… WHERE N.COD_EMPR = 1 and (N.COD_CONC = 5) ORDER BY N.COD_EMPL".
#pragma once

#include <QPointer>
#include <QToolButton>

#include "platform/data/client_dataset.h"
#include "platform/runtime/prompts.h"
#include "platform/widgets/criteria.h"

namespace zolmar {

class TZSDBQbe : public QToolButton {
public:
    explicit TZSDBQbe(Prompts& prompts, QWidget* parent = nullptr);

    // The company's code. When set, and the dataset has a COD_EMPR, only that company's rows come.
    QString Empresa;
    // Fields that are not offered.
    QStringList ExcluirCampos;
    // Raised before each opening, to give the statement's parameters their values.
    std::function<void()> OnSetupParametros;
    // Raised at a click, before the dialog.
    std::function<void()> OnClick;

    // Null detaches it.
    void SetDataSet(SClientDataSet* dataSet);
    SClientDataSet* DataSet() const { return dataSet_; }
    // Takes the dataset's statement anew and forgets the criteria. The change stamps ACT_USUA,
    // ACT_HORA and ACT_ESTA are offered only to an auditing user.
    void Inicializar(bool auditUser);

    // Opens the dataset with the present criteria. `added` is one more condition, with or without
    // its keyword: " WHERE 1=0" or " and 1=0 " bring the columns without rows.
    void Zquery(const QString& added = {});
    // Shows the dialog and, when it is accepted, opens the dataset. False when cancelled.
    bool Execute();

    const Criteria& CurrentCriteria() const { return criteria_; }
    void SetCriteria(Criteria criteria) { criteria_ = std::move(criteria); }
    // What Zquery would send; with `base`, the same narrowing of another statement over the same table.
    QString Statement(const QString& added = {}) const { return StatementOver(base_, added); }
    QString StatementOver(const QString& base, const QString& added = {}) const;

private:
    SClientDataSet& Attached() const;
    void OpenOn(const QString& statement);
    void LearnFields();
    std::vector<FieldDef> OfferedFields() const;

    QPointer<SClientDataSet> dataSet_;
    QString base_;
    QString written_;  // the last statement that this button gave the dataset
    Criteria criteria_;
    bool auditUser_ = true;
};

}  // namespace zolmar
