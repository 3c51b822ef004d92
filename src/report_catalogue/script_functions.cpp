/*
 * Lets report scripts call C++ methods by name. A table pairs each name with the declaration shown
 * to the script and with a body that Calling builds from a method pointer. ObtenerFuncion finds
 * the entry and runs its body, which converts the script's untyped arguments to the method's
 * parameter types, makes the function group on the catalogue and calls the method. DeclarationOf
 * reads the same table through the same lookup, so what is declared and what can be called stay in
 * step.
 */
#include "report_catalogue/script_functions.h"

#include "report_catalogue/functions/concept_names.h"
#include "report_catalogue/functions/contract_amounts.h"
#include "report_catalogue/functions/employee_names.h"
#include "report_catalogue/functions/organisation_names.h"
#include "report_catalogue/functions/payments.h"
#include "report_catalogue/functions/slip_blocks.h"

namespace zolmar::vexora {
namespace {

using Body = std::function<Variant(TDtmRfpre&, const VariantArray&)>;

// Becomes whatever type the function takes in its place. A dataset is passed by its name.
struct Argument {
    const TDtmRfpre& catalogue;
    const Variant& value;

    // The type is chosen at compile time. Any parameter that is not exactly bool, int, double or
    // QString falls through to the dataset branch, so a method taking, say, a const QString& would
    // not compile until it gets a branch here.
    template <typename Parameter>
    Parameter As() const {
        if constexpr (std::same_as<Parameter, bool>)
            return value.AsBoolean();
        else if constexpr (std::same_as<Parameter, int>)
            return value.AsInteger();
        else if constexpr (std::same_as<Parameter, double>)
            return value.AsFloat();
        else if constexpr (std::same_as<Parameter, QString>)
            return value.AsString();
        else
            return DataSet();
    }

