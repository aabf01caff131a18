#include "bench/Display.h"

#include "platform/base/Error.h"

namespace bench {

Display::Display()
{
    // What it says of displays that are taken before it finds its own is of no interest.
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start("Xvfb",
                   {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    while (!m_server.canReadLine()) {
        if (!m_server.waitForReadyRead(30000))
            throw base::Error("Xvfb did not start a display");
    }
    m_name = ':' + QString::fromLatin1(m_server.readLine().trimmed());
}

Display::~Display()
{
    m_server.terminate();
    m_server.waitForFinished();
}

} // namespace bench
