// The label mode of the card list: the table of labels to print, filled from
// the list, and its printing through a special barcode printer's PRN
// template. Report labels come with the report engine's label sheet.
#include "accounts/D_CariIc.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/F_CariKartlarU.h"
#include "core/general/ZtGenel.h"
#include "core/util/MetinYardim.h"
#include "platform/AppException.h"
#include "platform/print/Printers.h"
#include "shell/generaldata/GenelRutinler.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStringDecoder>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

using namespace cari;
using carif::adli;

namespace {

// A piece of the printer file: literal text, or a placeholder of a field
// (Parca 0: the whole value, 1 to 9: that part) until a value fills it.
struct Parca {
    QString Metin;
    QString Alan;
    int Kisim = 0;
    bool Acik = false;  // a placeholder still open
};

std::vector<Parca> sablonParcala(const QString& sablon, const QStringList& alanlar) {
    std::vector<Parca> l;
    QString duz;
    int i = 0;
    while (i < sablon.size()) {
        const int son = sablon[i] == QLatin1Char('[') ? int(sablon.indexOf(QLatin1Char(']'), i)) : -1;
        if (son > i) {
            const QString ic = sablon.mid(i + 1, son - i - 1);
            QString alan = ic;
            int kisim = 0;
            const int tire = int(ic.lastIndexOf(QLatin1Char('-')));
            if (!alanlar.contains(ic) && tire > 0) {
                bool ok = false;
                const int k = ic.mid(tire + 1).toInt(&ok);
                if (ok && k >= 1 && k <= 9) alan = ic.left(tire), kisim = k;
            }
            if (alanlar.contains(alan) && (kisim > 0 || alan == ic)) {
                if (!duz.isEmpty()) l.push_back(Parca{duz, {}, 0, false});
                duz.clear();
                l.push_back({sablon.mid(i, son - i + 1), alan, kisim, true});
                i = son + 1;
                continue;
            }
        }
        duz += sablon[i++];
    }
    if (!duz.isEmpty()) l.push_back(Parca{duz, {}, 0, false});
    return l;
}

} // namespace

QString TF_CariKartlarF::PrnMetni(const QString& Sablon, db::DataSet& Etiketler, int Bolme) {
    QStringList alanlar;
    for (int i = 0; i < Etiketler.fieldCount(); ++i) alanlar << Etiketler.field(i).name();
    const std::vector<Parca> kalip = sablonParcala(Sablon, alanlar);
    std::vector<Parca> cikti;
    size_t sonKopya = 0;
    auto sonKopyaAcik = [&] {
        for (size_t i = sonKopya; i < cikti.size(); ++i)
            if (cikti[i].Acik) return true;
        return false;
    };
    auto doldur = [&](const QString& alan, int kisim, const QString& deger) {
        for (Parca& p : cikti)
            if (p.Acik && p.Alan == alan && p.Kisim == kisim) {
                p.Metin = deger;
                p.Acik = false;
                return;
            }
    };
    for (Etiketler.first(); !Etiketler.eof(); Etiketler.next()) {
        if (cikti.empty() || !sonKopyaAcik()) {
            sonKopya = cikti.size();
            cikti.insert(cikti.end(), kalip.begin(), kalip.end());
        }
        for (int i = 0; i < Etiketler.fieldCount(); ++i) {
            db::Field& x = Etiketler.field(i);
            QString v = x.displayText();
            v.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            v = TurkceKarakterCevir(v);
            if (Bolme >= 1)
                for (int k = 1; k <= 9; ++k) doldur(x.name(), k, v.mid((k - 1) * Bolme, Bolme));
            doldur(x.name(), 0, v);
        }
    }
    QString metin;
    for (const Parca& p : cikti) metin += p.Metin;
    return metin;
}

