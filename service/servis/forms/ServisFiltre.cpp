#include "service/servis/forms/ServisFiltre.h"

#include "accounts/D_CariU.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/frame/ListeSorgu.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/forms/ServisSecimleri.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }

QLineEdit* sinirli(QLineEdit* e, int n) {
    e->setMaxLength(n);
    return e;
}

// An edit with its search button in one row.
QToolButton* aramaSatiri(QWidget* Sekme, const char* Etiket, QWidget* Edit, const char* Ad, const char* Ipucu) {
    auto* w = new QWidget(Sekme);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(Edit, 1);
    auto* b = new QToolButton(w);
    b->setObjectName(QString::fromLatin1(Ad));
    b->setText(QStringLiteral("..."));
    b->setToolTip(T(Ipucu));
    h->addWidget(b);
    TListeFormF::Satir(Sekme, Etiket, w);
    return b;
}

// A device combo: editable, empty, Enter filters.
QComboBox* cihazCombo(TListeFormF& F, QWidget* S, const char* Ad) {
    auto* c = new QComboBox(S);
    c->setObjectName(QString::fromLatin1(Ad));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setMaxLength(30);
    c->installEventFilter(&F);
    c->lineEdit()->installEventFilter(&F);
    return c;
}

void baslikYaz(QWidget* Kontrol, const QString& Metin) {
    auto* f = qobject_cast<QFormLayout*>(Kontrol->parentWidget()->layout());
    if (!f) return;
    if (auto* l = qobject_cast<QLabel*>(f->labelForField(Kontrol))) l->setText(Metin);
}
} // namespace

bool ComboModelAktar(QComboBox& Combo, const QString& Marka) {
    if (!D_Genel || Marka.isEmpty()) return false;
    // queries of its own: the definitions card may have the module's brand and model datasets open
    TZtAdQuery mk(D_Genel->Lumora_DB);
    mk.setSql(QStringLiteral("SELECT BLSMKODU FROM SERVIS_MARKA WHERE MARKASI=:M"));
    mk.paramByName(QStringLiteral("M")).setValue(Marka);
    mk.open();
    const bool var = !mk.isEmpty();
    if (var) {
        const QString metin = Combo.currentText();
        Combo.clear();
        TZtAdQuery md(D_Genel->Lumora_DB);
        md.setSql(QStringLiteral("SELECT MODELI FROM SERVIS_MODEL WHERE BLSMKKODU=:K ORDER BY BLSMDKODU"));
        md.paramByName(QStringLiteral("K")).setValue(mk.fieldByName(QStringLiteral("BLSMKODU")).value());
        md.open();
        for (md.first(); !md.eof(); md.next()) Combo.addItem(md.fieldByName(QStringLiteral("MODELI")).asString());
        md.close();
        Combo.setEditText(metin);
    }
    mk.close();
    return var;
}

void TServisFisFiltresi::SlipKur(TListeFormF& F, QWidget* S) {
    EditBLSVKODU1 = F.SayiEdit(S, "EditBLSVKODU1");
    EditBLSVKODU2 = F.SayiEdit(S, "EditBLSVKODU2");
    TListeFormF::Satir(S, "Bil.Fiş Kodu", EditBLSVKODU1, EditBLSVKODU2);
    EditCARIKODU = sinirli(F.MetinEdit(S, "EditCARIKODU"), 30);
    auto* cari = aramaSatiri(S, "Cari Kodu", EditCARIKODU, "SpeedButtonCari", "Cari bul (F5)");
    QObject::connect(cari, &QToolButton::clicked, F.Arama, &QAction::trigger);
    EditUNVAN = sinirli(F.MetinEdit(S, "EditUNVAN"), 15);
    TListeFormF::Satir(S, "Tic.Unvanı", EditUNVAN);
    ComboCRGR = F.ComboYap(S, "ComboCRGR");
    TListeFormF::Satir(S, "Cari Grubu ", ComboCRGR);
    ComboCRALTGR = F.ComboYap(S, "ComboCRALTGR");
    TListeFormF::Satir(S, "Cari Alt Gr. ", ComboCRALTGR);
    F.AltGrupBagla(ComboCRGR, ComboCRALTGR, false);
    EditIL = sinirli(F.MetinEdit(S, "EditIL"), 15);
    TListeFormF::Satir(S, "İli", EditIL);
    EditILCE = sinirli(F.MetinEdit(S, "EditILCE"), 15);
    TListeFormF::Satir(S, "İlçesi", EditILCE);
    ComboSRGRUBU = F.ComboYap(S, "ComboSRGRUBU");
    TListeFormF::Satir(S, "Servis Grubu", ComboSRGRUBU);
    EditSROZELKODU = sinirli(F.MetinEdit(S, "EditSROZELKODU"), 15);
    TListeFormF::Satir(S, "Özel Kodu", EditSROZELKODU);
    EditFISNO = sinirli(F.MetinEdit(S, "EditFISNO"), 30);
    TListeFormF::Satir(S, "Fiş No", EditFISNO);
    EditARIZAKODU = sinirli(F.MetinEdit(S, "EditARIZAKODU"), 60);
    SpeedButtonAriza = aramaSatiri(S, "Arıza Kodu", EditARIZAKODU, "SpeedButtonAriza", "Arıza Kodu Bul");
    ComboFISDURUM = F.ComboYap(S, "ComboFISDURUM");
    TListeFormF::Satir(S, "Fiş Durumu", ComboFISDURUM);
    EditPERSONEL = F.SayiEdit(S, "EditPERSONEL", 15);
    SpeedButtonPersonel = aramaSatiri(S, "İşi Yp.Pers.", EditPERSONEL, "SpeedButtonPersonel", "Personel Bul");

    QLineEdit* ariza = EditARIZAKODU;
    TListeFormF* form = &F;
    QObject::connect(SpeedButtonAriza, &QToolButton::clicked, ariza, [ariza, form] {
        platform::runAtBoundary([&] {
            if (!D_Servis || !anamenu::Kayitli(QStringLiteral("TA_SerArAraF"))) return true;
            SerArAraSonuc = 0;
            anamenu::FormuAc(QStringLiteral("TA_SerArAraF"));
            TZtAdQuery& a = D_Servis->SerAriza_Ara;
            if (SerArAraSonuc != 0 && a.active() && !a.isEmpty()) {
                ariza->setText(a.fieldByName(QStringLiteral("ARIZA_KODU")).asString());
                form->FiltreleExecute();
            }
            return true;
        });
    });
    QLineEdit* personel = EditPERSONEL;
    QObject::connect(SpeedButtonPersonel, &QToolButton::clicked, personel, [personel] {
        platform::runAtBoundary([&] {
            if (!anamenu::Kayitli(QStringLiteral("TA_CariAraF"))) return true;
            SecilenCariBlKodu = -1;
            anamenu::FormuAc(QStringLiteral("TA_CariAraF"), [](QWidget*) { CariAraPazarlamaci = true; });
            if (SecilenCariBlKodu != -1) personel->setText(QString::number(qint64(SecilenCariBlKodu)));
            return true;
        });
    });
}

