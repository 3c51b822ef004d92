/*
 * Holds the table of dataset providers and picks the statement that one of them runs. AllProviders
 * pairs each name with an SQL text, written out or built by RowsOf from a short list of
 * conditions, or with an empty string. ProviderStatement looks the name up first, then prefers the
 * statement it was sent and falls back on the stored one. It gives back text only: the parameters
 * stay in it as ":NAME", to be bound by whoever runs it.
 */
#include "platform/server/providers.h"

#include <QHash>
#include <QStringList>

#include "platform/runtime/errors.h"

namespace zolmar {
namespace {

// `conditions` pairs columns with parameters: "cod_empr=P_COD_EMPR cod_conc=P_COD_CONC".
QString RowsOf(const QString& table, QString conditions) {
    // The spaces are replaced before the equals signs, since " = :" brings spaces of its own that
    // would turn into AND. "cod_empr=A cod_conc=B" becomes "cod_empr=A AND cod_conc=B" and then
    // "cod_empr = :A AND cod_conc = :B". A condition with another operator, such as <=, has to be
    // added after the call.
    return "SELECT * FROM " + table + " WHERE " + conditions.replace(u' ', " AND ").replace(u'=', " = :");
}

QHash<QString, QString> AllProviders() {
    // Parameter names are spelled differently from one provider to the next (PSM_COD_EMPR,
    // P_COD_EMPR, pCodEmpr), so changing one changes the name under which its value must be bound.
    // WHERE 1 = 0 gives a dataset its columns and no rows. A name listed twice would keep just its
    // last entry, as the loops below insert over what is there.
    QHash<QString, QString> providers{
        {"DtsPAcNivel", RowsOf("ac_nivel", "cod_empr=PSM_COD_EMPR cod_nive=PST_COD_NIVE")},
        {"DtsPAGnPazol", RowsOf("gn_pazol", "cod_empr=PSM_COD_EMPR")},
        {"DtsPBiCargo",
         "SELECT c.*, n.nom_nive, n.nro_nive FROM bi_cargo c LEFT JOIN ac_nivel n ON n.cod_empr = c.cod_empr "
         "AND n.cod_nive = c.cod_nive WHERE c.cod_empr = :P_COD_EMPR AND c.cod_carg = :P_COD_CARG"},
        {"DtsPBiEmple", RowsOf("bi_emple", "cod_empr=P_COD_EMPR cod_empl=P_COD_EMPL")},
        {"DtsPBiHvint", RowsOf("bi_hvint", "cod_empr=pCodEmpr cod_empl=pCodEmpl nro_cont=pNroCont") +
                            " AND fec_nove <= :pFecFina ORDER BY fec_nove DESC, rmt_hvin DESC"},
        {"DtsPCargo", RowsOf("bi_cargo", "cod_empr=PSMCOD_EMPR cod_carg=PSTCOD_CARG")},
        {"DtsPEmpresa", RowsOf("gn_empre", "cod_empr=PCODEMPR")},
        {"DtsPGnAniveDp", RowsOf("gn_anive", "ide_arbo=P_IDE_ARBO cod_empr=P_COD_EMPR rmt_aniv=P_RMT_ANIV")},
        {"DtsPGnCcost", RowsOf("gn_ccost", "cod_empr=P_COD_EMPR cod_ccos=P_COD_CCOS")},
        {"DtsPGnDempr", RowsOf("gn_dempr", "cod_empr=P_COD_EMPR tip_duco=P_TIP_DUCO")},
        {"DtsPGnEmpre",
         "SELECT e.cod_empr, e.nom_empr FROM gn_empre e JOIN gn_usemp u ON u.cod_empr = e.cod_empr "
         "WHERE u.cod_usua = :" +
             kSessionUserParameter + " ORDER BY e.cod_empr"},
        {"DtsPGnInfsc", RowsOf("gn_infsc", "cod_empr=COD_EMPR cod_secc=COD_SECC")},
        {"DtsPGnMoned", RowsOf("gn_moned", "cod_mone=P_COD_MONE")},
        {"DtsPGnPsegu", RowsOf("gn_psegu", "cod_usua=" + kSessionUserParameter)},
        {"DtsPGnRgpro", RowsOf("gn_rgpro", "cod_empr=PSM_COD_EMPR rmt_ipro=PIN_RMT_IPRO")},
        {"DtsPInsertaLog", "SELECT * FROM nm_inlog WHERE 1 = 0"},
        {"DtsPNmAux02", "SELECT n.*, e.nom_empl, e.ape_empl FROM nm_preno n, bi_emple e WHERE 1 = 0"},
        {"DtsPNmCentp", RowsOf("nm_centp", "cod_empr=P_COD_EMPR cod_cenp=P_COD_CENP")},
        {"DtsPNmConce", RowsOf("nm_conce", "cod_empr=P_COD_EMPR cod_conc=P_COD_CONC")},
        {"DtsPNmContr", RowsOf("nm_contr", "cod_empr=P_COD_EMPR cod_empl=P_COD_EMPL nro_cont=P_NRO_CONT")},
        {"DtsPNmContrAux", "SELECT * FROM nm_contr WHERE 1 = 0"},
        {"DtsPNmEntid", RowsOf("nm_entid", "cod_empr=P_COD_EMPR") + " AND cod_sucu = 0"},
        {"DtsPNmEparc", RowsOf("nm_eparc", "cod_empr=PSM_COD_EMPR")},
        {"DtsPNmGprot", RowsOf("nm_gprot", "cod_empr=P_COD_EMPR cod_gpro=P_COD_GPRO")},
        {"DtsPNmHgpro", RowsOf("nm_hgpro", "cod_empr=P_COD_EMPR cod_empl=P_COD_EMPL nro_cont=P_NRO_CONT") +
                            " AND fec_inic <= :P_FEC_INIC ORDER BY fec_inic DESC"},
        {"DtsPNmTNomi", RowsOf("nm_tnomi", "cod_empr=P_COD_EMPR cod_tnom=P_COD_TNOM")},
        {"DtsPNmTprot", RowsOf("nm_gprot", "cod_empr=codempr cod_gpro=codprot")},
        {"DtsPPeConfi", RowsOf("pe_confi", "cod_empr=P_COD_EMPR")},
        {"DtsPProto", RowsOf("nm_gprot", "cod_empr=PSMCOD_EMPR cod_gpro=PSMCOD_GPRO")},
        {"DtsPSoAreas", RowsOf("so_areas", "cod_empr=P_COD_EMPR cod_area=P_COD_AREA")},
        {"SPrvdrGnWebse", RowsOf("gn_webse", "cod_empr=P_COD_EMPR tip_serv=P_TIP_SERV")},
    };
    // These serve whatever a run builds; until then they show no rows.
    for (const char* name : {"Aux", "ContrCcosPreno", "CountPreno", "NmPreno", "Reportes", "ReportesAux",
                             "ReportesCont", "ReporteSustituto", "Temporal"})
        providers.insert(QString("DtsP") + name, "SELECT * FROM nm_preno WHERE 1 = 0");
    // The datasets of these always bring their statement.
    for (const char* name :
         {"BiHvint2", "BusPago",  "CntrAux",   "ConContr",  "ConEmple",   "ForPago",   "GnAnive",
          "GnArbol",  "GnDigif",  "GnNivel",   "GnNivelDp", "GnReter",    "GnUsuar",   "Hsuel",
          "Nivel",    "NmAPPens", "NmAux01",   "NmAux03",   "NmAux04",    "NmConcInt", "NmConfec",
          "NmCuent",  "NmCuent2", "NmCuent2n", "NmCuentn",  "NmCuentRep", "NmDiasn",   "NmEncar",
          "NmEntid2", "NmEpard",  "NmHicar",   "NmHsuel",   "NmInlog",    "NmNoved",   "NmNovedSaldo",
          "NmParam",  "NmParco",  "NmPerio",   "NmProto",   "NmSaDin",    "NmSucur",   "NomNive",
          "NovEmpl",  "Observa",  "Tercero"})
        providers.insert(QString("DtsP") + name, {});
    return providers;
}

}  // namespace

QString ProviderStatement(const QString& provider, const QString& statement) {
    // Built on the first call and kept, so later calls only look names up.
    static const QHash<QString, QString> kProviders = AllProviders();
    const auto found = kProviders.find(provider);
    // An unknown name is refused even when a statement comes with it. The lookup tells upper from
    // lower case.
    if (found == kProviders.end()) throw Error("El servidor no tiene el proveedor " + provider);
    // A statement of nothing but blanks counts as none; any other is returned just as it was sent.
    if (!QStringView(statement).trimmed().isEmpty()) return statement;
    // An empty entry marks a provider that is known but depends on being sent a statement.
    if (found->isEmpty()) throw Error("El proveedor " + provider + " no tiene sentencia propia");
    return *found;
}

}  // namespace zolmar
