/*
 * Collects cheque and note rows for one slip in memory and posts them as account movements when
 * the user asks. A chosen account fills the labels and Cari_Ds; each new row copies its account
 * data from there, and the row rules keep paper type, rates and the two amounts in step while the
 * row is edited. Posting or deleting a row rebuilds the totals in Alt_T unless BordroAltToplamAcik
 * is down. AKTARExecute checks the rows, isle writes them in one transaction and fills Ust_T for
 * the printout, and BordroIslendi then blocks a second run.
 */
#include "finance/forms/K_CSBordroU.h"

#include "accounts/D_CariU.h"
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "finance/D_CekSen.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/K_CSBordroTkU.h"
#include "finance/forms/K_KurGosterU.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "platform/db/SqlQuery.h"
#include "reporting/frame/ListeFormu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace finansform;
using finans::F;
using finans::Metin;
using finans::T;

TK_CSBordroF* K_CSBordroF = nullptr;

namespace {

// For text that is stored in a row or compared with stored text, such as the paper type. Text
// shown to the user goes through T.
QString U(const char* s) { return QString::fromUtf8(s); }
// Flags are held as text: exactly "1" counts as set, so "0", an empty value and other text read as
// not set.
bool bir(db::DataSet& d, const char* a) { return Metin(d, a) == QLatin1String("1"); }
// Without ZtGenel1 the message is dropped and the caller goes on, so callers must not depend on it
// having been seen.
void bilgi(const char* m) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(T(m));
}
// Ends a dataset event by throwing after the message is shown. Code after a call does not run,
// which is how beforeInsert and beforePost refuse a row.
[[noreturn]] void dur(const char* m) {
    bilgi(m);
    db::Abort();
}
// The conversion guard of the slip rows: down while a conversion runs.
bool kurSerbest = true;

const char* const kFlagKolonlari[] = {"DVZKUL_C", "KPBDVZ_C", "DVZ_HSISLE_C", "TUTAR_TURU_C"};

// The columns of CEKSENET that the printout copy keeps.
const char* const kUstAlanlari[] = {
    "BLCSKODU", "BLCHKODU", "BLCRKODU", "CARIKODU", "EVRAK_TURU", "EVRAK_DURUMU", "TARIHI", "ODEME_GUNU", "EVRAK_NO",
    "ASIL_ALC", "BANKA_ADI", "KESIDE_YERI", "KPBDVZ", "KPB_TUTAR", "DVZ_TUTAR", "DVZBRM", "GL_CRKODU", "GL_EVRAKNO",
    "GL_UNVANI", "GL_ADI", "GL_SOYADI", "GD_CRKODU", "GD_EVRAKNO", "GD_UNVANI", "GD_ADI", "GD_SOYADI", "OK_ADI",
    "OK_SOYADI", "OK_UNVANI", "OK_TEL", "OK_ADRES1", "OK_ADRES2", "KEF_ADI", "KEF_SOYADI", "KEF_VR_DR", "KEF_TEL",
    "KEF_VR_NO", "KEF_ADRES1", "KEF_ADRES2", "CIRO1", "CIRO2", "CIRO3", "CIRO4", "NOT1", "NOT2", "NOT3", "NOT4",
    "KAYDEDEN", "DUZENLEYEN", "ONAY_KODU", "EVRAK_BANKA", "KASA_ADI", "DVZ_ALIS", "DVZ_SATIS", "ODEME_TARIHI"};

// Fields get their index from the order of these calls. The kind defaults to Data; calculated
// fields must ask for it, and isle skips them when it copies a row.
void alan(TZtMemoryData& t, const char* ad, db::FieldType tip, int boy = 0,
          db::FieldKind tur = db::FieldKind::Data) {
    t.addField(QString::fromLatin1(ad), tip, boy, tur);
}

// A flag column shown as one of two words.
void bayrakMetni(db::Field& f, const char* evet, const char* hayir) {
    // Both words are converted once and captured by value, because the handler lives as long as
    // the field and outlasts this call. A null flag shows as empty text rather than as the second
    // word.
    const QString e = T(evet), h = T(hayir);
    f.onGetText = [e, h](db::Field& x, QString& text, bool) { text = x.isNull() ? QString() : (x.asBoolean() ? e : h); };
}

// Turns a missing account module into an error with a message, so the callers can use the
// reference without a check of their own.
TD_Cari& cari() {
    if (!D_Cari) throw db::Error(T("Cari hesap modülü yüklenmemiş."));
    return *D_Cari;
}

} // namespace

