// The look-ups of the computations and the reports.
#include "payroll_data/datasets/definitions.h"

namespace zolmar::vexora::datasets {

std::vector<DataSetDef> ReportLookUps() {
    return {
        {.name = "QryNmEntid",
         .provider = "DtsPNmEntid",
         .params = {{"P_COD_EMPR", kUnknown}},
         .fields = {Small("cod_empr"), Small("cod_enti"), Text("nom_enti", 40), Text("tip_enti", 3)}},
        {.name = "QryNmEntid2",
         .provider = "DtsPNmEntid2",
         .statement = "select cod_empr, cod_enti, nom_enti, tip_enti from nm_entid where cod_empr = "
                      ":P_COD_EMPR AND cod_sucu = 0 AND (tip_enti in ('AFP', 'EPS', 'AFC'))",
         .params = {{"P_COD_EMPR", kSmallInt}},
         .fields = {Small("COD_EMPR"), Small("COD_ENTI"), Text("NOM_ENTI", 40), Text("tip_enti", 3)}},
        {.name = "QryNmSucur",
         .provider = "DtsPNmSucur",
         .statement = "select cod_empr, cod_enti, nom_enti, tip_enti, cod_sucu from nm_entid where "
                      "cod_empr = :P_COD_EMPR AND (tip_enti = 'COR' OR tip_enti = 'BAN') and cod_sucu <> "
                      "0",
         .params = {{"P_COD_EMPR", kSmallInt}},
         .fields = {Small("COD_EMPR"), Small("COD_ENTI"), Text("NOM_ENTI", 40), Text("TIP_ENTI", 3),
                    Small("COD_SUCU")}},
        {.name = "QryNmCuentRep",
         .provider = "DtsPNmCuentRep",
         .statement = "SELECT nm_contr.for_pago, nm_cuent.* FROM nm_contr INNER JOIN nm_cuent ON "
                      "nm_contr.cod_empr = nm_cuent.cod_empr AND nm_contr.cod_empl = nm_cuent.cod_empl "
                      "AND nm_contr.nro_cont = nm_cuent.nro_cont WHERE nm_cuent.cod_empr = :PCOD_EMPR "
                      "AND (nm_cuent.tip_enti = 'BAN' or nm_cuent.tip_enti = 'COR') AND "
                      "nm_cuent.cod_empl = :PCOD_EMPL AND nm_cuent.nro_cont = :PNRO_CONT",
         .params = {{"PCOD_EMPR", kSmallInt}, {"PCOD_EMPL", kFloat}, {"PNRO_CONT", kText}},
         .fields = {Text("nro_cuen", 20), Text("cla_cuen", 10), Text("FOR_PAGO", 1),  Small("cod_empr"),
                    Whole("rmt_cuen"),    Real("cod_empl"),     Text("nro_cont", 12), Text("tip_enti", 3),
                    Small("cod_enti"),    Small("cod_sucu"),    Moment("fec_inic"),   Text("ant_enti", 5),
                    Text("ant_sucu", 10), Text("ind_camb", 1),  Small("nro_pars"),    Text("act_usua", 8),
                    Moment("act_hora"),   Text("act_esta", 1),  Text("tip_dist", 1),  Text("SUS_PATR", 1),
                    Text("TIP_MONE", 3),  Moment("FEC_MOVI"),   Real("POR_TCCF"),     Moment("FEC_TCCF")}},
        {.name = "QryNmNoved",
         .provider = "DtsPNmNoved",
         .statement = "select a.cod_empr,a.cod_conc,a.cod_empl,a.sec_conc,a.sal_nove,a.nro_cont,"
                      "a.fec_pago from nm_noved a,nm_conce b where a.cod_empr = b.cod_empr and "
                      "a.cod_conc = b.cod_conc and b.res_sald = 'S' and a.cod_empr = :P_COD_EMPR and "
                      "a.cod_empl = :P_COD_EMPL and a.nro_cont = :P_NRO_CONT",
         .params = {{"P_COD_EMPR", kSmallInt}, {"P_COD_EMPL", kFloat}, {"P_NRO_CONT", kText}},
         .fields = {Small("cod_empr"), Small("cod_conc"), Real("cod_empl"), Whole("SEC_CONC"),
                    Real("sal_nove"), Text("nro_cont", 12), Moment("fec_pago")}},
        {.name = "QryNmNovedSaldo",
         .provider = "DtsPNmNovedSaldo",
         .statement = "select a.cod_empr,a.cod_conc,a.cod_empl,a.sec_conc,a.sal_nove,a.nro_cont,"
                      "a.fec_pago from nm_noved a,nm_conce b where a.cod_empr = b.cod_empr and "
                      "a.cod_conc = b.cod_conc and b.res_sald = 'S' and a.cod_empr = :P_COD_EMPR and "
                      "a.cod_empl = :P_COD_EMPL and a.nro_cont = :P_NRO_CONT and a.cod_conc =:P_COD_CONC",
         .params = {{"P_COD_EMPR", kSmallInt, 0},
                    {"P_COD_EMPL", kFloat, 0.0},
                    {"P_NRO_CONT", kText, ""},
                    {"P_COD_CONC", kSmallInt, 0}},
         .fields = {Small("COD_EMPR"), Small("COD_CONC"), Real("COD_EMPL"), Whole("SEC_CONC"),
                    Real("SAL_NOVE"), Text("NRO_CONT", 12), Moment("FEC_PAGO")}},
        {.name = "QryHsuel",
         .provider = "DtsPHsuel",
         .statement = "select sue_basi from nm_hsuel where cod_empr = :psmcod_empr and cod_empl = "
                      ":pdocod_empl and nro_cont = :pstnro_cont and fec_nove <= :pdtfec_nove order by "
                      "fec_nove desc, rmt_hsue desc",
         .params = {{"psmcod_empr", kSmallInt},
                    {"pdocod_empl", kFloat},
                    {"pstnro_cont", kText},
                    {"pdtfec_nove", kDateTime}},
         .fields = {Real("sue_basi")}},
        {.name = "QryNmSaDin",
         .provider = "DtsPNmSaDin",
         .statement = "select a.cod_empr, a.cod_empl, a.nro_cont, a.fec_proc, a.fec_inic, a.fec_fina, "
                      "a.sal_base, a.dia_trab, a.val_sdis from NM_SADIN a where a.COD_EMPR = :cod_empr "
                      "and a.COD_EMPL = :cod_empl and a.NRO_CONT = :nro_cont and :fec_acum BETWEEN "
                      "a.FEC_inic and a.FEC_fina order by fec_proc DESC",
         .params = {{"cod_empr", kSmallInt, 0},
                    {"cod_empl", kFloat, 0.0},
                    {"nro_cont", kText, "0"},
                    {"fec_acum", kDateTime, DateTime()}},
         .fields = {Small("cod_empr"), Real("cod_empl"), Text("nro_cont", 12), Moment("fec_proc"),
                    Moment("fec_inic"), Moment("fec_fina"), Real("sal_base"), Small("dia_trab"),
                    Real("val_sdis")}},
        {.name = "QryNmAPPens",
         .provider = "DtsPNmAPPens",
         .statement = "select sum(val_tota) as val_tota from nm_preno where cod_empr = :pcodemor and "
                      "cod_empl = :pcdoempl and nro_cont = :pnrocont and cod_conc = :pcodconc and "
                      "fec_acum >= :fecacumi and fec_acum <= :fecacumf union all select sum(val_tota) as "
                      "val_tota from nm_acumu where cod_empr = :pcodemor and cod_empl = :pcdoempl and "
                      "nro_cont = :pnrocont and cod_conc = :pcodconc and fec_acum >= :fecacumi and "
                      "fec_acum <= :fecacumf",
         .params = {{"pcodemor", kSmallInt},
                    {"pcdoempl", kFloat},
                    {"pnrocont", kText},
                    {"pcodconc", kSmallInt},
                    {"fecacumi", kDateTime},
                    {"fecacumf", kDateTime}},
         .fields = {Real("val_tota")}},
        {.name = "QryNmParam",
         .provider = "DtsPNmParam",
         .statement = "select ibc_maxi from nm_param where cod_empr = :pcodempr",
         .params = {{"pcodempr", kSmallInt}},
         .fields = {Real("ibc_maxi")}},
        {.name = "QryNmEpard",
         .provider = "DtsPNmEpard",
         .statement = "select uvt_valo from nm_epard where cod_empr = :pcodempr",
         .params = {{"pcodempr", kSmallInt}},
         .fields = {Real("uvt_valo")}},
        {.name = "QryObserva",
         .provider = "DtsPObserva",
         .statement = "SELECT OBS_ERVA FROM NM_PRENO WHERE COD_EMPR =:PCODEMPR AND COD_EMPL =:PCODEMPL "
                      "AND NRO_CONT =:PNROCONT AND COD_CONC =:PCODCONC AND FEC_ACUM >=:PFECACUM",
         .params = {{"PCODEMPR", kSmallInt},
                    {"PCODEMPL", kFloat},
                    {"PNROCONT", kText},
                    {"PCODCONC", kSmallInt},
                    {"PFECACUM", kDateTime}},
         .fields = {Text("OBS_ERVA", 40)}},
        {.name = "QryNmConcInt",
         .provider = "DtsPNmConcInt",
         .statement = "select cod_conc from nm_conce where cod_empr = :P_COD_EMPR and cod_acum = "
                      ":P_COD_ACUM and cod_conc <> :P_COD_CONC",
         .params = {{"P_COD_EMPR", kSmallInt}, {"P_COD_ACUM", kUnknown}, {"P_COD_CONC", kInteger}},
         .fields = {Small("COD_CONC")}},
        {.name = "QryNmHicar",
         .provider = "DtsPNmHicar",
         .statement = "SELECT COD_CARG FROM NM_HICAR WHERE COD_EMPR = :P_COD_EMPR AND COD_EMPL = "
                      ":P_COD_EMPL AND NRO_CONT = :P_NRO_CONT AND FEC_MOVE <= :P_FEC_MOVI ORDER BY "
                      "RMT_HICA DESC",
         .params = {{"P_COD_EMPR", kSmallInt},
                    {"P_COD_EMPL", kFloat},
                    {"P_NRO_CONT", kText},
                    {"P_FEC_MOVI", kDateTime}},
         .fields = {Text("COD_CARG", 6)}},
        {.name = "QryBiHvint",
         .provider = "DtsPBiHvint",
         .params =
             {{"pCodEmpr", kInteger}, {"pCodEmpl", kFloat}, {"pNroCont", kText}, {"pFecFina", kDateTime}},
         .fields = {Text("cod_carg", 6)}},
        {.name = "QryBiHvint2",
         .provider = "DtsPBiHvint2",
         .statement = "SELECT TIP_SALA, TIP_CONT, TIP_REMU FROM BI_HVINT WHERE COD_EMPR = :P_COD_EMPR "
                      "AND COD_EMPL = :P_COD_EMPL AND NRO_CONT = :P_NRO_CONT AND FEC_NOVE <= :P_FEC_NOVE "
                      "ORDER BY FEC_NOVE DESC",
         .params = {{"P_COD_EMPR", kSmallInt},
                    {"P_COD_EMPL", kFloat},
                    {"P_NRO_CONT", kText},
                    {"P_FEC_NOVE", kDateTime}},
         .fields = {Text("TIP_SALA", 1), Text("TIP_CONT", 1), Text("TIP_REMU", 1)}},
        {.name = "QryNmHgpro",
         .provider = "DtsPNmHgpro",
         .params = {{"P_COD_EMPR", kSmallInt},
                    {"P_COD_EMPL", kFloat},
                    {"P_NRO_CONT", kText},
                    {"P_FEC_INIC", kDateTime}},
         .fields = {Text("TIP_SALA", 1)}},
        {.name = "QryBiCargo",
         .provider = "DtsPBiCargo",
         .params = {{"P_COD_EMPR", kSmallInt}, {"P_COD_CARG", kText}},
         .fields = {Small("cod_empr"), Text("cod_carg", 6), Text("gra_carg", 4), Text("esc_carg", 1),
                    Text("nom_carg", 40), Real("sue_basi"), Real("gas_repr"), Real("pri_tecn"),
                    Real("pri_anti"), Small("num_carg"), Small("num_ocup"), Text("cod_nive", 2),
                    Text("nom_nive", 40), Small("nro_nive")}},
        {.name = "QryAcNivel",
         .provider = "DtsPAcNivel",
         .params = {{"PSM_COD_EMPR", kSmallInt}, {"PST_COD_NIVE", kText}},
         .fields = {Small("COD_EMPR"), Text("COD_NIVE", 2), Text("NOM_NIVE", 40), Small("NRO_NIVE"),
                    Text("ACT_USUA", 8), Moment("ACT_HORA"), Text("ACT_ESTA", 1), Real("SUE_MAXI"),
                    Real("SUE_MINI"), Real("SUE_PROM"), Real("PUN_MAXI"), Real("PUN_MINI"), Real("PUN_PROM"),
                    Memo("DES_NIVE"), Whole("CAS_CONT"), Text("ADJ_GUID", 36)}},
        {.name = "QryNmTprot",
         .provider = "DtsPNmTprot",
         .params = {{"codempr", kSmallInt}, {"codprot", kSmallInt}},
         .fields = {Text("nom_gpro", 40)}},
        {.name = "QryConContr",
         .provider = "DtsPConContr",
         .statement = "select cod_empr, cod_empl, nro_cont, cod_carg, cod_ccos, sue_basi, for_pago, "
                      "fec_ingr, fec_anti from nm_contr where cod_empr = :codempr and cod_empl = "
                      ":codempl and nro_cont = :nrocont",
         .params = {{"codempr", kSmallInt}, {"codempl", kFloat}, {"nrocont", kText}}},
        {.name = "QryNmConfec",
         .provider = "DtsPNmConfec",
         .statement = "select sum (a.val_conc) AS val_conc from nm_hocof a, nm_contr b where a.cod_empr "
                      "= b.cod_empr and a.cod_empl = b.cod_empl and a.nro_cont = b.nro_cont and "
                      "a.fec_nove = b.fec_suel and a.cod_empr = :codempr and a.cod_empl = :pcodempl and "
                      "a.nro_cont = :pnrocont",
         .params = {{"CODEMPR", kSmallInt}, {"PCODEMPL", kFloat}, {"PNROCONT", kText}},
         .fields = {Real("VAL_CONC")}},
        {.name = "QryGnNivelDp",
         .provider = "DtsPGnNivelDp",
         .statement = "select * from gn_nivel where num_nive =:NUM_NIVE AND cod_nive =:COD_NIVE AND "
                      "ide_nive =:IDE_NIVE AND cod_arbo =:COD_ARBO AND cod_empr = :COD_EMPR",
         .params = {{"NUM_NIVE", kSmallInt, 0},
                    {"COD_NIVE", kSmallInt, 0},
                    {"IDE_NIVE", kInteger, 0},
                    {"COD_ARBO", kSmallInt, 0},
                    {"COD_EMPR", kSmallInt}},
         .fields = {Text("nom_nive", 90)}},
        {.name = "QryGnAniveDp",
         .provider = "DtsPGnAniveDp",
         .params = {{"P_IDE_ARBO", kText}, {"P_COD_EMPR", kSmallInt}, {"P_RMT_ANIV", kSmallInt}},
         .fields = {Small("cod_empr"), Whole("rmt_aniv"), Small("cod_arbo"), Text("ide_arbo", 2),
                    Small("num_nive"), Small("cod_nive"), Whole("rmt_ante"), Text("act_usua", 8),
                    Moment("act_hora"), Text("act_esta", 1), Whole("IDE_NIVE"), Text("EST_ACTI", 1),
                    Text("PER_MOVI", 1)}},
        {.name = "QrySoAreas",
         .provider = "DtsPSoAreas",
         .params = {{"P_COD_EMPR", kSmallInt}, {"P_COD_AREA", kInteger}},
         .fields = {Whole("COD_AREA"), Text("NOM_AREA", 60)}},
        {.name = "QryGnDempr",
         .provider = "DtsPGnDempr",
         .params = {{"P_COD_EMPR", kInteger}, {"P_TIP_DUCO", kText}},
         .fields = {Text("TIP_DUCO", 1), Text("NOM_TIDO", 50)}},
        {.name = "QryGnInfsc",
         .provider = "DtsPGnInfsc",
         .params = {{"COD_EMPR", kSmallInt, 0}, {"COD_SECC", kText, ""}},
         .fields = {Text("NIT_SECC", 10)}},
        {.name = "QryNmProto",
         .provider = "DtsPNmProto",
         .statement = "SELECT COD_CONC FROM NM_PROTO WHERE COD_EMPR = :PCOD_EMPR AND COD_PROT = "
                      ":PCOD_PROT AND COD_CONC = :PCOD_CONC",
         .params = {{"PCOD_EMPR", kSmallInt}, {"PCOD_PROT", kSmallInt}, {"PCOD_CONC", kSmallInt}}},
    };
}

}  // namespace zolmar::vexora::datasets
