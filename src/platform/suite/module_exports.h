// The twelve functions that every module of the suite exports. Texts are zero-terminated UTF-16.
// Call them on the user-interface thread; a failure reaches the caller as an Error.
#pragma once

#include <cstdint>

extern "C" {

// Gives the address of the module's main QWidget, which is not shown: the host embeds it.
// `versionAndDate` is "version;date".
std::intptr_t ZOpLoadDll(const char16_t* reserved, const char16_t* protocol, const char16_t* alias,
                         const char16_t* server, const char16_t* user, const char16_t* password,
                         const char16_t* company, const char16_t* parameters, const char16_t* versionAndDate);
decltype(ZOpLoadDll) ZOpLoadDllW;
void ZOpUnLoadDll();

// These do nothing while no module is loaded.
void CambiarTamano(int width, int height);
void CambiarAltura(int height);
void CambiarTamanoW(const char16_t* width, const char16_t* height);

// The caller frees these texts with free().
char16_t* getServerGuidNet();
char16_t* getServerNameNet();
char16_t* getServerPublicT();

// These texts stay the module's.
void getServerGuidNetW(const char16_t** text);
void getServerNameNetW(const char16_t** text);
void getServerPublicTW(const char16_t** text);
}