TK_CSBordroF::TK_CSBordroF(QWidget* owner) : TKartF(owner), CS_S(&CS_T), Alt_S(&Alt_T) {
    setObjectName(QStringLiteral("K_CSBordroF"));
    // Both globals point to the form built last. The destructor clears one only if it still points
    // to the form being destroyed, so closing an older form leaves a newer one registered.
    K_CSBordroF = this;
    CSBordro = this;
    resize(1000, 640);
    // The tables come first: satirKurallari hangs change handlers on fields that must exist by
    // then, and the grids below are bound to the finished tables.
    tablolar();
    satirKurallari();

    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Bul = eylem(this, "Bul", "Cari Bul", QKeySequence(Qt::Key_F5), [this] { BulExecute(); });
    AKTAR = eylem(this, "AKTAR", "Hrk.leri İşle", QKeySequence(Qt::Key_F9), [this] { AKTARExecute(); });
    TopluGiris = eylem(this, "TopluGiris", "Toplu Giriş", {}, [this] { TopluGirisExecute(); });
    Kopyala = eylem(this, "Kopyala", "Kopyala", QKeySequence(Qt::Key_F8), [this] { KopyalaExecute(); },
                    "Seçili sütunun değerini tüm satırlara kopyalar");
    Degistir = eylem(this, "Degistir", "Değiştir", QKeySequence(Qt::Key_F10), [this] { DegistirExecute(); });
    KayitSayisi = eylem(this, "KayitSayisi", "Kayıt Sayısı ?", {}, [this] { KayitSayisiExecute(); });
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    Ekle = eylem(this, "Ekle", "Ekle", QKeySequence(Qt::CTRL | Qt::Key_F2), [this] {
        if (!CS_T.editing()) CS_T.append();
    });
    Sil = eylem(this, "Sil", "Sil", QKeySequence(Qt::CTRL | Qt::Key_F3), [this] {
        // a new row is dropped, a row being edited deleted as it was stored
        const bool yeni = CS_T.state() == db::DataSetState::Insert;
        // The state had to be read before this cancel, which ends the insert. Without it, Sil on a
        // new row would drop that row and then delete the neighbour the cursor lands on.
        if (CS_T.editing()) CS_T.cancel();
        if (!yeni && !CS_T.isEmpty()) CS_T.remove();
    });
    Kaydet = eylem(this, "Kaydet", "Kaydet", QKeySequence(Qt::ALT | Qt::Key_F2), [this] {
        // Text still in the cell editor is not in the row yet; it has to be committed before the
        // post or the last cell typed would be missing.
        RxDBGrid1->CommitEditor();
        if (CS_T.editing()) CS_T.post();
    });
    Iptal = eylem(this, "Iptal", "İptal", QKeySequence(Qt::Key_F3), [this] {
        if (CS_T.editing()) CS_T.cancel();
    });
    // Degistir, Ekle, Sil, Kaydet and Iptal get no toolbar button. Their key sequences are given
    // where they are created, and Degistir is also reached through the edit buttons in the grid.
    for (QAction* a : {Bul, AKTAR, TopluGiris}) arac->addAction(a);
    SpeedYazdir = adli(new QToolButton(this), "SpeedYazdir");
    SpeedYazdir->setText(T("Yazdır"));
    // the slip number reaches the report values before the menu opens
    yazdirmaDugmesi(SpeedYazdir, [this] { YazdirHazirla(); });
    arac->addWidget(SpeedYazdir);
    for (QAction* a : {Kopyala, KayitSayisi, Kapat}) arac->addAction(a);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Çek/Senet Bordrosu");
    ana->addWidget(ZTFormHeader1);

    auto* ust = new QHBoxLayout;
    auto* baslik = new QFormLayout;
    EditBordroNo = adli(new QLineEdit(this), "EditBordroNo");
    EditBordroNo->setMaxLength(30);
    DateIslem = tarihKutusu(this, "DateIslem");
    baslik->addRow(T("Bordro No :"), EditBordroNo);
    baslik->addRow(T("İşlem Tarihi :"), DateIslem);
    ust->addLayout(baslik);
    GroupBoxCari = adli(new QGroupBox(T(" Aktif Cari "), this), "GroupBoxCari");
    auto* cg = new QFormLayout(GroupBoxCari);
    const auto etiket = [&](const char* ad, const char* b) {
        // The starting text "..." is no number, so CariSecili answers false until cariGoster has
        // written an account key into LabelBLCRKODU.
        auto* l = adli(new QLabel(QStringLiteral("..."), GroupBoxCari), ad);
        cg->addRow(T(b), l);
        return l;
    };
    LabelBLCRKODU = etiket("LabelBLCRKODU", "Bl.Cari Kodu :");
    LabelCARIKODU = etiket("LabelCARIKODU", "Cari Kodu :");
    LabelUNVANI = etiket("LabelUNVANI", "Ticari Ünvanı :");
    LabelADISOYADI = etiket("LabelADISOYADI", "Yetkilisi :");
    ust->addWidget(GroupBoxCari, 1);
    GroupBoxFatura = adli(new QGroupBox(T(" Fatura Bilgileri "), this), "GroupBoxFatura");
    auto* fg = new QHBoxLayout(GroupBoxFatura);
    fg->addWidget(new QLabel(T("Fatura Bakiyesi :"), GroupBoxFatura));
    LabelFatBakiye = adli(new QLabel(GroupBoxFatura), "LabelFatBakiye");
    LabelFatPara = adli(new QLabel(GroupBoxFatura), "LabelFatPara");
    fg->addWidget(LabelFatBakiye);
    fg->addWidget(LabelFatPara);
    GroupBoxFatura->hide();
    ust->addWidget(GroupBoxFatura);
    ana->addLayout(ust);

    RxDBGrid1 = adli(new TZTRXDBGrid(this), "RxDBGrid1");
    RxDBGrid1->SetDataSource(&CS_S);
    RxDBGrid1->SetColumns({{QStringLiteral("BLCRKODU"), T("Bl.Cari Kodu")},
                           {QStringLiteral("CARIKODU"), T("Cari Kodu")},
                           {QStringLiteral("GRUBU"), T("Cari Grubu")},
                           {QStringLiteral("UNVANI"), T("Ticari Unvanı")},
                           {QStringLiteral("ADSOYAD"), T("Yetkilisi")},
                           {QStringLiteral("OZEL_KOD"), T("Hrk.Özel Kodu")},
                           {QStringLiteral("EVRAKNO"), T("Evrak No")},
                           {QStringLiteral("TARIHI"), T("İşlem Tarihi")},
                           {QStringLiteral("VADE"), T("Vadesi")},
                           {QStringLiteral("DVZKUL_C"), T("Döviz Kullan")},
                           {QStringLiteral("KPBDVZ_C"), T("İşlem")},
                           {QStringLiteral("DVZ_HSISLE_C"), T("Hesap")},
                           {QStringLiteral("TUTAR"), T("İşlem Tutarı")},
                           {QStringLiteral("DOVIZ"), T("Döviz Tutarı")},
                           {QStringLiteral("DVZBRM"), T("Dvz Brm")},
                           {QStringLiteral("DVZ_ALIS"), T("Döviz Alışı")},
                           {QStringLiteral("DVZ_SATIS"), T("Döviz Satışı")},
                           {QStringLiteral("TUTAR_TURU_C"), T("Tutar Türü")},
                           {QStringLiteral("IS_TURU"), T("İşlem Türü")},
                           {QStringLiteral("CEK_TIPI"), T("Evrak Tipi")},
                           {QStringLiteral("CEK_BANKA"), T("Evrak Bankası")},
                           {QStringLiteral("BANKA_SUBE"), T("Banka Şubesi")},
                           {QStringLiteral("CS_EVRAKNO"), T("Ç/S.Evrak No")},
                           {QStringLiteral("BANKA_HESNO"), T("Banka Hes.No")},
                           {QStringLiteral("KESIDE_YERI"), T("Keşide Yeri")},
                           {QStringLiteral("ACIKLAMA"), T("Açıklama")}});
    // These columns are filled by code: the account data by onNewRecord, the paper type by
    // cekTipi. Typing here would let them drift from the account or from the row's flags.
    for (const char* a : {"BLCRKODU", "CARIKODU", "GRUBU", "UNVANI", "ADSOYAD", "CEK_TIPI"})
        RxDBGrid1->FieldStyle(QString::fromLatin1(a)).ReadOnly = true;
    // The four flag columns are calculated and cannot hold typed input, and the rates come from a
    // lookup. The edit button is the way in: it calls DegistirExecute, which changes the stored
    // field behind the column.
    for (const char* a : {"DVZKUL_C", "KPBDVZ_C", "DVZ_HSISLE_C", "TUTAR_TURU_C", "DVZ_ALIS", "DVZ_SATIS"}) {
        TZtColumnStyle& st = RxDBGrid1->FieldStyle(QString::fromLatin1(a));
        st.ReadOnly = true;
        st.ButtonStyle = 1;
    }
    TZtColumnStyle& tur = RxDBGrid1->FieldStyle(QStringLiteral("IS_TURU"));
    // The picked word itself is stored in IS_TURU, and cekTipi, onNewRecord and isle use the same
    // "Çek". A different spelling here would make a cheque count as a note.
    tur.PickList = {U("Çek"), QStringLiteral("Senet")};
    tur.PickListOnly = true;
    RxDBGrid1->FieldStyle(QStringLiteral("DVZBRM")).PickListOnly = true;
    // olive marks the currency columns that DovizKolonGizle hides
    for (const char* a : {"DVZKUL_C", "KPBDVZ_C", "DVZ_HSISLE_C", "DOVIZ", "DVZBRM", "DVZ_ALIS", "DVZ_SATIS"})
        RxDBGrid1->FieldStyle(QString::fromLatin1(a)).TitleFontColor = static_cast<ztcolor::TColor>(0x008080);
    RxDBGrid1->OnEditButtonClick = [this](TZTRXDBGrid&) { sinirda([this] { DegistirExecute(); })(); };
    // Whether Kopyala applies depends on the selected column, so its state is worked out again
    // whenever the column changes.
    RxDBGrid1->OnColEnter = [this](TZTRXDBGrid&) { kolonlariAyarla(); };
    RxDBGrid1->OnKeyPress = [](TZTRXDBGrid&, QKeyEvent& e) {
        // Ctrl+Delete deletes nothing here
        return e.key() == Qt::Key_Delete && (e.modifiers() & Qt::ControlModifier);
    };
    ana->addWidget(RxDBGrid1, 3);
    auto* not1 = adli(new QLabel(T("Sütunların içeriğini değiştirmek için F10 Tuşunu kullanabilirsiniz."), this), "Label4");
    ana->addWidget(not1);
    DBNavigator1 = adli(new TZtDBNavigator(this), "DBNavigator1");
    DBNavigator1->SetDataSource(&CS_S);
    ana->addWidget(DBNavigator1);
    RxDBGrid2 = adli(new TZTRXDBGrid(this), "RxDBGrid2");
    RxDBGrid2->SetReadOnly(true);
    RxDBGrid2->SetDataSource(&Alt_S);
    RxDBGrid2->SetColumns({{QStringLiteral("HESAP"), T("Hesap")},
                           {QStringLiteral("B_TOPLAM_STR"), T("Borç Toplamı")},
                           {QStringLiteral("B_ORT_VALOR"), T("Borç Ort.Valör")},
                           {QStringLiteral("B_VADETARIHI"), T("B.Ort.Vade Tarihi")},
                           {QStringLiteral("A_TOPLAM_STR"), T("Alacak Toplamı")},
                           {QStringLiteral("A_ORT_VALOR"), T("Alc.Ort.Valör")},
                           {QStringLiteral("A_VADETARIHI"), T("A.Ort.Vade Tarihi")}});
    ana->addWidget(RxDBGrid2, 1);
    StatusBar1 = adli(new QStatusBar(this), "StatusBar1");
    auto* p1 = adli(new QLabel(StatusBar1), "StatusPanel1");
    // KayitSayisiExecute finds this label by its object name, so the name must stay the same in
    // both places.
    auto* p2 = adli(new QLabel(StatusBar1), "StatusPanel2");
    StatusBar1->addWidget(p1, 1);
    StatusBar1->addWidget(p2, 1);
    ana->addWidget(StatusBar1);

    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

TK_CSBordroF::~TK_CSBordroF() {
    // Compared before clearing, as a form opened later may have taken over the pointer.
    if (CSBordro == this) CSBordro = nullptr;
    if (K_CSBordroF == this) K_CSBordroF = nullptr;
}

// ---- tables

void TK_CSBordroF::tablolar() {
    using FT = db::FieldType;
    // BLCHKODU must stay the first field: isle starts its copy at index 1 so that the movement's
    // own key is not overwritten by the row's value.
    CS_T.name = QStringLiteral("CS_T");
    alan(CS_T, "BLCHKODU", FT::Float);
    alan(CS_T, "BLCRKODU", FT::Float);
    alan(CS_T, "CARIKODU", FT::String, 30);
    alan(CS_T, "GRUBU", FT::String, 15);
    alan(CS_T, "UNVANI", FT::String, 75);
    alan(CS_T, "ADSOYAD", FT::String, 30);
    alan(CS_T, "OZEL_KOD", FT::String, 15);
    alan(CS_T, "EVRAKNO", FT::String, 15);
    alan(CS_T, "TARIHI", FT::Date);
    alan(CS_T, "VADE", FT::Date);
    // Boolean views of the one-character flags DVZKUL, KPBDVZ and DVZ_HSISLE. The stored flags are
    // what the rules read and change; these exist for display and are refilled by onCalcFields.
    for (const char* a : {"DVZKUL_C", "KPBDVZ_C", "DVZ_HSISLE_C"}) alan(CS_T, a, FT::Boolean, 0, db::FieldKind::Calculated);
    alan(CS_T, "TUTAR", FT::Float);
    alan(CS_T, "DOVIZ", FT::Float);
    alan(CS_T, "DVZBRM", FT::String, 4);
    alan(CS_T, "DVZ_ALIS", FT::Float);
    alan(CS_T, "DVZ_SATIS", FT::Float);
    alan(CS_T, "TUTAR_TURU_C", FT::Boolean, 0, db::FieldKind::Calculated);
    alan(CS_T, "IS_TURU", FT::String, 12);
    alan(CS_T, "CEK_TIPI", FT::String, 20);
    alan(CS_T, "CEK_BANKA", FT::String, 40);
    alan(CS_T, "BANKA_SUBE", FT::String, 30);
    alan(CS_T, "CS_EVRAKNO", FT::String, 30);
    alan(CS_T, "BANKA_HESNO", FT::String, 30);
    alan(CS_T, "KESIDE_YERI", FT::String, 30);
    alan(CS_T, "ACIKLAMA", FT::String, 60);
    for (const char* a : {"TUTAR_TURU", "DVZKUL", "KPBDVZ", "DVZ_HSISLE", "TAKSIT", "ODEDI", "FATCARI", "NAKCARI", "IRSCARI"})
        alan(CS_T, a, FT::String, 1);
    alan(CS_T, "CROZELKODU", FT::String, 15);
    alan(CS_T, "KASA_ADI", FT::String, 20);
    alan(CS_T, "BANKA_ADI", FT::String, 30);
    alan(CS_T, "ALTGRUP", FT::String, 15);
    for (const char* a : {"CEK_BAGNO", "TK_TUTAR", "TK_DOVIZ"}) alan(CS_T, a, FT::Float);
    alan(CS_T, "CARI_DVZKUL", FT::String, 1);
    alan(CS_T, "CARI_DVZBRM", FT::String, 4);
    alan(CS_T, "TK_KPBKALAN", FT::Float, 0, db::FieldKind::Calculated);
    alan(CS_T, "TK_KPBKALAN_STR", FT::String, 15, db::FieldKind::Calculated);
    alan(CS_T, "TK_DVZKALAN", FT::Float, 0, db::FieldKind::Calculated);
    alan(CS_T, "TK_DVZKALAN_STR", FT::String, 15, db::FieldKind::Calculated);
    // the number a new row was shown with (no column of CARIHR)
    alan(CS_T, "ONIZLEME_NO", FT::String, 15);
    bayrakMetni(CS_T.fieldByName(QStringLiteral("DVZKUL_C")), "Evet", "Hayır");
    bayrakMetni(CS_T.fieldByName(QStringLiteral("KPBDVZ_C")), "KPB", "Döviz");
    bayrakMetni(CS_T.fieldByName(QStringLiteral("DVZ_HSISLE_C")), "Döviz", "KPB");
    bayrakMetni(CS_T.fieldByName(QStringLiteral("TUTAR_TURU_C")), "Borç", "Alacak");
    // Each display flag is derived from its stored text through bir, so a stored null shows as the
    // second word: a row without KPBDVZ reads "Döviz" in the grid, although AltToplamAyarla leaves
    // such a row out of the totals.
    CS_T.onCalcFields = [](db::DataSet& d) {
        for (auto [hedef, kaynak] : {std::pair{"DVZKUL_C", "DVZKUL"}, std::pair{"KPBDVZ_C", "KPBDVZ"},
                                     std::pair{"DVZ_HSISLE_C", "DVZ_HSISLE"}, std::pair{"TUTAR_TURU_C", "TUTAR_TURU"}})
            F(d, hedef).setValue(bir(d, kaynak));
    };

    Alt_T.name = QStringLiteral("Alt_T");
    alan(Alt_T, "HESAP", FT::String, 4);
    // The debit and credit halves have the same five fields under the prefixes B_ and A_.
    // AltToplamAyarla builds field names from the same prefixes, so a new total needs both.
    for (const char* y : {"B_", "A_"}) {
        const QByteArray p(y);
        alan(Alt_T, (p + "TOPLAM").constData(), FT::Float);
        alan(Alt_T, (p + "TOPLAM_STR").constData(), FT::String, 25);
        alan(Alt_T, (p + "TOPLAM_VL").constData(), FT::Float);
        alan(Alt_T, (p + "ORT_VALOR").constData(), FT::Integer);
        alan(Alt_T, (p + "VADETARIHI").constData(), FT::Date);
    }
    for (const char* a : {"B_ORT_VALOR", "A_ORT_VALOR"})
        Alt_T.fieldByName(QString::fromLatin1(a)).displayFormat = QStringLiteral(",0.00;-,0.00");

    // the printout copy: the paper's columns with the widths of CEKSENET
    Ust_T.name = QStringLiteral("Ust_T");
    // The query returns no rows; it is run for the column types and sizes, so the printout copy
    // follows the table when a column there is widened.
    db::SqlQuery q(D_Genel->Lumora_DB, nullptr);
    q.setSql(QStringLiteral("SELECT * FROM CEKSENET WHERE 1=0"));
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    // A listed column that the table lacks is skipped here, and isle copies by walking the fields
    // Ust_T really has. The HR_ fields added below come from the slip row instead.
    for (const char* a : kUstAlanlari)
        if (const db::Field* k = q.findField(QLatin1String(a))) Ust_T.addField(k->name(), k->dataType(), k->size());
    q.close();
    alan(Ust_T, "HR_BLCRKODU", FT::Float);
    alan(Ust_T, "HR_CARIKODU", FT::String, 30);
    alan(Ust_T, "HR_UNVANI", FT::String, 75);
    alan(Ust_T, "HR_YETKILI", FT::String, 40);
    alan(Ust_T, "ORT_VALOR", FT::Integer);
}

// Formats a number passed in and draws nothing from the generator, so it can be called for
// previews without using numbers up.
QString TK_CSBordroF::onizlemeNo(qint64 n) const {
    return finans::NumaraOlustur(finans::Ayar("CHBASEK"), n, finans::Ayar("CHBASSAYI"), finans::Ayar("CHSONEK"));
}

void TK_CSBordroF::satirKurallari() {
    // Refuses the insert before a row exists. Without an account, onNewRecord would have no key or
    // name to put into the row.
    CS_T.beforeInsert = [this](db::DataSet&) {
        if (!CariSecili()) dur("Öncelikle Cari belirleyiniz...");
    };
    CS_T.onNewRecord = [this](db::DataSet& d) {
        if (finans::AyarAcik("CHOTONO")) {
            // The counter moves on for each new row, cancelled ones too, so previews can have
            // gaps. The second copy in ONIZLEME_NO lets isle tell an untouched preview from a
            // number the user typed over it.
            const QString no = onizlemeNo(BordroEvrakSayaci++);
            finans::MetinYaz(F(d, "EVRAKNO"), no);
            finans::MetinYaz(F(d, "ONIZLEME_NO"), no);
        }
        const QDate gun = tarih(DateIslem);
        F(d, "TARIHI").setValue(gun.isValid() ? QVariant(gun) : QVariant());
        F(d, "VADE").setValue(gun.isValid() ? QVariant(gun) : QVariant());
        F(d, "TUTAR_TURU").setValue(QStringLiteral("1"));
        F(d, "IS_TURU").setValue(U("Çek"));
        F(d, "TAKSIT").setValue(QStringLiteral("0"));
        // The account data comes from the open dataset and not from the labels. If it is closed or
        // empty the row gets no account, which is why YeniSatir brings it back to the chosen
        // account before appending.
        TZtAdQuery& c = cari().Cari_Ds;
        if (c.active() && !c.isEmpty()) {
            // BLCRKODU is a float and is copied as a value; the other six are strings and go
            // through text. CARI_DVZBRM keeps the account's currency separately, so DVZBRM can be
            // cleared and later restored.
            for (const char* a : {"BLCRKODU", "OZEL_KOD", "GRUBU", "UNVANI", "CARIKODU", "DVZBRM", "ALTGRUP"})
                if (d.fieldByName(QLatin1String(a)).dataType() == db::FieldType::String) finans::MetinYaz(F(d, a), Metin(c, a));
                else F(d, a).setValue(F(c, a).value());
            finans::MetinYaz(F(d, "ADSOYAD"), Metin(c, "ADI") + QLatin1Char(' ') + Metin(c, "SOYADI"));
            F(d, "CARI_DVZKUL").setValue(Metin(c, "DVZKUL"));
            F(d, "CARI_DVZBRM").setValue(Metin(c, "DVZBRM"));
        }
        // Currency use needs both the program setting and the account's own flag. Either one
        // missing gives "0", and the row then works in local money.
        const bool dvz = DovizKullan() && c.active() && !c.isEmpty() && bir(c, "DVZKUL");
        // Written after DVZBRM, whose change handler needs DVZKUL to be "1" and so does nothing
        // while the unit is filled in. The DVZKUL handler itself ignores new rows, because it acts
        // in the Edit state alone.
        F(d, "DVZKUL").setValue(dvz ? QStringLiteral("1") : QStringLiteral("0"));
        F(d, "KPBDVZ").setValue(QStringLiteral("1"));
    };
    // Each failed check throws, so the post does not take place. These checks also run for the
    // posts made by KopyalaExecute and isle, where a throw ends the whole loop.
    CS_T.beforePost = [](db::DataSet& d) {
        if (F(d, "IS_TURU").asString().isEmpty()) dur("İşlem türünü girmelisiniz.");
        if (F(d, "TARIHI").isNull()) dur("İşlem Tarihini girmelisiniz.");
        if (F(d, "VADE").isNull()) dur("Vade Tarihini girmelisiniz.");
        // A row without currency must not carry a unit. Its change handler stops at the DVZKUL
        // test, so clearing it here starts no rate lookup.
        if (Metin(d, "DVZKUL") == QLatin1String("0")) F(d, "DVZBRM").clear();
    };
    CS_T.beforeDelete = [](db::DataSet&) {
        if (SilmeOnayiSor && !finans::SilmeOnayi()) db::Abort();
    };
    CS_T.afterPost = [this](db::DataSet&) {
        // Loops that post many rows lower the flag and rebuild once at the end; otherwise each
        // post would walk the whole slip again.
        if (BordroAltToplamAcik) AltToplamAyarla();
        kolonlariAyarla();
    };
    // Copies the handler as it stands now, so it must come after the assignment above. A delete
    // changes the totals and the row count just as a post does.
    CS_T.afterDelete = CS_T.afterPost;
    F(CS_T, "IS_TURU").onChange = [this](db::Field&) { cekTipi(); };
    F(CS_T, "TUTAR_TURU").onChange = [this](db::Field&) { cekTipi(); };
    // A change to any of these four decides the other amount anew. KurlaCarp2 writes some of the
    // same fields, and the guard stops those writes from starting another conversion.
    for (const char* a : {"TUTAR", "DOVIZ", "KPBDVZ", "DVZ_HSISLE"})
        F(CS_T, a).onChange = [this](db::Field&) {
            if (kurSerbest) KurlaCarp2();
        };
    F(CS_T, "DVZBRM").onChange = [this](db::Field&) {
        // The rates are looked up first because the conversion reads them from the row. In the
        // other order, the amount would be worked out with the old currency's rates.
        if (!kurSerbest || !bir(CS_T, "DVZKUL")) return;
        KurAktar2();
        KurlaCarp2();
    };
    F(CS_T, "DVZKUL").onChange = [this](db::Field&) {
        // While onNewRecord fills a new row, the state is Insert and the unit is already set, so
        // nothing is done. Switching currency on in a stored row brings back the account's unit
        // and its rates; switching it off clears the account flag.
        if (!kurSerbest || CS_T.state() != db::DataSetState::Edit) return;
        if (bir(CS_T, "DVZKUL")) {
            F(CS_T, "DVZBRM").setValue(Metin(CS_T, "CARI_DVZBRM"));
            KurAktar2();
        } else
            F(CS_T, "DVZ_HSISLE").setValue(QStringLiteral("0"));
        KurlaCarp2();
    };
}

void TK_CSBordroF::cekTipi() {
    if (!CS_T.editing()) return;
    // Anything other than "Çek" counts as a note. With TUTAR_TURU "1" a cheque becomes "Kendi
    // Çekim"; with "0" a note becomes "Müşteri Senedi".
    const bool cek = Metin(CS_T, "IS_TURU") == U("Çek");
    const bool borc = bir(CS_T, "TUTAR_TURU");
    const char* tip = borc ? (cek ? "Kendi Çekim" : "Kendi Senedim") : (cek ? "Müşteri Çeki" : "Müşteri Senedi");
    // Writes on a difference alone, so the field is left untouched when the paper type already
    // fits.
    if (Metin(CS_T, "CEK_TIPI") != U(tip)) F(CS_T, "CEK_TIPI").setValue(U(tip));
}

// ---- currency of a row

void TK_CSBordroF::KurAktar2() {
    db::DataSet& d = CS_T;
    if (!d.active() || !bir(d, "DVZKUL")) return;
    // The setValue calls below need an editable row, and this can be called while the row is just
    // being browsed. The caller is left with an open edit that still has to be posted.
    if (!d.editing()) d.edit();
    if (F(d, "TARIHI").isNull()) {
        bilgi("İşlem Tarihini Girmelisiniz");
        F(d, "TUTAR").setValue(0.0);
        F(d, "DOVIZ").setValue(0.0);
        return;
    }
    // The row's present rates go in as starting values, and the lookup is by the row's own unit
    // and TARIHI rather than by today's date.
    double alis = F(d, "DVZ_ALIS").asFloat(), satis = F(d, "DVZ_SATIS").asFloat();
    if (TD_Cari::KurBul(Metin(d, "DVZBRM"), F(d, "TARIHI").asDate(), alis, satis)) {
        F(d, "DVZ_ALIS").setValue(alis);
        F(d, "DVZ_SATIS").setValue(satis);
        return;
    }
    // Without a rate for that day, a positive rate already in the row stays. A null or negative
    // one becomes 0, so the conversion gets a number.
    for (const char* a : {"DVZ_ALIS", "DVZ_SATIS"})
        if (!(F(d, a).asFloat() > 0)) F(d, a).setValue(0.0);
}

void TK_CSBordroF::KurlaCarp2() {
    db::DataSet& d = CS_T;
    if (!d.active() || !d.editing()) return;
    // the guard comes back on every way out
    kurSerbest = false;
    struct Serbest {
        ~Serbest() { kurSerbest = true; }
    } serbest;
    if (F(d, "TARIHI").isNull()) {
        bilgi("İşlem Tarihini Girmelisiniz");
        F(d, "TUTAR").setValue(0.0);
        F(d, "DOVIZ").setValue(0.0);
        return;
    }
    // Brings the row to its plain local form: KPBDVZ "1", no unit, no currency amount. TUTAR is
    // kept, so 500 typed before currency was switched off remains 500.
    if (!DovizKullan() || !bir(d, "DVZKUL")) {
        F(d, "KPBDVZ").setValue(QStringLiteral("1"));
        F(d, "DVZBRM").clear();
        F(d, "DOVIZ").setValue(0.0);
        return;
    }
    // KPBDVZ says which amount leads: "0" works out TUTAR from DOVIZ, "1" works out DOVIZ from
    // TUTAR. DVZ_HSISLE picks the conversion kind, 4 or 3 for the first direction and 1 or 2 for
    // the second.
    const bool hesaba = bir(d, "DVZ_HSISLE");
    const double alis = F(d, "DVZ_ALIS").asFloat(), satis = F(d, "DVZ_SATIS").asFloat();
    // a rate of 0 gives 0: the movement rule then refuses the row
    if (!bir(d, "KPBDVZ"))
        F(d, "TUTAR").setValue(TD_Cari::KurlaCevir(F(d, "DOVIZ").asFloat(), hesaba ? 4 : 3, alis, satis).value_or(0.0));
    else
        F(d, "DOVIZ").setValue(TD_Cari::KurlaCevir(F(d, "TUTAR").asFloat(), hesaba ? 1 : 2, alis, satis).value_or(0.0));
}

// ---- the account box

bool TK_CSBordroF::CariSecili() const {
    bool ok = false;
    const double k = LabelBLCRKODU->text().toDouble(&ok);
    return ok && k != 0;
}

QVariant TK_CSBordroF::Deger(const QString& Alan) const {
    // A closed table and an unknown field name both give an invalid QVariant instead of an error.
    const db::Field* f = CS_T.active() ? CS_T.findField(Alan) : nullptr;
    return f ? f->value() : QVariant();
}

void TK_CSBordroF::cariGoster() {
    TZtAdQuery& c = cari().Cari_Ds;
    // The key label is read back by CariSecili and YeniSatir, so this line chooses the account and
    // does not just display it. Cari_Ds must stand on the wanted account when this is called.
    LabelBLCRKODU->setText(finans::AnahtarMetni(finans::Kod(c, "BLCRKODU")));
    LabelCARIKODU->setText(Metin(c, "CARIKODU"));
    LabelUNVANI->setText(Metin(c, "UNVANI"));
    LabelADISOYADI->setText(Metin(c, "ADI") + QLatin1Char(' ') + Metin(c, "SOYADI"));
}

void TK_CSBordroF::faturaGoster() {
    db::DataSet* fat = FaturaFormuAktif && CariFaturaOkuma.AcikFatura ? CariFaturaOkuma.AcikFatura() : nullptr;
    GroupBoxFatura->setVisible(fat != nullptr);
    if (!fat || !fat->active() || fat->isEmpty()) return;
    // The invoice's account becomes the slip's account, so rows can be entered without a search.
    // If it cannot be opened, the labels and the balance stay as they are.
    if (!finans::Ac(cari().Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {F(*fat, "BLCRKODU").value()}))
        return;
    cariGoster();
    const bool kapali = bir(*fat, "KAP_FATURA");
    // The balance is shown in currency when the program, the invoice, its account and the account
    // posting all use currency; one missing flag gives local money. With TOPLAM_GENEL 1000,
    // KAP_FATURA "1" and KAPFAT_TUT_K 300, the local balance is 700.
    if (DovizKullan() && bir(*fat, "DVZKUL") && bir(*fat, "CRDVZKUL") && bir(*fat, "DVZ_HSISLE_CR")) {
        const double b = F(*fat, "TOPLAM_DOVIZ").asFloat() - (kapali ? F(*fat, "KAPFAT_TUT_D").asFloat() : 0.0);
        LabelFatBakiye->setText(db::formatFloat(DvzDisplayFormat, b));
        LabelFatPara->setText(Metin(*fat, "DVZBRM"));
    } else {
        const double b = F(*fat, "TOPLAM_GENEL").asFloat() - (kapali ? F(*fat, "KAPFAT_TUT_K").asFloat() : 0.0);
        LabelFatBakiye->setText(db::formatFloat(KpbDisplayFormat, b));
        LabelFatPara->setText(finans::Ayar("PARA_SIMGE"));
    }
}

// ---- opening and closing

void TK_CSBordroF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    // A form can be shown again after being hidden. Running the setup twice would reset the date,
    // the preview counter and BordroIslendi, and so let posted rows be posted again.
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    setWindowState(windowState() | Qt::WindowMaximized);
    if (finans::AyarAcik("CHOTONO")) {
        // read, not drawn: the numbers are previews until the rows post
        BordroEvrakSayaci = GenIdSiradaki(QStringLiteral("CARIHRKODU_GEN")).toLongLong();
    }
    F(CS_T, "TUTAR").displayFormat = KpbDisplayFormat;
    F(CS_T, "DOVIZ").displayFormat = DvzDisplayFormat;
    F(CS_T, "DVZ_ALIS").displayFormat = KurDisplayFormat;
    F(CS_T, "DVZ_SATIS").displayFormat = KurDisplayFormat;
    // Without currency use the currency columns are hidden; with it, the DVZBRM column gets its
    // list of units, which the pick-list-only style set in the constructor depends on.
    if (!DovizKullan()) DovizKolonGizle(*RxDBGrid1);
    else
        for (int i = 0; i < RxDBGrid1->KolonSayisi(); ++i)
            if (RxDBGrid1->KolonAlani(i) == QLatin1String("DVZBRM")) GridDovizAktar(*RxDBGrid1, i);
    if (!CS_T.active()) CS_T.open();
    if (!Alt_T.active()) Alt_T.open();
    BordroIslendi = false;
    BordroAltToplamAcik = true;
    tarihYaz(DateIslem, finans::Bugun());
    faturaGoster();
    SpeedYazdir->setEnabled(anamenu::Kayitli(QStringLiteral("TOzelRaporF")));
    kolonlariAyarla();
    RxDBGrid1->setFocus();
}