void TF_CariKartlarF::etiketSayfasiKur() {
    using FT = db::FieldType;
    const struct {
        const char* ad;
        FT tip;
        int boy;
    } alanlar[] = {{"BLCRKODU", FT::Float, 0},     {"CARIKODU", FT::String, 30},  {"GRUBU", FT::String, 15},
                   {"OZEL_KOD", FT::String, 15},   {"KAYIT_TARIHI", FT::Date, 0}, {"ADI", FT::String, 20},
                   {"SOYADI", FT::String, 20},     {"UNVANI", FT::String, 75},    {"VERGI_DR", FT::String, 20},
                   {"VERGI_NO", FT::String, 20},   {"ISKONTO", FT::String, 1},    {"ISK_ORAN", FT::Float, 0},
                   {"TEL1", FT::String, 20},       {"TEL2", FT::String, 20},      {"EVTEL", FT::String, 20},
                   {"CEPTEL", FT::String, 20},     {"FAX", FT::String, 20},       {"ICQ", FT::String, 20},
                   {"EMAIL", FT::String, 50},      {"WEB", FT::String, 50},       {"NOT1", FT::String, 60},
                   {"NOT2", FT::String, 60},       {"NOT3", FT::String, 60},      {"DVZKUL", FT::String, 1},
                   {"DVZBRM", FT::String, 6},      {"KPB_KLIM", FT::Float, 0},    {"KPB_KLIMUYAR", FT::String, 1},
                   {"KAYDEDEN", FT::String, 20},   {"DUZENLEYEN", FT::String, 20}, {"ADRES1", FT::String, 60},
                   {"ADRES2", FT::String, 60},     {"K_KARTI1", FT::String, 40},  {"K_KARTI2", FT::String, 40},
                   {"TAK_KARTI", FT::String, 40},  {"ONAY_KODU", FT::String, 10}, {"BLRSKODU", FT::Float, 0},
                   {"ALTGRUP", FT::String, 15},    {"OZEL_KODU2", FT::String, 15}, {"OZEL_KODU3", FT::String, 15},
                   {"SR_BILGIS1", FT::String, 30}, {"SR_BILGIS2", FT::String, 30}, {"SR_BILGIS3", FT::String, 30},
                   {"SR_BILGIS4", FT::String, 30}, {"SR_BILGIS5", FT::String, 30}, {"SR_BILGIS6", FT::String, 40},
                   {"SR_BILGIS7", FT::String, 40}, {"SR_BILGIS8", FT::String, 40}, {"SR_BILGIC1", FT::String, 1},
                   {"SR_BILGIC2", FT::String, 1},  {"SR_BILGIC3", FT::String, 1}, {"SR_BILGIC4", FT::String, 1},
                   {"SR_BILGITR1", FT::Date, 0},   {"SR_BILGITR2", FT::Date, 0},  {"SR_BILGIST1", FT::Time, 0},
                   {"SR_BILGID1", FT::Float, 0},   {"SR_BILGID2", FT::Float, 0},  {"SR_BILGID3", FT::Float, 0},
                   {"SR_BILGID4", FT::Float, 0},   {"KEFIL_ADISOYADI", FT::String, 30}, {"KEFIL_TEL1", FT::String, 15},
                   {"KEFIL_TEL2", FT::String, 15}, {"KEFIL_ADRES", FT::String, 100}, {"PAZ_KULLAN", FT::String, 1},
                   {"PAZ_URUN", FT::Float, 0},     {"PAZ_ISCILIK", FT::Float, 0}, {"ADISOYADI", FT::String, 50},
                   {"CARIKODUBARKOD", FT::String, 30}, {"DEVIR_BRC", FT::Float, 0}, {"DEVIR_ALC", FT::Float, 0},
                   {"DEVIR_BKY", FT::Float, 0},    {"DEVIR_BTR", FT::String, 6},  {"IL1", FT::String, 15},
                   {"ILCE1", FT::String, 15},      {"IL2", FT::String, 15},       {"ILCE2", FT::String, 15},
                   {"BAS", FT::Boolean, 0}};
    for (const auto& a : alanlar) Etiket_T.addField(QString::fromLatin1(a.ad), a.tip, a.boy);
    Etiket_T.name = QStringLiteral("Etiket_T");
    Etiket_S.setDataSet(&Etiket_T);
    Etiket_T.open();

    PanelEtiket = adli(new QWidget(this), "PanelEtiket");
    auto* l = new QVBoxLayout(PanelEtiket);
    auto* dugmeler = new QGridLayout;
    BtnEkle = adli(new QPushButton(QStringLiteral(">"), PanelEtiket), "BtnEkle");
    BtnHepsiniEkle = adli(new QPushButton(QStringLiteral(">>"), PanelEtiket), "BtnHepsiniEkle");
    BtnCikar = adli(new QPushButton(QStringLiteral("<"), PanelEtiket), "BtnCikar");
    BtnHepsiniCikar = adli(new QPushButton(QStringLiteral("<<"), PanelEtiket), "BtnHepsiniCikar");
    dugmeler->addWidget(BtnEkle, 0, 0);
    dugmeler->addWidget(BtnHepsiniEkle, 0, 1);
    dugmeler->addWidget(BtnCikar, 0, 2);
    dugmeler->addWidget(BtnHepsiniCikar, 0, 3);
    l->addLayout(dugmeler);
    l->addWidget(new QLabel(T("Basılacak Etiketler"), PanelEtiket));
    ZTRXDBGridEtiket = adli(new TZTRXDBGrid(PanelEtiket), "ZTRXDBGridEtiket");
    ZTRXDBGridEtiket->SetReadOnly(true);
    ZTRXDBGridEtiket->SetDataSource(&Etiket_S);
    ZTRXDBGridEtiket->SetColumns({{"CARIKODU", T("Cari Kodu")}, {"UNVANI", T("Ticari Ünvanı")}, {"ADISOYADI", T("Adı Soyadı")}});
    l->addWidget(ZTRXDBGridEtiket, 1);
    BtnEtiketYazdir = adli(new QToolButton(PanelEtiket), "BtnEtiketYazdir");
    BtnEtiketYazdir->setText(T("Yazdır"));
    BtnEtiketYazdir->setEnabled(false);  // the report engine's label sheet is not there yet
    l->addWidget(BtnEtiketYazdir);
    auto* grup = new QGroupBox(T("Ozel Barkod Yazici Ayarlari (Argox,Zebra vb)"), PanelEtiket);
    auto* f = new QFormLayout(grup);
    FilenamePRN = adli(new QLineEdit(grup), "FilenamePRN");
    ComboYazici = adli(new QComboBox(grup), "ComboYazici");
    SpinBolme = adli(new QSpinBox(grup), "SpinBolme");
    SpinBolme->setRange(0, 500);
    SpinBolme->setSuffix(T(" karakter"));
    BtnPRNYazdir = adli(new QPushButton(T("Yazdir"), grup), "BtnPRNYazdir");
    f->addRow(T("Barkod Yazicinin olusturdugu PRN dosyasi"), FilenamePRN);
    f->addRow(T("Barkod Yazici"), ComboYazici);
    f->addRow(T("Uzun satir bolme"), SpinBolme);
    f->addRow(BtnPRNYazdir);
    l->addWidget(grup);
    ComboYazici->addItems(platform::printers::Names());
    ComboYazici->setCurrentIndex(-1);

    auto sinirda = [this](QPushButton* b, std::function<void()> is) {
        connect(b, &QPushButton::clicked, this, [is = std::move(is)] {
            platform::runAtBoundary([&] {
                is();
                return true;
            });
        });
    };
    sinirda(BtnEkle, [this] { EtiketEkle(false); });
    sinirda(BtnHepsiniEkle, [this] { EtiketEkle(true); });
    sinirda(BtnCikar, [this] { EtiketCikar(false); });
    sinirda(BtnHepsiniCikar, [this] { EtiketCikar(true); });
    sinirda(BtnPRNYazdir, [this] { PrnYazdir(); });
}

