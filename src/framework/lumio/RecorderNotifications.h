#pragma once

#include "platform/mvc/Notification.h"

#include <QList>

#include <memory>

namespace lumio {

/// Interleaved left and right values. The proxy shares it with the views, and a recording grows in place.
/// A position in it is either an index of these values or a byte offset, which is four times the index.
using SampleBuffer = std::shared_ptr<QList<float>>;

struct PlayheadPosition {
    /// An index; -1 hides the playhead.
    double playHeadPosition = -1;
    /// The byte offset of the next data to play.
    qsizetype samplePosition = 0;
};

struct SampleRange {
    double left = 0;
    double right = 0;
};

struct TransferProgress {
    qsizetype bytesLoaded = 0;
    qsizetype bytesTotal = 0;
};

/// A notification that concerns one audio proxy has that proxy's name as its type.
namespace RecorderNotifications {

inline constexpr char RECORD_PROXY_NAME[] = "recorder/record_proxy";
inline constexpr char MODEL_PROXY_NAME[] = "recorder/model_proxy";

// Requests
inline constexpr mvc::Name<SampleRange> CUT_WAVEFORM{"recorder/cut_waveform"};
inline constexpr mvc::Name<> CLEAR_WAVEFORM{"recorder/clear_waveform"};
/// The address of the model audio.
inline constexpr mvc::Name<QString> COMPARE_TO{"recorder/compare_to"};

// Recording and playing
inline constexpr mvc::Name<SampleBuffer> AUDIO_BYTES_READY{"recorder/audio_bytes_ready"};
inline constexpr mvc::Name<PlayheadPosition> PLAYHEAD_POSITION{"recorder/playhead_position"};
/// 1 is full scale.
inline constexpr mvc::Name<double> INPUT_LEVEL{"recorder/input_level"};
inline constexpr mvc::Name<> RECORDING_STARTED{"recorder/recording_started"};
/// The length of the buffer in bytes.
inline constexpr mvc::Name<qsizetype> RECORDING_STOPPED{"recorder/recording_stopped"};
inline constexpr mvc::Name<> PLAYING_COMPLETE{"recorder/playing_complete"};
inline constexpr mvc::Name<> NO_MICROPHONE{"recorder/no_microphone"};
inline constexpr mvc::Name<> GOT_MICROPHONE{"recorder/got_microphone"};

// Loading and encoding
inline constexpr mvc::Name<> MP3_LOAD_START{"recorder/mp3_load_start"};
inline constexpr mvc::Name<TransferProgress> MP3_LOAD_PROGRESS{"recorder/mp3_load_progress"};
inline constexpr mvc::Name<> MP3_LOAD_COMPLETE{"recorder/mp3_load_complete"};
inline constexpr mvc::Name<QString> MP3_LOAD_ERROR{"recorder/mp3_load_error"};
inline constexpr mvc::Name<> WAV_ENCODE_START{"recorder/wav_encode_start"};
inline constexpr mvc::Name<> WAV_ENCODE_COMPLETE{"recorder/wav_encode_complete"};
inline constexpr mvc::Name<> MP3_ENCODE_START{"recorder/mp3_encode_start"};
/// In per cent.
inline constexpr mvc::Name<TransferProgress> MP3_ENCODE_PROGRESS{"recorder/mp3_encode_progress"};
inline constexpr mvc::Name<QByteArray> MP3_ENCODE_COMPLETE{"recorder/mp3_encode_complete"};
inline constexpr mvc::Name<QString> MP3_ENCODE_ERROR{"recorder/mp3_encode_error"};

// Reserved: nothing sends these
inline constexpr mvc::Name<> STARTUP{"recorder/startup"};
inline constexpr mvc::Name<> MP3_SAVE_COMPLETE{"recorder/mp3_save_complete"};
inline constexpr mvc::Name<> MICROPHONE_NOT_SUPPORTED{"recorder/microphone_not_supported"};

} // namespace RecorderNotifications

} // namespace lumio