bool TK_CSBordroF::kapanabilir() {
    if (CS_T.editing()) {
        // An open row is posted before closing. If a row rule refuses it, the boundary call gives
        // false and the form stays open with the row still there to be corrected.
        if (!platform::runAtBoundary([this] {
                RxDBGrid1->CommitEditor();
                CS_T.post();
                return true;
            }))
            return false;
    }
    // Asks when there are rows that isle has not written, since they live in memory and go with
    // the form. An empty or already processed slip closes without a question.
    if (CS_T.active() && !CS_T.isEmpty() && !BordroIslendi && ZtGenel1 &&
        ZtGenel1->MesajYESNO(T("Hareketler İşlenmemiş. Çıkmak istiyor musunuz?"), 256) != mrYes)
        return false;
    return true;
}

void TK_CSBordroF::done(int r) {
    // The paper dataset belongs to a shared module and would stay open after the form, so it is
    // closed on each way out that passes through here.
    if (D_CekSen) D_CekSen->CekSen_Ds.close();
    TKartF::done(r);
}

// ---- commands

void TK_CSBordroF::kolonlariAyarla() {
    // Kopyala needs one of six columns and at least two rows, as a single row has nothing to copy
    // to. AKTAR needs one row.
    const QString k = RxDBGrid1 ? RxDBGrid1->SelectedFieldName() : QString();
    const bool kolon = QStringList{QStringLiteral("TARIHI"), QStringLiteral("VADE"), QStringLiteral("TUTAR"),
                                   QStringLiteral("DOVIZ"), QStringLiteral("IS_TURU"), QStringLiteral("TUTAR_TURU_C")}
                           .contains(k);
    Kopyala->setEnabled(kolon && CS_T.active() && CS_T.recordCount() > 1);
    AKTAR->setEnabled(CS_T.active() && !CS_T.isEmpty());
}

