// What is still owed on loans and the other novelties that carry a balance.
#pragma once

#include "platform/runtime/variant.h"

namespace zolmar::vexora {

class TDtmNmPreno;

class Balances {
public:
    explicit Balances(TDtmNmPreno& data) : data_(data) {}

    // Brings QryNmNoved to the contract; the three CalculaSaldo operations read it.
    void AbrirNovedades(int company, double employee, const QString& contract);
    void CerrarNovedades();
    // Whether the last AbrirNovedades found any.
    bool HasNovelties() const { return FNovedad_; }

    // Reads the novelties afresh.
    double CalculaSaldo(double employee, int conceptCode, int sequence);
    // With concepts grouped, that of the concept's first novelty, whatever its sequence.
    double CalculaSaldoGrup(double employee, int conceptCode, int sequence);
    double CalculaSaldoTotal(double employee, int conceptCode);

    // From the payroll rows of that date: their total less what they pay.
    double SaldoPrestamoCcos(double employee, const QString& contract, int conceptCode, int sequence,
                             int costCentre, DateTime date);

private:
    double BalanceAt(const QString& keyFields, const VariantArray& key);

    TDtmNmPreno& data_;
    bool FNovedad_ = false;
};

}  // namespace zolmar::vexora
