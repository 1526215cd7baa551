#include "documents/trade/forms/K_IrsaliyeKopyalaU.h"

#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/forms/K_IrsaliyeU.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/services/FiyatListesiAdlari.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using belgef::adli;

namespace {

QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)); }

// The header columns a copy carries (types as in IRSALIYE).
const char* const kBaslik[] = {
    "BLCRKODU",      "ADISOYADI",     "UNVANI",        "VERGI_NO",      "VERGI_DAIRE", "ISK_KUL",      "DIPNOP_KUL",
    "KDVDH",         "KDV_ORAN",      "OZEL_KODU",     "GRUBU",         "CARIKODU",    "CROZELKODU",   "DVZKUL",
    "DVZBRM",        "CRDVZKUL",      "CRGRUBU",       "NOT1",          "NOT2",        "ISK_ORANI",    "CARI_ISK_KUL",
    "CARI_ISK_ORAN", "STOK_ISK_KUL",  "ISK_KUL1",      "ISK_ORAN1",     "ISK_KUL2",    "ISK_ORAN2",    "ISK_KUL3",
    "ISK_ORAN3",     "DVZ_HSISLE_ST", "DVZ_HSISLE_CR", "TPL_CR_ISK",    "TPL_ISK1",    "TPL_ISK2",     "TPL_ISK3",
    "TPL_ST_ISK",    "KPBDVZ_CR",     "KPBDVZ_ST",     "ADRES1",        "IL1",         "ILCE1",        "TEL1",
    "FAX",           "STOK_FIYAT",    "SEVK_ADRESI",   "SEVK_ILI",      "SEVK_ILCESI", "CRALTGRUP"};
// The price columns of the eight lists, in the combo's order.
const char* const kFiyatlar[] = {"FIYAT_ALIS",   "FIYAT_ALIS2",  "FIYAT_ALIS3",  "FIYAT_ALIS4",
                                 "FIYAT_SATIS1", "FIYAT_SATIS2", "FIYAT_SATIS3", "FIYAT_SATIS4"};

struct Kontrolsuz {
    db::DataSet& d;
    explicit Kontrolsuz(db::DataSet& D) : d(D) { d.disableControls(); }
    ~Kontrolsuz() { d.enableControls(); }
};

void bosalt(TZtMemoryData& t) {
    if (!t.active()) t.open();
    t.emptyDataSet();
}

} // namespace

TK_IrsaliyeKopyalaF::TK_IrsaliyeKopyalaF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_IrsaliyeKopyalaF"));
    setWindowTitle(T("İrsaliye Kayıt Kopyala"));
    Irsaliye_T.name = QStringLiteral("Irsaliye_T");
    CIrsAck_T.name = QStringLiteral("CIrsAck_T");
    CIrsAck_T.addField(QStringLiteral("BLHRKODU"), db::FieldType::Float);
    CIrsAck_T.addField(QStringLiteral("ACIKLAMA"), db::FieldType::String, 100);
    auto* ana = new QVBoxLayout(this);
    auto secim = [this](const char* ad, const char* baslik, const char* a, const char* b, QRadioButton*& ra,
                        QRadioButton*& rb) {
        auto* g = adli(new QGroupBox(T(baslik), this), ad);
        auto* l = new QVBoxLayout(g);
        ra = new QRadioButton(T(a), g);
        rb = new QRadioButton(T(b), g);
        l->addWidget(ra);
        l->addWidget(rb);
        ra->setChecked(true);
        return g;
    };
    RadioGroup1 = secim("RadioGroup1", "Kopyalanma Şeklini Seçiniz", "Gelen İrsaliye", "Giden İrsaliye", RadioGelen,
                        RadioGiden);
    RadioGroup2 = secim("RadioGroup2", "Stok Fiyati", "Aktif Fiyati Aktar", "Stok Fiyatini Aktar", RadioAktif, RadioStok);
    ComboFIYAT = adli(new QComboBox(RadioGroup2), "ComboFIYAT");
    for (const char* s : {"Alış Fiyatı -1", "Alış Fiyatı -2", "Alış Fiyatı -3", "Alış Fiyatı -4", "Satış Fiyatı -1",
                          "Satış Fiyatı -2", "Satış Fiyatı -3", "Satış Fiyatı -4"})
        ComboFIYAT->addItem(T(s));
    FiyatListesiAdlariniYaz(*ComboFIYAT);
    ComboFIYAT->setCurrentIndex(0);
    ComboFIYAT->setVisible(false);
    RadioGroup2->layout()->addWidget(ComboFIYAT);
    connect(RadioStok, &QRadioButton::toggled, ComboFIYAT, &QWidget::setVisible);
    ana->addWidget(RadioGroup1);
    ana->addWidget(RadioGroup2);
    const belgef::KopyaDugmeleri d = belgef::kopyaDugmeleri(this, ana, [this] { KopyalaClick(); });
    BitBtn1 = d.Kopyala;
    BitBtn2 = d.Iptal;
    Kopyala = d.KopyalaEylemi;
    Kapat = d.Kapat;
}

