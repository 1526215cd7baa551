#pragma once
// The administrator's password of a workstation that opens its databases in
// process (the embedded engine checks no password): a salted hash in a file
// beside the company-list database, readable only by its owner.
#include <QString>

inline const QString YetkiliSifreDosyaAdi = QStringLiteral("YETKILI.PWH");

// The hash file of a data folder (with or without its trailing "/").
QString YetkiliSifreDosyasi(const QString& VeriDizini);

// True when Sifre is the administrator's password. A missing file is made
// first with IlkSifre (the setting's default). Throws std::runtime_error
// when the file cannot be read, written or understood.
bool YetkiliSifreDogrula(const QString& Dosya, const QString& Sifre, const QString& IlkSifre);

// Replaces the stored password (new salt); the file is written whole or not at all.
void YetkiliSifreYaz(const QString& Dosya, const QString& Sifre);

// A password's salted one-way hash as one line of text ("pbkdf2-sha256:
// rounds:salt:hash", at most 120 characters), and its check; a text of
// another form never matches.
QString SifreOzetiUret(const QString& Sifre);
bool SifreOzetiDogrula(const QString& Ozet, const QString& Sifre);
