/*
 * Runs the list of service slips: a filter spread over three tabs, a grid on the shared query
 * Servis_Ara_Ds of D_Servis, and a totals grid fed from the in-memory table Alt_T. The constructor
 * builds the controls once, and GosterIlk() then chooses between the slip listing and the old-slip
 * mode and empties the list. Applying the filter builds the statement in ListeSql(), binds its
 * values, opens the query and, in listing mode only, has toplamlar() compute the sums. Because the
 * query belongs to D_Servis and not to the form, the destructor closes it. ServisListesiAcik is
 * raised on showing and lowered in both done() and the destructor.
 */
#include "service/servis/forms/F_ServisU.h"

#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "reporting/frame/ListeSorgu.h"
#include "service/servis/D_ServisU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

TF_ServisF* F_ServisF = nullptr;

namespace {
// The captions in this source are UTF-8 literals with Turkish letters, so they must be decoded
// with fromUtf8; a Latin-1 conversion would garble them. T() falls back to the untranslated text
// while ZtGenel1 is null.
QString U(const char* s) { return QString::fromUtf8(s); }
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }

// Field and caption pairs, in the order the columns are handed to the grid. The captions of
// BILGIS1 to BILGIS4 are only defaults, which basliklar() replaces when the service kind has its
// own.
const std::pair<const char*, const char*> kKolonlar[] = {
    {"KAYDEDEN", "Kaydeden"},
    {"DUZENLEYEN", "Düzenleyen"},
    {"ONAY_KODU", "Onay Kodu"},
    {"FIS_DURUM", "Fiş Durumu"},
    {"CARIKODU", "Cari Kodu"},
    {"UNVANI", "Ticari Ünvanı"},
    {"ADISOYADI", "Yetkilisi"},
    {"IL1", "İli"},
    {"ILCE1", "İlçesi"},
    {"FIS_NO", "Fiş No"},
    {"GEL_TARIHI", "Geliş Tarihi"},
    {"BILGIS1", "BILGIS1"},
    {"BILGIS2", "BILGIS2"},
    {"BILGIS3", "BILGIS3"},
    {"BILGIS4", "BILGIS4"},
    {"TES_TARIHI", "Teslim Tarihi"},
    {"GECER_TARIH", "Geçerlilik Tarihi"},
    {"PARCA_TOPLAM", "Parça Toplamı"},
    {"ISCILIK_TOPLAM", "İşçilik Toplamı"},
    {"GEN_TOPLAM", "Genel Toplam"},
    {"GRUBU", "Grubu"},
    {"VERGI_DAIRE", "Vergi Daire"},
    {"VERGI_NO", "Vergi No"},
    {"OZEL_KODU", "Özel Kodu"},
    {"ARIZA_BILG", "Müşterinin Bildirdiği Arıza"},
    {"ARIZA_KODU", "Arıza Kodu"},
    {"TESLIM_BILG", "Tespit Edilen Arıza"},
};

// "Muhasebelendi" with its trailing blanks ignored.
bool muhasebelendi(const QString& Durum) {
    // Counts back from the end: "Muhasebelendi" followed by three blanks has 16 characters, so n
    // goes from 16 to 13. A text of blanks alone ends at n = 0 and does not match.
    qsizetype n = Durum.size();
    while (n > 0 && Durum.at(n - 1) == QLatin1Char(' ')) --n;
    // The comparison uses the translated word, so the row colour depends on the slip state being
    // stored in that same wording.
    return Durum.left(n) == T("Muhasebelendi");
}
} // namespace

