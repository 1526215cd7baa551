#pragma once
// Per-user protection of small secrets: authenticated encryption (AES-256-GCM)
// under a key file that only the user can read. Stands in for the platform's
// per-user data protection.
#include <QByteArray>
#include <QString>
#include <optional>

namespace userprotect {

// The key file: $XDG_CONFIG_HOME/lumora/user.key (or ~/.config/...). Created
// on first use with mode 0600 in a folder of mode 0700.
QString keyFilePath();

// Encrypts data for the current user. Throws std::runtime_error when the key
// file cannot be made or read.
QByteArray protect(const QByteArray& plain);
// Decrypts what protect() made; nullopt when the data was not made with this
// user's key or was altered.
std::optional<QByteArray> unprotect(const QByteArray& sealed);

// The same under the key of another file (made on first use, mode 0600,
// owned by the user): an installation's key beside its data.
QByteArray protect(const QByteArray& plain, const QString& keyFile);
std::optional<QByteArray> unprotect(const QByteArray& sealed, const QString& keyFile);

} // namespace userprotect
