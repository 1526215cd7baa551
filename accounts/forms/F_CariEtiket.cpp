// The label mode of the card list: the table of labels to print, filled from
// the list, printed on a report design or through a special barcode
// printer's PRN template.
#include "accounts/D_CariIc.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/EtiketListesi.h"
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

// Works on the table passed in rather than on Etiket_T, so the text for the printer can be built
// from a template and a dataset without touching the form's state.
QString TF_CariKartlarF::PrnMetni(const QString& Sablon, db::DataSet& Etiketler, int Bolme) {
    return etiket::PrnMetni(Sablon, Etiketler, Bolme);
}

// Called once, from the constructor, in each mode; formShow decides whether the panel is seen. The
// fields of Etiket_T are added here, so a second call would add them again. The panel gets the
// form as its parent at first and is then moved into the splitter by the constructor. It has to
// exist before formShow, which uses PanelEtiket without a null check.
void TF_CariKartlarF::etiketSayfasiKur() {
    using FT = db::FieldType;
    // One row per field: name, type and length. The length counts for the String rows; Float,
    // Date, Time and Boolean rows carry 0. A design or template can use a field only if it is
    // listed here, so a new label field starts with a row in this table.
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
    // The fields must be in place before open(), because this table has no query of its own to
    // take them from.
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
    // The grid shows three of the fields; the others are there for the printed label. It is
    // read-only, so rows come and go through the four arrow buttons.
    ZTRXDBGridEtiket->SetDataSource(&Etiket_S);
    ZTRXDBGridEtiket->SetColumns({{"CARIKODU", T("Cari Kodu")}, {"UNVANI", T("Ticari Ünvanı")}, {"ADISOYADI", T("Adı Soyadı")}});
    l->addWidget(ZTRXDBGridEtiket, 1);
    BtnEtiketYazdir = adli(new QToolButton(PanelEtiket), "BtnEtiketYazdir");
    etiket::RaporDugmesiKur(BtnEtiketYazdir, QStringLiteral("carietiketyeni.ini"), QStringLiteral("carietiket.zrp"),
                            QStringLiteral("CARIETIKET"), Etiket_T);
    l->addWidget(BtnEtiketYazdir);
    auto* grup = new QGroupBox(T("Ozel Barkod Yazici Ayarlari (Argox,Zebra vb)"), PanelEtiket);
    auto* f = new QFormLayout(grup);
    FilenamePRN = adli(new QLineEdit(grup), "FilenamePRN");
    ComboYazici = adli(new QComboBox(grup), "ComboYazici");
    SpinBolme = adli(new QSpinBox(grup), "SpinBolme");
    // The value reaches etiket::PrnYazdir unchanged as the split length, so these bounds are the
    // limits the form sets on it: 0 to 500 characters.
    SpinBolme->setRange(0, 500);
    SpinBolme->setSuffix(T(" karakter"));
    BtnPRNYazdir = adli(new QPushButton(T("Yazdir"), grup), "BtnPRNYazdir");
    f->addRow(T("Barkod Yazicinin olusturdugu PRN dosyasi"), FilenamePRN);
    f->addRow(T("Barkod Yazici"), ComboYazici);
    f->addRow(T("Uzun satir bolme"), SpinBolme);
    f->addRow(BtnPRNYazdir);
    l->addWidget(grup);
    ComboYazici->addItems(platform::printers::Names());
    // Filling an empty combo makes Qt select its first item, so the selection is taken away after
    // addItems, not before. Until the user picks a printer, currentText() is empty and PrnYazdir
    // passes on an empty name. The names are read once, when the form is built.
    ComboYazici->setCurrentIndex(-1);

    // Wraps a button's action in platform::runAtBoundary, which here wants a callable with a
    // result, hence the return true. The std::function is moved into the connected lambda, so it
    // outlives this local helper; with the form as context, the connection ends when the form
    // does.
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

// An empty list is answered with a message only for ">>"; a single add then returns silently.
void TF_CariKartlarF::EtiketEkle(bool Hepsi) {
    if (bos()) {
        if (Hepsi) kutu(T("Filtrelenmiş kayıt bulunamadı."), "Dikkat", 0x30);
        return;
    }
    // After a single row is added the focus goes back to the list, so the user can go on to the
    // next card from the keyboard. Adding all rows, or an add that reports false, leaves the focus
    // where it was.
    if (etiket::Ekle(windowTitle(), D_Cari->Cari_Ara2_Ds, Etiket_T, Hepsi) && !Hepsi) ZTRXDBGrid1->setFocus();
}

void TF_CariKartlarF::EtiketCikar(bool Hepsi) {
    // The question is passed as a callback, so etiket::Cikar decides when to ask it. Any answer
    // other than Yes counts as a refusal.
    etiket::Cikar(Etiket_T, Hepsi, [] { return kutu(T("Tüm kayıtlı etiketler silinsin mi?"), "Soru", 0x24) == mrYes; });
}

// Collects the printer, template file and split length from the panel at the moment of the click.
// The button's handler ignores the returned value.
bool TF_CariKartlarF::PrnYazdir() {
    return etiket::PrnYazdir(ComboYazici->currentText(), FilenamePRN->text(), Etiket_T, SpinBolme->value());
}

void TF_CariKartlarF::DBEtiketYukle(const QString& Dosya, bool Yazdir) {
    // Without an open, non-empty list the run ends here, before the dataset is handed to the
    // shared label code. Dosya and Yazdir are passed through unchanged.
    if (bos()) {
        kutu(T("Filtrelenmiş kayıt bulunamadı."), "Dikkat", 0x30);
        return;
    }
    etiket::ListeEtiketleri(Dosya, Yazdir, windowTitle(), D_Cari->Cari_Ara2_Ds, Etiket_T, false, [this] {
        if (SayilanKayit() <= 5000) return true;
        kutu(T("Bir kerede maximum 5000 seri etiket yazdırılabilir."), "Dikkat", 0x30);
        return false;
    });
}

void TF_CariKartlarF::SeriEtiketYukle(const QString& Dosya, bool Yazdir) {
    if (bos()) {
        kutu(T("Filtrelenmiş kayıt bulunamadı."), "Dikkat", 0x30);
        return;
    }
    // Takes the same list and the same Etiket_T as DBEtiketYukle; the last argument, true here and
    // false there, selects the serial kind of label.
    etiket::ListeEtiketleri(Dosya, Yazdir, windowTitle(), D_Cari->Cari_Ara2_Ds, Etiket_T, true);
}
