/*
 * Ties form editors to the properties of the selected view and to the height of its band. Add
 * joins one editor to one property in both directions: a loader fills the editor when Select is
 * called, and the editor's change signal writes the value back and calls onChanged_. Accessors
 * lets the same template serve different kinds of editor.
 */
#include "platform/report/window/property_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/report/layout_file.h"
#include "platform/report/typesetter.h"
#include "platform/report/window/controls.h"

namespace zolmar {
namespace {

// How each kind of editor tells of a change, and gives and takes its value.
auto Accessors(QPlainTextEdit*) {
    // The argument just picks the overload. Add takes the parts by position: signal, getter,
    // setter.
    return std::tuple(&QPlainTextEdit::textChanged, &QPlainTextEdit::toPlainText,
                      &QPlainTextEdit::setPlainText);
}
auto Accessors(QLineEdit*) {
    return std::tuple(&QLineEdit::textChanged, &QLineEdit::text, &QLineEdit::setText);
}
auto Accessors(QDoubleSpinBox*) {
    return std::tuple(&QDoubleSpinBox::valueChanged, &QDoubleSpinBox::value, &QDoubleSpinBox::setValue);
}
auto Accessors(QCheckBox*) {
    return std::tuple(&QCheckBox::toggled, &QCheckBox::isChecked, &QCheckBox::setChecked);
}
auto Accessors(QComboBox*) {
    // A choice is handled by its index, so the entries must stand in the order of the values they
    // represent.
    return std::tuple(&QComboBox::currentIndexChanged, &QComboBox::currentIndex, &QComboBox::setCurrentIndex);
}

// Returns a reference, so that Add can both read and assign the style field, as it does with a
// direct member of View.
template <typename Value>
auto OfStyle(Value ViewStyle::*member) {
    return [member](View& view) -> Value& { return view.style.*member; };
}

QComboBox* NewChoice(const char* name, const QStringList& choices) {
    auto* box = Named<QComboBox>(name);
    box->addItems(choices);
    return box;
}

}  // namespace

template <typename Editor, typename Property>
void PropertyPanel::Add(const QString& label, Editor* editor, Property property) {
    const auto accessors = Accessors(editor);
    using Shown = std::invoke_result_t<decltype(std::get<1>(accessors)), Editor*>;
    using Kept = std::remove_reference_t<std::invoke_result_t<Property, View&>>;
    form_->addRow(label, editor);
    // The blocker keeps loading from counting as an edit; otherwise a value that the editor rounds
    // or clamps would be written back to the view.
    loaders_.push_back([this, editor, property, set = std::get<2>(accessors)] {
        const QSignalBlocker quiet(editor);
        (editor->*set)(static_cast<Shown>(std::invoke(property, *view_)));
    });
    connect(editor, std::get<0>(accessors), this, [this, editor, property, get = std::get<1>(accessors)] {
        if (!view_) return;
        // The casts bridge editor and property types: for `mono`, true is shown as index 1, and
        // index 1 is stored as true.
        std::invoke(property, *view_) = static_cast<Kept>((editor->*get)());
        onChanged_();
    });
}

PropertyPanel::PropertyPanel(std::function<void()> onChanged)
    : onChanged_(std::move(onChanged)),
      viewEditors_(new QWidget),
      form_(new QFormLayout(viewEditors_)),
      bandHeight_(NewLengthBox("EdtBandHeight", -0.1, kLongestLength)) {
    auto* text = Named<QPlainTextEdit>("EdtText");
    text->setTabChangesFocus(true);
    text->setMaximumHeight(90);
    auto* size = NewLengthBox("EdtFontSize", 3, 96);
    size->setSuffix(" pt");
    auto* format = Named<QLineEdit>("EdtFormat");
    format->setPlaceholderText("%2.2n, %2.2m, dd/mm/yyyy");

    Add("&Texto", text, &View::text);
    Add("&Izquierda", NewLengthBox("EdtLeft", -kLongestLength, kLongestLength), &View::left);
    Add("A&rriba", NewLengthBox("EdtTop", -kLongestLength, kLongestLength), &View::top);
    Add("A&ncho", NewLengthBox("EdtWidth", 0, kLongestLength), &View::width);
    Add("A&lto", NewLengthBox("EdtHeight", 0, kLongestLength), &View::height);
    // The plain font comes first and the monospaced one second, to match false and true.
    Add("&Fuente", NewChoice("CmbFont", {FontFamily({}), FontFamily({.mono = true})}),
        OfStyle(&ViewStyle::mono));
    Add("Ta&maño", size, OfStyle(&ViewStyle::size));
    Add({}, Named<QCheckBox>("ChkBold", "Negrita"), OfStyle(&ViewStyle::bold));
    Add({}, Named<QCheckBox>("ChkItalic", "Cursiva"), OfStyle(&ViewStyle::italic));
    Add({}, Named<QCheckBox>("ChkUnderline", "Subrayado"), OfStyle(&ViewStyle::underline));
    Add("&Alineación", NewChoice("CmbAlign", {"Izquierda", "Centro", "Derecha"}), OfStyle(&ViewStyle::align));
    Add("&Vertical", NewChoice("CmbVerticalAlign", {"Arriba", "Centro", "Abajo"}),
        OfStyle(&ViewStyle::verticalAlign));
    Add("F&ormato", format, &View::format);
    form_->setContentsMargins({});
    viewEditors_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Shown in place of the number when the box is at its minimum, -0.1.
    bandHeight_->setSpecialValueText("Automático");
    connect(bandHeight_, &QDoubleSpinBox::valueChanged, this, [this](double height) {
        // -0.1 becomes no height at all, while 0 is kept as a real height of zero.
        band_->height = height < 0 ? std::nullopt : std::optional(height);
        onChanged_();
    });
    auto* panel = new QFormLayout(this);
    panel->addRow("Alto de la &banda", bandHeight_);
    panel->addRow(viewEditors_);
    // Until Select is called there is no band, and the height handler uses band_ without a check.
    setEnabled(false);
}

void PropertyPanel::Select(Band& band, View* view) {
    band_ = &band;
    view_ = view;
    setEnabled(true);
    viewEditors_->setVisible(view);
    const QSignalBlocker quiet(bandHeight_);
    bandHeight_->setValue(band.height.value_or(bandHeight_->minimum()));
    // The loaders read through view_, so they must not run without one; the editors are hidden
    // then.
    if (!view) return;
    for (const auto& load : loaders_) load();
}

}  // namespace zolmar
