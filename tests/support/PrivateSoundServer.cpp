/*
 * Runs a separate PulseAudio process on a socket in a temporary folder and points PULSE_SERVER at
 * it for the object's lifetime. Both devices are null sinks: sound played into `mic` comes out of
 * the source `vmic`, and sound played to `spk` is recorded from its monitor. Samples go in and out
 * through the command-line clients as raw floats.
 */
#include "tests/support/PrivateSoundServer.h"

#include "tests/support/Testing.h"

namespace support {

namespace {

// Must agree with the float arrays that are written and read below, since raw data has no header
// to describe it.
const QStringList MONO_FLOATS{"--raw", "--format=float32le", "--rate=44100", "--channels=1",
                              "--latency-msec=50"};

void pactl(const QStringList& arguments)
{
    EXPECT_EQ(QProcess::execute("pactl", arguments), 0);
}

} // namespace

PrivateSoundServer::PrivateSoundServer() : m_serverBefore(qgetenv("PULSE_SERVER"))
{
    const QString socket = m_folder.filePath("socket");
    qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_folder.path());
    environment.insert("XDG_RUNTIME_DIR", m_folder.path());
    m_server.setProcessEnvironment(environment);
    m_server.start("pulseaudio",
                   {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
                    "-L", "module-null-sink sink_name=spk rate=44100 norewinds=1", "-L",
                    "module-null-sink sink_name=mic rate=44100 channels=1 format=float32le norewinds=1", "-L",
                    "module-remap-source master=mic.monitor source_name=vmic", "-L",
                    "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    // The socket appears once the server is listening; pactl would fail before that.
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(socket); }));
    pactl({"set-default-sink", "spk"});
    pactl({"set-default-source", "vmic"});
}

PrivateSoundServer::~PrivateSoundServer()
{
    // The clients go before their server, and each is waited for so that none still runs when the
    // folder is removed.
    for (QProcess* process : {&m_voice, &m_ear, &m_server}) {
        process->kill();
        process->waitForFinished();
    }
    qputenv("PULSE_SERVER", m_serverBefore);
}

void PrivateSoundServer::speakIntoMicrophone(const QList<float>& samples)
{
    QFile sound(m_folder.filePath("voice"));
    sound.open(QIODevice::WriteOnly);
    sound.write(reinterpret_cast<const char*>(samples.constData()),
                samples.size() * qsizetype(sizeof(float)));
    // Closing writes out the buffered samples before paplay opens the file.
    sound.close();
    m_voice.start("paplay", MONO_FLOATS + QStringList{"--device=mic", sound.fileName()});
}

void PrivateSoundServer::listenToSpeaker()
{
    m_ear.start("parec", MONO_FLOATS + QStringList{"--device=spk.monitor"});
    // Returns only once recording has begun, so that sound played afterwards is not missed.
    EXPECT_TRUE(waitUntil([this] { return m_ear.bytesAvailable() > 0; }));
}

QList<float> PrivateSoundServer::heard()
{
    // Only whole samples are taken: of 10 waiting bytes 8 are read as two floats and 2 stay for
    // later. Reading drains the buffer, so a second call returns only what came after the first.
    QList<float> samples(m_ear.bytesAvailable() / qsizetype(sizeof(float)));
    m_ear.read(reinterpret_cast<char*>(samples.data()), samples.size() * qsizetype(sizeof(float)));
    return samples;
}

} // namespace support
