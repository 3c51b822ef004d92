/*
 * Holds the schema as data and turns it into CREATE TABLE and CREATE INDEX statements for the
 * database's engine. Four functions describe the tables in groups, AllTables joins them, and
 * CreateTable and CreateIndexes each write out one description. CreateSchema is for a database
 * without tables: it makes them, lets the caller fill them, and then indexes and analyses them.
 * AddWhatIsMissing is for a database that already exists and adds just the tables listed there as
 * later. The helpers above the groups hold shared columns and keys, so a change in one can reach
 * many tables.
 */
#include "platform/server/schema.h"

#include "platform/runtime/errors.h"
#include "platform/server/dialect.h"

namespace zolmar {
namespace {

// Columns of one type, parted by blanks. A "!" after a name forbids null.
struct Columns {
    QString type;
    // Exactly one blank between names, since two would yield an empty name and a column without
    // one. In "cod_empr! cod_cenp" the first is NOT NULL and the second may be null.
    QString names;
};

struct Table {
    QString name;
    // Column names parted by a comma and one blank, the form in which CreateTable takes them apart
    // to find what must not be null.
    QString key;  // empty where rows may repeat
    std::vector<Columns> columns;
    QStringList indexes;
};

const QString kSmall = "SMALLINT", kInteger = "INTEGER", kNumber = "NUMERIC", kDate = "TIMESTAMP";

QString Text(int size) {
    return QString("VARCHAR(%1)").arg(size);
}

QString Fixed(int size) {
    return QString("CHAR(%1)").arg(size);
}

// The columns that PlaceOn fills from a department, though with rmt_nive last; the sample's INSERT
// statements name their columns, so the order need not match.
const QString kLevels = "cod_niv1 cod_niv2 cod_niv3 cod_niv4 cod_niv5 cod_niv6 cod_niv7 rmt_nive";
const QString kContractKey = "cod_empr, cod_empl, nro_cont";

// Puts the three columns behind the table's own and lets them be null. The payroll tables spell
// theirs out instead, because there they are required, and two of them are of fixed length.
std::vector<Columns> Stamped(std::vector<Columns> columns) {
    columns.insert(columns.end(), {{Text(8), "act_usua"}, {kDate, "act_hora"}, {Text(1), "act_esta"}});
    return columns;
}

// A table whose rows belong to one contract.
Table OfContract(const QString& name, std::vector<Columns> columns) {
    // Marked as required because these tables have no primary key that would make them so. The
    // index is not unique: a contract may have several rows, such as the two salaries that
    // StaffWriter::Histories writes.
    columns.insert(columns.begin(),
                   {{kSmall, "cod_empr!"}, {kNumber, "cod_empl!"}, {Fixed(12), "nro_cont!"}});
    return {name, {}, Stamped(std::move(columns)), {kContractKey}};
}

// A company's list of codes with their names.
Table Codes(const QString& name, const Columns& code, const Columns& label, std::vector<Columns> more = {}) {
    more.insert(more.begin(), {{kSmall, "cod_empr"}, code, label});
    // code must name a single column without a "!", as its text goes into the key: cod_conc makes
    // "cod_empr, cod_conc". The label may name several, as bi_emple does.
    return {name, "cod_empr, " + code.names, std::move(more)};
}

// The three payroll tables are built from this one description, so a column added here is in each
// of them. The key is row_guid alone, for a contract can have many rows on one date; the indexes
// serve reading by company and date and by contract and date.
Table Payroll(const QString& name) {
    return {
        name,
        "row_guid",
        {{kSmall,
          "cod_empr! cod_tnom! cod_cenp cod_conc! cod_acum! num_cuot per_acum! mes_acum! cod_arbo cod_ccos cod_gpro"},
         {kInteger, "rmt_nomi! sec_conc! cas_cont " + kLevels},
         {kNumber, "cod_empl! num_dias can_acum val_acum! val_tota! num_diar! val_real! cod_terc"},
         {kDate, "fec_acum! fec_inic! fec_fina! act_hora!"},
         {Fixed(12), "nro_cont!"},
         {Fixed(8), "act_usua!"},
         {Fixed(6), "cod_carg"},
         {Fixed(2), "ide_arbo"},
         {Fixed(1), "tip_sala tip_nomi! act_esta! est_loga"},
         {Fixed(1),
          "ind_pro1 ind_pro2 ind_pro3 ind_pro4 ind_pro5 ind_pro6 ind_pro7 ind_pro8 ind_pro9 ind_pr10"},
         {Text(1), "ind_pr11 ind_pr12 ind_pr13 ind_pr14 ind_pr15"},
         {kDate, "fec_res1 fec_res2 fec_res3 fec_res4 fec_res5 fec_res6 fec_res7 fec_res8"},
         {kNumber, "val_res1 val_res2 val_res3 val_res4 val_res5 val_res6 val_res7 val_res8"},
         {Text(20), "str_res1 str_res2 str_res3 str_res4 str_res5 str_res7 str_res8"},
         {Text(40), "str_res6"},
         {Text(255), "obs_erva"},
         {Text(64), "row_guid!"}},
        // The first serves the screen's order as well.
        {"cod_empr, fec_acum, row_guid", kContractKey + ", fec_acum"}};
}

// Users, programs, and what the suite records of their work.
std::vector<Table> SuiteTables() {
    // Tables without a key mark their required columns with "!"; those with one leave key columns
    // bare, because CreateTable makes them NOT NULL. In gn_usuar, cod_usua holds 8 characters,
    // which AUXILIAR fills, and pas_usua takes a password hash of up to 128.
    return {
        {"gn_usuar",
         "cod_usua",
         {{Text(8), "cod_usua"},
          {Text(60), "nom_usua"},
          {Text(128), "pas_usua"},
          {Text(50), "usu_mbox pas_mbox"},
          {Text(1), "tip_usua usu_audi per_borr aut_pago"},
          {kNumber, "cod_empl"}}},
        // The companies that a user may work in.
        {"gn_usemp", "cod_usua, cod_empr", {{Text(8), "cod_usua"}, {kSmall, "cod_empr"}}},
        {"gn_psegu", "cod_usua", {{Text(8), "cod_usua"}, {Text(1), "per_mous"}, {Text(30), "nom_sque"}}},
        {"gn_progr", "cod_prog", {{Text(20), "cod_prog"}, {Text(255), "rut_prog"}}},
        {"gn_digif",
         {},
         {{Text(10), "cod_vari!"},
          {kSmall, "pai_vari! emp_vari!"},
          {Text(20), "val_vari"},
          {Text(1), "tip_dato"}},
         {"cod_vari"}},
        {"gn_moned", "cod_mone", {{kSmall, "cod_mone"}, {Text(5), "sim_mone"}, {Text(40), "nom_mone"}}},
        {"gn_rgpro",
         {},
         {{kSmall, "cod_empr!"},
          {kInteger, "rmt_ipro! nro_regi num_rgpr"},
          {kNumber, "cod_empl"},
          {Text(128), "nom_empl"},
          {Text(20), "cod_usua cod_prog res_rgpr"},
          {Text(255), "des_rgpr"},
          {kDate, "fec_rgpr"}},
         {"cod_empr, rmt_ipro"}},
        // The audit log of the screens' datasets.
        {"gn_logda",
         {},
         Stamped({{kSmall, "cod_empr!"},
                  {kInteger, "sec_logd!"},
                  {Text(30), "nom_tabl! nom_oper!"},
                  {Text(255), "cod_prog ide_regi! val_llav!"},
                  {"TEXT", "des_regi des_camb"}}),
         {"cod_empr, nom_tabl", "ide_regi"}},
        {"gn_notas", "cod_empr, cod_empl, sec_nota",
         Stamped(
             {{kSmall, "cod_empr"}, {kNumber, "cod_empl"}, {kInteger, "sec_nota"}, {"TEXT", "des_nota"}})},
        {"gn_traza",
         {},
         {{kInteger, "rmt_ipro!"}, {Text(8), "cod_usua!"}, {"TEXT", "des_traz"}},
         {"rmt_ipro"}},
        // Mailed slips that the mail server took whole and never confirmed.
        {"gn_entsc",
         "cod_empr, cod_empl, fec_desd, fec_hast",
         {{kSmall, "cod_empr"},
          {kNumber, "cod_empl"},
          {kDate, "fec_desd fec_hast fec_envi"},
          {Text(128), "nom_empl"},
          {Text(20), "cod_usua"},
          {Text(255), "des_envi"}}},
    };
}

std::vector<Table> CompanyTables() {
    // Every key begins with cod_empr, so the companies share these tables without meeting. The
    // first ones have one row to a company, as their key is cod_empr alone; from nm_perio on, more
    // columns join the key.
    return {
        {"gn_empre",
         "cod_empr",
         {{kSmall, "cod_empr pai_empr cod_mone cod_difl"},
          {Text(80), "nom_empr"},
          {kNumber, "nit_empr"},
          {"BLOB", "bmp_repo"},
          {Text(1), "ide_alnu"},
          {Text(10), "hom_noni"},
          {Text(20), "rif_empr"}}},
        {"gn_pazol", "cod_empr",
         Stamped({{kSmall, "cod_empr"},
                  {Text(1), "usa_rftp usa_basd"},
                  {Text(255), "ftp_ruta arc_phat ftp_host"},
                  {Text(100), "ftp_usua ftp_pass"},
                  {kInteger, "pes_arch ftp_puer"}})},
        {"pe_confi", "cod_empr", {{kSmall, "cod_empr cod_proe cod_prot"}, {Text(1), "agr_conc"}}},
        {"nm_eparc", "cod_empr", {{kSmall, "cod_empr"}, {Text(1), "man_auto"}}},
        {"nm_epard", "cod_empr", {{kSmall, "cod_empr"}, {kNumber, "uvt_valo"}}},
        {"nm_param", "cod_empr", {{kSmall, "cod_empr"}, {kNumber, "ibc_maxi"}}},
        {"nm_parco",
         "cod_empr",
         {{kSmall,
           "cod_empr cod_pens cod_volu cod_salu cod_fons cod_rete cod_vact cod_vacd cod_vacr cod_cesa"},
          {kSmall,
           "cod_intc cod_inde cod_suel cod_con1 cod_con2 cod_con3 cod_inte cod_tran cod_alim cod_cscg"}}},
        {"nm_perio", "cod_empr, cod_pare, fec_desd",
         Stamped({{kSmall, "cod_empr cod_pare num_peri num_mese per_mese"},
                  {kDate, "fec_desd fec_hast"},
                  {Text(1), "per_cier blo_nove blo_liqu"}})},
        {"nm_proto", "cod_empr, cod_prot, cod_conc", {{kSmall, "cod_empr cod_prot cod_conc"}}},
        {"nm_entid",
         "cod_empr, tip_enti, cod_enti, cod_sucu",
         {{kSmall, "cod_empr cod_enti cod_sucu"}, {Text(3), "tip_enti"}, {Text(40), "nom_enti"}}},
        {"gn_arbol",
         "cod_empr, ide_arbo, cod_arbo",
         {{kSmall, "cod_empr cod_arbo can_nive"},
          {Fixed(2), "ide_arbo"},
          {Text(40), "nom_arbo"},
          {Text(1), "cap_fija"}}},
        {"gn_nivel",
         "cod_empr, cod_arbo, num_nive, cod_nive, ide_nive, ide_arbo",
         {{kSmall, "cod_empr cod_arbo num_nive cod_nive"},
          {kInteger, "ide_nive"},
          {Fixed(2), "ide_arbo"},
          {Text(90), "nom_nive"}}},
        {"gn_anive", "cod_empr, rmt_aniv, ide_arbo",
         Stamped({{kSmall, "cod_empr cod_arbo num_nive cod_nive"},
                  {kInteger, "rmt_aniv rmt_ante ide_nive"},
                  {Fixed(2), "ide_arbo"},
                  {Text(1), "est_acti per_movi"}})},
    };
}

std::vector<Table> CodeTables() {
    // The key of company and code lets the same code mean different things in two companies. In
    // ac_plant the code is cod_rtem, where the sample puts an employee, who can thus stand there
    // once in a company.
    return {
        Codes("nm_conce", {kSmall, "cod_conc"}, {Text(40), "nom_conc"},
              {{Text(1), "tip_conc res_sald"}, {kSmall, "cod_acum hom_sind"}}),
        Codes("nm_centp", {kSmall, "cod_cenp"}, {Text(40), "nom_cenp"}),
        Codes("gn_ccost", {kSmall, "cod_ccos"}, {Text(90), "nom_ccos"}, {{Text(1), "ind_acti"}}),
        Codes("nm_tnomi", {kSmall, "cod_tnom"}, {Text(40), "nom_tnom"}),
        Codes("nm_gprot", {kSmall, "cod_gpro"}, {Text(40), "nom_gpro"}, {{kSmall, "cod_pare"}}),
        Codes("gn_terce", {kNumber, "cod_terc"}, {Text(40), "nom_terc"}),
        Codes("gn_reter", {kNumber, "cod_terc"}, {Text(20), "cod_rela"}),
        Codes("so_areas", {kInteger, "cod_area"}, {Text(60), "nom_area"}),
        Codes("gn_dempr", {Text(1), "tip_duco"}, {Text(50), "nom_tido"}),
        Codes("gn_infsc", {Text(10), "cod_secc"}, {Text(10), "nit_secc"}),
        Codes("gn_webse", {Text(1), "tip_serv"}, {Text(255), "wes_urlu"}),
        Codes("nm_escar", {kSmall, "cod_esca"}, {Text(1), "per_sind"}),
        Codes("ac_plant", {kNumber, "cod_rtem"}, {Fixed(6), "cod_carg"}),
        Codes("bi_cargo", {Fixed(6), "cod_carg"}, {Text(40), "nom_carg"},
              {{Text(4), "gra_carg"},
               {Text(1), "esc_carg"},
               {Text(2), "cod_nive"},
               {kNumber, "sue_basi gas_repr pri_tecn pri_anti"},
               {kSmall, "num_carg num_ocup"}}),
        Codes("ac_nivel", {Text(2), "cod_nive"}, {Text(40), "nom_nive"},
              Stamped({{kSmall, "nro_nive"},
                       {"TEXT", "des_nive"},
                       {kInteger, "cas_cont"},
                       {kNumber, "sue_maxi sue_mini sue_prom pun_maxi pun_mini pun_prom"},
                       {Text(36), "adj_guid"}})),
    };
}

// Statements name fec_acum and ind_pr12 without their table, so no table that is joined to the
// payroll may have such a column.
std::vector<Table> EmployeeTables() {
    // nm_contr does not come from OfContract, because the contract key must be unique there:
    // kTwoContracts has one row for "1" and one for "2". The tables from OfContract point back to
    // it by the same three columns, though no foreign key enforces that.
    return {
        Codes("bi_emple", {kNumber, "cod_empl"}, {Text(40), "nom_empl ape_empl"},
              {{Text(20), "cod_inte rel_empl"}, {Text(250), "box_mail"}, {Text(1), "tip_docu"}}),
        {"nm_contr",
         kContractKey,
         {{kSmall, "cod_empr cod_tnom cod_gpro cod_ccos cod_cenp cod_arbo cod_esca"},
          {kInteger, "cod_area " + kLevels},
          {kNumber, "cod_empl sue_basi con_fij1 con_fij2 con_fij3"},
          {Fixed(12), "nro_cont"},
          {Fixed(6), "cod_carg"},
          {Fixed(2), "ide_arbo"},
          {Text(1), "tip_sala for_pago ind_acti com_flex tip_cont tip_remu tip_cnfj"},
          {kDate, "fec_cont fec_ingr fec_anti fec_deja fec_suel"}}},
        OfContract("nm_cuent", {{kInteger, "rmt_cuen"},
                                {Text(3), "tip_enti tip_mone"},
                                {kSmall, "cod_enti cod_sucu nro_pars"},
                                {Text(30), "nro_cuen"},
                                {Text(10), "cla_cuen ant_sucu"},
                                {Text(5), "ant_enti"},
                                {Text(1), "for_pago ind_camb tip_dist sus_patr"},
                                {kDate, "fec_inic fec_movi fec_tccf"},
                                {kNumber, "por_tccf"}}),
        OfContract(
            "nm_noved",
            {{kSmall, "cod_conc"}, {kInteger, "sec_conc"}, {kNumber, "sal_nove"}, {kDate, "fec_pago"}}),
        OfContract("nm_novss", {{kDate, "fec_acum"}, {Fixed(1), "tip_nomi"}}),
        OfContract(
            "nm_hsuel",
            {{kInteger, "rmt_hsue"}, {kDate, "fec_nove"}, {kNumber, "sue_basi con_fij1 con_fij2 con_fij3"}}),
        OfContract("nm_hocof", {{kDate, "fec_nove"}, {kSmall, "cod_conc"}, {kNumber, "val_conc"}}),
        OfContract("nm_hicar",
                   {{kInteger, "rmt_hica"}, {kDate, "fec_move fec_movi"}, {Fixed(6), "cod_carg"}}),
        OfContract("nm_hgpro", {{kDate, "fec_inic"}, {kSmall, "cod_gpro"}, {Text(1), "tip_sala"}}),
        OfContract("bi_hvint", {{kInteger, "rmt_hvin"},
                                {kDate, "fec_nove"},
                                {Fixed(6), "cod_carg"},
                                {Text(1), "tip_sala tip_cont tip_remu"}}),
        OfContract(
            "nm_sadin",
            {{kDate, "fec_proc fec_inic fec_fina"}, {kNumber, "sal_base val_sdis"}, {kSmall, "dia_trab"}}),
        OfContract("nm_diasn", {{kDate, "fec_desd fec_hast"}, {kNumber, "num_dias"}}),
        OfContract("nm_encar", {{kDate, "fec_inic fec_fina"}, {Text(1), "tip_enca"}}),
        {"nm_inlog",
         {},
         {{kSmall, "cod_empr"},
          {kNumber, "cod_empl"},
          {kDate, "fec_pago act_hora"},
          {Fixed(8), "act_usua"},
          {Fixed(1), "act_esta"}},
         {"cod_empr, cod_empl, fec_pago"}},
        Payroll("nm_preno"),
        Payroll("nm_acumu"),
        Payroll("nm_hacum"),
    };
}

std::vector<Table> AllTables() {
    std::vector<Table> tables;
    // A new group of tables must be added here, or neither CreateSchema nor AddWhatIsMissing will
    // know it. The order is that in which the tables are made.
    for (const auto group : {SuiteTables, CompanyTables, CodeTables, EmployeeTables})
        std::ranges::move(group(), std::back_inserter(tables));
    return tables;
}

void CreateTable(Database& database, const Table& table) {
    QStringList definitions;
    for (const Columns& columns : table.columns) {
        for (QString name : columns.names.split(u' ')) {
            // Tested while the name still has its "!", which the next statement removes. Key
            // columns get NOT NULL by name because SQLite otherwise lets null into most primary
            // keys. With the key "cod_usua, cod_empr", both columns of gn_usemp are required
            // without a mark.
            const bool required = name.endsWith(u'!') || table.key.split(", ").contains(name);
            definitions << name.remove(u'!') + u' ' + ColumnType(columns.type, database.Kind()) +
                               (required ? " NOT NULL" : "");
        }
    }
    if (!table.key.isEmpty()) definitions << "PRIMARY KEY (" + table.key + ")";
    database.Execute("CREATE TABLE " + table.name + " (" + definitions.join(", ") + ")");
}

// Numbers come from the place in the list: gn_logda gets gn_logda_1 on cod_empr and nom_tabl, and
// gn_logda_2 on ide_regi. An entry put in front would rename the later ones. A table without
// entries gets no statement.
void CreateIndexes(Database& database, const Table& table) {
    for (int at = 0; at < table.indexes.size(); ++at)
        database.Execute(
            QString("CREATE INDEX %1_%2 ON %1 (%3)").arg(table.name).arg(at + 1).arg(table.indexes[at]));
}

}  // namespace

// Works on a database made earlier and may meet the same one again, so the PostgreSQL statement
// must bear repeating. Tables outside kLater are left alone even if absent, and a table already
// present gets no new columns.
void AddWhatIsMissing(Database& database) {
    // SQLite's collations come with each connection; PostgreSQL's stays in the database.
    if (database.Kind() == Engine::Postgres) database.Execute(NewDatabaseStatement(Engine::Postgres));
    // Tables that came after the first databases were made.
    static const QStringList kLater{"gn_entsc"};
    const auto present = database.Query(TableListStatement(database.Kind()));
    // Lower case, as the names in AllTables are, so that an engine that reports capitals still
    // matches.
    QStringList names;
    for (int row = 0; row < present->rowCount; ++row)
        names << present->columns[0].Value(row).AsString().toLower();
    // Builds columns and key alone; gn_entsc, the one table in kLater, has no further indexes.
    for (const Table& table : AllTables())
        if (kLater.contains(table.name) && !names.contains(table.name)) CreateTable(database, table);
}

void CreateSchema(Database& database, const std::function<void()>& fill) {
    // A single table listed is enough to refuse, before anything has been changed.
    if (database.Query(TableListStatement(database.Kind()))->rowCount > 0)
        throw Error("La base de datos ya tiene tablas; no se sobrescribe");
    // Empty text means that the engine needs no statement of this sort. It runs ahead of the
    // transaction, so it is not part of what Atomically covers.
    if (const QString setUp = NewDatabaseStatement(database.Kind()); !setUp.isEmpty())
        database.Execute(setUp);
    const auto tables = AllTables();
    // Tables, rows and indexes belong together: if a failed fill left tables behind, the next call
    // would take the database for one in use and throw.
    database.Atomically([&] {
        for (const Table& table : tables) CreateTable(database, table);
        if (fill) fill();
        // Indexing the finished tables is much quicker than keeping the indexes up row by row.
        for (const Table& table : tables) CreateIndexes(database, table);
        // Last, because the statistics that the query planner gets from ANALYZE describe the rows
        // and indexes present when it runs.
        for (const Table& table : tables) database.Execute("ANALYZE " + table.name);
    });
}

}  // namespace zolmar
