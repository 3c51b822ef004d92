// A host's hold on a module: loaded from its library at run time, unloaded when this ends.
#pragma once

#include <QLibrary>
#include <QWidget>

#include "platform/suite/application.h"

namespace zolmar {

class LoadedModule {
public:
    // Hands the module the application's session, which must be logged in.
    LoadedModule(const QString& libraryPath, const Application& application, const QString& parameters);
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;
    ~LoadedModule() { unload_(); }

    // It stays the module's: whatever the host embeds it in must outlive this object.
    QWidget& Window() const { return *window_; }
    void Resize(QSize size) const { resize_(size.width(), size.height()); }

private:
    template <typename Function>
    Function* Resolve(const char* name);

    QLibrary library_;
    void (*unload_)() = nullptr;
    void (*resize_)(int, int) = nullptr;
    QWidget* window_ = nullptr;
};

}  // namespace zolmar