void TK_CSBordroF::BulExecute() {
    // A row under entry already holds the old account's data, so the account may change just
    // between rows. Rows posted earlier keep theirs, and one slip can hold several accounts.
    if (CS_T.editing()) {
        bilgi("Lütfen hareket kaydını tamamlayınız.");
        return;
    }
    if (!liste::secimler().CariAra) return;
    const liste::Secim s = liste::secimler().CariAra({});
    // A key of -1 leaves the command with the present account untouched.
    if (s.Anahtar == -1) return;
    if (!finans::Ac(cari().Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {s.Anahtar})) return;
    cariGoster();
}

void TK_CSBordroF::YeniSatir() {
    if (!CS_T.active()) CS_T.open();
    // Appending must not drop a row still being edited, so it is posted first; if its rules refuse
    // it, the throw ends this call before a new row is made.
    if (CS_T.editing()) CS_T.post();
    // rows posted earlier may have moved the account dataset
    TZtAdQuery& c = cari().Cari_Ds;
    bool ok = false;
    // The label keeps the choice even when isle has closed the dataset. With 15 in the label and
    // the dataset closed or on 20, account 15 is opened again, and onNewRecord then copies the
    // right one.
    const double k = LabelBLCRKODU->text().toDouble(&ok);
    if (ok && k != 0 && (!c.active() || c.isEmpty() || finans::Kod(c, "BLCRKODU") != k))
        finans::Ac(c, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {k});
    CS_T.append();
}