void TF_CariKartlarF::EtiketEkle(bool Hepsi) {
    if (bos()) {
        if (Hepsi) kutu(T("Filtrelenmiş kayıt bulunamadı."), "Dikkat", 0x30);
        return;
    }
    QString adet = QStringLiteral("1");
    if (!ZtGenel1 || !ZtGenel1->InputQuery(windowTitle(), T("Kaç Adet"), adet)) return;
    bool ok = false;
    const int n = adet.trimmed().toInt(&ok);
    if (!ok || n < 1) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Lütfen geçerli bir tamsayı giriniz."));
        return;
    }
    TZtAdQuery& q = D_Cari->Cari_Ara2_Ds;
    auto kopya = [&] {
        for (int i = 0; i < n; ++i) MemoryDataAktar(q, Etiket_T, false);
    };
    if (!Hepsi) {
        kopya();
        ZTRXDBGrid1->setFocus();
        return;
    }
    q.disableControls();
    struct Ac {
        db::DataSet& q;
        ~Ac() { q.enableControls(); }
    } ac{q};
    for (q.first(); !q.eof(); q.next()) kopya();
    q.first();
}

void TF_CariKartlarF::EtiketCikar(bool Hepsi) {
    if (Etiket_T.isEmpty()) return;
    if (!Hepsi) {
        Etiket_T.remove();
        return;
    }
    if (kutu(T("Tüm kayıtlı etiketler silinsin mi?"), "Soru", 0x24) != mrYes) return;
    Etiket_T.emptyDataSet();
}

bool TF_CariKartlarF::PrnYazdir() {
    auto dur = [](const char* m) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T(m));
        return false;
    };
    if (ComboYazici->currentText().isEmpty()) return dur("Lütfen barkod yazıcısını belirtiniz");
    QFile sablon(FilenamePRN->text());
    if (FilenamePRN->text().isEmpty() || !sablon.open(QIODevice::ReadOnly))
        return dur("Barkod yazıcı için PRN dosyası tanımlanmamış veya yanlış tanımlanmış.\r\nLütfen kontrol ediniz");
    if (Etiket_T.isEmpty())
        return dur("Basılacak etiket kaydı bulunamadı\r\nÖncelikle etiket listesine yazdırmak istediğiniz kayıtları seçerek "
                   "aktarmalısınız.");
    QStringDecoder ansi("windows-1254");
    const QByteArray ham = sablon.readAll();
    const QString metin = PrnMetni(ansi.isValid() ? QString(ansi(ham)) : QString::fromLatin1(ham), Etiket_T, SpinBolme->value());
    const QString dizin = TZtGenelCmp::ProgramDizini() + QStringLiteral("TEMP/");
    QDir().mkpath(dizin);
    const QString dosya = dizin + QStringLiteral("temp.prn");
    yardim::StringSaveToFile(metin, dosya);
    return DosyayiYaziciyaGonder(dosya, ComboYazici->currentText()) == 0;
}