void TServisFisFiltresi::CihazKur(TListeFormF& F, QWidget* S) {
    ComboBILGIS1 = cihazCombo(F, S, "ComboBILGIS1");
    TListeFormF::Satir(S, "Ürün", ComboBILGIS1);
    ComboBILGIS2 = cihazCombo(F, S, "ComboBILGIS2");
    TListeFormF::Satir(S, "Marka", ComboBILGIS2);
    ComboBILGIS3 = cihazCombo(F, S, "ComboBILGIS3");
    TListeFormF::Satir(S, "Model", ComboBILGIS3);
    EditBILGIS4 = sinirli(F.MetinEdit(S, "EditBILGIS4"), 15);
    TListeFormF::Satir(S, "Ana Seri No", EditBILGIS4);
    EditBILGIS5 = sinirli(F.MetinEdit(S, "EditBILGIS5"), 15);
    TListeFormF::Satir(S, "Bilgi 5", EditBILGIS5);
    DateBILGITR1 = F.TarihEdit(S, "DateBILGITR1");
    TListeFormF::Satir(S, "Tarih", DateBILGITR1);
    RxCalcBILGID1 = F.TutarEdit(S, "RxCalcBILGID1", false);
    TListeFormF::Satir(S, "Sayı 1", RxCalcBILGID1);
    RxCalcBILGID2 = F.TutarEdit(S, "RxCalcBILGID2", false);
    TListeFormF::Satir(S, "Sayı 2", RxCalcBILGID2);
    // leaving the brand gives its models
    QComboBox* marka = ComboBILGIS2;
    QComboBox* model = ComboBILGIS3;
    QObject::connect(marka->lineEdit(), &QLineEdit::editingFinished, model, [marka, model] {
        platform::runAtBoundary([&] {
            ComboModelAktar(*model, marka->currentText());
            return true;
        });
    });
}

void TServisFisFiltresi::AralikKur(TListeFormF& F, QWidget* S) {
    DateGEL1 = F.TarihEdit(S, "DateGEL1");
    DateGEL2 = F.TarihEdit(S, "DateGEL2");
    TListeFormF::AralikKutusu(S, "GroupBoxGEL", " Geliş Tarihi ", DateGEL1, DateGEL2);
    DateTES1 = F.TarihEdit(S, "DateTES1");
    DateTES2 = F.TarihEdit(S, "DateTES2");
    TListeFormF::AralikKutusu(S, "GroupBoxTES", " Teslim Tarihi ", DateTES1, DateTES2);
    DateGECER1 = F.TarihEdit(S, "DateGECER1");
    DateGECER2 = F.TarihEdit(S, "DateGECER2");
    TListeFormF::AralikKutusu(S, "GroupBoxGECER", " Geçerlilik Tarihi ", DateGECER1, DateGECER2);
    RxCalcKPB1 = F.TutarEdit(S, "RxCalcKPB1", false);
    RxCalcKPB2 = F.TutarEdit(S, "RxCalcKPB2", false);
    RxCalcKPB1->setToolTip(T("Mininum"));
    RxCalcKPB2->setToolTip(T("Maximum"));
    TListeFormF::AralikKutusu(S, "GroupBoxKPB", " KPB Fiş Tutarı ", RxCalcKPB1, RxCalcKPB2);
}

