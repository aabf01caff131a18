#pragma once

#include "platform/audio/Microphone.h"
#include "platform/audio/Speaker.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/FileSaver.h"
#include "platform/device/HostPage.h"
#include "platform/device/LocalStore.h"
#include "platform/device/Runtime.h"
#include "platform/device/Scheduler.h"
#include "platform/device/Services.h"
#include "platform/net/Http.h"
#include "platform/video/Engines.h"

#include <memory>

namespace device {

/// Everything that the application asks of the world. `main` makes the real one; tests replace its parts
/// and nothing else. Every answer arrives through the event loop, never inside the call.
struct Device {
    Runtime runtime;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Random> random;
    std::unique_ptr<net::Http> http;
    std::unique_ptr<LocalStore> localStore;
    std::unique_ptr<CredentialStore> credentials;
    std::unique_ptr<UrlOpener> urlOpener;
    std::unique_ptr<SoftKeyboard> softKeyboard;
    std::unique_ptr<audio::Speaker> speaker;
    std::unique_ptr<audio::Microphone> microphone;
    std::unique_ptr<FileSaver> fileSaver;
    std::unique_ptr<video::Engines> videoEngines;
    std::unique_ptr<Process> process;
    /// Null unless the application is embedded in a web page.
    std::unique_ptr<HostPage> hostPage;
};

/// Needs the application object.
Device makeSystemDevice(Runtime runtime);

/// Draws from the system's secure generator, which no seed or start can repeat; session ids come from it.
std::unique_ptr<Random> makeSystemRandom();
/// Hands an address to whatever the system opens it with, never to a shell.
std::unique_ptr<UrlOpener> makeSystemUrlOpener();

} // namespace device
