/*
 * Narrows a statement by company, user criteria and one optional extra condition, then opens the
 * attached dataset on the result. Attaching stores the dataset's statement in base_; Execute
 * replaces criteria_ through the dialog, and Zquery combines the two and hands the text to OpenOn.
 * OpenOn keeps that text in written_, by which Inicializar tells its own statement from a new one.
 * A dataset must be attached before Zquery or Execute, since Attached throws without one.
 */
#include "platform/widgets/query_by_example.h"

#include <QRegularExpression>

#include "platform/runtime/formats.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/sql_text.h"
#include "platform/runtime/text.h"
#include "platform/runtime/wait_cursor.h"
#include "platform/widgets/criteria_dialog.h"
#include "platform/widgets/icons.h"

namespace zolmar {
namespace {

const QString kCompanyColumn = "COD_EMPR";
const QStringList kChangeStamps{"ACT_USUA", "ACT_HORA", "ACT_ESTA"};

// Strips one leading keyword, so " WHERE 1=0" gives "1=0". The word boundary leaves a column such
// as ANDEN whole.
QString WithoutKeyword(const QString& condition) {
    static const QRegularExpression kKeyword(R"(\A(WHERE|AND)\b)", QRegularExpression::CaseInsensitiveOption);
    return Trim(Trim(condition).remove(kKeyword));
}

}  // namespace

TZSDBQbe::TZSDBQbe(Prompts& prompts, QWidget* parent) : QToolButton(parent) {
    setIcon(IconOf(Icon::Filter));
    setToolTip("Query By Example");
    // dataSet_ is tested after OnClick, so a handler may attach the dataset during the click.
    connect(this, &QToolButton::clicked, this, Guarded(prompts, [this] {
                if (OnClick) OnClick();
                if (dataSet_) Execute();
            }));
}

void TZSDBQbe::SetDataSet(SClientDataSet* dataSet) {
    dataSet_ = dataSet;
    Inicializar(auditUser_);
}

void TZSDBQbe::Inicializar(bool auditUser) {
    auditUser_ = auditUser;
    criteria_ = {};
    // What this button wrote itself must not become the base, or old criteria would stay for good.
    if (dataSet_ && (written_.isEmpty() || dataSet_->CommandText() != written_))
        base_ = dataSet_->CommandText();
}

void TZSDBQbe::Zquery(const QString& added) {
    // Must come first: Statement adds the company condition only if the dataset can find COD_EMPR
    // among its fields.
    LearnFields();
    OpenOn(Statement(added));
}

bool TZSDBQbe::Execute() {
    // Opening again would drop what the user has typed into the row.
    if (Attached().Editing()) Attached().FinishEditing();
    LearnFields();
    CriteriaDialog dialog(OfferedFields(), criteria_, window());
    if (dialog.exec() != QDialog::Accepted) return false;
    criteria_ = dialog.Result();
    Zquery();
    return true;
}

QString TZSDBQbe::StatementOver(const QString& base, const QString& added) const {
    QStringList conditions;
    if (!Empresa.isEmpty() && Attached().FindField(kCompanyColumn))
        conditions << ColumnExpression(base, kCompanyColumn) + " = " + sql_text::Literal(StrToInt(Empresa));
    // The other statement may show a column through an expression, so criteria keep the base's.
    for (const Condition& condition : criteria_.conditions)
        conditions << ConditionText(ColumnExpression(base_, condition.field), condition);
    if (const QString extra = WithoutKeyword(added); !extra.isEmpty()) conditions << extra;

    QStringList order;
    for (const Ordering& ordering : criteria_.order)
        order << ColumnExpression(base_, ordering.field) + (ordering.descending ? " DESC" : "");
    return Narrow(base, conditions, order.join(", "));
}

SClientDataSet& TZSDBQbe::Attached() const {
    if (!dataSet_) throw Error("La consulta por ejemplo no tiene datos asociados");
    return *dataSet_;
}

// The handler runs after the new text is set, because the parameters it fills belong to that
// statement, and before Open, which needs their values.
void TZSDBQbe::OpenOn(const QString& statement) {
    SClientDataSet& dataSet = Attached();
    dataSet.Close();
    dataSet.SetCommandText(written_ = statement);
    if (OnSetupParametros) OnSetupParametros();
    const WaitCursor waiting;
    dataSet.Open();
}

// A dataset without declared fields has them only once it has been open on this statement.
void TZSDBQbe::LearnFields() {
    SClientDataSet& dataSet = Attached();
    if (dataSet.Active() || dataSet.DeclaresFields()) return;
    // The statement is copied before OpenOn overwrites it and put back even if the opening throws.
    // The condition 1=0 brings columns without rows.
    const ScopeExit restore([&, statement = dataSet.CommandText()] { dataSet.SetCommandText(statement); });
    OpenOn(Narrow(base_, {"1=0"}));
    dataSet.Close();
}

std::vector<FieldDef> TZSDBQbe::OfferedFields() const {
    const QStringList withheld = auditUser_ ? ExcluirCampos : ExcluirCampos + kChangeStamps;
    std::vector<FieldDef> offered;
    for (const auto& field : Attached().Fields()) {
        // Calculated fields have no column for the server to compare, and blobs are not offered as
        // criteria either. Withheld names match in any letter case.
        const bool searchable = !field->Is(FieldDef::Calculated) && !field->Is(FieldDef::Hidden) &&
                                field->Type() != FieldType::Blob;
        if (searchable && !withheld.contains(field->FieldName(), Qt::CaseInsensitive))
            offered.push_back(field->Def());
    }
    return offered;
}

}  // namespace zolmar
