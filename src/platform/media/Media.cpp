#include "platform/media/Media.h"

#include "platform/device/Module.h"

namespace media {

Services* services()
{
#ifdef BANDWISE_MEDIA_MODULE
    static Services* const loaded = [] {
        const auto entry = reinterpret_cast<Services* (*)()>(
            device::moduleEntry(BANDWISE_MEDIA_MODULE, "bandwiseMediaServices"));
        return entry ? entry() : nullptr;
    }();
    return loaded;
#else
    // Where the system loads no modules, this one is linked in.
    return bandwiseMediaServices();
#endif
}

} // namespace media
