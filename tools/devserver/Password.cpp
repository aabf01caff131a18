#include "devserver/Password.h"

#include <QPasswordDigestor>
#include <QUuid>

namespace devserver {

namespace {

constexpr int KEY_BYTES = 32;

QString hashWithSalt(const QString& password, int iterations, const QString& salt)
{
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(),
                                                              salt.toLatin1(), iterations, KEY_BYTES);
    return QString("%1:%2:%3").arg(QString::number(iterations), salt, key.toHex());
}

} // namespace

QString hashPassword(const QString& password, int iterations)
{
    return hashWithSalt(password, iterations, QUuid::createUuid().toString(QUuid::Id128));
}

bool isPasswordRight(const QString& password, const QString& hash)
{
    const int iterations = hash.section(':', 0, 0).toInt();
    return iterations > 0 && hashWithSalt(password, iterations, hash.section(':', 1, 1)) == hash;
}

} // namespace devserver