void TK_CSBordroF::TopluGirisExecute() {
    if (!CariSecili()) {
        bilgi("Öncelikle cari kartı belirleyiniz.");
        return;
    }
    // The dialog appends rows to the same table, so a half-entered row has to be finished before
    // it opens.
    if (CS_T.editing()) CS_T.post();
    TK_CSBordroTkF f(this);
    f.exec();
}

void TK_CSBordroF::KopyalaExecute() {
    // F8 can arrive without a column change, so the state is worked out afresh rather than read
    // from the last update.
    kolonlariAyarla();
    if (!Kopyala->isEnabled()) return;
    RxDBGrid1->CommitEditor();
    if (CS_T.editing()) CS_T.post();
    const QString k = RxDBGrid1->SelectedFieldName();
    // The flag column is calculated and cannot be written; its stored field is copied in its
    // place. The other allowed columns are stored fields and go by their own name.
    const QString a = k == QLatin1String("TUTAR_TURU_C") ? QStringLiteral("TUTAR_TURU") : k;
    // Read before the loop moves the cursor, and after the post so that the value is the accepted
    // one.
    const QVariant v = CS_T.fieldByName(a).value();
    const int yer = CS_T.recNo();
    const bool alt = BordroAltToplamAcik;
    BordroAltToplamAcik = false;
    struct Geri {
        TK_CSBordroF* f;
        int yer;
        bool alt;
        // Runs on a throw too, for example when copying an empty date makes beforePost refuse a
        // row. The cursor returns to the starting row, and the totals are rebuilt once if they
        // were on before.
        ~Geri() {
            f->BordroAltToplamAcik = alt;
            f->CS_T.setRecNo(yer);
            if (alt) f->AltToplamAyarla();
        }
    } geri{this, yer, alt};
    for (CS_T.first(); !CS_T.eof(); CS_T.next()) {
        CS_T.edit();
        // Change handlers run as for typed input, so copying TUTAR also works out DOVIZ for each
        // currency row with that row's own rates.
        CS_T.fieldByName(a).setValue(v);
        CS_T.post();
    }
    bilgi("Kopyalama İşlemi Tamamlandı..");
}

