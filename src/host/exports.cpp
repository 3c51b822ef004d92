// The module's exports, and the one instance that lives from a load to the next unload.
#include <cstdlib>
#include <cstring>

#include "host/host_session.h"
#include "host/module.h"
#include "platform/runtime/formats.h"
#include "platform/suite/module_exports.h"

using namespace zolmar;
using namespace zolmar::vexora;

namespace {

// Not a smart pointer: windows can't be destroyed at exit, when Qt is gone already.
Module* loaded = nullptr;

QString Text(const char16_t* text) {
    // A null pointer from the host counts as an empty text.
    return text ? QString::fromUtf16(text) : QString();
}

const char16_t* Borrowed(const QString& text) {
    // The pointer leads into the string's own buffer and is good only while that string lives
    // unchanged. The static identity meets this; a temporary would not.
    return reinterpret_cast<const char16_t*>(text.utf16());
}

char16_t* Owned(const QString& text) {
    // One unit more than the text, for the closing zero: "AB" takes 6 bytes. The copy comes from
    // malloc, so whoever receives it has to release it with free.
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    void* copy = std::malloc(bytes);
    if (!copy) throw std::bad_alloc();
    return static_cast<char16_t*>(std::memcpy(copy, text.utf16(), bytes));
}

}  // namespace

std::intptr_t ZOpLoadDll(const char16_t*, const char16_t* protocol, const char16_t* alias,
                         const char16_t* server, const char16_t* user, const char16_t* password,
                         const char16_t* company, const char16_t* parameters,
                         const char16_t* versionAndDate) {
    // The earlier instance goes before the session is overwritten, and the session is filled
    // before the new Module reads it. If the constructor throws, `loaded` stays null and a later
    // unload has nothing to do.
    ZOpUnLoadDll();
    Application& application = Application::Current();
    StoreLoadArguments({Text(protocol), Text(alias), Text(server), Text(user), Text(password), Text(company),
                        Text(parameters), Text(versionAndDate)},
                       application.session);
    loaded = new Module(application);
    QWidget* window = loaded->FrmNmPreno.get();
    // The host gets a plain pointer to the window, which the module still owns.
    return reinterpret_cast<std::intptr_t>(window);
}

std::intptr_t ZOpLoadDllW(const char16_t* reserved, const char16_t* protocol, const char16_t* alias,
                          const char16_t* server, const char16_t* user, const char16_t* password,
                          const char16_t* company, const char16_t* parameters,
                          const char16_t* versionAndDate) {
    return ZOpLoadDll(reserved, protocol, alias, server, user, password, company, parameters, versionAndDate);
}

void ZOpUnLoadDll() {
    // `loaded` is cleared before the unload begins, so a second call made during it finds null and
    // can't free the module twice.
    if (loaded) Module::Unload(std::unique_ptr<Module>(std::exchange(loaded, nullptr)));
}

void CambiarTamano(int width, int height) {
    if (loaded) loaded->FrmNmPreno->CambiarTamano(width, height);
}

void CambiarAltura(int height) {
    if (loaded) loaded->FrmNmPreno->CambiarAltura(height);
}

void CambiarTamanoW(const char16_t* width, const char16_t* height) {
    if (!loaded) return;
    // Converted in a statement of its own, because C++ doesn't fix the order in which the
    // arguments of one call are evaluated.
    const int pixelsWide = StrToInt(Text(width));
    CambiarTamano(pixelsWide, StrToInt(Text(height)));
}

char16_t* getServerGuidNet() {
    // This getter and the two after it give a fresh copy on each call, which the caller must free.
    // Those ending in W lend a pointer into the static identity, which must not be freed.
    return Owned(ModuleIdentity().guidNet);
}

char16_t* getServerNameNet() {
    return Owned(ModuleIdentity().nameNet);
}

char16_t* getServerPublicT() {
    return Owned(ModuleIdentity().publicKeyToken);
}

void getServerGuidNetW(const char16_t** text) {
    *text = Borrowed(ModuleIdentity().guidNet);
}

void getServerNameNetW(const char16_t** text) {
    *text = Borrowed(ModuleIdentity().nameNet);
}

void getServerPublicTW(const char16_t** text) {
    *text = Borrowed(ModuleIdentity().publicKeyToken);
}
