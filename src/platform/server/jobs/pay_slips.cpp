/*
 * Turns the rows of a mailing order's own statement into pay slips. ReadPaySlips opens a snapshot
 * and runs the statement through SlipReader, which sorts the rows by employee, then by slip, and
 * makes a line of each row. AddLine merges lines where the order asks for it, and AddFacts adds
 * the captions once for each contract on a slip. Concepts, names and salaries are looked up by
 * further queries along the way, so these must see the same state of the database as the statement
 * did.
 */
#include "platform/server/jobs/pay_slips.h"

#include <map>
#include <numeric>

#include "platform/data/connection.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/formats.h"

namespace zolmar {
namespace {

using RowNumbers = std::vector<int>;

ParamList ParametersOf(const SlipOrder& order) {
    ParamList params{
        {"PFECDESD", FieldType::DateTime, order.from},
        {"PFECHAST", FieldType::DateTime, order.to},
        {"PSM_COD_PROT", FieldType::SmallInt, order.excludedPrototype},
        {"PDT_ACT_HORA_INIC", FieldType::DateTime, ConvertTo(FieldType::DateTime, order.changedFrom)},
        {"PDT_ACT_HORA_FINA", FieldType::DateTime, ConvertTo(FieldType::DateTime, order.changedTo)},
    };
    params.ParseSql(order.statement);
    // Checked after the parse, so that a parameter which the statement names and nothing above
    // fills stops the order, as does a date that the order left null.
    for (const Param& param : params)
        if (param.value.IsNull())
            throw Error("La consulta de los desprendibles no trae valor para " + param.name);
    return params;
}

void AddLine(std::vector<SlipLine>& lines, const SlipLine& line, bool groupConcepts) {
    const auto same = std::ranges::find_if(lines, [&](const SlipLine& other) {
        return other.code == line.code && other.name == line.name && other.contract == line.contract;
    });
    // Lines merge only when code, name and contract all agree. The name may already carry a third
    // party, so one concept paid to two parties stays on two lines.
    if (!groupConcepts || same == lines.end()) return lines.push_back(line);
    same->quantity += line.quantity;
    // The line found must have an earning too. It does, because both lines share a code, and Line
    // takes the kind from that code's concept; the same holds for deductions.
    if (line.earning) *same->earning += *line.earning;
    if (line.deduction) *same->deduction += *line.deduction;
    // Two loans of one concept are both owed, each what its last instalment left.
    for (const auto& [debt, left] : line.debts) {
        // Rows of the same debt are instalments, so the lowest remainder counts. If debt 1/900
        // leaves 300 and then 200, and debt 2/900 leaves 500, the map holds 200 and 500 and the
        // balance becomes 700.
        const auto [place, isNew] = same->debts.try_emplace(debt, left);
        if (!isNew) place->second = std::min(place->second, left);
    }
    // Summed afresh from the map, because a later row may have lowered a remainder that the
    // previous sum included.
    if (!same->debts.empty())
        same->balance = std::accumulate(same->debts.begin(), same->debts.end(), 0.0,
                                        [](double sum, const auto& debt) { return sum + debt.second; });
}

class SlipReader {
public:
    SlipReader(const JobContext& job, const SlipOrder& order)
        : job_(job), order_(order), rows_(job.QueryByName(order.statement, ParametersOf(order))) {}