    // The result refers to the catalogue's own dataset, so a function that moves its cursor moves
    // it for the report too. An unknown name must throw, as there is no dataset to refer to.
    const SClientDataSet& DataSet() const {
        if (const SClientDataSet* found = catalogue.ConverTquery(value.AsString())) return *found;
        throw Error("El reporte pide el conjunto de datos '" + value.AsString() + "', que no existe");
    }
};

// Deduces the group and the parameters from the method pointer, so a table entry names just the
// method. A method declared const does not match this pointer type. Too few arguments are an
// Error; surplus ones are ignored.
template <typename Group, typename Result, typename... Parameters>
Body Calling(Result (Group::*function)(Parameters...)) {
    return [function](TDtmRfpre& catalogue, const VariantArray& values) -> Variant {
        if (values.size() < sizeof...(Parameters))
            throw Error("Faltan argumentos en una función del reporte");
        // Unused when the method takes no parameters, because the expansion below is then empty.
        [[maybe_unused]] auto next = values.begin();
        // Braces, because only they take the arguments in order.
        const std::tuple<Group, Parameters...> call{
            Group(catalogue), Argument{catalogue, *next++}.template As<Parameters>()...};
        // The tuple holds the group first and then the arguments, which is the order the lambda
        // takes them in. The group is made anew for each call, so it carries nothing over from one
        // call to the next.
        return std::apply(
            [&](Group group, Parameters... arguments) { return (group.*function)(arguments...); }, call);
    };
}

struct ScriptFunction {
    const char* name;
    // Follows the name directly, so it begins with its parameters or with the colon of the result,
    // and ends with a semicolon. It is plain text that the compiler does not compare with the
    // method: keep the number, order and types of the parameters equal by hand, with a dataset
    // declared as String.
    const char* signature;
    Body body;
};

const ScriptFunction kFunctions[] = {
    {"CalNomEmpl", "(pBoSoloNom : Boolean):String;", Calling(&EmployeeNames::CalNomEmpl)},
    {"CalNmRep01nom", ":String;", Calling(&EmployeeNames::CalNmRep01nom)},
    {"CalNmRep15nom", ":String;", Calling(&EmployeeNames::CalNmRep15nom)},
    {"CalRNmPrea", ":String;", Calling(&EmployeeNames::CalRNmPrea)},
    {"CalNmRep06nom", ":String;", Calling(&EmployeeNames::CalNmRep06nom)},
    {"CalNomConc", "(pQry : String; pBoEntidad : Boolean):String;", Calling(&ConceptNames::CalNomConc)},
    {"CalNomConcTerc", "(pQry : String; pBoEntidad : Boolean):String;",
     Calling(&ConceptNames::CalNomConcTerc)},
    {"CalNomCon1", ":String;", Calling(&ConceptNames::CalNomCon1)},
    {"CalNomCPre", ":String;", Calling(&ConceptNames::CalNomCPre)},
    {"CalNomCo26", ":String;", Calling(&ConceptNames::CalNomCo26)},
    {"CalNomco06", ":String;", Calling(&ConceptNames::CalNomco06)},
    {"CalNomNive", "(tip_nive, num_nive: integer):String;", Calling(&OrganisationNames::CalNomNive)},
    {"CalNomArbo", ":String;", Calling(&OrganisationNames::CalNomArbo)},
    {"CalNomDepe", ":String;", Calling(&OrganisationNames::CalNomDepe)},
    {"CalNomNivel", ":String;", Calling(&OrganisationNames::CalNomNivel)},
    {"CalNomCenc", ":String;", Calling(&OrganisationNames::CalNomCenc)},
    {"CalNomCcos", ":String;", Calling(&OrganisationNames::CalNomCcos)},
    {"CalNomCcos11", ":String;", Calling(&OrganisationNames::CalNomCcos11)},
    {"CalNomTnom", ":String;", Calling(&OrganisationNames::CalNomTnom)},
    {"CalSueBasi", ":Double;", Calling(&ContractAmounts::CalSueBasi)},
    {"CalSueBpre", ":Double;", Calling(&ContractAmounts::CalSueBpre)},
    {"SaldoNovedad", "(): Boolean;", Calling(&ContractAmounts::SaldoNovedad)},
    {"CalDatoCuenta", ":boolean;", Calling(&Payments::CalDatoCuenta)},
    {"CalImprCcos", ":Boolean;", Calling(&Payments::CalImprCcos)},
    {"VerificarEntidad", "(pStTipEnti: String): Boolean;", Calling(&Payments::VerificarEntidad)},
    {"ValorCheque", ":Double;", Calling(&Payments::ValorCheque)},
    {"CalIngreyEgres", ":boolean;", Calling(&Payments::CalIngreyEgres)},
    {"CalNomEntidad", ":String;", Calling(&Payments::CalNomEntidad)},
    {"CalNomEntid", "(pInCodEnti, pInCodSucu: Integer; pStTipEnti: String): String;",
     Calling(&Payments::CalNomEntid)},
    {"CalDatosPrinc", " : String;", Calling(&SlipBlocks::CalDatosPrinc)},
    {"CalDatConsigna", " : String;", Calling(&SlipBlocks::CalDatConsigna)},
    {"CalObsRete", "(pQry : String):String;", Calling(&SlipBlocks::CalObsRete)},
    {"ObtenerSDI", "(pQry : String):Double;", Calling(&SlipBlocks::ObtenerSDI)},
    {"NroRegistros", "(pQry : String): Integer;", Calling(&SlipBlocks::NroRegistros)},
    {"MontoEscrito", "(pDbValor : double):String;", Calling(&SlipBlocks::MontoEscrito)},
    {"CalcularSaldo", "(pQry : String):Double;", [](TDtmRfpre&, const VariantArray&) { return Variant(); }},
};

// The index is built at the first call and holds positions in kFunctions, so entries may be
// reordered freely. The pointer stays valid for the whole run, and is null for an unknown name.
const ScriptFunction* Find(const QString& name) {
    static const NameIndex kIndex = [] {
        NameIndex index;
        for (int position = 0; const ScriptFunction& function : kFunctions)
            index.Add(function.name, position++);
        return index;
    }();
    const int position = kIndex.Find(name);
    return position < 0 ? nullptr : &kFunctions[position];
}

}  // namespace

// The name comes from the table, so the declaration has the table's spelling whatever the
// caller's.
QString DeclarationOf(const QString& function) {
    const ScriptFunction* found = Find(function);
    if (!found) throw Error("La función " + function + " no existe");
    return QString("Function ") + found->name + found->signature;
}

Variant TDtmRfpre::ObtenerFuncion(const QString& name, const VariantArray& arguments) {
    const ScriptFunction* function = Find(name);
    return function ? function->body(*this, arguments) : Variant();
}

}  // namespace zolmar::vexora
