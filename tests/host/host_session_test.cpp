/*
 * Checks how the text handed over by the host is cut into parameters, and what a load with blank
 * parameters changes in the session.
 */
#include "host/host_session.h"

#include "support/matchers.h"

namespace zolmar::vexora {
namespace {

TEST(HostSession, ExtraParametersSplitAtBlanksAndLoseTheirConditions) {
    struct Case {
        QString text;
        QStringList parameters;
        QString condition;
    };
    // The bindings are copies because ExtraerParametros changes its argument: it returns the
    // parameters and leaves the condition in text. A run of blanks splits once, a leading blank
    // gives an empty parameter, and a tab doesn't split.
    for (auto [text, parameters, condition] : std::vector<Case>{
             {R"(P  ZNmPreno " Pre Nomina " TRAZA_CORREO )", {"P", "ZNmPreno", "Pre Nomina", "TRAZA_CORREO"}},
             {R"(A "" x x)", {"A", "", "x", "x"}},
             {R"(A "never closed)", {"A", "", "never", "closed"}},
             {" A\tB", {"", "A\tB"}},
             {R"(P "and x = 1" H ANDES)", {"P", "H"}, "and x = 1"}}) {
        EXPECT_EQ(ExtraerParametros(text), parameters);
        EXPECT_EQ(text, condition);
    }
}

TEST(HostSession, BlankParametersKeepTheListOfTheLastLoad) {
    Session session;
    StoreLoadArguments({.parameters = "A", .versionAndDate = "1.0;31/03/2026;rest"}, session);
    EXPECT_EQ(session.gStVersionCliente + "|" + session.gStFechaCliente, "1.0|31/03/2026");
    // The version is replaced although the parameters are blank, and the missing date becomes
    // empty instead of keeping 31/03/2026.
    StoreLoadArguments({.parameters = " ", .versionAndDate = "2.0"}, session);
    EXPECT_EQ(session.gSlParams, QStringList{"A"});
    EXPECT_EQ(session.gStVersionCliente + "|" + session.gStFechaCliente, "2.0|");
}

}  // namespace
}  // namespace zolmar::vexora
