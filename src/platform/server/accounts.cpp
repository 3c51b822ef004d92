/*
 * Hashes passwords with libsodium's Argon2id and checks a log-in against the user tables. A log-in
 * finds the one row of the user, verifies the password against the hash in it, and then looks for
 * the row that links user and company; the first check that fails throws. Hashing and verifying
 * both turn the password into UTF-8 and must go on doing so alike, or stored hashes would no
 * longer match.
 */
#include "platform/server/accounts.h"

#include <sodium.h>

#include "platform/runtime/errors.h"
#include "platform/server/answer.h"

namespace zolmar {
namespace {

void StartSodium() {
    if (sodium_init() < 0) throw Error("No se pudo iniciar la biblioteca criptográfica");
}

bool Verifies(const QString& hash, const QString& password) {
    StartSodium();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_argon2id_str_verify(hash.toLatin1().constData(), bytes.constData(), bytes.size()) ==
           0;
}

}  // namespace

QString HashPassword(const QString& password, HashCost cost) {
    StartSodium();
    const QByteArray bytes = password.toUtf8();
    const bool least = cost == HashCost::Least;
    char hash[crypto_pwhash_argon2id_STRBYTES];
    // The salt is random, so the same password gives another hash each time: hashes can only be
    // verified, not compared as text.
    if (crypto_pwhash_argon2id_str(
            hash, bytes.constData(), bytes.size(),
            least ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
            least ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw Error("No se pudo proteger la contraseña");
    return hash;
}

Account Authenticate(Database& database, const QString& user, const QString& password, int company) {
    const Answer row(
        database.Query("SELECT * FROM gn_usuar WHERE UPPER(cod_usua) = UPPER(:usuario)", {user.trimmed()}));
    // Two codes that differ only in case, such as ana and ANA, give two rows and so no log-in.
    if (row.Count() != 1 || !Verifies(row.Text(u"pas_usua"), password))
        throw Error("Usuario o contraseña incorrectos");
    const Account account{row.Text(u"cod_usua"), row.Text(u"tip_usua"), row.Text(u"usu_audi") == "S",
                          row.Text(u"per_borr")};
    if (database
            .Query("SELECT 1 FROM gn_usemp WHERE cod_usua = :usuario AND cod_empr = :empresa",
                   {account.code, company})
            ->rowCount == 0)
        throw Error(QString("El usuario %1 no tiene acceso a la empresa %2").arg(account.code).arg(company));
    return account;
}

}  // namespace zolmar
