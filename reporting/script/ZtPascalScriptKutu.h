#pragma once
// The numbers the script host issues in place of addresses: boxes made by
// _Pobject, objects numbered by _Integer and text cells of StrToPString. A
// number the host did not issue stands for nothing.
#include "platform/script/ScriptValue.h"
#include "reporting/script/ZtPascalScriptU.h"

#include <QHash>

namespace zps {

struct TZtPascalScript::Kutu {
    enum Tur { Nesne, Metin, Kutusu };
    struct Kayit {
        Tur tur = Nesne;
        pscript::Value deger;
        QString metin;
    };
    qint64 son = 0x10000;
    QHash<qint64, Kayit> kayitlar;

    qint64 ver(Kayit k) {
        kayitlar.insert(++son, std::move(k));
        return son;
    }
    const Kayit* bul(qint64 no, Tur t) const {
        auto it = kayitlar.constFind(no);
        return it != kayitlar.constEnd() && it->tur == t ? &*it : nullptr;
    }
};

} // namespace zps
