/*
 * Keeps one set of prepared pages on show and lets the user move through, search, retouch, save
 * and reload them. New pages, whether from the caller, a saved file or a fresh preparation, come
 * in through Show, which replaces pages_ and makes the outline and the view follow. The view
 * answers through two callbacks: after a move ShowPosition copies its page and zoom into the tool
 * bar, and a pick leads to EditTextAt. Page indexes count from 0 in the code and from 1 in front
 * of the user.
 */
#include "platform/report/window/preview_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageRanges>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QToolBar>

#include "platform/report/text_fitting.h"
#include "platform/report/window/controls.h"
#include "platform/report/window/page_setup_dialog.h"
#include "platform/report/window/progress_window.h"
#include "platform/runtime/formats.h"

namespace zolmar {
namespace {

constexpr auto kGeometryKey = "Preview/Geometry";
constexpr auto kSavedPagesFilter = "Reportes guardados (*.zrp)";

// What a spreadsheet gets for a text that has been typed over a number or a date.
Variant RetypedValue(const Variant& old, QString text) {
    // An item without a value stays without one, whatever is typed.
    if (old.IsNull()) return {};
    // The date is tried while the text is still whole, because the next step strips the spaces,
    // one of which may part a date from its time. A value that was a number is not turned into a
    // date.
    if (const auto date = TryStrToDateTime(text); date && !old.IsNumber()) return *date;
    // With "$" as the currency string, "$ 1 200" is read as "1200". Text that is no number either
    // leaves the item with an empty value.
    const auto number = TryStrToFloat(text.remove(Formats().currencyString).remove(u' '));
    return number ? *number : Variant();
}

}  // namespace

// The view is bound to pages_ while that is still empty; the argument is moved in by Show at the
// end, once the tool bars and callbacks that Show relies on exist.
PreviewWindow::PreviewWindow(QWidget* parent, ReportEngine& engine, const Report& report, PreparedPages pages)
    : QDialog(parent, Qt::Window),
      engine_(engine),
      prompts_(engine.Surroundings().prompts),
      report_(report),
      view_(new PageView(pages_)),
      outline_(Named<QListWidget>("LstOutline")) {
    setObjectName("FrmPreview");
    setWindowTitle("Vista previa");
    auto* splitter = new QSplitter;
    splitter->addWidget(outline_);
    splitter->addWidget(view_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 900});
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(MakeOutputBar());
    column->addWidget(splitter, 1);
    column->addWidget(MakeViewBar());

    // Matches the outline action, which starts unchecked: its toggled signal, the one that shows
    // the list, comes only when the state changes.
    outline_->hide();
    outline_->setUniformItemSizes(true);
    connect(outline_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) view_->GoTo(pages_.Outline[row].page, pages_.Outline[row].top);
    });
    view_->OnMoved = [this] { ShowPosition(); };
    view_->OnPick = [this](int page, QPointF point) { Guard(prompts_, [&] { EditTextAt(page, point); }); };
    view_->setFocus();
    Show(std::move(pages));

    const QSettings settings(engine_.SettingsFile(), QSettings::IniFormat);
    // Without a stored geometry the byte array is empty and the restore fails, so the default size
    // applies, cut down to what the screen offers.
    if (!restoreGeometry(settings.value(kGeometryKey).toByteArray()))
        resize(QSize(1120, 760).boundedTo(screen()->availableSize()));
}

// Accepting, rejecting and closing the dialog all pass through here, so the geometry is stored
// whichever way the window goes.
void PreviewWindow::done(int result) {
    QSettings(engine_.SettingsFile(), QSettings::IniFormat).setValue(kGeometryKey, saveGeometry());
    QDialog::done(result);
}

void PreviewWindow::showEvent(QShowEvent* event) {
    // A show event also comes when a minimised window is restored; opened_ keeps that from undoing
    // the zoom the user has chosen since.
    QDialog::showEvent(event);
    // However narrow the screen, it opens with the whole width of the page in view.
    if (!std::exchange(opened_, true)) view_->ShrinkToWidth();
}

void PreviewWindow::Show(PreparedPages pages) {
    {
        // Clearing can change the current row, which would send the view to an outline entry while
        // the pages are being exchanged.
        const QSignalBlocker quiet(outline_);
        outline_->clear();
    }
    pages_ = std::move(pages);
    for (const OutlineEntry& entry : pages_.Outline) outline_->addItem(entry.text);
    showOutline_->setChecked(!pages_.Outline.empty());
    // The last find is an item index into the old pages and means nothing in the new ones.
    foundPage_ = -1;
    view_->Reload();
    view_->GoTo(0);
}

void PreviewWindow::ShowPosition() {
    // Without the blockers, setting the number and the zoom here would call GoTo and SetZoom on
    // the view that has just reported them.
    const QSignalBlocker quietPage(pageNumber_), quietZoom(zoom_);
    pageNumber_->setRange(1, pages_.Count());
    pageNumber_->setValue(view_->CurrentPage() + 1);
    pageCount_->setText(QString(" de %1 ").arg(pages_.Count()));
    zoom_->setPlaceholderText(QString("%1 %").arg(qRound(view_->Zoom() * 100)));
    // A zoom of 1.25 selects "125 %". One that is not in the list, such as 0.87, gives index -1,
    // and the box then shows the placeholder "87 %".
    zoom_->setCurrentIndex(zoom_->findData(view_->Zoom()));
    zoom_->update();
}