// D_Genel and D_Servis must both exist before this form is created, since the initialisers and the
// body dereference them unchecked. Alt_S may point at Alt_T because the header declares Alt_T
// first.
TF_ServisF::TF_ServisF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_ServisF"), Aile::SiralamaSekmesi, owner), IBQuery1(D_Genel->Lumora_DB),
      Alt_S(&Alt_T) {
    F_ServisF = this;
    IBQuery1.name = QStringLiteral("IBQuery1");
    Alt_T.name = QStringLiteral("Alt_T");
    Alt_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    for (const char* a : {"PARCA", "ISCILIK", "GN_TPL"}) Alt_T.addField(QLatin1String(a), db::FieldType::Float);
    // Each amount is held twice: the text is what the grid shows, while the number stays available
    // for calculations such as the row colour, which reads GN_TPL.
    for (const char* a : {"PARCA_STR", "ISCILIK_STR", "GN_TPL_STR"})
        Alt_T.addField(QLatin1String(a), db::FieldType::String, 25);
    Alt_T.onNewRecord = [](db::DataSet& d) {
        for (const char* a : {"PARCA", "ISCILIK", "GN_TPL"}) F(d, a).setValue(0.0);
    };
    KayitBilgisiVar = true;
    ListeSorgusuAta(&D_Servis->Servis_Ara_Ds);
    ToplamTablosu = &Alt_T;
    AnaTablolar = {QStringLiteral("SERVIS")};
    AlanSql = QStringLiteral("SELECT * FROM SERVIS");
    SayimTablosu = QStringLiteral("SERVIS");
    SayimAnahtari = QStringLiteral("BLSVKODU");

    Filtre.SlipKur(*this, Sekme("TabSheet1", "Filtre1"));
    Filtre.CihazKur(*this, Sekme("TabSheet2", "Filtre2"));
    Filtre.AralikKur(*this, Sekme("TabSheet3", "Aralıklar"));
    CheckBoxBASLIK = new QCheckBox(this);
    CheckBoxBASLIK->setObjectName(QStringLiteral("CheckBoxBASLIK"));
    CheckBoxBASLIK->hide();

    ZTRXDBGrid1->SetDataSource(&D_Servis->Servis_Ara_S);
    basliklar();
    // Yellow marks slips already in the accounts, green all others.
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& s) {
        return muhasebelendi(s.AsString("FIS_DURUM")) ? liste::RenkSari : liste::RenkYesil;
    });

    ZTRXDBGrid2 = new TZTRXDBGrid(Splitter1);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Alt_S);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"}, {"PARCA_STR", "Parça Toplamı"}, {"ISCILIK_STR", "İşçilik Toplamı"},
                           {"GN_TPL_STR", "Genel Toplam"}});
    SatirRenklendir(ZTRXDBGrid2, [](const TZtGridRow& s) { return liste::IsaretRengi(s.AsFloat("GN_TPL")); });
    Splitter1->addWidget(ZTRXDBGrid2);
    // Stays hidden until GosterIlk() knows the mode, because old slips have no totals.
    ZTRXDBGrid2->hide();

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("KartAc"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Onay"),
                  QStringLiteral("Kapat")});
    KartAc->setText(T("Serv.Fiş.Aç"));
    KartAc->setToolTip(T("Servis Fişini Aç"));
    TopluMhs = eylem("TopluMhs", "Toplu Mhs.", {}, [this] { topluAc(TopluMhs, "TK_ServisFatF"); });
    TopluMhs->setToolTip(T("Toplu Servis Fişi Faturalandırma"));
    TopluIrs = eylem("TopluIrs", "Toplu İrs.", {}, [this] { topluAc(TopluIrs, "TK_ServisIrsF"); });
    TopluIrs->setToolTip(T("Toplu İrsaliyelendir"));
    // The conditions are stored as functions, so the registration is looked up at each call and
    // not frozen at construction.
    EylemKosullari[KartAc] = [] { return anamenu::Kayitli(QStringLiteral("TK_ServisF")); };
    // the bulk forms: off until they are registered
    EylemKosullari[TopluMhs] = [] { return anamenu::Kayitli(QStringLiteral("TK_ServisFatF")); };
    EylemKosullari[TopluIrs] = [] { return anamenu::Kayitli(QStringLiteral("TK_ServisIrsF")); };
    // insertWidget() needs the toolbar action that wraps the close button, not the button itself,
    // so the actions are searched for it. If none matches, kapat stays null and Qt appends the new
    // buttons at the end.
    QAction* kapat = nullptr;
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == SpeedKapat) kapat = a;
    for (auto [ad, a] : {std::pair{"SpeedTopluMhs", TopluMhs}, std::pair{"SpeedTopluIrs", TopluIrs}}) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QLatin1String(ad));
        b->setDefaultAction(a);
        ToolBar1->insertWidget(kapat, b);
    }
    FormHazirla();
}