    std::vector<SlipRecipient> Recipients() const {
        // By key, not by neighbourhood: whatever the statement's order, a row has one owner.
        std::map<double, RowNumbers> byEmployee;
        for (int row = 0; row < rows_.Count(); ++row) {
            // The statement comes with the order, so its rows are checked against the caller's
            // company. One foreign row fails the whole order, before any recipient is built.
            if (rows_.Value(u"cod_empr", row) != job_.company)
                throw Error("La consulta de los desprendibles trae registros de otra empresa");
            byEmployee[rows_.Value(u"cod_empl", row).AsFloat()].push_back(row);
        }
        std::vector<SlipRecipient> recipients;
        for (const auto& [employee, rows] : byEmployee) recipients.push_back(Recipient(employee, rows));
        return recipients;
    }

private:
    SlipRecipient Recipient(double employee, const RowNumbers& rows) const {
        const Answer person = job_.Query(
            "SELECT nom_empl, ape_empl, box_mail FROM bi_emple WHERE cod_empr = :empr AND cod_empl = :empl",
            {job_.company, employee});
        SlipRecipient recipient{FloatToStr(employee),
                                (person.Text(u"nom_empl") + u' ' + person.Text(u"ape_empl")).trimmed(),
                                person.Text(u"box_mail"), static_cast<int>(rows.size())};
        // A problem does not end the reading: the slips are still built, and a missing concept
        // found below replaces this text.
        if (person.Count() == 0) recipient.problem = "NO EXISTE EN BASE DE DATOS";

        std::map<QString, RowNumbers> bySlip;
        for (const int row : rows) {
            bySlip[SlipKey(row)].push_back(row);
            if (Concept(row).Count() == 0)
                recipient.problem = "El Concepto [" + rows_.Text(u"cod_conc", row) + "] ... No Existe.";
        }
        for (const auto& [key, slipRows] : bySlip) recipient.slips.push_back(Slip(employee, slipRows));
        return recipient;
    }

    // Rows with equal keys share a slip. Any grouping other than these two gives an empty key,
    // hence one slip for the employee. Keys sort as text, so contract 10 comes before contract 9.
    QString SlipKey(int row) const {
        if (order_.grouping == SlipOrder::ByContract) return rows_.Text(u"nro_cont", row);
        return order_.grouping == SlipOrder::ByCostCentre ? rows_.Text(u"cod_ccos", row) : QString();
    }

    PaySlip Slip(double employee, const RowNumbers& rows) const {
        PaySlip slip;
        std::map<QString, int> contracts;  // each with its first row
        for (const int row : rows) {
            AddLine(slip.lines, Line(row), order_.groupConcepts);
            // Later rows of a contract change nothing here, so the cost centre shown for it is
            // that of its first row.
            contracts.emplace(rows_.Text(u"nro_cont", row), row);
        }
        // Done after the merging, so that the sum decides and not a single debt: remainders of 300
        // and -50 still show 250. A balance that is not set also compares as below zero, and
        // resetting it does no harm.
        if (!order_.showNegativeBalances)
            for (SlipLine& line : slip.lines)
                if (line.balance <= 0) line.balance.reset();
        for (const auto& [contract, row] : contracts) AddFacts(slip, {job_.company, employee, contract}, row);
        return slip;
    }

    Answer Concept(int row) const {
        return job_.Query(
            "SELECT nom_conc, tip_conc, res_sald FROM nm_conce WHERE cod_empr = :empr AND cod_conc = :conc",
            {job_.company, rows_.Value(u"cod_conc", row)});
    }

    SlipLine Line(int row) const {
        const Answer kind = Concept(row);
        const double amount = rows_.Value(u"val_acum", row).AsFloat();
        SlipLine line{rows_.Value(u"cod_conc", row).AsInteger(), kind.Text(u"nom_conc"),
                      rows_.Text(u"nro_cont", row), rows_.Value(u"can_acum", row).AsFloat()};
        if (kind.Text(u"tip_conc") == "I") line.earning = amount;
        if (kind.Text(u"tip_conc") == "E") line.deduction = amount;
        const Variant owed = rows_.Value(u"val_tota", row);
        // The row's amount is taken off the total owed: 1000 owed and 200 paid leave 800. The
        // remainder is also kept under its debt, which AddLine needs to tell a second instalment
        // from a second loan.
        if (order_.showBalances && kind.Text(u"res_sald") == "S" && !owed.IsNull()) {
            line.balance = owed.AsFloat() - amount;
            line.debts[rows_.Text(u"sec_conc", row) + u'/' + rows_.Text(u"cod_terc", row)] = *line.balance;
        }
        if (const Variant party = rows_.Value(u"cod_terc", row); order_.showThirdParty && !party.IsNull()) {
            const QString name =
                job_.Query("SELECT nom_terc FROM gn_terce WHERE cod_empr = :empr AND cod_terc = :terc",
                           {job_.company, party})
                    .Text(u"nom_terc");
            // This must happen before AddLine sees the line, since the name is part of what it
            // compares.
            if (!name.isEmpty()) line.name += " - " + name;
        }
        return line;
    }

