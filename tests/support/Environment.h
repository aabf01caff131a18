#pragma once

#include <QTemporaryDir>

namespace support {

/// Makes a run independent of the machine. It must exist before the application object.
class Environment {
public:
    Environment()
    {
        // A test that needs a real display is started with this set.
        if (!qEnvironmentVariableIsSet("BANDWISE_TEST_DISPLAY")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qputenv("QT_QUICK_BACKEND", "software");
        }
        qputenv("PULSE_SERVER", "unix:/nonexistent");

        // The web view's sandbox does not start for root, and its pages must not leave this machine.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                R"(--host-resolver-rules="MAP * ~NOTFOUND, EXCLUDE 127.0.0.1")");

        qputenv("XDG_RUNTIME_DIR", m_runtimeFolder.path().toUtf8());
        qputenv("QSG_RENDER_LOOP", "basic");
        qputenv("LC_ALL", "C.UTF-8");
        qputenv("TZ", "Europe/London");
    }

private:
    QTemporaryDir m_runtimeFolder;
};

} // namespace support
