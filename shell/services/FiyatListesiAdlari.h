#pragma once
// The names of the four purchase and the four sales price lists. A company may
// rename them in "stkartozel.ini" of the settings folder (file name in any
// case, keys LabelALIS1_Caption … LabelALIS4_Caption and LabelSAT1_Caption …
// LabelSAT4_Caption in any section); the file is read fresh on every call.
#include <QStringList>

class QComboBox;

// Varsayilan: the eight built-in names, purchase 1–4 then sales 1–4. A name
// missing or empty in the file, an unreadable file or no file keeps the
// built-in one.
QStringList FiyatListesiAdlari(const QStringList& Varsayilan);
// The same over the built-in names, put over the first eight items of a combo
// listed purchase 1–4 then sales 1–4 (its later items are left alone).
void FiyatListesiAdlariniYaz(QComboBox& Combo);