// The grids are let go before the query closes. They are child widgets, which Qt deletes only
// after members such as Alt_S and Alt_T are gone. D_Servis is tested because it may already be
// null here, and the global pointer is cleared only if it still names this form, so a newer
// instance keeps its entry.
TF_ServisF::~TF_ServisF() {
    GridleriBirak();
    if (D_Servis) D_Servis->Servis_Ara_Ds.close();
    ServisListesiAcik = false;
    if (F_ServisF == this) F_ServisF = nullptr;
}

void TF_ServisF::basliklar() {
    // the device columns under the captions of the service kind in use
    db::DataSet& cap = D_Servis->ServisCap_Ds;
    // The order of the tests matters: fields are read only from an open, non-empty dataset. A
    // caption row of another service kind is ignored and the defaults stay.
    const bool tur = cap.active() && !cap.isEmpty() &&
                     cap.fieldByName(QStringLiteral("SERVIS_TURU")).asString() == TD_Servis::KullanilanServisTuru();
    QList<std::pair<QString, QString>> k;
    for (const auto& [alan, baslik] : kKolonlar) {
        const QString a = QLatin1String(alan);
        QString b = T(baslik);
        // If the caption row holds "Seri No" in BILGIS1, that column is headed "Seri No"; a
        // missing or empty field leaves the heading from kKolonlar.
        if (tur && a.startsWith(QLatin1String("BILGIS")))
            if (const db::Field* f = cap.findField(a); f && !f->asString().isEmpty()) b = f->asString();
        k.append({a, b});
    }
    ZTRXDBGrid1->SetColumns(k);
}

// Hiding the action is not enough for buttons added with insertWidget(): the toolbar wraps each in
// an action of its own. The loop finds the wrapper whose button has Eylem as default action and
// switches it too, otherwise the button would remain on the bar.
void TF_ServisF::gorunur(QAction* Eylem, bool Goster) {
    Eylem->setVisible(Goster);
    for (QAction* w : ToolBar1->actions())
        if (auto* b = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(w)); b && b->defaultAction() == Eylem)
            w->setVisible(Goster);
}

void TF_ServisF::GosterIlk() {
    ServisListesiAcik = true;
    // Only the exact text "eskiservis" selects the old slips; any other value, an empty one
    // included, gives the normal listing.
    dokum_ = ServisDokumModu != QLatin1String("eskiservis");
    EskiBelgeModu = !dokum_;
    ZTFormHeader1->SetTitle(T(dokum_ ? "Servis Fiş Dökümü" : "Eski Servis Fişleri"));
    ZTFormHeader1->SetImageIndex(dokum_ ? 249 : 238);
    D_Servis->ServisCheckBaslikAktar(CheckBoxBASLIK, nullptr, nullptr, nullptr);
    Filtre.Doldur();
    // old slips: no totals, "Yazdır" and "Özel Rapor" hidden
    ZTRXDBGrid2->setVisible(dokum_);
    gorunur(Yaz, dokum_);
    gorunur(OzelRapor, dokum_);
    gorunur(TopluMhs, anamenu::ModulYetkisi(QStringLiteral("FATURA_GOR")));
    gorunur(TopluIrs, anamenu::ModulYetkisi(QStringLiteral("IRS_GOR")));
    EylemleriAyarla();
    // Closing the shared query drops rows left from an earlier use, so the list starts empty until
    // a filter is applied. The captions are set last, after ServisCheckBaslikAktar() has run.
    D_Servis->Servis_Ara_Ds.close();
    basliklar();
}

// K is filled here and handed back to the caller, who must bind its values to the query. The
// criteria have to be collected before Satirlar() is read, and the fixed condition on BLSVKODU
// gives them a WHERE clause to continue. The sort line, if there is one, must come last.
QStringList TF_ServisF::ListeSql(liste::TKosullar& K) {
    Filtre.Kosullar(K, QString());
    KayitBilgiKosullari(K);
    QStringList sql{QStringLiteral("SELECT * FROM SERVIS"), QStringLiteral("WHERE BLSVKODU > 0")};
    sql << K.Satirlar();
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    return sql;
}

