// Works windows as their user does: finds controls by component name, types, clicks, and answers
// the modal dialogs that come up.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <deque>

#include "platform/runtime/errors.h"

namespace zolmar {

template <typename Control = QWidget>
Control& Find(const QObject& window, const QString& name) {
    // By hand, because findChild can't tell apart classes that have no meta-object of their own.
    for (QObject* child : window.findChildren<QObject*>(name))
        if (auto* control = dynamic_cast<Control*>(child)) return *control;
    throw Error(window.objectName() + " has no such control: " + name);
}

inline void Click(const QObject& window, const QString& button) {
    Find<QAbstractButton>(window, button).click();
}

// Replaces the edit's text, and leaves the focus in it.
inline void TypeInto(const QObject& window, const QString& name, const QString& text) {
    auto& edit = Find<QLineEdit>(window, name);
    edit.setFocus();
    edit.selectAll();
    if (text.isEmpty()) QTest::keyClick(&edit, Qt::Key_Delete);
    for (const QChar letter : text) QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, letter, {});
}

// A dialog that waits for its user without being expected fails the test and is closed, as does
// one that is expected and never comes.
class DialogDriver : public QObject {
public:
    using Work = std::function<void(QDialog&)>;

    DialogDriver() { qApp->installEventFilter(this); }
    ~DialogDriver() override {
        for (const auto& [name, work] : expected_) ADD_FAILURE() << name.toStdString() << " was never shown";
    }

    // Runs `work` in the next dialog of that name, and then cancels the dialog if it is still open.
    void WhenShown(const QString& name, Work work) { expected_.emplace_back(name, std::move(work)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
        if (!dialog) return false;
        const int level = thread()->loopLevel();
        QMetaObject::invokeMethod(
            dialog, [=, this] { Serve(dialog, dialog->isModal() && thread()->loopLevel() > level); },
            Qt::QueuedConnection);
        return false;
    }

private:
    void Serve(const QPointer<QDialog>& dialog, bool waitsForUser) {
        if (!dialog->isVisible()) return;
        const auto found = std::ranges::find(expected_, dialog->objectName(), &Expected::first);
        if (found != expected_.end()) {
            const Work work = found->second;
            expected_.erase(found);
            EXPECT_NO_THROW(work(*dialog));
        } else if (waitsForUser) {
            ADD_FAILURE() << "Unexpected dialog " << dialog->objectName().toStdString();
        }
        if (waitsForUser && dialog && dialog->isVisible()) dialog->QDialog::done(QDialog::Rejected);
    }

    using Expected = std::pair<QString, Work>;
    std::deque<Expected> expected_;
};

}  // namespace zolmar