    // `contract` is company, employee and contract number.
    void AddFacts(PaySlip& slip, const VariantArray& contract, int row) const {
        // The left join keeps the contract's salary when its position is not found.
        const Answer terms = job_.Query(
            "SELECT c.sue_basi, p.nom_carg FROM nm_contr c LEFT JOIN bi_cargo p ON p.cod_empr = c.cod_empr AND p.cod_carg = c.cod_carg "
            "WHERE c.cod_empr = :empr AND c.cod_empl = :empl AND c.nro_cont = :cont",
            contract);
        const Answer centre =
            job_.Query("SELECT nom_ccos FROM gn_ccost WHERE cod_empr = :empr AND cod_ccos = :ccos",
                       {job_.company, rows_.Value(u"cod_ccos", row)});
        slip.facts.emplace_back("Contrato", contract[2].AsString());
        slip.facts.emplace_back("Cargo", terms.Text(u"nom_carg"));
        slip.facts.emplace_back("Centro de costo", centre.Text(u"nom_ccos"));
        if (!order_.withoutSalary && terms.Count() > 0)
            slip.facts.emplace_back("Sueldo básico", FormatFloat(u"#,##0.00", Salary(contract, terms)));
        if (order_.showAffiliation)
            slip.facts.emplace_back(
                "Nro. Afiliación",
                job_.Query(
                        "SELECT nro_cuen FROM nm_cuent WHERE cod_empr = :empr AND cod_empl = :empl AND nro_cont = :cont AND tip_enti = 'EPS'",
                        contract)
                    .Text(u"nro_cuen"));
    }

    // As it stood at the end of the period.
    double Salary(VariantArray contract, const Answer& terms) const {
        // The contract is a copy, so the date can join it as the fourth value, for :fecha, without
        // touching the caller's three.
        contract.push_back(order_.to);
        // The newest change comes first, and the higher rmt_hsue wins on equal dates. For a period
        // ending 30 June, changes of 1 March and 1 July give the March salary; with no change by
        // then, the contract's own salary is used.
        const Answer history = job_.Query(
            "SELECT sue_basi FROM nm_hsuel WHERE cod_empr = :empr AND cod_empl = :empl AND nro_cont = :cont AND fec_nove <= :fecha "
            "ORDER BY fec_nove DESC, rmt_hsue DESC",
            contract);
        return (history.Count() > 0 ? history : terms).Value(u"sue_basi").AsFloat();
    }

    // The job and the order are only referred to, and must outlive the reader.
    const JobContext& job_;
    const SlipOrder& order_;
    const Answer rows_;
};

}  // namespace

Letterhead Letterhead::Read(const JobContext& job) {
    const Answer row = job.Query(
        "SELECT e.nom_empr, e.nit_empr, e.rif_empr, e.pai_empr, e.bmp_repo, m.sim_mone FROM gn_empre e "
        "LEFT JOIN gn_moned m ON m.cod_mone = e.cod_mone WHERE e.cod_empr = :empr",
        {job.company});
    return {row.Text(u"nom_empr"),
            row.Value(u"pai_empr") == 1 ? "NIT " + row.Text(u"nit_empr") : row.Text(u"rif_empr"),
            row.Text(u"sim_mone"), row.Value(u"bmp_repo").AsBlob()};
}

std::vector<SlipRecipient> ReadPaySlips(const JobContext& job, const SlipOrder& order) {
    // It must stand before the reader, whose constructor already runs the order's statement, and
    // last until Recipients has made its final lookup.
    const ReadSnapshot snapshot(job.server);
    return SlipReader(job, order).Recipients();
}

}  // namespace zolmar
