// The one door to the user: messages, questions, file choices and other programs.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <optional>

#include "platform/runtime/errors.h"

namespace zolmar {

enum class MessageKind { Information, Warning, Error };

struct FileRequest {
    QString title;
    QString filter;  // "Libros (*.xlsx);;Todos (*)"
    QString suggestion;
    QString defaultSuffix;  // without the dot
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // An empty caption is the standard one for the kind.
    virtual void Show(MessageKind kind, const QString& text, const QString& caption) = 0;
    // A message with `details` that the user may open and copy; a plain one where there is no room
    // to keep them apart.
    virtual void ShowDetailed(MessageKind kind, const QString& text, const QString& details,
                              const QString& caption) {
        Show(kind, details.isEmpty() ? text : text + "\n\n" + details, caption);
    }
    // Yes or No.
    virtual bool Ask(const QString& question, const QString& caption) = 0;
    // Nothing when the user cancels.
    virtual std::optional<QString> ChooseFileToOpen(const FileRequest& request) = 0;
    virtual std::optional<QString> ChooseFileToSave(const FileRequest& request) = 0;
    // With the desktop's program for it; false when there is none.
    virtual bool OpenDocument(const QString& path) = 0;
    // Directly, never through a shell; `variables` are added to its environment.
    virtual bool StartProgram(const QString& program, const QStringList& arguments,
                              const QProcessEnvironment& variables) = 0;

    void Inform(const QString& text, const QString& caption = {}) {
        Show(MessageKind::Information, text, caption);
    }
    void Warn(const QString& text, const QString& caption = {}) { Show(MessageKind::Warning, text, caption); }
    void ShowError(const QString& text, const QString& caption = {}) {
        Show(MessageKind::Error, text, caption);
    }
    bool Confirm(const QString& question, const QString& caption = {}) { return Ask(question, caption); }
};

// No exception may cross Qt's event loop: runs `work`, shows its error, and says whether it ended well.
template <typename Work>
bool Guard(Prompts& prompts, Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const Abort&) {
    } catch (const std::exception& error) {
        prompts.ShowError(MessageOf(error));
    }
    return false;
}

// A guarded slot: connect(button, &QPushButton::clicked, this, Guarded(prompts, [this] { Save(); })).
template <typename Work>
auto Guarded(Prompts& prompts, Work work) {
    return [&prompts, work = std::move(work)] { Guard(prompts, work); };
}

}  // namespace zolmar
