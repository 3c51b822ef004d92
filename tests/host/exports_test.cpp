/*
 * Loads the built shared library the way a host program does and calls its functions by their
 * exported names. One test pins the list of symbols, one calls functions before anything is
 * loaded, and the others go through load, use and unload on both engines. A LoadedModule stands
 * for one load, and its scope sets when the window goes away.
 */
#include <QApplication>
#include <QLibrary>
#include <QPointer>

#include "platform/suite/loaded_module.h"
#include "platform/suite/module_exports.h"
#include "support/matchers.h"
#include "support/programs.h"
#include "support/test_database.h"

namespace zolmar {
namespace {

QString ModulePath() {
    return BuiltPath("lib/libvexora.so");
}

// Function is a function type taken with decltype from the declaration, so the cast is right only
// if the name passed is that of the same function. QLibrary::resolve gives null for a name it
// can't find.
template <typename Function>
Function* Exported(const char* name) {
    return reinterpret_cast<Function*>(QLibrary::resolve(ModulePath(), name));
}

// A symbol that leaks out fails the match just as a missing one does.
TEST(Library, ExportsItsTwelveFunctionsAndNothingElse) {
    EXPECT_THAT(RunProgram("nm", {"--dynamic", "--defined-only", "--just-symbols", ModulePath()})
                    .split(u'\n', Qt::SkipEmptyParts),
                testing::UnorderedElementsAre("CambiarTamanoW", "CambiarTamano", "CambiarAltura",
                                              "getServerPublicTW", "getServerNameNetW", "getServerGuidNetW",
                                              "ZOpLoadDllW", "getServerPublicT", "getServerNameNet",
                                              "getServerGuidNet", "ZOpUnLoadDll", "ZOpLoadDll"));
}

TEST(Library, AnswersWhileNothingIsLoaded) {
    const char16_t* borrowed = nullptr;
    Exported<decltype(getServerNameNetW)>("getServerNameNetW")(&borrowed);
    EXPECT_EQ(QString::fromUtf16(borrowed), "ZNmPrenoBD.ZNmPreno");
    char16_t* owned = Exported<decltype(getServerPublicT)>("getServerPublicT")();
    EXPECT_EQ(QString::fromUtf16(owned).size(), 16);
    // The caller owns this text and releases it with std::free, unlike the borrowed pointer above.
    std::free(owned);
    // With no window to resize or unload, both calls must simply return.
    Exported<decltype(CambiarTamano)>("CambiarTamano")(800, 600);
    Exported<decltype(ZOpUnLoadDll)>("ZOpUnLoadDll")();
}

using Exports = SampleTest;
ON_BOTH_ENGINES(Exports);

TEST_P(Exports, LoadUnloadLoadLeavesNoWindowBehind) {
    // Counted before the first load, so a widget left behind by either round shows up as a
    // difference.
    const qsizetype before = QApplication::allWidgets().size();
    for (const QString title : {"Primera", "Segunda carga"}) {
        {
            const LoadedModule module(ModulePath(), application, "A ZNmPreno \"" + title + "\"");
            EXPECT_EQ(module.Window().windowTitle(), "ORVESTA - Nómina - " + title);
            EXPECT_FALSE(module.Window().isVisible());

            const auto resize = Exported<decltype(CambiarTamanoW)>("CambiarTamanoW");
            resize(u"1400", u"800");
            // The width 1500 is valid but must not be applied when the height fails: the size
            // checked below is still 1400 wide, with 900 from CambiarAltura.
            EXPECT_THAT([&] { resize(u"1500", u"alto"); }, FailsWith("no es un número entero"));
            Exported<decltype(CambiarAltura)>("CambiarAltura")(900);
            EXPECT_EQ(module.Window().size(), QSize(1400, 900));
        }
        EXPECT_EQ(QApplication::allWidgets().size(), before);
    }
    EXPECT_EQ(prompts.errors, QStringList{});
}

TEST_P(Exports, AFailedLoadReachesTheHostAndTheNextOneWorks) {
    database.Execute("ALTER TABLE gn_psegu RENAME TO apartada");
    EXPECT_THAT([&] { LoadedModule(ModulePath(), application, {}); }, FailsWith("gn_psegu"));
    // The table returns under its old name, so the second load shows that the failed one left
    // nothing in its way.
    database.Execute("ALTER TABLE apartada RENAME TO gn_psegu");
    EXPECT_EQ(LoadedModule(ModulePath(), application, {}).Window().objectName(), "FrmNmPreno");
}

}  // namespace
}  // namespace zolmar
