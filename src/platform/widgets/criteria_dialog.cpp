/*
 * Lets the user compose conditions and an order for a set of fields, starting from criteria given
 * by the caller. Each condition line pairs a field chooser with a comparison and up to two values,
 * and a change in either chooser updates which inputs are enabled and may add another line.
 * Nothing is parsed while the user types: accept reads all lines at once, and the dialog closes
 * only if every value fits its field. The choosers refer to fields by position, so the field list
 * must stay as it is while the dialog lives.
 */
#include "platform/widgets/criteria_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/runtime/errors.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/named.h"
#include "platform/runtime/text.h"
#include "platform/widgets/data_edit.h"

namespace zolmar {
namespace {

// A minimum for the lines shown at first; more appear as they are filled.
constexpr int kLeastLines = 4;
constexpr int kOrderLines = 3;

// In the order of Comparison.
const QStringList kComparisons{"=", "<>", "<", "<=", ">", ">=", "entre", "en la lista", "contiene", "vacío"};

// The index is the enum value itself, so kComparisons and Comparison must change together.
Comparison ComparisonOf(const QComboBox& chooser) {
    return static_cast<Comparison>(chooser.currentIndex());
}

QString HintFor(const FieldDef& field, Comparison comparison) {
    if (comparison == Comparison::List) return "valor; valor; …";
    // Shows the year with the Spanish letter: dd/mm/yyyy reads dd/mm/aaaa.
    if (field.type == FieldType::DateTime) return Formats().shortDateFormat.toLower().replace(u'y', u'a');
    return IsNumeric(field.type) ? "número" : "texto";
}

}  // namespace

CriteriaDialog::CriteriaDialog(std::vector<FieldDef> fields, const Criteria& criteria, QWidget* parent)
    : QDialog(parent), fields_(std::move(fields)), problem_(Named<QLabel>("LblProblema")) {
    setObjectName("FrmQbe");
    setWindowTitle("Consulta por ejemplo");
    // Keeps angle brackets in a message from being read as markup.
    problem_->setTextFormat(Qt::PlainText);
    problem_->setStyleSheet("color: #B3261E");

    auto* buttons = new QDialogButtonBox;
    buttons->addButton("&Aceptar", QDialogButtonBox::AcceptRole)->setObjectName("BtnAceptar");
    buttons->addButton("&Cancelar", QDialogButtonBox::RejectRole)->setObjectName("BtnCancelar");
    QPushButton* clear = buttons->addButton("&Limpiar", QDialogButtonBox::ResetRole);
    clear->setObjectName("BtnLimpiar");
    connect(buttons, &QDialogButtonBox::accepted, this, &CriteriaDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(clear, &QPushButton::clicked, this, [this] { Clear(); });

    auto* layout = new QVBoxLayout(this);
    // Ties the window to its layout's size hint, so it grows when AddLine adds a row; the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(BuildConditions(criteria.conditions));
    layout->addWidget(BuildOrder(criteria.order));
    layout->addWidget(problem_);
    layout->addWidget(buttons);
}

QComboBox* CriteriaDialog::NewFieldChooser(const QString& name, const QString& chosen) {
    auto* chooser = Named<QComboBox>(name);
    // The blank item at index 0 means no field, which shifts the others by one: item 3 stands for
    // fields_[2]. ChosenField undoes that shift.
    chooser->addItem({});
    for (const FieldDef& field : fields_)
        chooser->addItem(Trim(field.label.isEmpty() ? field.name : field.label), field.name);
    // The match ignores case. A name that is not found gives -1, which becomes the blank item, so
    // that condition or ordering is dropped when the dialog is read.
    chooser->setCurrentIndex(std::max(0, chooser->findData(chosen, Qt::UserRole, Qt::MatchFixedString)));
    chooser->setMaxVisibleItems(20);
    // Some styles ignore the limit on visible items unless the popup is a plain list.
    chooser->setStyleSheet("combobox-popup: 0");
    chooser->setMinimumContentsLength(22);
    return chooser;
}

QWidget* CriteriaDialog::BuildConditions(const std::vector<Condition>& conditions) {
    auto* group = new QGroupBox("Co&ndiciones (se cumplen todas)");
    grid_ = new QGridLayout(group);
    int column = 0;
    for (const char* title : {"Campo", "Condición", "Valor", "Hasta"})
        grid_->addWidget(new QLabel(title), 0, column++);
    for (const Condition& condition : conditions) AddLine(condition);
    // Adds at least one blank line even when the criteria already fill the minimum: 2 conditions
    // give 4 lines, 6 give 7.
    do AddLine({});
    while (std::ssize(lines_) < kLeastLines);
    return group;
}

QWidget* CriteriaDialog::BuildOrder(const std::vector<Ordering>& order) {
    auto* group = new QGroupBox("&Ordenar por");
    auto* grid = new QGridLayout(group);
    for (int at = 0; at < kOrderLines; ++at) {
        // Orderings beyond the third are not shown, and so are missing from the result.
        const Ordering ordering = at < std::ssize(order) ? order[at] : Ordering{};
        const OrderLine line{NewFieldChooser(QString("Order%1").arg(at), ordering.field),
                             Named<QCheckBox>(QString("Descending%1").arg(at), "Descendente")};
        line.descending->setChecked(ordering.descending);
        grid->addWidget(line.field, at, 0);
        grid->addWidget(line.descending, at, 1);
        orderLines_.push_back(line);
    }
    grid->setColumnStretch(2, 1);
    return group;
}

void CriteriaDialog::AddLine(const Condition& condition) {
    const QString number = QString::number(lines_.size());
    const Line line{NewFieldChooser("Field" + number, condition.field),
                    Named<QComboBox>("Comparison" + number), Named<QLineEdit>("Value" + number),
                    Named<QLineEdit>("UpperValue" + number)};
    line.comparison->addItems(kComparisons);
    line.comparison->setCurrentIndex(static_cast<int>(condition.comparison));
    QStringList texts;
    for (const Variant& value : condition.values) texts << EditText(value);
    // Between must come with its two values. takeLast moves the upper one out, and the join below
    // then yields the lower one alone.
    if (condition.comparison == Comparison::Between) line.upperValue->setText(texts.takeLast());
    // A list comes back in the form that ParseCondition splits again, such as "3; 5".
    line.value->setText(texts.join("; "));
    line.value->setMinimumWidth(200);

    // Read before push_back, so the new line continues the tab order from the end of the line
    // above.
    QWidget* previous = lines_.empty() ? nullptr : lines_.back().upperValue;
    lines_.push_back(line);
    int column = 0;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{line.field, line.comparison, line.value, line.upperValue}) {
        // The line is already in `lines_`, so the first one lands in row 1, below the titles.
        grid_->addWidget(widget, static_cast<int>(lines_.size()), column++);
        if (previous) setTabOrder(previous, widget);
        previous = widget;
    }
    // Connected only after the initial values are set, so filling in the given criteria does not
    // add lines by itself. The lambda copies `line`, because a later push_back may move the
    // elements of `lines_`.
    for (QComboBox* chooser : {line.field, line.comparison})
        connect(chooser, &QComboBox::currentIndexChanged, this, [this, line] {
            UpdateLine(line);
            // There is always a free line.
            if (ChosenField(*lines_.back().field)) AddLine({});
        });
    UpdateLine(line);
}

void CriteriaDialog::UpdateLine(const Line& line) {
    const FieldDef* field = ChosenField(*line.field);
    const Comparison comparison = ComparisonOf(*line.comparison);
    // Disabling an input keeps its text, so switching the comparison back and forth loses nothing.
    line.comparison->setEnabled(field);
    line.value->setEnabled(field && comparison != Comparison::Empty);
    line.upperValue->setEnabled(field && comparison == Comparison::Between);
    // An enabled edit implies a chosen field, which is what makes dereferencing `field` valid
    // here.
    for (QLineEdit* edit : {line.value, line.upperValue})
        edit->setPlaceholderText(edit->isEnabled() ? HintFor(*field, comparison) : QString());
}

const FieldDef* CriteriaDialog::ChosenField(const QComboBox& chooser) const {
    return chooser.currentIndex() > 0 ? &fields_[chooser.currentIndex() - 1] : nullptr;
}

void CriteriaDialog::Clear() {
    // Covers the comparison and order choosers too, so every comparison returns to "=". The change
    // signals disable the inputs again; lines added earlier stay, blank.
    for (auto* chooser : findChildren<QComboBox*>()) chooser->setCurrentIndex(0);
    for (auto* edit : findChildren<QLineEdit*>()) edit->clear();
    for (const OrderLine& line : orderLines_) line.descending->setChecked(false);
    problem_->clear();
}

Criteria CriteriaDialog::Read() {
    Criteria criteria;
    for (const Line& line : lines_) {
        const FieldDef* field = ChosenField(*line.field);
        // A line without a field is ignored, whatever its edits hold.
        if (!field) continue;
        // Should the value be refused, the user is already at it.
        line.value->setFocus();
        criteria.conditions.push_back(ParseCondition(*field, ComparisonOf(*line.comparison),
                                                     line.value->text(), line.upperValue->text()));
    }
    // The position of the line sets the sort priority, and blank ones in between are skipped.
    for (const OrderLine& line : orderLines_)
        if (const FieldDef* field = ChosenField(*line.field))
            criteria.order.push_back({field->name, line.descending->isChecked()});
    return criteria;
}

void CriteriaDialog::accept() {
    try {
        // Read throws at the first value that does not fit, before the assignment, so `result_`
        // keeps its previous content and the dialog stays open with the message.
        result_ = Read();
        QDialog::accept();
    } catch (const Error& error) {
        problem_->setText(error.Message());
    }
}

}  // namespace zolmar
