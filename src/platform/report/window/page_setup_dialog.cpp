/*
 * Asks for a page size and fits a layout's views to it. The width and height boxes hold the real
 * answer; the paper and orientation lists are shortcuts that fill them and are set again from them
 * by NameTheSize. The lists react to `activated`, which Qt sends only for the user's own choice,
 * so setting them from code does not start a loop. AskPageSetup then applies the result to its own
 * copy of the layout.
 */
#include "platform/report/window/page_setup_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>

#include "platform/report/window/controls.h"

namespace zolmar {
namespace {

// Upright sizes in millimetres, with at most one decimal: the boxes round to one, and a finer size
// would not be found again.
const std::pair<const char*, QSizeF> kPapers[] = {{"Carta", {215.9, 279.4}},
                                                  {"Oficio", {215.9, 330.2}},
                                                  {"Legal", {215.9, 355.6}},
                                                  {"A4", {210, 297}},
                                                  {"A3", {297, 420}}};

class PageSetupDialog final : public QDialog {
public:
    PageSetupDialog(QWidget* parent, const PageSetup& page) : QDialog(parent), columns_(page.columns) {
        setObjectName("FrmPageSetup");
        setWindowTitle("Configurar página");
        for (const auto& [name, size] : kPapers) paper_->addItem(name, size);
        // Appears when no entry is current, that is, for a size not in the list.
        paper_->setPlaceholderText("Personalizado");
        orientation_->addItems({"Vertical", "Horizontal"});
        width_->setValue(page.width);
        height_->setValue(page.height);
        margin_->setValue(page.margin);
        // Called by hand, since the boxes were filled before their signals were connected.
        NameTheSize();

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        auto* form = new QFormLayout(this);
        form->addRow("&Papel", paper_);
        form->addRow("&Orientación", orientation_);
        form->addRow("A&ncho", width_);
        form->addRow("A&lto", height_);
        form->addRow("&Márgenes", margin_);
        form->addRow(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(paper_, &QComboBox::activated, this, [this] { SetSize(paper_->currentData().toSizeF()); });
        connect(orientation_, &QComboBox::activated, this, [this] { SetSize(UprightSize()); });
        for (QDoubleSpinBox* box : {width_, height_})
            connect(box, &QDoubleSpinBox::valueChanged, this, [this] { NameTheSize(); });
    }

    // The columns are not offered for editing and pass through unchanged.
    PageSetup Chosen() const { return {width_->value(), height_->value(), margin_->value(), columns_}; }

private:
    // The shorter side first, whichever way the page lies; this is how kPapers lists its sizes.
    QSizeF UprightSize() const {
        const QSizeF size(width_->value(), height_->value());
        return size.width() > size.height() ? size.transposed() : size;
    }

    // `size` must be worked out before the boxes change, because each setValue may run
    // NameTheSize, which sets the orientation. Turning 215.9 x 279.4 to Horizontal passes through
    // 279.4 x 279.4, which counts as Vertical for a moment, and ends at 279.4 x 215.9, named Carta
    // and Horizontal.
    void SetSize(QSizeF upright) {
        const QSizeF size = orientation_->currentIndex() == 1 ? upright.transposed() : upright;
        width_->setValue(size.width());
        height_->setValue(size.height());
    }

    void NameTheSize() {
        // findData gives -1 for an unlisted size, which clears the selection.
        paper_->setCurrentIndex(paper_->findData(UprightSize()));
        orientation_->setCurrentIndex(width_->value() > height_->value());
    }

    int columns_;
    QComboBox* paper_ = Named<QComboBox>("CmbPaper");
    QComboBox* orientation_ = Named<QComboBox>("CmbOrientation");
    QDoubleSpinBox* width_ = NewLengthBox("EdtWidth", 100, 1000);
    QDoubleSpinBox* height_ = NewLengthBox("EdtHeight", 100, 1000);
    QDoubleSpinBox* margin_ = NewLengthBox("EdtMargin", 0, 40);
};

}  // namespace

// `shown` only fills the dialog; the narrowing is reckoned from the layout's own page.
std::optional<ReportLayout> AskPageSetup(QWidget* parent, ReportLayout layout, const PageSetup& shown) {
    PageSetupDialog dialog(parent, shown);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Needs the old page, so it comes before the assignment. From 200 to 150 mm of printable width
    // the factor is 0.75, and a view at 40 mm, 100 wide, moves to 30 and becomes 75 wide. A wider
    // page gives 1, so views are not stretched.
    const double narrowing = std::min(dialog.Chosen().PrintableWidth() / layout.page.PrintableWidth(), 1.0);
    layout.page = dialog.Chosen();
    for (Band& band : layout.bands)
        for (View& view : band.views)
            view = view.At(view.left * narrowing, view.top, view.width * narrowing, view.height);
    return layout;
}

}  // namespace zolmar
