// The dialog "FrmQbe", in which the user states criteria. Line n of it has the controls "Field<n>",
// "Comparison<n>", "Value<n>" and "UpperValue<n>"; the order has "Order<n>" and "Descending<n>".
#pragma once

#include <QDialog>

#include "platform/widgets/criteria.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace zolmar {

class CriteriaDialog : public QDialog {
public:
    CriteriaDialog(std::vector<FieldDef> fields, const Criteria& criteria, QWidget* parent = nullptr);

    // What was accepted.
    const Criteria& Result() const { return result_; }
    // Stays open, with the reason shown, while a value does not fit its column.
    void accept() override;

private:
    struct Line {
        QComboBox* field;
        QComboBox* comparison;
        QLineEdit* value;
        QLineEdit* upperValue;
    };
    struct OrderLine {
        QComboBox* field;
        QCheckBox* descending;
    };

    QComboBox* NewFieldChooser(const QString& name, const QString& chosen);
    QWidget* BuildConditions(const std::vector<Condition>& conditions);
    QWidget* BuildOrder(const std::vector<Ordering>& order);
    void AddLine(const Condition& condition);
    void UpdateLine(const Line& line);
    const FieldDef* ChosenField(const QComboBox& chooser) const;
    void Clear();
    Criteria Read();

    std::vector<FieldDef> fields_;
    std::vector<Line> lines_;
    std::vector<OrderLine> orderLines_;
    QGridLayout* grid_ = nullptr;
    QLabel* problem_ = nullptr;
    Criteria result_;
};

}  // namespace zolmar
