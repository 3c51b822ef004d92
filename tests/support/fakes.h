// A scripted user and a clock that only moves when told to.
#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <atomic>
#include <deque>
#include <thread>

#include "platform/runtime/environment.h"

namespace zolmar {

class ScriptedPrompts : public Prompts {
public:
    // What the user will say. A question without an answer gets No, a file choice is cancelled.
    std::deque<bool> answers;
    // Runs while a question is open, before it is answered: what another user does meanwhile.
    std::function<void(const QString& question)> whileAsking;
    std::deque<QString> files;
    bool programsStart = true;

    // What the user was shown; `details` those of the messages that had them.
    QStringList messages, errors, questions, captions, documents, details;
    std::vector<QStringList> programs;  // each with its arguments
    QProcessEnvironment programVariables;

    void Show(MessageKind kind, const QString& text, const QString& caption) override {
        (kind == MessageKind::Error ? errors : messages) << text;
        captions << caption;
    }
    void ShowDetailed(MessageKind kind, const QString& text, const QString& shown,
                      const QString& caption) override {
        Show(kind, text, caption);
        if (!shown.isEmpty()) details << shown;
    }
    bool Ask(const QString& question, const QString& caption) override {
        questions << question;
        captions << caption;
        if (whileAsking) whileAsking(question);
        return Take(answers).value_or(false);
    }
    std::optional<QString> ChooseFileToOpen(const FileRequest&) override { return Take(files); }
    std::optional<QString> ChooseFileToSave(const FileRequest&) override { return Take(files); }
    bool OpenDocument(const QString& path) override {
        documents << path;
        return programsStart;
    }
    bool StartProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& variables) override {
        programs.push_back(QStringList{program} + arguments);
        programVariables = variables;
        return programsStart;
    }

private:
    template <typename T>
    static std::optional<T> Take(std::deque<T>& queue) {
        if (queue.empty()) return std::nullopt;
        T first = queue.front();
        queue.pop_front();
        return first;
    }
};

class FakeClock : public Clock {
public:
    DateTime start{QDate(2026, 3, 31), QTime(10, 30)};
    // Each wait lets this many times its length pass.
    int speed = 1;

    DateTime Now() const override { return start.AddSeconds(elapsed_ / 1000); }
    std::chrono::milliseconds Ticks() const override { return std::chrono::milliseconds(elapsed_); }
    void Wait(std::chrono::milliseconds time) override {
        elapsed_ += time.count() * speed;
        QCoreApplication::processEvents();
        std::this_thread::yield();
    }

private:
    std::atomic<qint64> elapsed_ = 0;
};

// An environment over a fresh home folder; printing goes to its "printed" folder.
struct FakeEnvironment {
    QTemporaryDir home;
    ScriptedPrompts prompts;
    FakeClock clock;
    Environment environment{prompts, clock, SuitePaths(home.path()), home.filePath("printed")};
};

}  // namespace zolmar
