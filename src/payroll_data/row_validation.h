// The rules that run when a field of the payroll row is assigned.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar::vexora {

class TDtmNmPreno;

inline const QString kNoSuchContract = "Numero de Contrato NO Existe/Inactivo!!!";
inline const QString kNoSuchLevel = "No existe asociación de Niveles relacionada con este Identificador!!!";

// A rule refuses a value by throwing; the dataset then puts the row back as it was.
class RowValidation {
public:
    explicit RowValidation(TDtmNmPreno& data) : data_(data) {}

    void AttachRules();
    // The rules of the employee and of the contract detach themselves when the user declines an
    // inactive contract.
    void AttachEmployeeRules();

private:
    void QryNmPrenocod_emplValidate(Field& field);
    void QryNmPrenonro_contValidate(Field& field);
    void QryNmPrenormt_niveValidate(Field& field);
    void QryNmPrenotip_salaValidate(Field& field);
    void QryNmPrenotip_nomiValidate(Field& field);
    void QryNmPrenofec_acumValidate(Field& field);
    void QryNmPrenofec_inicValidate(Field& field);
    void QryNmPrenofec_finaValidate(Field& field);
    void QryNmPrenocod_arboValidate(Field& field);
    void QryNmPrenocod_concValidate(Field& field);
    void QryNmPrenocod_cenpValidate(Field& field);
    void QryNmPrenocod_ccosValidate(Field& field);
    void QryNmPrenocod_tnomValidate(Field& field);
    void QryNmPrenoCOD_CARGValidate(Field& field);
    void QryNmPrenoCOD_GPROValidate(Field& field);
    void QryNmPrenoCOD_TERCValidate(Field& field);

    void TakeEmployee(const Field& field);
    // From the contract in QryNmContr.
    void CopyContract();
    void ConfirmInactiveContract();
    QString DefaultContract(double employee);
    bool IsContractInactive();
    [[noreturn]] void AbandonEdit();

    TDtmNmPreno& data_;
    // The contract's own columns are not checked again as they are copied from it.
    bool copyingContract_ = false;
};

}  // namespace zolmar::vexora
