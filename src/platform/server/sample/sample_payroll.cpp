/*
 * Fills a new database with the sample, as the fill step that CreateSchema runs between making the
 * tables and indexing them. Users and currencies go in once for all companies; the rest is written
 * company by company. One Staff is made in memory for each company and serves both its records and
 * its pay runs, so that the two agree.
 */
#include "platform/server/sample/sample_payroll.h"

#include <map>

#include "platform/server/sample/pay_runs.h"
#include "platform/server/schema.h"

namespace zolmar {
namespace {

using namespace sample;

void WriteUsers(Database& database, const std::vector<Company>& companies, const QString& passwordHash) {
    Insert(database, "gn_usuar",
           "cod_usua nom_usua usu_mbox pas_usua tip_usua usu_audi per_borr aut_pago cod_empl", {},
           {{kAdministratorUser, "Administrador de Nómina", "nomina@example.com", passwordHash, "A", "S", "S",
             "S", Variant::Null()},
            {kClerkUser, "María José Núñez", "auxiliar@example.com", passwordHash, "U", "N", "N", "N",
             +kClerk}});
    Insert(database, "gn_psegu", "cod_usua per_mous", {}, {{kAdministratorUser, "N"}, {kClerkUser, "S"}});

    // The clerk gets one company, the administrator one row for each in the list.
    std::vector<VariantArray> access{{kClerkUser, +kMainCompany}};
    for (const Company& company : companies) access.push_back({kAdministratorUser, +company.code});
    Insert(database, "gn_usemp", "cod_usua cod_empr", {}, access);
}

void WriteCurrencies(Database& database, const std::vector<Company>& companies) {
    // Keyed by country, so that companies of one country share a single row; cod_mone is the key
    // of gn_moned and a second row would be refused.
    std::map<int, Country> countries;
    for (const Company& company : companies) countries.emplace(company.country.code, company.country);
    for (const auto& [code, country] : countries)
        Insert(database, "gn_moned", "cod_mone nom_mone sim_mone", {},
               {{code, country.currency, country.symbol}});
}

}  // namespace

void CreateSamplePayroll(Database& database, SampleSize size, const QString& passwordHash) {
    CreateSchema(database, [&] {
        const std::vector<Company> companies = Companies(size);
        WriteUsers(database, companies, passwordHash);
        WriteCurrencies(database, companies);
        for (const Company& company : companies) {
            const Staff staff = HireStaff(company);
            WriteCompany(database, company);
            WriteCodeLists(database, company);
            WriteOrganisation(database, company);
            WriteStaff(database, company, staff);
            WritePayRuns(database, company, staff.contracts);
        }
    });
}

}  // namespace zolmar
