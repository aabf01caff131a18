#pragma once

#include <QString>
#include <QVariant>

namespace lumio {

/// A request of the recorder panel's controls, a request to open the recorder, or the outcome of a save.
struct RecorderEvent {
    /// Nothing raises these two.
    static constexpr char CHANGE_STATE[] = "recorder/change_state";
    static constexpr char WEBLINK[] = "recorder/weblink";
    /// With the data "help".
    static constexpr char HELP[] = "recorder/help";
    static constexpr char MINIMIZE[] = "recorder/minimize";
    static constexpr char MAXIMIZE[] = "recorder/maximize";
    static constexpr char COMPARE[] = "recorder/compare";
    /// From an exercise's recorder button, up to its screen.
    static constexpr char SHOW[] = "recorder/show";
    /// With the saved file's name.
    static constexpr char SAVE_COMPLETE[] = "recorder/save_complete";
    /// With a `SaveFailure`.
    static constexpr char SAVE_ERROR[] = "recorder/save_error";

    QString type;
    QVariant data = {};
    bool bubbles = false;
    bool cancelable = false;

    bool is(const char* name) const { return type == QLatin1String(name); }
};

/// Why a recording could not be saved.
struct SaveFailure {
    Q_GADGET

public:
    QString type;
    QString text;
};

/// What a button of a waveform control asks of its sound.
struct WaveformEvent {
    static constexpr char PLAY[] = "waveform/play";
    static constexpr char PAUSE[] = "waveform/pause";
    static constexpr char STOP[] = "waveform/stop";
    static constexpr char RECORD[] = "waveform/record";
    static constexpr char SAVE_MP3[] = "waveform/save_mp3";
    /// No control has an open button, so nothing raises it.
    static constexpr char LOAD_MP3[] = "waveform/load_mp3";
    static constexpr char NEW_WAVE[] = "waveform/new_wave";
    static constexpr char SEEK[] = "waveform/seek";

    QString type;
    bool bubbles = false;
    bool cancelable = false;

    bool is(const char* name) const { return type == QLatin1String(name); }
};

/// A range of a waveform, as indices into its buffer, taken as it is given.
struct WaveformRangeEvent {
    /// The end of a select gesture, with the ends in order.
    static constexpr char SELECT[] = "select";
    /// Asks for the range to be cut out.
    static constexpr char CUT[] = "cut";

    QString type;
    double left = 0;
    double right = 0;
    bool bubbles = false;
    bool cancelable = false;

    bool is(const char* name) const { return type == QLatin1String(name); }
};

} // namespace lumio

Q_DECLARE_METATYPE(lumio::SaveFailure)