// The order is fixed: the parameters exist only once the statement is set, and they must be bound
// before the query opens. toplamlar() comes after that because it takes Servis_Ara_Ds as the basis
// for its own statement.
void TF_ServisF::FiltreUygula() {
    TZtAdQuery& q = D_Servis->Servis_Ara_Ds;
    liste::TKosullar k;
    q.setSql(ListeSql(k));
    k.Bagla(q);
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    if (dokum_) toplamlar();
}

void TF_ServisF::toplamlar() {
    // With a precision of 2 the first term reads SUM(SAYIYUVARLA(PARCA_TOPLAM,2,0)) AS PARCA. The
    // function is applied to each slip before summing, so the total adds up the per-slip results
    // and not the raw amounts.
    const QString d = QString::number(KpbHassasiyeti);
    // each sum named: the dataset takes its fields by name
    const QString ilk = QStringLiteral("SELECT SUM(SAYIYUVARLA(PARCA_TOPLAM,") + d +
                        QStringLiteral(",0)) AS PARCA,SUM(SAYIYUVARLA(ISCILIK_TOPLAM,") + d +
                        QStringLiteral(",0)) AS ISCILIK,SUM(SAYIYUVARLA(GEN_TOPLAM,") + d +
                        QStringLiteral(",0)) AS GN_TPL FROM SERVIS");
    if (!IBQuery1.transaction().active()) IBQuery1.transaction().start();
    SorguYenidenKur(IBQuery1, &D_Servis->Servis_Ara_Ds, ilk, {}, {});
    Alt_T.append();
    F(Alt_T, "HESAP").setValue(liste::AyarMetni("PARA_SIMGE"));
    const char* const alanlar[3][2] = {{"PARCA", "PARCA_STR"}, {"ISCILIK", "ISCILIK_STR"}, {"GN_TPL", "GN_TPL_STR"}};
    // The aliases of the sum query equal the numeric field names of Alt_T, so one name serves for
    // both reading and writing; a renamed alias must be changed in both places.
    for (const auto& [alan, metin] : alanlar) {
        const double v = F(IBQuery1, alan).asFloat();
        F(Alt_T, alan).setValue(v);
        F(Alt_T, metin).setValue(db::formatFloat(KpbDisplayFormat, v));
    }
    Alt_T.post();
    IBQuery1.close();
    Alt_T.first();
}

// Formats the same three amounts that toplamlar() sums, this time on the rows of the list itself.
void TF_ServisF::FiltreSonrasi() {
    TutarBicimleri(D_Servis->Servis_Ara_Ds, {"PARCA_TOPLAM", "ISCILIK_TOPLAM", "GEN_TOPLAM"}, {});
}

void TF_ServisF::TemizleEk() { Filtre.Temizle(); }

void TF_ServisF::KartAcIslem() {
    // The code is stored before the branch because both paths rely on it: the card that opened the
    // list to pick a slip, and ServisGiris() for a slip opened from here.
    AcilacakServisKodu = F(D_Servis->Servis_Ara_Ds, "BLSVKODU").asFloat();
    // opened by the slip card to pick a slip: the card shows the chosen one
    if (SeciciModu) {
        // Accepting ends in done(), which also lowers ServisListesiAcik.
        accept();
        return;
    }
    if (AnaF) AnaF->ServisGiris();
    YenidenFiltreleSor();
}

// Checks again what the button already reflects, namely the module right through its visibility
// and the registration of the form, so that a call from elsewhere opens nothing that is barred.
void TF_ServisF::topluAc(QAction* Eylem, const char* Form) {
    if (!Eylem->isVisible() || !anamenu::Kayitli(QLatin1String(Form))) return;
    anamenu::FormuAc(QLatin1String(Form));
}

// Old slips get no report name, in line with the print button hidden by GosterIlk().
QString TF_ServisF::YazdirDosyasi() const { return dokum_ ? QStringLiteral("RServis.lrb") : QString(); }

// Covers closing by accept or reject; the destructor lowers the flag again for a form destroyed
// without passing here.
void TF_ServisF::done(int r) {
    TListeFormF::done(r);
    ServisListesiAcik = false;
}
