// Fresh databases on both engines, and fixtures that are logged in to one.
//
//     using RowRules = SampleTest;
//     ON_BOTH_ENGINES(RowRules);
//     TEST_P(RowRules, ...) { database.Execute("UPDATE ..."); SClientDataSet rows({...}, connection.get()); }
#pragma once

#include <gtest/gtest.h>

#include "platform/server/application_server.h"
#include "platform/server/database.h"
#include "platform/suite/application.h"
#include "support/fakes.h"

namespace zolmar {

enum class Contents {
    // The tables, with only company 1 and its user ADMIN.
    Bare,
    // The sample payroll, for kSampleEmployees.
    Sample,
};

inline constexpr int kSampleEmployees = 24;
inline const QString kTestPassword = "clave de prueba";

// SQLite, and PostgreSQL when VEXORA_TEST_POSTGRES names a server (scripts/with-postgres sets it).
std::vector<Engine> TestEngines();
void PrintTo(Engine engine, std::ostream* out);

// Its own connection sees what the code under test has committed, and nothing else.
class TestDatabase {
public:
    TestDatabase(Engine engine, Contents contents);
    ~TestDatabase();

    const QString& Alias() const { return alias_; }
    int Execute(const QString& statement, const VariantArray& values = {});
    std::vector<VariantArray> Rows(const QString& statement, const VariantArray& values = {});
    // The first column of the first row, or null.
    Variant Value(const QString& statement, const VariantArray& values = {});

private:
    QTemporaryDir folder_;
    QString postgresName_;
    QString alias_;
    std::unique_ptr<Database> connection_;
};

// Logged in as ADMIN of company 1.
struct TestSession : FakeEnvironment {
    TestSession(Engine engine, Contents contents);

    void LogIn(const QString& user, int company) {
        application.LogIn(database.Alias(), user, kTestPassword, company);
    }

    TestDatabase database;
    Application application{environment, LocalServer(environment)};
    std::unique_ptr<SDCOMConnection> connection = application.NewConnection();
};

template <Contents contents>
struct DatabaseTest : testing::TestWithParam<Engine>, TestSession {
    DatabaseTest() : TestSession(GetParam(), contents) {}
};
using BareTest = DatabaseTest<Contents::Bare>;
using SampleTest = DatabaseTest<Contents::Sample>;

#define ON_BOTH_ENGINES(suite) \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::ValuesIn(TestEngines()), testing::PrintToStringParamName())

}  // namespace zolmar
