// The pages "Información Básica" and "Clasificación", which show every field of the current payroll
// row. They only hold the controls; the screen's other parts give them their behaviour.
#pragma once

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

#include "platform/suite/level_picker.h"
#include "platform/suite/level_tree_view.h"
#include "platform/suite/notes_button.h"
#include "platform/widgets/data_edit.h"
#include "platform/widgets/lookup_button.h"

namespace zolmar::vexora {

// False for what only the program writes: the company, the change stamps and the approval.
bool IsUserEditable(const Field& field);

class RecordPanel : public QTabWidget {
public:
    RecordPanel(Environment& environment, SClientDataSet& row);

    // By the name of their field.
    DataEdit& Edit(const QString& field) const { return *edits_.value(field.toUpper()); }
    QLabel& Label(const QString& field) const { return *labels_.value(field.toUpper()); }
    TZPField& Lookup(const QString& field) const { return *lookups_.value(field.toUpper()); }

    // Adapts the reserved amounts 7 and 8 to a company that keeps balances in them, or does not.
    void ShowBalances(bool kept);

    QWidget* const TshInfoBasic;
    QWidget* const TbSNiveles;
    TZNotas* const ZNtCodEmpl;
    QToolButton* const SpdBttnInfoEmpl;
    QToolButton* const SpdBttnInsertaLog;
    QToolButton* const SpdBttnBorrarLog;
    QToolButton* const SpdBttnConsultaLog;
    QCheckBox* const ChkRegManual;
    QLabel* const LblLinkNomina;
    TZNivel* const ZNivel1;
    LevelTreeView* const VirtualStringTree1;

private:
    // Each line has one field across the box, or two side by side.
    using Lines = std::vector<QStringList>;

    void BuildBasicPage();
    void BuildLevelsPage();
    QWidget* EmployeeBox();
    QWidget* EmployeeButtons();
    QGridLayout* LayOut(QWidget* box, const Lines& lines);
    QHBoxLayout* CodeWithName(const QString& field);
    // Never narrower than `widest`, by default the widest value of its field.
    DataEdit* NewEdit(const QString& field, const QString& widest = {});
    QLabel* NewLabel(const QString& field);
    TZPField* NewLookup(const QString& field);
    void MoveAmountRight();

    Prompts& prompts_;
    SClientDataSet& row_;
    QHash<QString, DataEdit*> edits_;
    QHash<QString, QLabel*> labels_;
    QHash<QString, TZPField*> lookups_;
    QGridLayout* amounts_ = nullptr;
};

// Paints an edit; its text stays readable on any of the screen's backgrounds.
void Paint(QLineEdit& edit, const QColor& background, const QColor& text = Qt::black);
inline const QColor kLightGrey(0xE9E9E9);

}  // namespace zolmar::vexora