void TK_CSBordroF::DegistirExecute() {
    if (!CS_T.active() || CS_T.isEmpty()) return;
    RxDBGrid1->CommitEditor();
    const QString k = RxDBGrid1->SelectedFieldName();
    // Looks at the row's stored account flag, not at the open account, because the rows of a slip
    // can belong to different accounts.
    const bool dvz = DovizKullan() && bir(CS_T, "CARI_DVZKUL");
    const auto degistir = [this](const char* a) {
        if (!CS_T.editing()) CS_T.edit();
        // Anything but "1" turns into "1", so an empty flag is switched on at the first press. The
        // change handlers then recalculate the row.
        F(CS_T, a).setValue(bir(CS_T, a) ? QStringLiteral("0") : QStringLiteral("1"));
    };
    if (k == QLatin1String("DVZKUL_C")) {
        if (!dvz) return;
        degistir("DVZKUL");
        // The change handler does this for a row in the Edit state but returns at once for one in
        // Insert, so a new row would keep its account flag and direction without these lines.
        if (!bir(CS_T, "DVZKUL")) {
            F(CS_T, "DVZ_HSISLE").setValue(QStringLiteral("0"));
            F(CS_T, "KPBDVZ").setValue(QStringLiteral("1"));
        }
    } else if (k == QLatin1String("DVZ_HSISLE_C") || k == QLatin1String("KPBDVZ_C")) {
        if (!dvz || !bir(CS_T, "DVZKUL")) return;
        degistir(k == QLatin1String("KPBDVZ_C") ? "KPBDVZ" : "DVZ_HSISLE");
    } else if (k == QLatin1String("TUTAR_TURU_C")) {
        degistir("TUTAR_TURU");
    } else if ((k == QLatin1String("DVZ_ALIS") || k == QLatin1String("DVZ_SATIS")) && bir(CS_T, "DVZKUL")) {
        if (!anamenu::Kayitli(QStringLiteral("TK_KurGosterF"))) return;
        if (!CS_T.editing()) CS_T.edit();
        KurGoster(CS_S, [this] { KurAktar2(); });
        // The rate fields have no change handler, so new rates reach the amounts through this
        // call.
        KurlaCarp2();
    }
}

