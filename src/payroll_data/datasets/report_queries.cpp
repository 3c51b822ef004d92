// The reports' queries, the dataset for any statement, and the pay slip in memory.
#include "payroll_data/datasets/definitions.h"

namespace zolmar::vexora::datasets {

std::vector<DataSetDef> ReportQueries() {
    return {
        {.name = "QryReportes", .provider = "DtsPReportes"},
        {.name = "QryReportesAux", .provider = "DtsPReportesAux"},
        {.name = "QryReporteSustituto", .provider = "DtsPReporteSustituto"},
        {.name = "QryReportesCont", .provider = "DtsPReportesCont"},
        {.name = "QryNmAux01",
         .provider = "DtsPNmAux01",
         .statement = "select a.cod_empr,a.cod_empl,a.nro_cont,b.cod_enti,b.nro_cuen,b.tip_enti,"
                      "b.cla_cuen,b.for_pago from nm_contr a ,nm_cuent b where a.cod_empr = b.cod_empr "
                      "and a.cod_empl = b.cod_empl and a.nro_cont = b.nro_cont and (b.tip_enti = 'BAN' "
                      "or b.tip_enti ='COR') and 1 = 0",
         .fields = {Small("cod_empr"), Real("cod_empl"), Text("NRO_CONT", 12), Small("cod_enti"),
                    Text("nro_cuen", 20), Text("tip_enti", 3), Text("cla_cuen", 10), Text("for_pago", 1)}},
        {.name = "QryNmAux02",
         .provider = "DtsPNmAux02",
         .fields = {Small("cod_empr"),   Real("cod_empl"),     Text("nom_empl", 25), Text("ape_empl", 25),
                    Moment("fec_acum"),  Real("val_acum"),     Real("can_acum"),     Small("cod_conc"),
                    Text("tip_nomi", 1), Text("nro_cont", 12), Text("tip_sala", 1),  Small("cod_tnom"),
                    Small("cod_cenp"),   Whole("SEC_CONC"),    Small("cod_acum"),    Small("num_cuot"),
                    Small("per_acum"),   Small("mes_acum"),    Real("num_dias"),     Moment("fec_inic"),
                    Moment("fec_fina"),  Real("val_tota"),     Real("num_diar"),     Real("val_real"),
                    Small("cod_arbo"),   Small("cod_ccos"),    Whole("cod_niv1"),    Whole("cod_niv2"),
                    Whole("cod_niv3"),   Whole("cod_niv4"),    Whole("cod_niv5"),    Whole("cod_niv6"),
                    Whole("cod_niv7"),   Whole("rmt_nive"),    Small("cod_gpro")}},
        {.name = "QryNmAux03",
         .provider = "DtsPNmAux03",
         .statement = "select b.cod_empr,b.cod_conc, a.cod_empl, b.can_acum, b.val_acum, a.cod_carg, "
                      "c.nom_carg, c.cod_nive, a.cod_ccos, a.cod_cenp, a.cod_arbo, a.ide_arbo, "
                      "a.cod_niv1, a.cod_niv2, a.cod_niv3, a.cod_niv4, a.cod_niv5, a.cod_niv6, "
                      "a.cod_niv7, b.cod_terc from nm_contr a,nm_preno b,bi_cargo c where a.cod_empr = "
                      "b.cod_empr and a.cod_empl = b.cod_empl and a.nro_cont = b.nro_cont and a.cod_empr "
                      "= c.cod_empr and a.cod_carg = c.cod_carg and 1 = 0",
         .fields = {Small("cod_empr"), Small("cod_conc"),   Real("cod_empl"),     Real("can_acum"),
                    Real("val_acum"),  Text("cod_carg", 6), Text("nom_carg", 40), Text("cod_nive", 2),
                    Small("cod_ccos"), Small("cod_cenp"),   Small("cod_arbo"),    Text("ide_arbo", 2),
                    Whole("cod_niv1"), Whole("cod_niv2"),   Whole("cod_niv3"),    Whole("cod_niv4"),
                    Whole("cod_niv5"), Whole("cod_niv6"),   Whole("cod_niv7"),    Real("cod_terc")}},
        {.name = "QryNmAux04",
         .provider = "DtsPNmAux04",
         .statement = "select a.cod_empr, a.cod_empl, b.nom_empl, b.ape_empl, a.nro_cont, a.cod_ccos, "
                      "a.cod_carg, a.tip_cont, a.cod_cenp, a.cod_gpro, a.cod_tnom, a.ind_acti, "
                      "a.fec_deja from nm_contr a, bi_emple b where a.cod_empl not in (select "
                      "distinct(cod_empl) from nm_preno where fec_acum >= :P_FEC_INIC and fec_acum <= "
                      ":P_FEC_FINA ) and a.cod_empr = b.cod_empr and a.cod_empl = b.cod_empl",
         .params = {{"P_FEC_INIC", kDateTime}, {"P_FEC_FINA", kDateTime}},
         .fields = {Small("cod_empr"), Real("cod_empl"), Text("nom_empl", 25), Text("ape_empl", 25),
                    Text("nro_cont", 12), Small("cod_ccos"), Text("cod_carg", 6), Text("tip_cont", 1),
                    Small("cod_cenp"), Small("cod_gpro"), Small("cod_tnom"), Text("ind_acti", 1),
                    Moment("fec_deja")}},
        {.name = "QryNmContrAux",
         .provider = "DtsPNmContrAux",
         .fields = {Small("cod_empr"), Real("cod_empl"), Text("nro_cont", 12), Small("cod_ccos"),
                    Text("cod_carg", 6), Text("tip_cont", 1), Small("cod_cenp"), Small("cod_gpro"),
                    Small("cod_tnom"), Text("ind_acti", 1), Moment("fec_deja"), Moment("fec_cont")}},
        {.name = "QryContrCcosPreno", .provider = "DtsPContrCcosPreno"},
        {.name = "QryCountEmpl", .provider = "DtsPTemporal"},
        {.name = "QryCountPreno", .provider = "DtsPCountPreno"},
        {.name = "QryTemporal", .provider = "DtsPTemporal"},
        {.name = "QryReportePDF",
         .fields = {Whole("cod_empr"), Real("cod_empl"), Whole("cod_conc"), Real("val_acum"),
                    Moment("fec_acum"), Real("can_acum"), Whole("cod_ccos"), Text("nro_cont", 12),
                    Whole("sec_conc"), Real("val_tota"), Text("tip_sala", 1)},
         .indexFieldNames = "cod_empr;cod_empl;cod_conc;cod_ccos;fec_acum"},
    };
}

}  // namespace zolmar::vexora::datasets
