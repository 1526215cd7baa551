#pragma once
// A workstation that saves purchase invoices through the invoice module into
// a year database other workstations save into at the same time: the
// general, account, cash, bank, cheque, stock and invoice modules on a
// connection of its own, purchases updating the cards' purchase prices.
// Every invoice holds one line per shared card S1..Sn, the cards in the
// order of the workstation (the first ascending, the second descending), so
// two saves at once take the cards in opposite orders.
#include "accounts/D_CariU.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/invoice/D_FaturaU.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/settings/AyarVarsayilan.h"
#include "stock/D_StokU.h"

#include <QDate>
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <memory>

namespace istasyon {

inline db::Field& alan(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)); }

// The price of line Kart of invoice No of workstation Sira.
inline double fiyat(int Sira, int No, int Kart) { return 100.0 * (Sira + 1) + No + Kart / 100.0; }

struct Istasyon {
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Genel> g;
    std::unique_ptr<TD_Cari> cari;
    std::unique_ptr<TD_Kasa> kasa;
    std::unique_ptr<TD_Banka> banka;
    std::unique_ptr<TD_CekSen> cek;
    std::unique_ptr<TD_Stok> stok;
    std::unique_ptr<TD_Fatura> fatura;
    int sira, kart;
    QStringList mesajlar;

    Istasyon(const QStringList& Baglanti, int Sira, int Kart) : sira(Sira), kart(Kart) {
        ZtGenel1 = &genel;
        genel.FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& text, int& result) {
            mesajlar << text;
            accept = true;
            result = mrYes;
        };
        g = std::make_unique<TD_Genel>();
        D_Genel = g.get();
        g->Lumora_DB.setParams(Baglanti);
        g->Lumora_DB.connect();
        g->Ayar_Ds.open();
        hassasiyet::Oku(g->Ayar_Ds);
        AktifKullanici = QStringLiteral("ist%1").arg(Sira);
        cari = std::make_unique<TD_Cari>();
        kasa = std::make_unique<TD_Kasa>();
        D_Kasa = kasa.get();
        banka = std::make_unique<TD_Banka>();
        D_Banka = banka.get();
        cek = std::make_unique<TD_CekSen>();
        D_CekSen = cek.get();
        stok = std::make_unique<TD_Stok>();
        fatura = std::make_unique<TD_Fatura>();
        FatDurum = 4;
        AlisTarafi = true;
        fatura->Fatura_Ds.setSql(QStringLiteral("SELECT * FROM FATURA WHERE BLFTKODU=-1"));
        fatura->Fatura_Ds.open();
    }
    // What the workstations share, made by the first on a fresh year
    // database: the default settings, purchases changing the cards' prices
    // or not (AlisFiyati), the supplier and the cards S1..Sn.
    void hazirla(bool AlisFiyati = true) {
        DefaultAyariYukle(*g, QStringLiteral("/prg/"));
        db::DataSet& a = g->Ayar_Ds;
        a.edit();
        alan(a, "STOKHR_ALISFYDEG").setValue(AlisFiyati ? QStringLiteral("1") : QStringLiteral("0"));
        for (const char* n : {"DVZKUL", "DEPOKUL", "AF_FTOTONO", "STTOPKD", "SERINO_FATKONT"})
            alan(a, n).setValue(QStringLiteral("0"));
        a.post();
        hassasiyet::Oku(a);
        db::Connection& c = g->Lumora_DB;
        c.execute(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (1, 'T1', 'Tedarikçi', '0')"));
        for (int i = 1; i <= kart; ++i)
            c.execute(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BIRIMI, DVZKUL, DEPOKUL, UYARI) "
                                     "VALUES (?, ?, ?, 'Adet', '0', '0', '0')"),
                      {i, QStringLiteral("S%1").arg(i), QStringLiteral("Stok %1").arg(i)});
        c.defaultTransaction().commitRetaining();
    }
    ~Istasyon() {
        fatura.reset();
        stok.reset();
        D_CekSen = nullptr;
        cek.reset();
        D_Banka = nullptr;
        banka.reset();
        D_Kasa = nullptr;
        kasa.reset();
        cari.reset();
        D_Genel = nullptr;
        g.reset();
        ZtGenel1 = nullptr;
    }

    // Invoice No typed and saved; a save refused for another workstation's
    // lock is saved again, as its user would. Tries and the longest attempt.
    struct Sonuc {
        int deneme = 0;
        qint64 enUzunMs = 0;
    };
    Sonuc kaydet(int No) {
        Sonuc r;
        for (;;) {
            db::DataSet& h = fatura->Fatura_Ds;
            if (!h.editing()) yeni(No);
            ++r.deneme;
            mesajlar.clear();
            QElapsedTimer t;
            t.start();
            bool tamam = false;
            try {
                h.post();
                tamam = true;
            } catch (const db::SilentAbort&) {
            }
            r.enUzunMs = std::max(r.enUzunMs, t.elapsed());
            if (tamam) return r;
            // only the refusal for another workstation's card is tried again
            if (mesajlar.isEmpty() || !mesajlar.last().contains(QStringLiteral("başka bir kullanıcı")) || r.deneme > 50)
                throw db::Error(QStringLiteral("kaydedilmedi: ") + mesajlar.join(QLatin1Char('|')));
        }
    }

private:
    void yeni(int No) {
        db::DataSet& h = fatura->Fatura_Ds;
        if (h.state() == db::DataSetState::Browse) {
            h.close();
            h.open();
        }
        h.insert();
        alan(h, "BLCRKODU").setValue(1.0);
        alan(h, "CARIKODU").setValue(QStringLiteral("T1"));
        alan(h, "UNVANI").setValue(QStringLiteral("Tedarikçi"));
        alan(h, "FATURA_NO").setValue(QStringLiteral("A%1-%2").arg(sira).arg(No));
        alan(h, "TARIHI").setValue(QDate(2026, 1, 10));
        alan(h, "KPBDVZ_CR").setValue(QStringLiteral("1"));
        alan(h, "KPBDVZ_ST").setValue(QStringLiteral("1"));
        db::DataSet& l = fatura->FaturaHr_T;
        for (int j = 0; j < kart; ++j) {
            const int k = sira == 0 ? j + 1 : kart - j;
            l.append();
            alan(l, "BLSTKODU").setValue(double(k));
            alan(l, "STOKKODU").setValue(QStringLiteral("S%1").arg(k));
            alan(l, "CINSI").setValue(QStringLiteral("Stok %1").arg(k));
            alan(l, "BIRIMI").setValue(QStringLiteral("Adet"));
            alan(l, "MIKTARI").setValue(1.0);
            alan(l, "KPB_FIYAT").setValue(fiyat(sira, No, k));
            alan(l, "KDV_ORANI").setValue(0.0);
            alan(l, "BLSRKODU").setValue(double(j + 1));
            alan(l, "UYARI").setValue(QStringLiteral("0"));
            l.post();
        }
        fatura->FaturaHareketTopla();
    }
};

} // namespace istasyon
