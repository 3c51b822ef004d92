// The payroll data module over a real database that holds one small company, written out by hand
// in payroll_fixture.cpp, with stand-ins for the two forms above the module.
#pragma once

#include "payroll_data/payroll_data_module.h"
#include "platform/suite/tree_data_module.h"
#include "support/matchers.h"
#include "support/test_database.h"

namespace zolmar::vexora {

struct FakeForms : ScreenContext, ReportOptions {
    FakeForms(SDCOMConnection& server, Prompts& prompts) : connection(server), tree(prompts) {}

    SDCOMConnection& connection;
    SClientDataSet scratch{{.provider = "DtsPTemporal"}, &connection};
    LevelTreeView tree;
    int tableIndex = 0, grouping = -1, doubleClicks = 0;
    bool manualRecord = false, groupsConcepts = false;
    QString condition;

    SDCOMConnection& Connection() override { return connection; }
    SClientDataSet& ScratchDataSet() override { return scratch; }
    int TableIndex() const override { return tableIndex; }
    QString ScreenCondition(bool) override { return condition; }
    void ShowManualRecord(bool ticked) override { manualRecord = ticked; }
    LevelTreeView& LevelTree() override { return tree; }
    void VirtualStringTree1DblClick() override { ++doubleClicks; }
    bool GroupsConcepts() const override { return groupsConcepts; }
    int GroupingIndex() const override { return grouping; }
    void SetGroupingIndex(int index) override { grouping = index; }
    QString FirstDateText() const override { return "01/03/2026"; }
    QString LastDateText() const override { return "31/03/2026"; }
};

class PayrollFixture : public BareTest {
protected:
    static constexpr int kCompany = 70;
    // Ana has an inactive contract "1" and an active "2"; Luis has only an inactive one.
    static constexpr double kAna = 1010, kLuis = 2020;
    static constexpr int kSalary = 1, kIntegral = 2, kFactor = 3, kPension = 50, kHealth = 51, kTax = 52,
                         kLoan = 60;
    static inline const DateTime kPayDay{2026, 3, 31};

    struct Row {
        int code = kSalary;
        double amount = 1000;
        int sequence = 1;
        double total = 0;
        DateTime date = kPayDay;
        double employee = kAna;
        QString contract = "2";
        int costCentre = 10;
        Variant remark;
        QString table = "NM_PRENO";
    };

    PayrollFixture();

    // Each row gets the company in front of its values.
    void Insert(const QString& table, const QString& columns, const std::vector<VariantArray>& rows);
    void Add(const Row& row);
    int Count(const QString& table);
    // Opens the screen's dataset on the company's rows, by employee, concept and sequence.
    void ShowTable(int index = 0);
    void OpenReport(double employee, const QString& contract);

    FakeForms forms{*connection, prompts};
    TDtmGnArbol trees;
    TDtmNmPreno data{application};
    SClientDataSet& payroll = data.QryNmPreno;

private:
    void FillOrganisation();
    void FillPayrollRules();
    void FillStaff();
};

// Counts how often a dataset goes to the server.
class OpenCounter {
public:
    explicit OpenCounter(SClientDataSet& dataSet) : dataSet_(dataSet) {
        dataSet_.BeforeOpen = [this](SClientDataSet&) { ++count; };
    }
    ~OpenCounter() { dataSet_.BeforeOpen = nullptr; }

    int count = 0;

private:
    SClientDataSet& dataSet_;
};

}  // namespace zolmar::vexora
