#include "platform/device/CredentialStore.h"

#include "platform/base/Connect.h"
#include "platform/base/Logger.h"

#include <qt6keychain/keychain.h>

namespace device {

namespace {

/// The job deletes itself when it has finished.
void start(QKeychain::Job* job, const QString& key)
{
    job->setKey(key);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, job, [job] {
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            base::Logger::of<CredentialStore>().warn("The keyring is unavailable: {0}", job->errorString());
    });
    job->start();
}

} // namespace

void KeychainCredentialStore::read(const QString& key, QObject* owner, Answer answer)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    base::on(job, &QKeychain::Job::finished, owner, [job, answer = std::move(answer)] {
        answer(job->error() == QKeychain::NoError ? std::optional(job->textData()) : std::nullopt);
    });
    start(job, key);
}

void KeychainCredentialStore::write(const QString& key, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setTextData(secret);
    start(job, key);
}

void KeychainCredentialStore::remove(const QString& key)
{
    start(new QKeychain::DeletePasswordJob(m_service), key);
}

} // namespace device
