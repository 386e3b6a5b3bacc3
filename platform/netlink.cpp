#include "platform/netlink.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// The network module (see netmodule.cpp): beside the program, else where the
// build made it.
constexpr const char* MODULE = "kamene-net";

} // namespace

TNetFactory* NetFactory(std::string& Why)
{
    static TNetFactory* Factory = nullptr;
    static std::string Failed;
    if (Factory || !Failed.empty()) {
        Why = Failed;
        return Factory;
    }
    QLibrary Library;
    for (const QString& Folder : {QCoreApplication::applicationDirPath(), QStringLiteral(NET_MODULE_DIR)}) {
        Library.setFileName(Folder + QLatin1Char('/') + QLatin1String(MODULE));
        if (Library.load())
            break;
    }
    using TMake = TNetFactory* (*)();
    const auto Make = Library.isLoaded() ? reinterpret_cast<TMake>(Library.resolve("KameneNetFactory")) : nullptr;
    if (!Make) {
        Failed = "the network module cannot be loaded: " + Library.errorString().toStdString();
        Why = Failed;
        return nullptr;
    }
    // It stays loaded: its objects live as long as the program.
    Library.setLoadHints(QLibrary::PreventUnloadHint);
    Factory = Make();
    return Factory;
}
