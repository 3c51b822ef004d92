// The look-ups that no screen or report opens at present.
#include "payroll_data/datasets/definitions.h"

namespace zolmar::vexora::datasets {

std::vector<DataSetDef> SpareLookUps() {
    return {
        {.name = "QryAux", .provider = "DtsPAux"},
        {.name = "QryBusPago",
         .provider = "DtsPBusPago",
         .statement = "select * from nm_centp where cod_empr = :pcodempr order by nom_cenp",
         .params = {{"pcodempr", kSmallInt}}},
        {.name = "QryNmDiasn",
         .provider = "DtsPNmDiasn",
         .statement = "select * from nm_diasn where cod_empr = :pCodEmpr and cod_empl = :pCodEmpl and "
                      "nro_cont = :pNroCont and fec_hast >= :pFecInic",
         .params =
             {{"pCodEmpr", kInteger}, {"pCodEmpl", kFloat}, {"pNroCont", kText}, {"pFecInic", kDateTime}}},
        {.name = "QryNovEmpl",
         .provider = "DtsPNovEmpl",
         .statement = "select sum(sal_nove) as sal_nove from nm_noved where cod_empr = :codempr and "
                      "cod_empl = :codempl and cod_conc = :codconc and sec_conc = :secconc",
         .params =
             {{"codempr", kSmallInt}, {"codempl", kFloat}, {"codconc", kSmallInt}, {"SECCONC", kSmallInt}},
         .fields = {Real("sal_nove")}},
        {.name = "QryConEmple",
         .provider = "DtsPConEmple",
         .statement = "select cod_empr, cod_empl, nom_empl, ape_empl, box_mail, cod_inte from bi_emple "
                      "where cod_empr = :codempr and cod_empl = :codempl",
         .params = {{"codempr", kSmallInt}, {"codempl", kFloat}},
         .fields = {Small("cod_empr"), Real("cod_empl"), Text("nom_empl", 25), Text("ape_empl", 25),
                    Text("box_mail", 50), Text("cod_inte", 6)}},
        {.name = "QryNmCuentn",
         .provider = "DtsPNmCuentn",
         .statement = "select cod_empr, cod_empl, nro_cont,cod_enti,nro_cuen, tip_enti, cod_sucu from "
                      "nm_cuent where cod_empr = :P_COD_EMPR AND (tip_enti = 'COR' OR tip_enti = 'BAN') "
                      "AND cod_empl = :CODEMPL AND nro_cont = :NROCONT",
         .params = {{"P_COD_EMPR", kSmallInt}, {"CODEMPL", kFloat}, {"NROCONT", kText}},
         .fields = {Small("COD_EMPR"), Real("COD_EMPL"), Text("NRO_CONT", 12), Small("COD_ENTI"),
                    Text("NRO_CUEN", 20), Text("TIP_ENTI", 3), Small("COD_SUCU")}},
        {.name = "QryNmCuent2n",
         .provider = "DtsPNmCuent2n",
         .statement = "select cod_empr, cod_empl, nro_cont,cod_enti, tip_enti , fec_inic, ant_enti, "
                      "ant_sucu from nm_cuent where cod_empr =:P_COD_EMPR AND cod_empl = :CODEMPL AND "
                      "nro_cont = :NROCONT AND tip_enti = :TIPENTI AND (tip_enti in ('EPS', 'AFP', "
                      "'AFC'))",
         .params = {{"P_COD_EMPR", kSmallInt}, {"CODEMPL", kFloat}, {"NROCONT", kText}, {"TIPENTI", kText}},
         .fields = {Small("COD_EMPR"), Real("COD_EMPL"), Text("NRO_CONT", 12), Small("COD_ENTI"),
                    Text("TIP_ENTI", 3), Moment("FEC_INIC"), Text("ANT_ENTI", 5), Text("ANT_SUCU", 10)}},
        {.name = "QryForPago",
         .provider = "DtsPForPago",
         .statement = "select for_pago from nm_contr where cod_empr = :codempr and cod_empl = :codempl "
                      "and nro_cont = :nrocont",
         .params = {{"codempr", kSmallInt}, {"codempl", kFloat}, {"nrocont", kText}},
         .fields = {Text("for_pago", 1)}},
        {.name = "QryNmEncar",
         .provider = "DtsPNmEncar",
         .statement = "SELECT COUNT(*) AS CANTIDAD,tip_enca FROM nm_encar WHERE cod_empr = :PSMCOD_EMPR "
                      "AND cod_empl = :PFLCOD_EMPL AND nro_cont = :PSTNRO_CONT AND ( (fec_inic <= "
                      ":PDAFECHA1 AND :PDAFECHA1 <= fec_fina) OR (fec_inic <= :PDAFECHA2 AND :PDAFECHA2 "
                      "<= fec_fina) OR (fec_inic > :PDAFECHA1 AND :PDAFECHA2 > fec_fina) ) GROUP BY "
                      "tip_enca",
         .params = {{"PSMCOD_EMPR", kSmallInt},
                    {"PFLCOD_EMPL", kFloat},
                    {"PSTNRO_CONT", kText},
                    {"PDAFECHA1", kDateTime},
                    {"PDAFECHA2", kDateTime}}},
        {.name = "QryNmHsuel",
         .provider = "DtsPNmHsuel",
         .statement = "select sue_basi from nm_hsuel where (cod_empr = :P_COD_EMPR) and (cod_empl = "
                      ":P_COD_EMPL) and (nro_cont = :P_NRO_CONT) and (fec_nove <= :P_FEC_HAST) and "
                      "(rmt_hsue = (select max(rmt_hsue) from nm_hsuel where (cod_empr = :P_COD_EMPR) "
                      "and (cod_empl = :P_COD_EMPL) and (nro_cont = :P_NRO_CONT) and (fec_nove <= "
                      ":P_FEC_HAST) ))",
         .params = {{"P_COD_EMPR", kSmallInt},
                    {"P_COD_EMPL", kFloat},
                    {"P_NRO_CONT", kText},
                    {"P_FEC_HAST", kDateTime}},
         .fields = {Real("sue_basi")}},
        {.name = "QryGnReter",
         .provider = "DtsPGnReter",
         .statement = "select cod_rela from gn_reter where cod_empr = :pcodempr and cod_terc = :pcodterc",
         .params = {{"pcodempr", kSmallInt}, {"pcodterc", kSmallInt}},
         .fields = {Text("cod_rela", 20)}},
        {.name = "QryGnAnive",
         .provider = "DtsPGnAnive",
         .statement = "SELECT RMT_ANTE FROM GN_ANIVE WHERE (COD_EMPR = :P_COD_EMPR) AND (COD_ARBO = "
                      ":P_COD_ARBO) AND (IDE_ARBO = 'BI') AND (RMT_ANIV = :P_RMT_NIVE) AND (COD_NIVE = "
                      ":P_COD_NIVE) AND (NUM_NIVE = :P_NUM_NIVE)",
         .params = {{"P_COD_EMPR", kSmallInt},
                    {"P_COD_ARBO", kSmallInt},
                    {"P_RMT_NIVE", kInteger},
                    {"P_COD_NIVE", kSmallInt},
                    {"P_NUM_NIVE", kSmallInt}}},
        {.name = "QryCntrAux",
         .provider = "DtsPCntrAux",
         .statement = "SELECT TIP_CNFJ FROM NM_CONTR WHERE COD_EMPR = :P_COD_EMPR AND COD_EMPL = "
                      ":P_COD_EMPL AND NRO_CONT = :P_NRO_CONT",
         .params = {{"P_COD_EMPR", kSmallInt}, {"P_COD_EMPL", kFloat}, {"P_NRO_CONT", kText}},
         .fields = {Text("TIP_CNFJ", 1)}},
    };
}

}  // namespace zolmar::vexora::datasets
