// A module of its own: it links the keychain library, which the application must not load before it first
// needs a secret.

#include "platform/device/Keychain.h"

#include <qt6keychain/keychain.h>

namespace device {

namespace {

// The key is left to the caller, since it is set alike for the three kinds of job.
QKeychain::Job* jobFor(Keychain::Operation operation, const QString& service, const QString& secret)
{
    switch (operation) {
    case Keychain::Operation::Read:
        return new QKeychain::ReadPasswordJob(service);
    case Keychain::Operation::Write: {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setTextData(secret);
        return job;
    }
    case Keychain::Operation::Remove:
        break;
    }
    return new QKeychain::DeletePasswordJob(service);
}

class SystemKeychain final : public Keychain {
public:
    void run(Operation operation, const QString& service, const QString& key, const QString& secret,
             const QObject* owner, Answers answers) override
    {
        // The job deletes itself when it has finished.
        QKeychain::Job* job = jobFor(operation, service, secret);
        job->setKey(key);
        // Where no keyring is available the job fails instead of storing the secret as plain text.
        job->setInsecureFallback(false);
        if (answers.done) {
            // With the owner as context, Qt drops this connection when the owner is destroyed;
            // without an owner the job itself serves.
            QObject::connect(job, &QKeychain::Job::finished, owner ? owner : job,
                             [job, operation, done = std::move(answers.done)] {
                                 // The cast holds because jobFor makes a ReadPasswordJob for Read.
                                 // A missing entry, a failure and a finished write or removal
                                 // answer with nothing.
                                 if (job->error() == QKeychain::NoError && operation == Operation::Read)
                                     done(static_cast<QKeychain::ReadPasswordJob*>(job)->textData());
                                 else
                                     done(std::nullopt);
                             });
        }
        // Tied to the job and not to the owner, so a failure is reported even when the owner is
        // gone.
        QObject::connect(job, &QKeychain::Job::finished, job, [job, failed = std::move(answers.failed)] {
            if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
                failed(job->errorString());
        });
        job->start();
    }
};

} // namespace

} // namespace device

extern "C" Q_DECL_EXPORT device::Keychain* bandwiseKeychain()
{
    // One instance, made at the first call and kept by the module; callers must not delete it.
    static device::SystemKeychain keychain;
    return &keychain;
}
