#pragma once

#include "platform/device/Device.h"
#include "platform/net/NetworkHttp.h"
#include "platform/video/SimulatedEngines.h"
#include "tests/support/VirtualScheduler.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace support {

class SeededRandom final : public device::Random {
public:
    double next() override { return generator.generateDouble(); }

    QRandomGenerator generator{1};
};

/// Real HTTP that keeps count, reaches only this machine, and can answer chosen addresses itself.
class WatchedHttp final : public net::Http {
public:
    void send(const net::Request& request, QObject* owner, Answer answer) override;
    /// What is answered here, or intercepted, leaves nothing to wait for.
    void afterSending(QObject* owner, std::function<void()> task) override
    {
        m_network.afterSending(owner, std::move(task));
    }

    /// Answers `url`, whatever its query, without the network.
    void serve(const QString& url, const QByteArray& body, int status = 200);

    /// When set, it gets each request in place of the network: it may call `pass`, and must call `answer`
    /// once.
    std::function<void(const net::Request&, std::function<void(Answer)> pass, Answer answer)> intercept;

    QList<net::Request> requests;
    /// The requests that have not been answered yet.
    int inFlight = 0;

private:
    void carry(const net::Request& request, Answer deliver);

    QHash<QString, net::Response> m_served;
    QObject m_carrier;
    net::NetworkHttp m_network;
};

class MemoryLocalStore final : public device::LocalStore {
public:
    QJsonValue value(const QString& object, const QString& key) const override
    {
        return objects.value(object).value(key);
    }
    void setValue(const QString& object, const QString& key, const QJsonValue& value) override
    {
        objects[object].insert(key, value);
    }

    QHash<QString, QJsonObject> objects;
};

class MemoryCredentialStore final : public device::CredentialStore {
public:
    void read(const QString& key, QObject* owner, Answer answer) override;
    void write(const QString& key, const QString& secret) override { secrets.insert(key, secret); }
    void remove(const QString& key) override { secrets.remove(key); }

    QHash<QString, QString> secrets;
};

class RecordingUrlOpener final : public device::UrlOpener {
public:
    QStringList opened;
    /// The window of each address in `opened`.
    QStringList targets;

protected:
    void openAllowed(const QString& url, const QString& target) override
    {
        opened.append(url);
        targets.append(target);
    }
};

class FakeSoftKeyboard final : public device::SoftKeyboard {
public:
    QRectF rectangle() const override { return m_rectangle; }
    void cover(const QRectF& rectangle)
    {
        m_rectangle = rectangle;
        emit rectangleChanged();
    }

private:
    QRectF m_rectangle;
};

class FakeProcess final : public device::Process {
public:
    void exit() override { ++exits; }

    int exits = 0;
};

/// An English Android tablet in virtual time, with each simulated part at hand under its own type.
struct FakeDevice : device::Device {
    FakeDevice();

    VirtualScheduler& time = install<VirtualScheduler>(scheduler);
    SeededRandom& dice = install<SeededRandom>(random);
    WatchedHttp& network = install<WatchedHttp>(http);
    MemoryLocalStore& store = install<MemoryLocalStore>(localStore);
    MemoryCredentialStore& keyring = install<MemoryCredentialStore>(credentials);
    RecordingUrlOpener& browser = install<RecordingUrlOpener>(urlOpener);
    FakeSoftKeyboard& keyboard = install<FakeSoftKeyboard>(softKeyboard);
    audio::SimulatedSpeaker& loudspeaker = install<audio::SimulatedSpeaker>(speaker);
    audio::SimulatedMicrophone& mic = install<audio::SimulatedMicrophone>(microphone);
    QTemporaryDir musicFolder;
    device::FolderFileSaver& saver = install<device::FolderFileSaver>(fileSaver, musicFolder.path());
    video::SimulatedEngines& screen = install<video::SimulatedEngines>(videoEngines, time);
    FakeProcess& system = install<FakeProcess>(process);

private:
    template <class Fake, class Seam, class... Arguments>
    static Fake& install(std::unique_ptr<Seam>& seam, Arguments&&... arguments)
    {
        seam = std::make_unique<Fake>(std::forward<Arguments>(arguments)...);
        return static_cast<Fake&>(*seam);
    }
};

} // namespace support
