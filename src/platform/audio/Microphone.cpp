/*
 * Holds what microphones share: the silence gate in front of `samplesCaptured` and the translation
 * of rate codes into hertz.
 */
#include "platform/audio/Microphone.h"

#include "platform/base/Logger.h"

#include <cmath>

namespace audio {

void Microphone::showPrivacySettings()
{
    base::Logger::of<Microphone>().info("This system has no settings of which applications may listen");
}

void Microphone::deliver(const QList<float>& samples)
{
    if (m_silenceLevel > 0) {
        float loudest = 0;
        for (const float sample : samples)
            loudest = std::max(loudest, std::abs(sample));
        // At level 50, a block peaking at 0.4 gives 40 and is dropped, while one peaking at 0.5
        // passes.
        if (loudest * 100 < m_silenceLevel)
            return;
    }
    emit samplesCaptured(samples);
}

int Microphone::captureRate() const
{
    // The rates of old sound cards are coded by their whole kilohertz.
    switch (m_rate) {
    case 5:
        return 5512;
    case 11:
        return 11025;
    case 22:
        return 22050;
    case 44:
        return 44100;
    default:
        // Other codes are taken literally: 8 gives 8000.
        return int(m_rate) * 1000;
    }
}

} // namespace audio
