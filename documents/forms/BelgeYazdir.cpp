/*
 * Prints, previews and mails a document, and prepares the special values for its reports. The menu
 * that TBelgeYazdirma puts on the button and the commands of yazdirmaEylemleri both end in
 * Calistir. It calls Hazirla first and then takes one of two ways: with GELISMISRAPOR "1" the main
 * window's ZtRapor1 and a design file, otherwise ozelrapor::RaporSec. RaporDegerleriYaz leaves a
 * single row in D_Genel->RxOzelDeger with the VAT lines and the amounts in words.
 */
#include "documents/forms/BelgeYazdir.h"

#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "platform/AppException.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "reporting/engine/DizaynAnaU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/services/Klasor.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace belgef {

namespace {
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
bool gelismis() { return ayarMetni("GELISMISRAPOR") == QLatin1String("1"); }
} // namespace

TBelgeYazdirma::TBelgeYazdirma(QToolButton* Dugme, YazdirmaAyari Ayar) : QObject(Dugme), ayar_(std::move(Ayar)) {
    Dugme->setPopupMode(QToolButton::InstantPopup);
    Menu = new QMenu(Dugme);
    // the keys of printing and preview are the form's own commands
    const struct {
        const char *Ad, *Baslik;
    } ogeler[] = {{"Deneme1", "Yazdır"},
                  {"Deneme21", "Önizleme Yap"},
                  {"EMailOlarakGnder1", "E-Mail Olarak Gönder"},
                  {"ListedenSe1", "Listeden Seç"},
                  {"zelRaporAyarlar1", "Ayarlar"}};
    // The index is also the Oge value given to Calistir, and Ayarla finds the e-mail entry with
    // Ogeler[EPosta], so the table must keep the order of Oge.
    for (int i = 0; i < 5; ++i) {
        QAction* a = Menu->addAction(T(ogeler[i].Baslik));
        a->setObjectName(QString::fromLatin1(ogeler[i].Ad));
        connect(a, &QAction::triggered, this, [this, i] {
            platform::runAtBoundary([&] {
                Calistir(Oge(i));
                return true;
            });
        });
        Ogeler[i] = a;
    }
    Dugme->setMenu(Menu);
    Ayarla();
}

// Calistir reads the setting at each run, but the menu follows it only here, so this must be
// called again after the setting changes.
void TBelgeYazdirma::Ayarla() { Ogeler[EPosta]->setVisible(gelismis()); }

void TBelgeYazdirma::Calistir(Oge o) {
    if (ayar_.Hazirla && !ayar_.Hazirla()) return;
    if (!gelismis()) {
        // Clears the report file when the block is left, also by an exception.
        struct Bosalt {
            const YazdirmaAyari& a;
            ~Bosalt() {
                if (a.RaporDosyasi) a.RaporDosyasi({});
            }
        } bosalt{ayar_};
        const bool goster = o == Listeden || o == Ayarlar;
        // The first flag is set for Yazdir and EPosta, the second for Listeden and Ayarlar; Onizle
        // passes false for both.
        ozelrapor::RaporSec(ozelrapor::OzrDosyasi(ayar_.OzrSahibi), o == Yazdir || o == EPosta, goster);
        return;
    }
    rapor::TZtRapor* r = AnaF ? AnaF->ZtRapor1 : nullptr;
    if (!r) return;
    const QString varsayilan = QDir(UygulamaDizini()).filePath(ayar_.VarsayilanDizayn);
    // the report list lives in the settings folder, never the working one
    const QString liste = VeriIniDizini() + ayar_.RaporListesi;
    if (o == Listeden || o == Ayarlar) {
        D_Genel->SirketRaporAktar();
        return r->Ayarla(liste, varsayilan, true);
    }
    // A result containing "database:" names no file on disk, so it is not checked for existence.
    const QString dosya = r->DefRaporBul(liste, varsayilan, false);
    // no design: nothing printed, and the user is told which file is missing
    if (dosya.isEmpty() || (!dosya.contains(QLatin1String("database:")) && !QFileInfo::exists(dosya))) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Rapor dizaynı bulunamadı: ") + (dosya.isEmpty() ? varsayilan : dosya));
        return;
    }
    D_Genel->SirketRaporAktar();
    // The file is announced before the report runs and taken back by Bosalt afterwards, even when
    // printing throws.
    if (ayar_.RaporDosyasi) ayar_.RaporDosyasi(dosya);
    struct Bosalt {
        const YazdirmaAyari& a;
        ~Bosalt() {
            if (a.RaporDosyasi) a.RaporDosyasi({});
        }
    } bosalt{ayar_};
    if (o == Yazdir) r->Print(dosya);
    else if (o == Onizle) r->Preview(dosya);
    else r->EMail(dosya, {});
}

