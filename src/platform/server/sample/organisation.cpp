/*
 * Writes a company's organisation: cost centres, positions, the fixed lists they refer to, and a
 * seven-level tree. The departments in kPlans and the list of positions are the same for the
 * companies; only salaries are converted to the company's money. GrowTree turns the departments'
 * paths into tree rows once, and stores in each department its codes and last node. DepartmentOf
 * later leads from a position, through its cost centre, to that finished department.
 */
#include "platform/server/sample/organisation.h"

#include <map>

namespace zolmar::sample {
namespace {

// Supplies the first of the seven levels; the paths below supply the other six.
const QString kRoot = "PRESIDENCIA/";

struct DepartmentPlan {
    QString name;
    QString path;  // below the root
    Department department;
};

// The figures are cost centre, work centre, risk area and payroll class, then whether it works
// shifts. Cost centres must differ, since the tree files departments by them. The next three must
// be among the codes that WriteOrganisation lists: 1 to 4, 1 to 3 and 1 to 3. The levels and the
// node stay zero here, and GrowTree sets them in its own copy.
const std::vector<DepartmentPlan> kPlans{
    {"GERENCIA GENERAL",
     "VICEPRESIDENCIA CORPORATIVA/GERENCIA GENERAL/DIRECCIÓN DE PLANEACIÓN/ESTRATEGIA/PROYECTOS/DESPACHO",
     {100, 1, 1, 1, false}},
    {"GESTIÓN HUMANA",
     "VICEPRESIDENCIA CORPORATIVA/GERENCIA ADMINISTRATIVA/DIRECCIÓN DE TALENTO/COMPENSACIÓN/NÓMINA/LIQUIDACIÓN",
     {110, 1, 1, 1, false}},
    {"CONTABILIDAD Y TESORERÍA",
     "VICEPRESIDENCIA CORPORATIVA/GERENCIA ADMINISTRATIVA/DIRECCIÓN FINANCIERA/CONTABILIDAD/TESORERÍA/PAGOS",
     {120, 1, 1, 1, false}},
    {"PRODUCCIÓN",
     "VICEPRESIDENCIA DE OPERACIONES/GERENCIA DE PLANTA/DIRECCIÓN DE PRODUCCIÓN/MOLIENDA/LÍNEA 1/TURNOS",
     {200, 2, 3, 2, true}},
    {"MANTENIMIENTO",
     "VICEPRESIDENCIA DE OPERACIONES/GERENCIA DE PLANTA/DIRECCIÓN TÉCNICA/MANTENIMIENTO/TALLER/MECÁNICOS",
     {210, 2, 3, 2, true}},
    {"LOGÍSTICA",
     "VICEPRESIDENCIA DE OPERACIONES/GERENCIA DE LOGÍSTICA/DIRECCIÓN DE DISTRIBUCIÓN/BODEGA/DESPACHOS/RUTAS",
     {300, 3, 2, 2, true}},
    {"VENTAS",
     "VICEPRESIDENCIA COMERCIAL/GERENCIA DE VENTAS/DIRECCIÓN REGIONAL CARIBE/MAYORISTAS/ZONA NORTE/ASESORES",
     {400, 4, 2, 3, false}},
};

struct Tree {
    std::vector<VariantArray> levels;  // depth, code, record, name
    std::vector<VariantArray> nodes;   // depth, code, record twice, parent's record
    std::map<int, Department> departments;
};

// Paths that begin alike share those nodes. Codes count from 1 at each depth.
Tree GrowTree() {
    Tree tree;
    std::map<QString, std::pair<int, int>> known;  // code and record, by path
    std::array<int, 7> lastCode{};
    for (auto [name, path, department] : kPlans) {
        const QStringList names = (kRoot + path).split(u'/');
        for (int depth = 1; depth <= names.size(); ++depth) {
            // A path seen for the first time enters the map as a pair of zeros, so record 0 means
            // new. The map already counts it when its size is read, so records start at 1. The
            // first plan takes records 1 to 7; the second shares 1 and 2 and goes on with GERENCIA
            // ADMINISTRATIVA, record 8, the second code at depth 3.
            auto& [code, record] = known[names.first(depth).join(u'/')];
            if (record == 0) {
                // at() throws if a path goes deeper than seven levels, before `levels` is indexed
                // past its end.
                code = ++lastCode.at(depth - 1);
                record = static_cast<int>(known.size());
                tree.levels.push_back({depth, code, record, names[depth - 1]});
                // department.node still holds the record of the level above, or 0 at the root, so
                // this must come before it is updated below.
                tree.nodes.push_back({depth, code, record, record, department.node});
            }
            department.levels[depth - 1] = code;
            department.node = record;
        }
        // By now `node` is the record of the deepest level.
        tree.departments[department.costCentre] = department;
    }
    return tree;
}

// Built at the first call and then shared, so the codes and records are the same for whoever asks.
const Tree& TheTree() {
    static const Tree kTree = GrowTree();
    return kTree;
}

void WriteTree(Database& database, const Company& company) {
    // The constant columns grow as the tables need them: the company's key, then the tree's
    // identity, then two more that go with gn_anive alone.
    Constants tree = company.Key();
    tree.insert(tree.end(), {{"cod_arbo", 1}, {"ide_arbo", "BI"}});
    Insert(database, "gn_arbol", "nom_arbo can_nive cap_fija", tree, {{"ESTRUCTURA ORGANIZACIONAL", 7, "S"}});
    Insert(database, "gn_nivel", "num_nive cod_nive ide_nive nom_nive", tree, TheTree().levels);
    tree.insert(tree.end(), {{"est_acti", "A"}, {"per_movi", "S"}});
    Insert(database, "gn_anive", "num_nive cod_nive ide_nive rmt_aniv rmt_ante", tree, TheTree().nodes);
}

}  // namespace

// Throws std::out_of_range if the position's cost centre is not in kPlans.
const Department& DepartmentOf(const Position& position) {
    return TheTree().departments.at(position.costCentre);
}

const std::vector<Position>& Positions() {
    // The shares add up to 100. The general manager and the apprentice have a share of 0. Each
    // cost centre must be one of those in kPlans, or DepartmentOf fails.
    static const std::vector<Position> kPositions{
        {"GER001", "GERENTE GENERAL", "01", 28'600'000, 100, 0},
        {"DIR001", "DIRECTOR DE PROYECTOS", "01", 11'400'000, 100, 2},
        {"PRO001", "PROFESIONAL DE TALENTO HUMANO", "02", 4'850'000, 110, 4},
        {"PRO002", "CONTADOR", "02", 5'600'000, 120, 4},
        {"PRO003", "INGENIERO DE PRODUCCIÓN", "02", 7'250'000, 200, 5},
        {"TEC001", "TÉCNICO ELECTROMECÁNICO", "03", 2'950'000, 210, 11},
        {"TEC002", "ASESOR COMERCIAL", "03", 2'600'000, 400, 16},
        {"AUX001", "AUXILIAR DE NÓMINA", "04", 2'300'000, 110, 3},
        {"AUX002", "AUXILIAR CONTABLE", "04", 2'200'000, 120, 5},
        {"OPE001", "OPERARIO DE PLANTA", "05", 1'850'000, 200, 30},
        {"OPE002", "CONDUCTOR", "05", 2'100'000, 300, 9},
        {"OPE003", "AUXILIAR DE BODEGA", "05", 1'780'000, 300, 11},
        {"APR1", "APRENDIZ", "05", 1'750'905, 210, 0},
    };
    return kPositions;
}

// The code must be one in Positions(), as there is no result for a code that is not found.
const Position& PositionNamed(const QString& code) {
    return *std::ranges::find(Positions(), code, &Position::code);
}

void WriteOrganisation(Database& database, const Company& company) {
    const auto insert = [&](const QString& table, const QString& columns,
                            const std::vector<VariantArray>& rows) {
        Insert(database, table, columns, company.Key(), rows);
    };
    // Cost centre 900 is inactive and belongs to no department or position; the active ones come
    // from kPlans.
    std::vector<VariantArray> costCentres{{900, "PLANTA ANTIGUA", "I"}}, sections, positions;
    for (const DepartmentPlan& plan : kPlans) {
        const int code = plan.department.costCentre;
        costCentres.push_back({code, plan.name, "A"});
        // Both go in as text: cost centre 110 gives "110" and "901000110".
        sections.push_back({QString::number(code), QString::number(901'000'000 + code)});
    }
    // The grade is the last character of the code, so PRO003 has grade "3".
    for (const Position& position : Positions())
        positions.push_back({position.code, position.name, position.level, position.code.right(1),
                             company.Money(position.salary)});

    insert("gn_ccost", "cod_ccos nom_ccos ind_acti", costCentres);
    if (company.code == kFlaggedCompany) insert("gn_infsc", "cod_secc nit_secc", sections);
    insert("bi_cargo", "cod_carg nom_carg cod_nive gra_carg sue_basi", positions);
    // Position::level refers to these codes as text, with the leading zero.
    insert("ac_nivel", "cod_nive nro_nive nom_nive",
           {{"01", 1, "DIRECTIVO"},
            {"02", 2, "PROFESIONAL"},
            {"03", 3, "TÉCNICO"},
            {"04", 4, "ASISTENCIAL"},
            {"05", 5, "OPERATIVO"}});
    insert("nm_centp", "cod_cenp nom_cenp",
           {{1, "SEDE BOGOTÁ"}, {2, "PLANTA MEDELLÍN"}, {3, "BODEGA CALI"}, {4, "OFICINA BARRANQUILLA"}});
    insert("so_areas", "cod_area nom_area",
           {{1, "RIESGO I - MÍNIMO"}, {2, "RIESGO II - BAJO"}, {3, "RIESGO III - MEDIO"}});
    insert("nm_tnomi", "cod_tnom nom_tnom", {{1, "ADMINISTRATIVA"}, {2, "OPERATIVA"}, {3, "COMERCIAL"}});
    insert("nm_gprot", "cod_gpro nom_gpro cod_pare",
           {{1, "SALARIO ORDINARIO", 1}, {2, "SALARIO INTEGRAL", 1}, {3, "APRENDICES", 1}});
    insert("nm_escar", "cod_esca per_sind", {{1, "N"}, {2, "S"}});
    insert("gn_dempr", "tip_duco nom_tido", {{"C", "CÉDULA DE CIUDADANÍA"}, {"V", "PERMISO DE PERMANENCIA"}});
    WriteTree(database, company);
}

}  // namespace zolmar::sample
