// The look-ups of the payroll row's rules. They are re-queried by position: mind the parameters' order.
#include "payroll_data/datasets/definitions.h"

namespace zolmar::vexora::datasets {

std::vector<DataSetDef> RowLookUps() {
    return {
        {.name = "QryNmContr",
         .provider = "DtsPNmContr",
         .params = {{"P_COD_EMPR", kSmallInt}, {"P_COD_EMPL", kFloat}, {"P_NRO_CONT", kText}},
         .fields = {Small("cod_empr"),   Text("nro_cont", 12), Real("cod_empl"),    Small("cod_tnom"),
                    Small("cod_gpro"),   Text("cod_carg", 6),  Whole("rmt_nive"),   Small("cod_ccos"),
                    Small("cod_cenp"),   Text("tip_sala", 1),  Small("cod_arbo"),   Text("ide_arbo", 2),
                    Whole("cod_niv1"),   Whole("cod_niv2"),    Whole("cod_niv3"),   Whole("cod_niv4"),
                    Whole("cod_niv5"),   Whole("cod_niv6"),    Whole("cod_niv7"),   Text("for_pago", 1),
                    Text("ind_acti", 1), Real("sue_basi"),     Real("con_fij1"),    Real("con_fij2"),
                    Real("con_fij3"),    Moment("fec_deja"),   Text("com_flex", 1), Whole("cod_area"),
                    Text("tip_cont", 1), Text("tip_remu", 1)}},
        {.name = "QryNmGprot",
         .provider = "DtsPNmGprot",
         .params = {{"P_COD_EMPR", kSmallInt}, {"P_COD_GPRO", kInteger}},
         .fields = {Small("cod_empr"), Small("cod_gpro"), Text("nom_gpro", 40), Small("cod_pare")}},
        {.name = "QryBiEmple",
         .provider = "DtsPBiEmple",
         .params = {{"P_COD_EMPR", kSmallInt}, {"P_COD_EMPL", kFloat}},
         .fields = {Text("NOM_EMPL", 25), Text("APE_EMPL", 40), Text("COD_INTE", 20), Text("BOX_MAIL", 250),
                    Text("TIP_DOCU", 1), Text("REL_EMPL", 20)}},
        {.name = "QryNmConce",
         .provider = "DtsPNmConce",
         .params = {{"P_COD_EMPR", kSmallInt}, {"P_COD_CONC", kSmallInt}},
         .fields = {Small("cod_empr"), Small("cod_conc"), Text("nom_conc", 40), Text("res_sald", 1),
                    Text("tip_conc", 1), Small("cod_acum")}},
        {.name = "QryNmCentp",
         .provider = "DtsPNmCentp",
         .params = {{"P_COD_EMPR", kSmallInt}, {"P_COD_CENP", kSmallInt}},
         .fields = {Small("cod_empr"), Small("cod_cenp"), Text("nom_cenp", 40)}},
        {.name = "QryGnCcost",
         .provider = "DtsPGnCcost",
         .params = {{"P_COD_EMPR", kSmallInt}, {"P_COD_CCOS", kSmallInt}},
         .fields = {Text("nom_ccos", 90), Small("cod_ccos"), Small("cod_empr")}},
        {.name = "QryNmTNomi",
         .provider = "DtsPNmTNomi",
         .params = {{"P_COD_EMPR", kSmallInt}, {"P_COD_TNOM", kInteger}},
         .fields = {Small("cod_empr"), Small("cod_tnom"), Text("nom_tnom", 40)}},
        {.name = "QryCargo",
         .provider = "DtsPCargo",
         .params = {{"PSMCOD_EMPR", kSmallInt}, {"PSTCOD_CARG", kText}},
         .fields = {Text("COD_NIVE", 2), Text("nom_carg", 40)}},
        {.name = "QryNomNive",
         .provider = "DtsPNomNive",
         .statement = "select nom_nive from ac_nivel where cod_empr = :PSMCOD_EMPR AND cod_nive = "
                      ":PSTCOD_NIVE",
         .params = {{"PSMCOD_EMPR", kSmallInt}, {"PSTCOD_NIVE", kText}},
         .fields = {Text("NOM_NIVE", 40)}},
        {.name = "QryProto",
         .provider = "DtsPProto",
         .params = {{"PSMCOD_EMPR", kSmallInt}, {"PSMCOD_GPRO", kInteger}},
         .fields = {Text("NOM_GPRO", 40)}},
        {.name = "QryTercero",
         .provider = "DtsPTercero",
         .statement = "select nom_terc from gn_terce where cod_empr = :PSMCOD_EMPR AND cod_terc = "
                      ":PFLCOD_TERC",
         .params = {{"PSMCOD_EMPR", kSmallInt}, {"PFLCOD_TERC", kFloat}},
         .fields = {Text("NOM_TERC", 40)}},
        {.name = "QryNmCuent",
         .provider = "DtsPNmCuent",
         // The first is the account that the pay slip names, and the one that the bank reports pay to.
         .statement = "select cod_empr, cod_empl, nro_cont,cod_enti,nro_cuen, tip_enti, cod_sucu from "
                      "nm_cuent where cod_empr = :P_COD_EMPR AND (tip_enti = 'COR' OR tip_enti = 'BAN') "
                      "AND COD_EMPL = :COD_EMPL AND NRO_CONT = :NRO_CONT order by rmt_cuen",
         .params = {{"P_COD_EMPR", kSmallInt}, {"COD_EMPL", kFloat, 0.0}, {"NRO_CONT", kText, ""}},
         .fields = {Small("cod_empr"), Real("cod_empl"), Text("nro_cont", 12), Small("cod_enti"),
                    Text("nro_cuen", 20), Text("tip_enti", 3), Small("COD_SUCU")}},
        {.name = "QryNmCuent2",
         .provider = "DtsPNmCuent2",
         .statement = "select cod_empr, cod_empl, nro_cont,cod_enti, tip_enti , fec_inic, ant_enti, "
                      "ant_sucu, nro_cuen from nm_cuent WHERE cod_empr =:P_COD_EMPR AND COD_EMPL = "
                      ":COD_EMPL AND NRO_CONT = :NRO_CONT AND (tip_enti in ('EPS', 'AFP', 'AFC'))",
         .params = {{"P_COD_EMPR", kSmallInt}, {"COD_EMPL", kFloat, 0.0}, {"NRO_CONT", kText, ""}},
         .fields = {Small("cod_empr"), Real("cod_empl"), Small("cod_enti"), Text("tip_enti", 3),
                    Text("NRO_CONT", 12), Moment("FEC_INIC"), Text("ANT_ENTI", 5), Text("ANT_SUCU", 10),
                    Text("nro_cuen", 30)}},
        {.name = "QryGnDigif",
         .provider = "DtsPGnDigif",
         .statement = "SELECT VAL_VARI, TIP_DATO FROM GN_DIGIF WHERE (COD_VARI = :P_COD_VARI) AND "
                      "(PAI_VARI = :P_PAI_VARI OR PAI_VARI = 0) AND (EMP_VARI =:P_EMP_VARI OR EMP_VARI = "
                      "0)",
         .params = {{"P_COD_VARI", kText}, {"P_PAI_VARI", kSmallInt}, {"P_EMP_VARI", kSmallInt}},
         .fields = {Text("VAL_VARI", 20)}},
    };
}

}  // namespace zolmar::vexora::datasets