void TK_IrsaliyeKopyalaF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (AnaF) setWindowTitle(AnaF->windowTitle());
}

void TK_IrsaliyeKopyalaF::KopyalaClick() {
    auto* f = dynamic_cast<TK_IrsaliyeF*>(K_IrsaliyeF);
    if (!f || !D_Irsaliye) return;
    TD_Irsaliye& m = *D_Irsaliye;
    db::DataSet& h = m.Irsaliye_Ds;
    db::DataSet& l = m.IrsaliyeHr_T;
    if (!h.active() || h.editing()) return;
    const QString no = F(h, "IRSALIYE_NO").asString();
    const QString onceki = f->ZTFormHeader1->Title();
    // the source into the buffers: header, lines numbered 1, 2, ... with their
    // serial numbers and explanations, rates
    Irsaliye_T.close();
    if (Irsaliye_T.fieldCount() == 0)
        for (const char* a : kBaslik)
            if (const db::Field* k = h.findField(QLatin1StringView(a))) db::copyFieldDef(Irsaliye_T, *k);
    bosalt(Irsaliye_T);
    for (TZtMemoryData* t : {&m.CIrsHr_T, &m.CIrsKur_T, &m.CIrsSeri_T, &CIrsAck_T}) bosalt(*t);
    Irsaliye_T.append();
    TZtGenelCmp::AssignDsRecord(h, Irsaliye_T, {});
    Irsaliye_T.post();
    {
        Kontrolsuz k1(l), k2(m.Seri_T), k3(m.Aciklama_T), k4(m.IrsKur_T);
        const bool suzgec = m.Aciklama_T.filtered();
        m.Aciklama_T.setFiltered(false);
        int n = 0;
        for (l.first(); !l.eof(); l.next()) {
            ++n;
            const QVariant satir = F(l, "BLSRKODU").value();
            m.CIrsHr_T.append();
            TZtGenelCmp::AssignDsRecord(l, m.CIrsHr_T, {});
            F(m.CIrsHr_T, "BLSSNKODU").setValue(double(n));
            m.CIrsHr_T.post();
            for (m.Seri_T.first(); !m.Seri_T.eof(); m.Seri_T.next()) {
                if (F(m.Seri_T, "BLIHKODU").value() != satir) continue;
                m.CIrsSeri_T.append();
                TZtGenelCmp::AssignDsRecord(m.Seri_T, m.CIrsSeri_T, {QStringLiteral("BLSRKODU"), QStringLiteral("IS_TURU")});
                F(m.CIrsSeri_T, "BLSSNKODU").setValue(double(n));
                m.CIrsSeri_T.post();
            }
            for (m.Aciklama_T.first(); !m.Aciklama_T.eof(); m.Aciklama_T.next()) {
                if (F(m.Aciklama_T, "BLHRKODU").value() != satir) continue;
                CIrsAck_T.append();
                F(CIrsAck_T, "ACIKLAMA").setValue(F(m.Aciklama_T, "ACIKLAMA").value());
                F(CIrsAck_T, "BLHRKODU").setValue(double(n));
                CIrsAck_T.post();
            }
        }
        m.Aciklama_T.setFiltered(suzgec);
        for (m.IrsKur_T.first(); !m.IrsKur_T.eof(); m.IrsKur_T.next()) {
            m.CIrsKur_T.append();
            TZtGenelCmp::AssignDsRecord(m.IrsKur_T, m.CIrsKur_T, {});
            m.CIrsKur_T.post();
        }
    }
    // the new note in the chosen direction, on the form's own defaults first
    IrsGelenGiden = RadioGelen->isChecked();
    f->IrsDuzenle();
    f->IrsButonayarla(1);
    h.insert();
    TZtGenelCmp::AssignDsRecord(Irsaliye_T, h, {});
    const bool stokFiyati = RadioStok->isChecked();
    const QString kolon = QString::fromLatin1(kFiyatlar[std::clamp(ComboFIYAT->currentIndex(), 0, 7)]);
    const bool dovizFiyati = F(h, "KPBDVZ_ST").asString() != QLatin1String("1");
    const QString seriYonu = IrsGelenGiden ? QStringLiteral("1") : QStringLiteral("0");
    {
        Kontrolsuz k1(l), k2(m.Seri_T), k3(m.Aciklama_T);
        IrsaliyeFormAcik = false;
        struct Geri {
            ~Geri() { IrsaliyeFormAcik = true; }
        } geri;
        for (TZtMemoryData* t : {&m.IrsaliyeHr_T, &m.Seri_T, &m.SeriHr_T, &m.Aciklama_T}) bosalt(*t);
        m.Aciklama_T.setFiltered(false);
        for (m.CIrsHr_T.first(); !m.CIrsHr_T.eof(); m.CIrsHr_T.next()) {
            l.append();
            TZtGenelCmp::AssignDsRecord(m.CIrsHr_T, l, {QStringLiteral("BLSRKODU")});
            if (stokFiyati) {
                // the chosen list of the line's stock, in the money of the note's stock prices
                const QVariant fiyat =
                    dovizFiyati
                        ? D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT %1 FROM STOKDVZ WHERE BLSTKODU=? AND SIMGE=?")
                                                        .arg(kolon),
                                                    {F(l, "BLSTKODU").value(), F(l, "DVZBRM").value()})
                        : D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT %1 FROM STOK WHERE BLSTKODU=?").arg(kolon),
                                                    {F(l, "BLSTKODU").value()});
                if (fiyat.isValid() && !fiyat.isNull()) F(l, dovizFiyati ? "DVZ_FIYAT" : "KPB_FIYAT").setValue(fiyat);
            }
            l.post();
            const QVariant n = F(m.CIrsHr_T, "BLSSNKODU").value(), satir = F(l, "BLSRKODU").value();
            for (m.CIrsSeri_T.first(); !m.CIrsSeri_T.eof(); m.CIrsSeri_T.next()) {
                if (F(m.CIrsSeri_T, "BLSSNKODU").value() != n) continue;
                // straight into the note's serial rows: the current line's own are
                // filled from them as the lines move
                m.Seri_T.append();
                TZtGenelCmp::AssignDsRecord(m.CIrsSeri_T, m.Seri_T, {QStringLiteral("BLSRKODU"), QStringLiteral("IS_TURU")});
                F(m.Seri_T, "BLIHKODU").setValue(satir);
                // the serial row goes the new note's way
                F(m.Seri_T, "IS_TURU").setValue(seriYonu);
                m.Seri_T.post();
            }
            for (CIrsAck_T.first(); !CIrsAck_T.eof(); CIrsAck_T.next()) {
                if (F(CIrsAck_T, "BLHRKODU").value() != n) continue;
                m.Aciklama_T.append();
                F(m.Aciklama_T, "ACIKLAMA").setValue(F(CIrsAck_T, "ACIKLAMA").value());
                F(m.Aciklama_T, "BLHRKODU").setValue(satir);
                m.Aciklama_T.post();
            }
        }
    }
    for (m.CIrsKur_T.first(); !m.CIrsKur_T.eof(); m.CIrsKur_T.next()) {
        if (m.IrsKur_T.locate(QStringLiteral("DVZBRM"), F(m.CIrsKur_T, "DVZBRM").value())) m.IrsKur_T.edit();
        else m.IrsKur_T.append();
        TZtGenelCmp::AssignDsRecord(m.CIrsKur_T, m.IrsKur_T, {});
        m.IrsKur_T.post();
    }
    IrsaliyeDurum = 1;
    Irsaliye_T.close();
    for (TZtMemoryData* t : {&m.CIrsHr_T, &m.CIrsKur_T, &m.CIrsSeri_T, &CIrsAck_T}) t->close();
    m.IrsaliyeDovizObjAyar();
    m.IrsaliyeHareketTopla();
    l.first();
    belgef::kutu(no + T(" Nolu ") + onceki + T(" Kaydı ") + f->ZTFormHeader1->Title() + T(" olarak kopyalandı.") +
                     QStringLiteral("\r") + T("Şu anda kopya kayıt üzerindesiniz, düzenlemeleri yapıp kaydediniz."),
                 "Bilgi", 0x40);
    accept();
}
