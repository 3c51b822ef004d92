/*
 * Loads a library, resolves its three entry points and calls the first with the session's data to
 * obtain the module's window. All three are resolved before that call, so a library that lacks one
 * throws before its module has started. This matters because a constructor that throws never
 * reaches the destructor, which does the unloading.
 */
#include "platform/suite/loaded_module.h"

#include <QCoreApplication>
#include <QSysInfo>

#include "platform/runtime/formats.h"
#include "platform/suite/module_exports.h"

namespace zolmar {
namespace {

// The result points into the text's own buffer. The temporaries passed to `load` live until that
// call returns, and no longer.
const char16_t* Wide(const QString& text) {
    return reinterpret_cast<const char16_t*>(text.utf16());
}

}  // namespace

LoadedModule::LoadedModule(const QString& libraryPath, const Application& application,
                           const QString& parameters)
    : library_(libraryPath) {
    // Qt keeps pointers to a library's texts and types, so its code stays mapped after an unload.
    library_.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    auto* load = Resolve<decltype(ZOpLoadDllW)>("ZOpLoadDllW");
    unload_ = Resolve<decltype(ZOpUnLoadDll)>("ZOpUnLoadDll");
    resize_ = Resolve<decltype(CambiarTamano)>("CambiarTamano");

    const Session& session = application.session;
    window_ = reinterpret_cast<QWidget*>(load(
        nullptr, u"DCOM", Wide(session.gStAliasCnx), Wide(QSysInfo::machineHostName()),
        Wide(session.gStCodiUsua), Wide(session.gStPassUsua), Wide(session.gStCodiEmpr), Wide(parameters),
        Wide(QCoreApplication::applicationVersion() + u';' + DateToStr(application.clock.Today()))));
}

template <typename Function>
Function* LoadedModule::Resolve(const char* name) {
    const QFunctionPointer function = library_.resolve(name);
    // Resolving also loads the library when needed, so this catches a missing library as well as a
    // missing function.
    if (!function) throw Error("No se pudo cargar el módulo: " + library_.errorString());
    return reinterpret_cast<Function*>(function);
}

}  // namespace zolmar