// "1,3-5" gives 0, 2, 3, 4. An empty box gives an empty list, which its placeholder presents as
// all pages. The ranges come sorted and merged, so "3,1-2" gives 0, 1, 2 and a page named twice
// appears once.
std::vector<int> PreviewWindow::ChosenPages() const {
    const QString text = range_->text().remove(u' ');
    if (text.isEmpty()) return {};
    const QPageRanges ranges = QPageRanges::fromString(text);
    if (ranges.isEmpty() || ranges.lastPage() > pages_.Count())
        throw Error(QString("Indique páginas entre 1 y %1, por ejemplo 1,3-5").arg(pages_.Count()));
    std::vector<int> chosen;
    for (const QPageRanges::Range& range : ranges.toRangeList())
        for (int number = range.from; number <= range.to; ++number) chosen.push_back(number - 1);
    return chosen;
}

void PreviewWindow::Open() {
    const auto path = prompts_.ChooseFileToOpen({"Abrir reporte", kSavedPagesFilter});
    if (!path) return;
    Show(PreparedPages::LoadFromFile(*path));
    // These pages may be another report's: they cannot be prepared again, nor borrow its leave to edit.
    pageSetup_->setEnabled(false);
    edit_->setEnabled(false);
    // Disabling the edit action does not change the tool the view is using, so the hand is put in
    // its place.
    hand_->trigger();
}

void PreviewWindow::Save() {
    const auto path =
        prompts_.ChooseFileToSave({"Guardar reporte", kSavedPagesFilter, report_.Name + ".zrp", "zrp"});
    // Writes the pages as they now stand, with any retouched texts; the page range box plays no
    // part.
    if (path) pages_.SaveToFile(*path);
}

void PreviewWindow::SetUpPage() {
    const std::optional<ReportLayout> changed = AskPageSetup(this, report_.Definition.layout, pages_.Paper);
    if (!changed) return;
    // The new layout goes into a copy, so the caller's report keeps its own. The pages are
    // prepared afresh, which drops texts changed by EditTextAt.
    Report copy = report_;
    copy.Definition.layout = *changed;
    Show(engine_.Prepare(copy));
}

// Goes on from the last find while its page is the current one, and wraps round at the end.
void PreviewWindow::FindNext() {
    const QString sought = sought_->text().trimmed();
    if (sought.isEmpty()) return sought_->setFocus();
    ProgressWindow window(this, "Buscando...");
    const ProgressHandler progress = window.Handler();
    const int start = view_->CurrentPage();
    // One step more than there are pages: with 3 pages and a start at index 1 it visits 1, 2, 0
    // and 1 again. The last visit begins at item 0 and so reaches matches that lie before the
    // previous find.
    for (int step = 0; step <= pages_.Count(); ++step) {
        progress(step, pages_.Count());
        const int index = (start + step) % pages_.Count();
        PreparedPage page = pages_.Page(index);
        for (int item = step == 0 && foundPage_ == start ? foundItem_ + 1 : 0; item < std::ssize(page);
             ++item) {
            // A phrase broken over two lines must still match, so soft breaks count as spaces.
            // This alters the local copy of the page alone.
            if (!page[item].text.replace(kSoftBreak, u' ').contains(sought, Qt::CaseInsensitive)) continue;
            foundPage_ = index;
            foundItem_ = item;
            return view_->Highlight(index, page[item].box);
        }
    }
    window.hide();
    view_->Highlight(-1, {});
    prompts_.Inform("No se encontró \"" + sought + "\"");
}

void PreviewWindow::EditTextAt(int index, QPointF point) {
    // A copy: nothing changes in pages_ until Replace, so a cancelled dialog leaves no trace.
    PreparedPage page = pages_.Page(index);
    const auto item = std::ranges::find_if(
        page, [&](const PageItem& each) { return !each.text.isEmpty() && each.box.contains(point); });
    if (item == page.end()) return;
    QInputDialog dialog(this);
    dialog.setObjectName("FrmEditText");
    dialog.setWindowTitle("Editar texto");
    dialog.setLabelText("Texto:");
    dialog.setOption(QInputDialog::UsePlainTextEditForTextInput);
    dialog.setTextValue(item->text.replace(kSoftBreak, u' '));
    if (dialog.exec() != QDialog::Accepted) return;

    item->value = RetypedValue(item->value, dialog.textValue());
    // Stands in for the original view so that the new text is fitted to the same width and height
    // in the item's present style.
    const View view =
        Memo().At(0, 0, item->box.width(), item->box.height()).Styled(pages_.Styles[item->style]);
    Typesetter typesetter;
    const FittedText fitted = FitText(typesetter, view, dialog.textValue(), !item->value.IsNull());
    item->text = fitted.text;
    // Fitting hands back a style of its own, which may differ from the old one, so its index is
    // looked up anew.
    item->style = pages_.StyleIndex(fitted.style);
    pages_.Replace(index, page);
    view_->Reload();
}

}  // namespace zolmar