// The table is emptied first, so it holds one row however often this runs. Kdv is walked to its
// end and left on its first row, not on the row where the caller had it.
void RaporDegerleriYaz(db::DataSet& Kdv, double Genel, double Doviz, const QString& DovizBirimi) {
    auto& r = D_Genel->RxOzelDeger;
    if (!r.active()) r.open();
    if (r.editing()) r.cancel();
    r.emptyDataSet();
    r.append();
    QStringList oran, matrah, tutar;
    // The three lists grow together, so the same line in each text belongs to the same VAT row:
    // rates shown as 10 and 20 give "KDV %10" and "KDV %20" on two lines. A closed Kdv leaves the
    // three texts empty.
    if (Kdv.active()) {
        for (Kdv.first(); !Kdv.eof(); Kdv.next()) {
            oran << QStringLiteral("KDV %") + Kdv.fieldByName(QStringLiteral("KDV_ORANI")).displayText();
            matrah << Kdv.fieldByName(QStringLiteral("KDV_MATRAHI")).displayText();
            tutar << Kdv.fieldByName(QStringLiteral("KDV_TUTARI")).displayText();
        }
        Kdv.first();
    }
    const QString satir = QStringLiteral("\r\n");
    r.fieldByName(QStringLiteral("KDV_ORAN")).setValue(oran.join(satir));
    r.fieldByName(QStringLiteral("KDV_MATRAHI")).setValue(matrah.join(satir));
    r.fieldByName(QStringLiteral("KDV_TOPLAM")).setValue(tutar.join(satir));
    r.fieldByName(QStringLiteral("YAZIILE")).setValue(tutarYaziyla(Genel));
    if (ayarMetni("DVZKUL") == QLatin1String("1"))
        r.fieldByName(QStringLiteral("YAZIILE_DVZ")).setValue(dovizYaziyla(Doviz, DovizBirimi));
    r.post();
}

// Rounds to the PRBRHASSAS setting before the conversion, so the words are made from the rounded
// amount; a setting that is no number counts as 0.
QString tutarYaziyla(double Tutar) {
    if (!ZtGenel1) return {};
    return ZtGenel1->SayiyiYaziyaCevir(ZtGenel1->SayiYuvarla(Tutar, ayarMetni("PRBRHASSAS").toInt()),
                                      rapordeger::ParaOran(), ayarMetni("PARA_SIMGE"), ayarMetni("PR_KCSIMGE"));
}

QString dovizYaziyla(double Tutar, const QString& DovizBirimi) {
    if (!ZtGenel1 || DovizBirimi.isEmpty()) return {};
    db::Connection& b = D_Genel->Lumora_DB;
    const QVariantList p{DovizBirimi};
    // A symbol missing from DOVIZ ends here with an empty text, before its rate and KCSIMGE are
    // asked for.
    if (b.scalar(QStringLiteral("SELECT COUNT(*) FROM DOVIZ WHERE SIMGE=?"), p).toInt() == 0) return {};
    return ZtGenel1->SayiyiYaziyaCevir(
        ZtGenel1->SayiYuvarla(Tutar, ayarMetni("DVZHASSAS").toInt()),
        rapordeger::ParaOran2(b.scalar(QStringLiteral("SELECT ORAN FROM DOVIZ WHERE SIMGE=?"), p).toString()),
        DovizBirimi, b.scalar(QStringLiteral("SELECT KCSIMGE FROM DOVIZ WHERE SIMGE=?"), p).toString());
}

// The commands look at the button when they run, so disabling it also stops the shortcuts F4 and
// Ctrl+F4. They hold Dugme and Yazdirma as plain pointers, and both must live as long as the
// commands can be triggered.
YazdirmaEylemleri yazdirmaEylemleri(QWidget* Form, QToolButton* Dugme, TBelgeYazdirma* Yazdirma, const char* YazAdi,
                                    const char* OnizleAdi, const char* OnizleBaslik, const char* MenuAdi) {
    using O = TBelgeYazdirma;
    const auto K = [](QKeyCombination k) { return QKeySequence(k); };
    YazdirmaEylemleri e;
    e.Menu = eylem(Form, MenuAdi, "Yazdır", {}, nullptr, [Dugme] {
        if (Dugme->isEnabled()) Dugme->showMenu();
    });
    e.Yaz = eylem(Form, YazAdi, "Yazdır", K(Qt::CTRL | Qt::Key_F4), nullptr, [Dugme, Yazdirma] {
        if (Dugme->isEnabled()) Yazdirma->Calistir(O::Yazdir);
    });
    e.Onizle = eylem(Form, OnizleAdi, OnizleBaslik, K(Qt::Key_F4), nullptr, [Dugme, Yazdirma] {
        if (Dugme->isEnabled()) Yazdirma->Calistir(O::Onizle);
    });
    return e;
}

} // namespace belgef