void TK_CSBordroF::KayitSayisiExecute() {
    if (auto* p = StatusBar1->findChild<QLabel*>(QStringLiteral("StatusPanel2")))
        p->setText(QString::number(CS_T.active() ? CS_T.recordCount() : 0));
}

void TK_CSBordroF::AltToplamAyarla() {
    if (!CS_T.active()) return;
    if (!Alt_T.active()) Alt_T.open();
    // The totals are built from nothing each time, so a deleted row or a changed currency leaves
    // no remainder behind.
    Alt_T.emptyDataSet();
    const QString yerel = finans::Ayar("PARA_SIMGE");
    const QDate bugun = finans::Bugun();
    // The walk below moves the cursor the user sees, so its place is kept. Controls are off
    // meanwhile, and the guard turns them on again on each way out.
    const int yer = CS_T.recNo();
    CS_T.disableControls();
    struct Geri {
        db::DataSet& d;
        int yer;
        ~Geri() {
            // After a delete the remembered position can lie past the end, so it is held to the
            // last row; an empty table has no position to return to.
            if (yer > 0 && !d.isEmpty()) d.setRecNo(std::min(yer, d.recordCount()));
            d.enableControls();
        }
    } geri{CS_T, yer};
    for (CS_T.first(); !CS_T.eof(); CS_T.next()) {
        const QString kpbDvz = Metin(CS_T, "KPBDVZ");
        // Such a row has no leading amount, so it cannot be assigned to the local total or to a
        // currency total.
        if (kpbDvz != QLatin1String("1") && kpbDvz != QLatin1String("0")) continue;
        const bool yerelMi = kpbDvz == QLatin1String("1");
        // A row counts once, under the money it was entered in: local rows under the currency
        // symbol with TUTAR, the others under their unit with DOVIZ. The converted amount is not
        // added anywhere.
        const QString hesap = yerelMi ? yerel : Metin(CS_T, "DVZBRM");
        if (!Alt_T.locate(QStringLiteral("HESAP"), hesap)) {
            // the local row stands first, currencies follow in the order met
            if (yerelMi) {
                Alt_T.first();
                Alt_T.insert();
            } else
                Alt_T.append();
            F(Alt_T, "HESAP").setValue(hesap);
            for (const char* a : {"B_TOPLAM", "B_TOPLAM_VL", "A_TOPLAM", "A_TOPLAM_VL"}) F(Alt_T, a).setValue(0.0);
        } else
            Alt_T.edit();
        const QByteArray p = bir(CS_T, "TUTAR_TURU") ? "B_" : "A_";
        const double tutar = F(CS_T, yerelMi ? "TUTAR" : "DOVIZ").asFloat();
        const QDate vade = F(CS_T, "VADE").asDate();
        // Days from today to the due date; a paper overdue by ten days counts as -10 and pulls the
        // average back.
        const qint64 gun = vade.isValid() ? bugun.daysTo(vade) : 0;
        const double toplam = F(Alt_T, (p + "TOPLAM").constData()).asFloat() + tutar;
        // Sums amount times days for the weighted average. With 1000 due in 30 days and 3000 in
        // 60, this is 30000 + 180000 = 210000; divided by 4000 that is 52.5, which rounds to 52.
        const double vl = F(Alt_T, (p + "TOPLAM_VL").constData()).asFloat() + double(gun) * tutar;
        F(Alt_T, (p + "TOPLAM").constData()).setValue(toplam);
        F(Alt_T, (p + "TOPLAM_STR").constData()).setValue(db::formatFloat(yerelMi ? KpbDisplayFormat : DvzDisplayFormat, toplam));
        F(Alt_T, (p + "TOPLAM_VL").constData()).setValue(vl);
        // Guards the division. With a total of 0 or less, no average is written in this pass.
        if (toplam > 0) {
            // half to even, as the rounding of the default mode does
            const int ort = int(std::nearbyint(vl / toplam));
            F(Alt_T, (p + "ORT_VALOR").constData()).setValue(ort);
            // The average due date is filled for the local row alone; a currency row shows its
            // average in days.
            if (yerelMi) F(Alt_T, (p + "VADETARIHI").constData()).setValue(bugun.addDays(ort));
        }
        Alt_T.post();
    }
}

bool TK_CSBordroF::satirlariDenetle() {
    // Stops at the first incomplete row and leaves the cursor on it, so the user sees which row
    // the message means.
    for (CS_T.first(); !CS_T.eof(); CS_T.next()) {
        const char* m = nullptr;
        // Written as "not greater than 0" so that it catches null, which reads as 0, and negative
        // amounts. It also catches currency rows whose missing rate turned TUTAR into 0.
        if (!(F(CS_T, "TUTAR").asFloat() > 0)) m = "Hareketin tutarını giriniz";
        else if (F(CS_T, "TARIHI").isNull()) m = "Hareketin tarihini giriniz";
        else if (F(CS_T, "VADE").isNull()) m = "Hareketin vadesini giriniz";
        else if (Metin(CS_T, "IS_TURU").isEmpty()) m = "Hareketin işlem türünü giriniz";
        if (m) {
            bilgi(m);
            return false;
        }
    }
    return true;
}

void TK_CSBordroF::AKTARExecute() {
    if (!CS_T.active() || CS_T.isEmpty()) {
        bilgi("Öncelikle kayıt yapmalısınız.");
        return;
    }
    if (BordroIslendi) {
        bilgi("Bu Hareketler daha önce işlenmiş...");
        return;
    }
    RxDBGrid1->CommitEditor();
    if (CS_T.editing()) CS_T.post();
    if (!satirlariDenetle()) return;
    isle();
    // Reached when isle returns normally. If it throws, the flag stays down and the corrected slip
    // can be processed again.
    BordroIslendi = true;
    // The slip number is drawn after the rows are committed, so a refused run uses none up. A
    // number typed by the user is kept.
    if (EditBordroNo->text().trimmed().isEmpty() && finans::AyarAcik("CSB_OTONO")) {
        const qint64 n = finans::NumaraAl(QStringLiteral("CEKSENET_BORDRO_GEN"));
        EditBordroNo->setText(finans::NumaraOlustur(finans::Ayar("CSB_BASEK"), n, finans::Ayar("CSB_BASSAYI"),
                                                    finans::Ayar("CSB_SONEK")));
    }
    bilgi("Çek/Senet Bordrosu giriş işlemi tamamlandı.\r\nBu pencereyi kapatmadan Girişleri yazdırmak için\r\n"
          "\"Yazdır\" tuşunu kullanınız.");
}

