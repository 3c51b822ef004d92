/*
 * Fills one company's tables of pay concepts, banks, funds and third parties from two constant
 * tables that the companies share. WriteCodeLists writes the concepts and then the entities, under
 * the company's key. The two lookups also serve the payroll: the pay lines take a bank's third
 * party from EntitiesOf, and a pay run stores AccumulatorOf beside the concept, so payroll rows
 * and code lists agree.
 */
#include "platform/server/sample/code_lists.h"

#include <map>

namespace zolmar::sample {
namespace {

const std::map<ConceptCode, QString> kConcepts{
    {kSalary, "SUELDO BÁSICO"},
    {kIntegralSalary, "SALARIO INTEGRAL"},
    {kBenefitsFactor, "FACTOR PRESTACIONAL"},
    {kApprenticeSupport, "APOYO DE SOSTENIMIENTO"},
    {kTransport, "AUXILIO DE TRANSPORTE"},
    {kMeals, "AUXILIO DE ALIMENTACIÓN"},
    {kPhone, "AUXILIO DE COMUNICACIONES"},
    {kTravel, "AUXILIO DE RODAMIENTO"},
    {kOvertime, "HORAS EXTRAS DIURNAS"},
    {kNightWork, "RECARGO NOCTURNO"},
    {kHolidayWork, "DOMINICALES Y FESTIVOS"},
    {kBonus, "BONIFICACIÓN POR RESULTADOS"},
    {kLeaveTaken, "VACACIONES DISFRUTADAS"},
    {kLeavePaid, "VACACIONES EN DINERO"},
    {kSeverance, "CESANTÍAS"},
    {kSeveranceInterest, "INTERESES SOBRE CESANTÍAS"},
    {kIndemnity, "INDEMNIZACIÓN"},
    {kHealth, "APORTE SALUD"},
    {kPension, "APORTE PENSIÓN"},
    {kSolidarity, "FONDO DE SOLIDARIDAD"},
    {kVoluntaryPension, "PENSIÓN VOLUNTARIA"},
    {kWithholding, "RETENCIÓN EN LA FUENTE"},
    {kLoan, "PRÉSTAMO EMPRESA"},
    {kBankLoan, "LIBRANZA"},
    {kSavings, "AHORRO FONDO DE EMPLEADOS"},
    {kFuneralPlan, "PLAN EXEQUIAL"},
    {kUnionDues, "CUOTA SINDICAL"},
    {kGarnishment, "EMBARGO JUDICIAL"},
    {kSeveranceProvision, "PROVISIÓN DE CESANTÍAS"},
};

// The code under which the union knows a delegate's salary.
constexpr int kUnionSalary = 5;

// In order: code, name, third party, branches. The last three digits of a third party are 100 plus
// the entity's code, so bank 2 is 860'000'102 and EPS 11 is 830'000'111.
const std::map<QString, std::vector<Entity>> kEntities{
    {"BAN",
     {{1, "BANCO DEL ALTIPLANO", 860'000'101, {"CENTRO INTERNACIONAL", "CHAPINERO", "EL POBLADO"}},
      {2, "BANCO CAFETAL", 860'000'102, {"AVENIDA EL DORADO", "SAN FERNANDO"}},
      {3, "BANCO MAR Y SIERRA", 860'000'103, {"EL PRADO", "USAQUÉN"}}}},
    {"COR", {{9, "CORPORACIÓN DE AHORRO EL ROBLE", 860'000'109, {"PRINCIPAL"}}}},
    {"EPS",
     {{11, "EPS VIDA PLENA", 830'000'111},
      {12, "EPS BIENESTAR ANDINO", 830'000'112},
      {13, "EPS SAN JERÓNIMO", 830'000'113}}},
    {"AFP", {{21, "PENSIONES AMANECER", 830'000'121}, {22, "PENSIONES LA CEIBA", 830'000'122}}},
    {"AFC", {{31, "CESANTÍAS AMANECER", 830'000'131}, {32, "CESANTÍAS LA CEIBA", 830'000'132}}},
    {"CCF", {{41, "CAJA DE COMPENSACIÓN LA SABANA", 830'000'141}}},
    {"ARP", {{51, "RIESGOS LABORALES EL FARO", 830'000'151}}},
};

void WriteConcepts(Database& database, const Company& company) {
    std::vector<VariantArray> concepts;
    for (const auto& [code, name] : kConcepts) {
        // The type follows from the numeric order of ConceptCode, so a new concept must be
        // numbered inside its group. kHealth itself is already "E", and kSeveranceProvision is
        // already "P".
        const char* type = code < kHealth ? "I" : code < kSeveranceProvision ? "E" : "P";
        const bool homologated = company.code == kUnionCompany && code == kSalary;
        concepts.push_back({+code, name, type, code == kLoan || code == kBankLoan ? "S" : "N",
                            +AccumulatorOf(code), homologated ? kUnionSalary : Variant::Null()});
    }
    // The salary row of this company points at code 5 in hom_sind, so a concept with that code has
    // to exist. It accumulates under itself.
    if (company.code == kUnionCompany)
        concepts.push_back({kUnionSalary, "SUELDO CONVENCIONAL", "I", "N", kUnionSalary, Variant::Null()});
    Insert(database, "nm_conce", "cod_conc nom_conc tip_conc res_sald cod_acum hom_sind", company.Key(),
           concepts);

    Insert(database, "nm_proto", "cod_prot cod_conc", company.Key(),
           {{+kFixedPayPrototype, +kMeals},
            {+kFixedPayPrototype, +kPhone},
            {+kOwnLinePrototype, +kHolidayWork},
            {+kProvisionsPrototype, +kSeveranceProvision}});
    // A single row, matched to the column names by position, 17 of each. Meals stand twice, under
    // cod_alim and cod_con1; cod_con1 to cod_con3 keep the order meals, phone, travel in which a
    // contract's fixed pay is read.
    Insert(
        database, "nm_parco",
        "cod_suel cod_inte cod_tran cod_alim cod_con1 cod_con2 cod_con3 cod_vact cod_vacd cod_cesa cod_intc "
        "cod_inde cod_salu cod_pens cod_fons cod_volu cod_rete",
        company.Key(),
        {{+kSalary, +kIntegralSalary, +kTransport, +kMeals, +kMeals, +kPhone, +kTravel, +kLeaveTaken,
          +kLeavePaid, +kSeverance, +kSeveranceInterest, +kIndemnity, +kHealth, +kPension, +kSolidarity,
          +kVoluntaryPension, +kWithholding}});
}

void WriteEntities(Database& database, const Company& company) {
    std::vector<VariantArray> offices;
    // These four belong to no entity in kEntities, so they are listed by hand; the entities' own
    // third parties are added below.
    std::vector<VariantArray> thirdParties{{+kTaxOffice, "ADMINISTRACIÓN DE IMPUESTOS"},
                                           {+kSavingsFund, "FONDO DE EMPLEADOS LA CORDILLERA"},
                                           {+kFuneralHome, "EXEQUIAS JARDÍN D'ORO"},
                                           {+kUnion, "SINDICATO DE TRABAJADORES"}};
    for (const auto& [kind, entities] : kEntities) {
        for (const Entity& entity : entities) {
            thirdParties.push_back({entity.thirdParty, entity.name});
            // The entity's own name takes branch 0, which leaves its branches numbered from 1.
            // Bank 2 gives three rows: 0 BANCO CAFETAL, 1 AVENIDA EL DORADO, 2 SAN FERNANDO. An
            // entity without branches still gets its row 0.
            int branch = 0;
            for (const QString& name : QStringList{entity.name} + entity.branches)
                offices.push_back({kind, entity.code, branch++, name});
        }
    }
    Insert(database, "nm_entid", "tip_enti cod_enti cod_sucu nom_enti", company.Key(), offices);
    Insert(database, "gn_terce", "cod_terc nom_terc", company.Key(), thirdParties);
}

}  // namespace

// Throws std::out_of_range for a kind that is not in the table. The reference points into the
// constant table, not at a copy.
const std::vector<Entity>& EntitiesOf(const QString& kind) {
    return kEntities.at(kind);
}

// A concept accumulates under itself, with three exceptions: the benefits factor joins the
// integral salary, and night and holiday work join overtime.
ConceptCode AccumulatorOf(ConceptCode code) {
    if (code == kBenefitsFactor) return kIntegralSalary;
    return code == kNightWork || code == kHolidayWork ? kOvertime : code;
}

void WriteCodeLists(Database& database, const Company& company) {
    WriteConcepts(database, company);
    WriteEntities(database, company);
}

}  // namespace zolmar::sample
