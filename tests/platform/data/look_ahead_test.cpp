#include "platform/data/look_ahead.h"

#include "platform/data/client_dataset.h"
#include "support/forwarding_server.h"
#include "support/test_database.h"

namespace zolmar {
namespace {

// Remembers what it is asked to foresee, as the concepts' codes given to each statement, and reads all
// of it ahead unless it is told that it has the answers already.
class Watcher final : public ForwardingServer {
public:
    using ForwardingServer::ForwardingServer;

    std::vector<bool> Foresee(const std::vector<LookUp>& lookUps) noexcept override {
        for (const LookUp& lookUp : lookUps)
            foreseen.push_back(lookUp.provider + " " + lookUp.statement + " " +
                               lookUp.params[0].value.AsString() + " " + lookUp.params[1].value.AsString());
        server_.Foresee(lookUps);
        return std::vector<bool>(lookUps.size(), !answered);
    }

    QStringList foreseen;
    bool answered = false;
};

// Concepts 1 to 12 in the master, two rows to each group; the look-ups follow the rows.
struct LookAheadTest : BareTest {
    LookAheadTest() {
        database.Execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12) "
            "INSERT INTO nm_conce (cod_empr, cod_conc, nom_conc, tip_conc) SELECT 1, i, 'C' || i, 'I' FROM n");
        watched.AfterConnect = [](AppServer&) {};
    }

    SClientDataSet Query(const QString& statement, const QString& provider = "DtsPTemporal") {
        return SClientDataSet({.name = "Q", .provider = provider, .statement = statement}, &watched);
    }

    Watcher* watcher = nullptr;
    SDCOMConnection watched{[this] {
        auto server = std::make_unique<Watcher>(connection->AppServer());
        watcher = server.get();
        return server;
    }};
};
ON_BOTH_ENGINES(LookAheadTest);

TEST_P(LookAheadTest, ForeseesTheRowsAheadOfWhatFollowsTheRowAndAnswersThemAsAsked) {
    const ReadSnapshot snapshot(watched);
    SClientDataSet master = Query(
        "SELECT cod_empr, cod_conc, (cod_conc + 1) / 2 AS grupo, nom_conc FROM nm_conce ORDER BY cod_conc");
    master.Open();
    const QString byGroup = "SELECT nom_conc FROM nm_conce WHERE cod_empr = :empr AND cod_conc = :conc";
    SClientDataSet named = Query(byGroup);
    // The same statement through another provider is a look-up of its own.
    SClientDataSet alsoNamed = Query(byGroup, "DtsPEmpresa");
    const QString byTwice = "SELECT COUNT(*) FROM nm_conce WHERE cod_empr = :empr AND cod_conc <= :twice";
    SClientDataSet counted = Query(byTwice);

    const LookAhead lookAhead(master);
    for (int row = 0; row < master.RecordCount(); ++row) {
        master.MoveTo(row);
        const int group = master["grupo"].AsInteger();
        for (SClientDataSet* lookUp : {&alsoNamed, &named}) {
            lookUp->Reopen({1, group});
            EXPECT_EQ((*lookUp)["nom_conc"].AsString(), "C" + QString::number(group)) << row;
        }
        // Twice the row's code is none of its fields: it is never foreseen.
        counted.Reopen({1, 2 * master["cod_conc"].AsInteger()});
        EXPECT_EQ(counted.Fields()[0]->AsInteger(), std::min(12, 2 * master["cod_conc"].AsInteger()));
    }
    // Each learnt at the first two groups, then each group ahead once, in the master's order.
    for (const QString provider : {"DtsPEmpresa", "DtsPTemporal"}) {
        QStringList expected;
        for (int group = 2; group <= 6; ++group)
            expected << provider + " " + byGroup + " 1 " + QString::number(group);
        EXPECT_EQ(watcher->foreseen.filter(provider + " "), expected) << provider.toStdString();
    }
    EXPECT_EQ(watcher->foreseen.size(), 10);
}

// Each row asks of another concept. Once the server says that it has the answers to a first window of
// them, it is told no more of them.
TEST_P(LookAheadTest, ALookUpWhoseAnswersTheServerHasAlreadyIsForeseenNoMore) {
    database.Execute(
        "WITH RECURSIVE n(i) AS (SELECT 13 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
        "INSERT INTO nm_conce (cod_empr, cod_conc, nom_conc, tip_conc) SELECT 1, i, 'C' || i, 'I' FROM n");
    for (const bool answered : {false, true}) {
        const ReadSnapshot snapshot(watched);
        watcher->foreseen.clear();
        watcher->answered = answered;
        SClientDataSet master = Query("SELECT cod_empr, cod_conc FROM nm_conce ORDER BY cod_conc");
        master.Open();
        SClientDataSet named =
            Query("SELECT nom_conc FROM nm_conce WHERE cod_empr = :empr AND cod_conc = :conc");
        const LookAhead lookAhead(master);
        for (int row = 0; row < master.RecordCount(); ++row) {
            master.MoveTo(row);
            named.Reopen({1, master["cod_conc"].AsInteger()});
            ASSERT_EQ(named["nom_conc"].AsString(), "C" + master["cod_conc"].AsString());
        }
        // Learnt at the first two rows, the rest foreseen; or only a first window of 800 of them.
        EXPECT_EQ(watcher->foreseen.size(), answered ? 800 : 1998) << answered;
        EXPECT_EQ(watcher->foreseen.back().toStdString(),
                  ("DtsPTemporal " + named.CommandText() + (answered ? " 1 802" : " 1 2000")).toStdString());
    }
}

}  // namespace
}  // namespace zolmar