// All rows in one transaction; a refusal anywhere puts the database, the
// slip rows, Ust_T and the flags back as they were.
void TK_CSBordroF::isle() {
    TD_Cari& cr = cari();
    TZtAdQuery& hr = cr.CariHr_Ds;
    TZtAdQuery& c = cr.Cari_Ds;
    const bool otoNo = finans::AyarAcik("CHOTONO");
    // what the run writes back, to restore on failure
    struct Satir {
        QVariant evrakNo, bagNo, csEvrakNo;
    };
    QList<Satir> once;
    // Taken before anything is written. The list follows row order and is matched by position
    // later, so the run must not add, delete or reorder slip rows.
    for (CS_T.first(); !CS_T.eof(); CS_T.next())
        once.append({F(CS_T, "EVRAKNO").value(), F(CS_T, "CEK_BAGNO").value(), F(CS_T, "CS_EVRAKNO").value()});
    const bool oncekiHrk = CekSenHrkAcik, oncekiCek = CekIslemi;
    struct Geri {
        TZtAdQuery& hr;
        bool hrk, cek;
        // Restores the shared flags to what they were before the call, not to a fixed value, and
        // does so after a commit as well as after a throw.
        ~Geri() {
            CekSenHrkAcik = hrk;
            CekIslemi = cek;
            hr.enableControls();
        }
    } geri{hr, oncekiHrk, oncekiCek};
    CekSenHrkAcik = true;
    hr.disableControls();
    c.close();
    if (!Ust_T.active()) Ust_T.open();
    // The printout shows the rows of this run, so those of an earlier attempt are removed first.
    Ust_T.emptyDataSet();
    F(Ust_T, "KPB_TUTAR").displayFormat = KpbDisplayFormat;
    F(Ust_T, "DVZ_TUTAR").displayFormat = DvzDisplayFormat;
    // The loop posts each slip row to store its numbers; the amounts do not change, so rebuilding
    // the totals each time would be wasted work.
    BordroAltToplamAcik = false;
    TBelgeAktarimi tut(D_Genel->Lumora_DB);
    tut.Toplu();
    try {
        for (CS_T.first(); !CS_T.eof(); CS_T.next()) {
            const QVariant hesap = F(CS_T, "BLCRKODU").value();
            if (!finans::Ac(c, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {hesap})) {
                finans::Bilgi(QStringLiteral("[ ") + finans::AnahtarMetni(hesap.toDouble()) +
                                  T("] nolu cari kart bulunamadı. Bu hareket işlenmeden silinecek"),
                              "Dikkat", finans::mbUyari);
                continue;
            }
            // The condition matches no movement that is wanted here; the dataset is opened to
            // insert into and stays open for the following rows.
            if (!hr.active()) finans::Ac(hr, QStringLiteral("SELECT * FROM CARIHR WHERE BLCHKODU=0"));
            // Set for each row and before the insert, because one slip can mix cheques and notes.
            CekIslemi = Metin(CS_T, "IS_TURU") == U("Çek");
            hr.insert();
            // The date goes in ahead of the loop, which follows the field order and would reach
            // TARIHI after the account fields and the number.
            F(hr, "TARIHI").setValue(F(CS_T, "TARIHI").value());
            // Fields are matched by name, so a slip field without a counterpart among the
            // movements is passed over. Index 0 is the movement key and is left to the movement's
            // own rules.
            for (int i = 1; i < CS_T.fieldCount(); ++i) {
                const db::Field& k = CS_T.field(i);
                if (!k.isData()) continue;
                db::Field* h = hr.findField(k.name());
                if (h && h->isData()) h->setValue(k.value());
            }
            // a row still showing its preview takes the number the movement rule draws
            const bool onizleme = otoNo && !Metin(CS_T, "ONIZLEME_NO").isEmpty() &&
                                  Metin(CS_T, "EVRAKNO") == Metin(CS_T, "ONIZLEME_NO");
            // The preview was read at opening time and others may have used that number since.
            // Cleared, the field is filled with a number drawn at posting.
            if (onizleme) F(hr, "EVRAKNO").clear();
            hr.post();
            // The number drawn here is discarded. A row with its own number still moves the
            // generator on by one, and with CHOTONO off this happens for each row posted.
            if (!onizleme) finans::NumaraAl(QStringLiteral("CARIHRKODU_GEN"));
            TZtAdQuery& cs = D_CekSen->CekSen_Ds;
            CS_T.edit();
            // Read back after the post, which is when the movement has its link and final number.
            // The slip then shows what was stored in place of the preview.
            F(CS_T, "CEK_BAGNO").setValue(F(hr, "CEK_BAGNO").value());
            F(CS_T, "EVRAKNO").setValue(F(hr, "EVRAKNO").value());
            if (cs.active() && !cs.isEmpty()) finans::MetinYaz(F(CS_T, "CS_EVRAKNO"), Metin(cs, "EVRAK_NO"));
            CS_T.post();
            Ust_T.append();
            if (cs.active() && !cs.isEmpty())
                for (int i = 0; i < Ust_T.fieldCount(); ++i)
                    if (const db::Field* s = cs.findField(Ust_T.field(i).name())) Ust_T.field(i).setValue(s->value());
            F(Ust_T, "HR_BLCRKODU").setValue(F(CS_T, "BLCRKODU").value());
            for (auto [hedef, kaynak] : {std::pair{"HR_CARIKODU", "CARIKODU"}, std::pair{"HR_UNVANI", "UNVANI"},
                                         std::pair{"HR_YETKILI", "ADSOYAD"}})
                finans::MetinYaz(F(Ust_T, hedef), Metin(CS_T, kaynak));
            // The printout row keeps the leading amount alone: a paper in currency loses
            // KPB_TUTAR, a local one loses DVZ_TUTAR and its unit, so the form prints one sum per
            // paper.
            if (Metin(Ust_T, "KPBDVZ") != QLatin1String("1")) F(Ust_T, "KPB_TUTAR").clear();
            else {
                F(Ust_T, "DVZ_TUTAR").clear();
                F(Ust_T, "DVZBRM").clear();
            }
            Ust_T.post();
        }
        // Inside the try block, so a commit that fails is handled like a refused row.
        tut.Commit();
    } catch (...) {
        // The unfinished movement is dropped before the rollback, so the dataset does not hold a
        // pending insert for a transaction that has ended.
        if (hr.active() && hr.editing()) hr.cancel();
        tut.Rollback();
        if (D_CekSen) D_CekSen->CekSen_Ds.close();
        if (Ust_T.active()) Ust_T.emptyDataSet();
        if (CS_T.editing()) CS_T.cancel();
        int i = 0;
        // Rows beyond the point of failure get back the values they already had, so no record is
        // needed of how far the run came. Totals are still off here and are rebuilt once after the
        // loop.
        for (CS_T.first(); !CS_T.eof() && i < once.size(); CS_T.next(), ++i) {
            CS_T.edit();
            F(CS_T, "EVRAKNO").setValue(once[i].evrakNo);
            F(CS_T, "CEK_BAGNO").setValue(once[i].bagNo);
            F(CS_T, "CS_EVRAKNO").setValue(once[i].csEvrakNo);
            CS_T.post();
        }
        BordroAltToplamAcik = true;
        AltToplamAyarla();
        hr.close();
        c.close();
        // The error goes on to the caller, which keeps AKTARExecute from marking the slip as
        // processed or drawing a slip number.
        throw;
    }
    BordroAltToplamAcik = true;
    hr.close();
    c.close();
    if (D_CekSen) D_CekSen->CekSen_Ds.close();
}

QString TK_CSBordroF::YazdirmaListesi() {
    const QString dosya = ozelrapor::OzrDosyasi(QStringLiteral("K_CSBordroF"));
    // The list is written when the file is missing, with the delivered design as its one entry and
    // as the selected one. An existing list is left alone, so designs a user has added survive.
    if (!QFile::exists(dosya)) {
        const QString bordro = TZtGenelCmp::ProgramDizini() + QStringLiteral("DefDizayn/dCekBordro.lrd");
        ozelrapor::ListeYaz(dosya, {{bordro}, bordro});
    }
    return dosya;
}

void TK_CSBordroF::YazdirHazirla() {
    YazdirmaListesi();
    TZtMemoryData& d = D_Genel->RxOzelDeger;
    if (!d.active()) d.open();
    // The report values are kept as one record: the first print creates it and later prints change
    // it, so other values in it are preserved.
    if (d.isEmpty()) d.append();
    else d.edit();
    // Read from the edit box at each print, so the number given by AKTARExecute or typed
    // afterwards is the one that reaches the report.
    finans::MetinYaz(F(d, "CSB_BORDRO_NO"), EditBordroNo->text());
    d.post();
}
