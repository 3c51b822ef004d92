// The button that has the user choose a level of an organisation tree, in the dialog "FrmNiveles".
#pragma once

#include <QToolButton>
#include <optional>

#include "platform/data/connection.h"
#include "platform/runtime/prompts.h"

namespace zolmar {

class TZNivel : public QToolButton {
public:
    explicit TZNivel(Prompts& prompts, QWidget* parent = nullptr);

    SDCOMConnection* DataBaseName = nullptr;
    // Only a level at least this deep can be chosen.
    int NivelCaptura = 1;

    // The record number of the level accepted. The dialog opens on the level `current`.
    std::optional<int> EjecutarFrmNiveles(int company, int tree, const QString& kind, int current = 0);

private:
    Prompts& prompts_;
};

}  // namespace zolmar