void TServisFisFiltresi::Kosullar(liste::TKosullar& K, const QString& O) const {
    K.KodAraligi(O + QStringLiteral("BLSVKODU"), EditBLSVKODU1->text(), EditBLSVKODU2->text());
    K.Esit(O + QStringLiteral("CARIKODU"), EditCARIKODU->text());
    K.Icerir(O + QStringLiteral("UNVANI"), EditUNVAN->text());
    K.Combo(O + QStringLiteral("CRGRUBU"), ComboCRGR->currentText());
    K.Combo(O + QStringLiteral("CRALTGRUP"), ComboCRALTGR->currentText());
    K.BaslarIle(O + QStringLiteral("IL1"), EditIL->text());
    K.BaslarIle(O + QStringLiteral("ILCE1"), EditILCE->text());
    K.Combo(O + QStringLiteral("GRUBU"), ComboSRGRUBU->currentText());
    K.BaslarIle(O + QStringLiteral("OZEL_KODU"), EditSROZELKODU->text());
    K.BaslarIle(O + QStringLiteral("FIS_NO"), EditFISNO->text());
    K.Icerir(O + QStringLiteral("ARIZA_KODU"), EditARIZAKODU->text());
    K.Combo(O + QStringLiteral("FIS_DURUM"), ComboFISDURUM->currentText());
    K.Sayi(O + QStringLiteral("PERSONEL2K"), EditPERSONEL->text());
    K.BaslarIle(O + QStringLiteral("BILGIS1"), ComboBILGIS1->currentText());
    K.BaslarIle(O + QStringLiteral("BILGIS2"), ComboBILGIS2->currentText());
    K.BaslarIle(O + QStringLiteral("BILGIS3"), ComboBILGIS3->currentText());
    K.BaslarIle(O + QStringLiteral("BILGIS4"), EditBILGIS4->text());
    K.BaslarIle(O + QStringLiteral("BILGIS5"), EditBILGIS5->text());
    if (DateBILGITR1->Date().isValid()) K.Karsilastir(O + QStringLiteral("BILGITR1"), "=", DateBILGITR1->Date());
    if (RxCalcBILGID1->Value() > 0) K.Karsilastir(O + QStringLiteral("BILGID1"), "=", RxCalcBILGID1->Value());
    if (RxCalcBILGID2->Value() > 0) K.Karsilastir(O + QStringLiteral("BILGID2"), "=", RxCalcBILGID2->Value());
    K.TarihAraligi(O + QStringLiteral("GEL_TARIHI"), DateGEL1->Date(), DateGEL2->Date());
    K.TarihAraligi(O + QStringLiteral("TES_TARIHI"), DateTES1->Date(), DateTES2->Date());
    K.TarihAraligi(O + QStringLiteral("GECER_TARIH"), DateGECER1->Date(), DateGECER2->Date());
    K.TutarAraligi(O + QStringLiteral("GEN_TOPLAM"), RxCalcKPB1->Value(), RxCalcKPB2->Value());
}

void TServisFisFiltresi::Doldur() {
    if (!D_Servis) return;
    ComboServisGrupAktar(*ComboSRGRUBU);
    FisDurumAktar(*ComboFISDURUM);
    ComboUrunAktar(*ComboBILGIS1);
    ComboMarkaAktar(*ComboBILGIS2);
    for (QComboBox* c : {ComboSRGRUBU, ComboFISDURUM}) c->setEditText(QStringLiteral(" "));
    for (QComboBox* c : {ComboBILGIS1, ComboBILGIS2, ComboBILGIS3}) c->setEditText(QString());
    D_Servis->ServisCapYenile();
    TZtAdQuery& cap = D_Servis->ServisCap_Ds;
    if (!cap.active() || cap.isEmpty()) return;
    const std::pair<const char*, QWidget*> basliklar[] = {
        {"BILGIS1", ComboBILGIS1}, {"BILGIS2", ComboBILGIS2},   {"BILGIS3", ComboBILGIS3},
        {"BILGIS4", EditBILGIS4},  {"BILGIS5", EditBILGIS5},    {"BILGITR1", DateBILGITR1},
        {"BILGID1", RxCalcBILGID1}, {"BILGID2", RxCalcBILGID2}};
    for (const auto& [alan, w] : basliklar)
        if (db::Field* f = cap.findField(QLatin1String(alan))) baslikYaz(w, f->asString());
}

void TServisFisFiltresi::Temizle() {
    for (QComboBox* c : {ComboBILGIS1, ComboBILGIS2, ComboBILGIS3})
        if (c) c->setEditText(QString());
}
