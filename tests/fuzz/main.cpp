#include "platform/ui/SharedContext.h"
#include "tests/fuzz/Targets.h"
#include "tests/support/Environment.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

fuzz::Target* target = nullptr;

void showOnlyFatalMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

// libFuzzer ends the process from inside its own main, so none of this is ever destroyed.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static const support::Environment environment;
    new QGuiApplication(*argc, *argv);
    // As the application does, for the web view.
    static const ui::SharedContext sharedContext;
    qInstallMessageHandler(showOnlyFatalMessages);
    target = new fuzz::Target(fuzz::makeTarget(qEnvironmentVariable("BANDWISE_FUZZ_TARGET")));
    if (!*target)
        qFatal("BANDWISE_FUZZ_TARGET must be amf, xml, css or exercise");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (*target)(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
