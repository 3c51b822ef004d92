/*
 * Builds a small modal form and hands the typed password to the caller's log-in function at each
 * press of Ok. The dialog closes as accepted only when that function returns normally.
 */
#include "login_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/runtime/errors.h"
#include "platform/runtime/wait_cursor.h"

namespace zolmar {

bool RunLoginDialog(const QString& user, int company, const std::function<void(const QString&)>& logIn) {
    QDialog dialog;
    dialog.setObjectName("FrmLogin");
    dialog.setWindowTitle("Zolmar - Iniciar sesión");
    dialog.setMinimumWidth(360);
    auto* password = new QLineEdit;
    password->setObjectName("EdtPassword");
    password->setEchoMode(QLineEdit::Password);
    auto* problem = new QLabel;
    problem->setTextFormat(Qt::PlainText);
    problem->setWordWrap(true);
    problem->setStyleSheet("color: #B3261E");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    // The widgets above have no parent yet. Adding them to this layout gives them to the dialog,
    // which deletes them.
    auto* form = new QFormLayout(&dialog);
    form->addRow("Usuario", new QLabel(user));
    form->addRow("Empresa", new QLabel(QString::number(company)));
    form->addRow("&Contraseña", password);
    form->addRow(problem);
    form->addRow(buttons);

    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Capturing by reference holds because exec() blocks below, keeping these locals alive.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        try {
            const WaitCursor waiting;
            logIn(password->text());
            dialog.accept();
        } catch (const std::exception& error) {
            // The exception must end here, as Qt does not support throwing through its event loop.
            // The dialog stays open, with the password selected so that typing replaces it.
            problem->setText(MessageOf(error));
            password->selectAll();
            dialog.adjustSize();
        }
    });
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace zolmar
