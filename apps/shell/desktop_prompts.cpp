/*
 * Shows messages, questions and file choosers as modal Qt dialogs, and starts other programs.
 * Messages and questions meet in ShowBox, file requests in ChooseFile, and both end in the local
 * Run, which blocks until the user has answered. Opening a document goes through StartProgram,
 * which does not wait for the program to end. The dialogs need a living QApplication.
 */
#include "desktop_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>

#include "platform/runtime/scope_exit.h"

namespace zolmar {
namespace {

// Prefers the modal dialog, so that a box raised from a dialog belongs to it and not to the window
// behind. With no active window the result is null, and the new dialog has no parent.
QWidget* FrontWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

// A dialog may open in the middle of long work, whose wait cursor must not cover it.
int Run(QDialog& dialog) {
    // Qt keeps override cursors on a stack. The arrow goes on top of a wait cursor, and the scope
    // exit takes off just the arrow, so the wait cursor is back when the long work resumes.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const ScopeExit restore(&QApplication::restoreOverrideCursor);
    return dialog.exec();
}

// Changes its argument in place. The pair goes first: "a\r\nb" must give one break, and replacing
// the lone \r first would give two.
QString& WithPlainLineBreaks(QString& text) {
    return text.replace("\r\n", "\n").replace(u'\r', u'\n');
}

int ShowBox(QMessageBox::Icon icon, const QString& caption, QString text,
            QMessageBox::StandardButtons buttons, QString details = {}) {
    QMessageBox box(icon, caption, WithPlainLineBreaks(text), buttons, FrontWindow());
    // Messages quote stored data, which must not be taken for markup.
    box.setTextFormat(Qt::PlainText);
    if (!details.isEmpty()) box.setDetailedText(WithPlainLineBreaks(details));
    // Enter alone thus declines a question. A box with just an Ok button has no No, and the call
    // does nothing there.
    box.setDefaultButton(QMessageBox::No);
    return Run(box);
}

std::optional<QString> ChooseFile(const FileRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(FrontWindow(), request.title, {}, request.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.suggestion);
    // Cancelling gives nullopt. Both file modes pick a single file, so the first is the whole
    // answer.
    if (Run(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.selectedFiles().first();
}

// xdg-open starts also when nothing can open the file, so the desktop is asked first.
bool HasProgramFor(const QString& path) {
    QProcess query;
    query.start("xdg-mime", {"query", "default", QMimeDatabase().mimeTypeForFile(path).name()});
    // Empty output means that no default program is registered. If xdg-mime cannot start or does
    // not finish in time, the answer is also no.
    return query.waitForFinished() && !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

void DesktopPrompts::Show(MessageKind kind, const QString& text, const QString& caption) {
    ShowDetailed(kind, text, {}, caption);
}

void DesktopPrompts::ShowDetailed(MessageKind kind, const QString& text, const QString& details,
                                  const QString& caption) {
    const auto [icon, standard] = kind == MessageKind::Error ? std::pair(QMessageBox::Critical, "Error")
                                  : kind == MessageKind::Warning
                                      ? std::pair(QMessageBox::Warning, "Advertencia")
                                      : std::pair(QMessageBox::Information, "Información");
    ShowBox(icon, caption.isEmpty() ? standard : caption, text, QMessageBox::Ok, details);
}

bool DesktopPrompts::Ask(const QString& question, const QString& caption) {
    // Any result other than Yes counts as a refusal.
    return ShowBox(QMessageBox::Question, caption.isEmpty() ? "Confirmar" : caption, question,
                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> DesktopPrompts::ChooseFileToOpen(const FileRequest& request) {
    return ChooseFile(request, QFileDialog::AcceptOpen);
}

std::optional<QString> DesktopPrompts::ChooseFileToSave(const FileRequest& request) {
    return ChooseFile(request, QFileDialog::AcceptSave);
}

bool DesktopPrompts::OpenDocument(const QString& path) {
    // An absolute path begins with a slash, so a file name that begins with a dash is not taken
    // for an option.
    return HasProgramFor(path) && StartProgram("xdg-open", {QFileInfo(path).absoluteFilePath()}, {});
}

bool DesktopPrompts::StartProgram(const QString& program, const QStringList& arguments,
                                  const QProcessEnvironment& variables) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Given variables replace inherited ones of the same name, and the rest of the environment is
    // passed on as it is.
    environment.insert(variables);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    // The program runs on after the shell ends. True says that it started, not that it succeeded.
    return process.startDetached();
}

}  // namespace zolmar
