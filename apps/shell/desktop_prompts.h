// The prompts as real dialogs.
#pragma once

#include "platform/runtime/prompts.h"

namespace zolmar {

// Keeps no state between calls. Those that show a dialog return once the user has closed it,
// running an event loop meanwhile, so callers must expect other events to be handled before they
// get their answer.
class DesktopPrompts final : public Prompts {
public:
    void Show(MessageKind kind, const QString& text, const QString& caption) override;
    void ShowDetailed(MessageKind kind, const QString& text, const QString& details,
                      const QString& caption) override;
    bool Ask(const QString& question, const QString& caption) override;
    std::optional<QString> ChooseFileToOpen(const FileRequest& request) override;
    std::optional<QString> ChooseFileToSave(const FileRequest& request) override;
    bool OpenDocument(const QString& path) override;
    bool StartProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& variables) override;
};

}  // namespace zolmar
