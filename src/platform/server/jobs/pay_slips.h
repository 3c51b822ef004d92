// The contents of the pay slips that a mailing order selects, employee by employee.
#pragma once

#include <map>
#include <optional>

#include "platform/server/jobs/job_context.h"
#include "platform/server/jobs/slip_order.h"

namespace zolmar {

struct Letterhead {
    QString company;
    QString taxNumber;
    QString currency;
    QByteArray logo;

    static Letterhead Read(const JobContext& job);
};

struct SlipLine {
    int code = 0;
    QString name;
    QString contract;
    double quantity = 0;
    // A concept that is neither an earning nor a deduction has neither.
    std::optional<double> earning;
    std::optional<double> deduction;
    // What is left of the line's debts: of each the least that a row of it left, summed.
    std::optional<double> balance;
    std::map<QString, double> debts;  // by sequence and third party
};

struct PaySlip {
    // Captions with their values: contract, position, salary and so on.
    std::vector<std::pair<QString, QString>> facts;
    std::vector<SlipLine> lines;
};

struct SlipRecipient {
    QString identification;
    QString name;
    QString addresses;
    int rowCount = 0;  // of the order's statement
    std::vector<PaySlip> slips;
    QString problem;  // why no slip can be made, if so
};

// All is read from one state of the database, before anything is sent.
std::vector<SlipRecipient> ReadPaySlips(const JobContext& job, const SlipOrder& order);

}  // namespace zolmar
