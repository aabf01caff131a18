#pragma once

#include <QString>

namespace devserver {

/// "iterations:salt:key" by PBKDF2 with SHA-256 and a random salt.
QString hashPassword(const QString& password, int iterations);

bool isPasswordRight(const QString& password, const QString& hash);

} // namespace devserver
