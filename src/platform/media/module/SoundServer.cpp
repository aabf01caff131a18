#include "platform/media/module/Parts.h"

#include <QDeadlineTimer>
#include <QLibrary>

namespace media {

namespace {

/// The sound server's own client library, which Qt Multimedia has loaded already where it uses one.
class PulseClient {
public:
    PulseClient()
    {
        m_library.load();
        resolve(m_mainloopNew, "pa_mainloop_new");
        resolve(m_mainloopApi, "pa_mainloop_get_api");
        resolve(m_mainloopIterate, "pa_mainloop_iterate");
        resolve(m_mainloopFree, "pa_mainloop_free");
        resolve(m_contextNew, "pa_context_new");
        resolve(m_contextConnect, "pa_context_connect");
        resolve(m_contextState, "pa_context_get_state");
        resolve(m_contextDisconnect, "pa_context_disconnect");
        resolve(m_contextUnref, "pa_context_unref");
    }

    bool isLoaded() const { return m_isComplete; }

    /// Whether a server answers now, without starting one.
    bool answers(QDeadlineTimer deadline) const
    {
        constexpr int READY = 4;
        constexpr int FAILED = 5;
        constexpr int TERMINATED = 6;
        constexpr int NO_AUTOSPAWN = 1;

        void* loop = m_mainloopNew();
        void* context = m_contextNew(m_mainloopApi(loop), "Bandwise");
        int state = FAILED;
        if (context && m_contextConnect(context, nullptr, NO_AUTOSPAWN, nullptr) >= 0) {
            for (state = m_contextState(context);
                 state != READY && state != FAILED && state != TERMINATED && !deadline.hasExpired();
                 state = m_contextState(context)) {
                m_mainloopIterate(loop, 0, nullptr);
            }
            m_contextDisconnect(context);
        }
        if (context)
            m_contextUnref(context);
        m_mainloopFree(loop);
        return state == READY;
    }

private:
    template <class Function>
    void resolve(Function*& function, const char* name)
    {
        function = reinterpret_cast<Function*>(m_library.resolve(name));
        m_isComplete = m_isComplete && function;
    }

    QLibrary m_library{"pulse", 0};
    bool m_isComplete = true;
    void* (*m_mainloopNew)() = nullptr;
    void* (*m_mainloopApi)(void*) = nullptr;
    int (*m_mainloopIterate)(void*, int, int*) = nullptr;
    void (*m_mainloopFree)(void*) = nullptr;
    void* (*m_contextNew)(void*, const char*) = nullptr;
    int (*m_contextConnect)(void*, const char*, int, const void*) = nullptr;
    int (*m_contextState)(void*) = nullptr;
    void (*m_contextDisconnect)(void*) = nullptr;
    void (*m_contextUnref)(void*) = nullptr;
};

} // namespace

bool isSoundServerReachable()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Qt looks for the sound server once, at the first use of an audio device, and never again when it finds
    // none (Qt 6.4's PulseAudio back end does not retry a failed first connection). So Qt is kept from
    // looking until a server answers, and once one has, Qt itself follows it as it goes and comes back.
    static bool found = false;
    if (!found) {
        static const PulseClient client;
        found = !client.isLoaded() || client.answers(QDeadlineTimer(500));
    }
    return found;
#else
    return true;
#endif
}

} // namespace media
