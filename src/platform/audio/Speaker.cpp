/*
 * Opens output streams: the system's if it can be had, else a silent one, and for tests one that
 * records what is written.
 */
#include "platform/audio/Speaker.h"

#include "platform/base/Logger.h"
#include "platform/media/Media.h"

namespace audio {

namespace {

class KeepingOutput final : public SilentOutput {
public:
    explicit KeepingOutput(std::shared_ptr<std::vector<float>> kept) : m_kept(std::move(kept)) {}

    void write(std::span<const float> samples) override
    {
        m_kept->insert(m_kept->end(), samples.begin(), samples.end());
    }

private:
    std::shared_ptr<std::vector<float>> m_kept;
};

} // namespace

std::unique_ptr<Output> SystemSpeaker::open()
{
    if (media::Services* services = media::soundServerMayAnswer() ? media::services() : nullptr) {
        if (auto output = services->openSpeaker())
            return output;
    }
    base::Logger::of<Speaker>().info("There is no audio device; the sound runs silently");
    return std::make_unique<SilentOutput>();
}

std::unique_ptr<Output> SimulatedSpeaker::open()
{
    // A fresh buffer for each stream keeps an older output from adding to it or counting in
    // `isSounding`.
    m_samples = std::make_shared<std::vector<float>>();
    return std::make_unique<KeepingOutput>(m_samples);
}

} // namespace audio
