// Deleting a selection of the screen's rows under the dataset log, at two sizes.
#include "clerk.h"
#include "platform/server/database.h"
#include "platform/widgets/criteria.h"

namespace zolmar::bench {
namespace {

// The selection holds the employees whose codes are among the first `employees` of the pre-run.
struct Selection {
    Variant first;
    Variant last;
};

Selection FirstEmployees(Database& database, int employees) {
    const auto codes =
        database.Query("SELECT DISTINCT cod_empl FROM nm_preno WHERE cod_empr = 1 ORDER BY cod_empl", {});
    const int count = std::max(1, std::min(employees, codes->rowCount));
    return {codes->columns.at(0).Value(0), codes->columns.at(0).Value(count - 1)};
}

// Times the deletion, with the log empty before it as in a new database, and puts the rows back
// afterwards.
Cost DeleteSelection(const QString& alias, int employees, int& deleted) {
    Database database(alias);
    const Selection selection = FirstEmployees(database, employees);
    const QString rows = "FROM nm_preno WHERE cod_empr = 1 AND cod_empl BETWEEN :desde AND :hasta";
    const QString novelties = "FROM nm_novss WHERE cod_empr = 1 AND cod_empl BETWEEN :desde AND :hasta";
    const VariantArray bounds{selection.first, selection.last};
    const auto emptyLog = [&] {
        // Down to no pages at all, as a table that was never written.
        database.Execute(database.Kind() == Engine::Postgres ? "TRUNCATE gn_logda" : "DELETE FROM gn_logda");
        database.Execute("ANALYZE gn_logda");
    };
    emptyLog();
    database.Execute("CREATE TABLE kept_preno AS SELECT * " + rows, bounds);
    database.Execute("CREATE TABLE kept_novss AS SELECT * " + novelties, bounds);
    const auto restore = [&] {
        database.Execute("DELETE " + rows, bounds);
        database.Execute("INSERT INTO nm_preno SELECT * FROM kept_preno");
        database.Execute("DELETE " + novelties, bounds);
        database.Execute("INSERT INTO nm_novss SELECT * FROM kept_novss");
        database.Execute("DROP TABLE kept_preno");
        database.Execute("DROP TABLE kept_novss");
        emptyLog();
    };
    try {
        Clerk clerk(alias);
        clerk.OpenScreen();
        TZSDBQbe& query = *clerk.Screen().DBQbe1;
        query.SetCriteria({{{"COD_EMPL", Comparison::Between, bounds}}});
        query.Zquery();
        deleted = clerk.Data().QryNmPreno.RecordCount();
        clerk.prompts.answers = {true};
        const Cost cost = Measure([&] { clerk.Screen().BorrarSeleccion1->trigger(); });
        if (!clerk.prompts.errors.isEmpty()) throw Error(clerk.prompts.errors.join(u'\n'));
        if (!clerk.Data().QryNmPreno.IsEmpty()) throw Error("The selection was not deleted");
        restore();
        return cost;
    } catch (...) {
        restore();
        throw;
    }
}

}  // namespace

// The larger selection holds nine times the employees of the smaller; each row should cost the same.
void RegisterDeletion(Samples& samples) {
    Register("screen/delete", [&](benchmark::State& state) {
        const QString alias = samples.Alias();
        const int larger = std::max(9, samples.Employees() * 3 / 20);
        int fewRows = 0, manyRows = 0;
        const Cost few = DeleteSelection(alias, larger / 9, fewRows);
        const Cost many = DeleteSelection(alias, larger, manyRows);
        const auto perRow = [](const Cost& cost, int rows) {
            return Cost{cost.seconds / rows, cost.cpuSeconds / rows};
        };
        // The time shown is of one row of the larger selection; its floor, of one row of the smaller.
        Compare(state, perRow(many, manyRows), perRow(few, fewRows), 1.3);
        state.counters["rows"] = manyRows;
        state.counters["rows_floor"] = fewRows;
        state.counters["whole_s"] = many.seconds;
    });
}

}  // namespace zolmar::bench
