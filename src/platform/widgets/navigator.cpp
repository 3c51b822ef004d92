#include "platform/widgets/navigator.h"

#include <QAction>

#include "platform/runtime/wait_cursor.h"
#include "platform/widgets/icons.h"

namespace zolmar {
namespace {

struct ButtonLook {
    NavigatorButton button;
    const char* name;
    const char* text;
    const char* shortcut;
    Icon icon;
};

using enum NavigatorButton;
constexpr ButtonLook kLooks[] = {
    {First, "nbFirst", "&Primer registro", "Alt+Home", Icon::First},
    {Prior, "nbPrior", "Registro &anterior", "Alt+PgUp", Icon::Prior},
    {Next, "nbNext", "Registro &siguiente", "Alt+PgDown", Icon::Next},
    {Last, "nbLast", "Últi&mo registro", "Alt+End", Icon::Last},
    {Insert, "nbInsert", "&Insertar registro", "Ctrl+N", Icon::Insert},
    {Edit, "nbEdit", "&Editar registro", "Ctrl+E", Icon::Edit},
    {Post, "nbPost", "&Guardar cambios", "Ctrl+S", Icon::Post},
    {Cancel, "nbCancel", "&Cancelar cambios", "Shift+Esc", Icon::Cancel},
    {Delete, "nbDelete", "&Borrar registro", "Ctrl+Del", Icon::Delete},
    {Refresh, "nbRefresh", "Actuali&zar", "F5", Icon::Refresh},
};

void Reread(SClientDataSet& dataSet) {
    const WaitCursor waiting;
    const int position = dataSet.Position();
    dataSet.Reopen();
    if (position > 0) dataSet.MoveTo(position);
}

}  // namespace

Navigator::Navigator(Prompts& prompts, std::vector<NavigatorButton> buttons, QWidget* parent)
    : QToolBar("Navegador", parent), prompts_(prompts) {
    setMovable(false);
    setIconSize({20, 20});
    for (const ButtonLook& look : kLooks) {
        if (!buttons.empty() && std::ranges::find(buttons, look.button) == buttons.end()) continue;
        if (!actions_.empty() && actions_.rbegin()->first == Last) addSeparator();
        QAction* action = actions_[look.button] = addAction(IconOf(look.icon), look.text);
        action->setObjectName(look.name);
        action->setShortcut(QKeySequence(look.shortcut));
        action->setToolTip(action->iconText() + " (" + action->shortcut().toString(QKeySequence::NativeText) +
                           ")");
        connect(action, &QAction::triggered, this,
                Guarded(prompts, [this, button = look.button] { Press(button); }));
    }
    UpdateButtons();
}

void Navigator::SetDataSet(SClientDataSet* dataSet) {
    dataSet_ = dataSet;
    delete std::exchange(subscription_, new QObject(this));
    if (dataSet) dataSet->Observe(subscription_, [this](DataEvent, Field*) { UpdateButtons(); });
    UpdateButtons();
}

QAction* Navigator::Action(NavigatorButton button) const {
    const auto found = actions_.find(button);
    return found == actions_.end() ? nullptr : found->second;
}

void Navigator::Press(NavigatorButton button) {
    // Controls are disabled while other work is walking the rows.
    if (!Allows(button) || dataSet_->ControlsDisabled()) return;
    switch (button) {
        case First: return dataSet_->First();
        case Prior: return dataSet_->Prior();
        case Next: return dataSet_->Next();
        case Last: return dataSet_->Last();
        case Insert: return dataSet_->Append();
        case Edit: return dataSet_->Edit();
        case Post: return dataSet_->Post();
        case Cancel: return dataSet_->Cancel();
        case Refresh:
            if (BeforeRefresh) BeforeRefresh();
            return Reread(*dataSet_);
        case Delete:
            if (BeforeDelete) BeforeDelete();
            if (prompts_.Confirm("¿Desea borrar el registro?")) dataSet_->Delete();
    }
}

bool Navigator::Allows(NavigatorButton button) const {
    if (!dataSet_) return false;
    // A refresh that failed left the dataset closed, and must be possible again.
    if (!dataSet_->Active()) return button == Refresh && wasOpen_;
    switch (button) {
        case First:
        case Prior: return dataSet_->Position() > 0;
        case Next:
        case Last: return dataSet_->Position() + 1 < dataSet_->RecordCount();
        case Post:
        case Cancel: return dataSet_->Editing();
        case Edit:
        case Delete: return !dataSet_->Editing() && !dataSet_->IsEmpty();
        default: return !dataSet_->Editing();
    }
}

void Navigator::UpdateButtons() {
    wasOpen_ = dataSet_ && (wasOpen_ || dataSet_->Active());
    for (const auto& [button, action] : actions_) action->setEnabled(Allows(button));
}

}  // namespace zolmar
