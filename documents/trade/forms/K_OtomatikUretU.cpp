/*
 * Finds the stocks whose balance is negative and that have a production recipe, and produces the
 * missing quantity of each. The constructor builds an in-memory dataset with the grid over it; the
 * filter button fills it from an inventory form that is created but not shown, and the produce
 * button walks it and hands D_Uretim one request per row. The list is a snapshot, so the
 * quantities produced are those read when the filter ran. D_Uretim has to exist for either button
 * to do its work.
 */
#include "documents/trade/forms/K_OtomatikUretU.h"

#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/trade/D_UretimU.h"
#include "finance/FinansOrtak.h"
#include "platform/Clock.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "stock/forms/F_EnvanterU.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using belgef::adli;

namespace {

// Without ZtGenel1 the text comes back as written in the source, so captions are never empty for
// lack of it.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}

// The columns of the inventory's stock query the list keeps.
const char* const kMetinler[] = {"STOKKODU", "OZEL_KODU", "GRUP_ADI", "BIRIMI", "ALIS_ISK_KUL", "SATIS_ISK_KUL", "DVZKUL",
                                 "DVZBRM", "UYARI", "SONKUL_UYARI", "KALITE", "BIRIM_2", "URETICI_FRM", "KAYDEDEN",
                                 "DUZENLEYEN", "ONAY_KODU", "ACIKLAMA1", "ACIKLAMA2", "ACIKLAMA3", "CINSI", "DEPOKUL",
                                 "DEPOADI", "SIP_EKLE", "ALTGRUP", "MODEL", "MARKA", "BARKODU"};
// Kept as Float, the key BLSTKODU included, which ZtWinButton1Click reads back with asFloat. The
// names in these lists have to equal the column names of the inventory query, because IQGrap1Click
// copies by name.
const char* const kSayilar[] = {"BLSTKODU", "KDV", "ALIS_ISK_ORANI", "SATIS_ISK_ORANI", "FIYAT_ALIS", "FIYAT_SATIS1",
                                "FIYAT_SATIS2", "FIYAT_SATIS3", "FIYAT_SATIS4", "MIN_STOK", "MAX_STOK", "BIRIM_CARPAN",
                                "BLRSKODU", "SIP_MIN_ADET", "SIP_EKLE_ADET", "FIYAT_ALIS2", "FIYAT_ALIS3", "FIYAT_ALIS4",
                                "MIKTAR_DEVIR", "MIKTAR_GIREN", "MIKTAR_CIKAN", "MIKTAR_KALAN", "KPB_CARPAN", "KPB_KALAN",
                                "DVZ_CARPAN", "DVZ_KALAN"};
const char* const kTarihler[] = {"KAYIT_TARIHI", "IMAL_TARIHI", "SONKUL_TARIHI"};

} // namespace

TK_OtomatikUretF::TK_OtomatikUretF(QWidget* owner) : TZtFormBaseF(owner), RxOtoUret_S(&RxOtoUret) {
    setObjectName(QStringLiteral("K_OtomatikUretF"));
    setWindowTitle(T("Eksiye Düşen Stokları Otomatik Üret"));
    resize(820, 520);
    RxOtoUret.name = QStringLiteral("RxOtoUret");
    // The fields must be in place before open(). A column needed later in the grid or in
    // production has to be added to one of the three lists first.
    for (const char* n : kSayilar) RxOtoUret.addField(QLatin1String(n), db::FieldType::Float);
    for (const char* n : kMetinler) RxOtoUret.addField(QLatin1String(n), db::FieldType::String, 60);
    for (const char* n : kTarihler) RxOtoUret.addField(QLatin1String(n), db::FieldType::Date);
    RxOtoUret.open();

    auto* ana = new QVBoxLayout(this);
    auto* baslik = adli(new TZTFormHeader(this), "ZTFormHeader1");
    baslik->SetTitle(T("Eksiye Düşen Stokları Otomatik Üret"));
    ana->addWidget(baslik);
    ana->addWidget(new QLabel(T("Eksiye düşen ve reçetesi bulunan stok listesi"), this));
    ZTRXDBGrid1 = belgef::satirGridi(this, &RxOtoUret_S,
                                     QList<std::pair<QString, QString>>{{QStringLiteral("STOKKODU"), T("Stok Kodu")},
                                                                        {QStringLiteral("CINSI"), T("Cinsi")},
                                                                        {QStringLiteral("GRUP_ADI"), T("Grup Adı")},
                                                                        {QStringLiteral("ALTGRUP"), T("Alt Grubu")},
                                                                        {QStringLiteral("BIRIMI"), T("Birimi")},
                                                                        {QStringLiteral("MIKTAR_KALAN"), T("Kalan Miktar")},
                                                                        {QStringLiteral("BIRIM_2"), T("Birim 2")},
                                                                        {QStringLiteral("FIYAT_ALIS"), T("Alış Fiyatı")},
                                                                        {QStringLiteral("DEPOADI"), T("Depo Adı")},
                                                                        {QStringLiteral("OZEL_KODU"), T("Özel Kodu")},
                                                                        {QStringLiteral("BLSTKODU"), T("Bl.St.Kodu")}});
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    ZTRXDBGrid1->SetReadOnly(true);
    ana->addWidget(ZTRXDBGrid1, 1);
    auto* alt = new QHBoxLayout;
    IQGrap1 = adli(new QPushButton(T("Filtrele"), this), "IQGrap1");
    ZtWinButton1 = adli(new QPushButton(T("Otomatik Üret"), this), "ZtWinButton1");
    SpeedKapat = adli(new QPushButton(T("Kapat"), this), "SpeedKapat");
    for (QPushButton* b : {IQGrap1, ZtWinButton1, SpeedKapat}) {
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    // Index 2 lies between the second and the third button, so Filtrele and Otomatik Üret stay on
    // the left and Kapat moves to the right edge.
    alt->insertStretch(2, 1);
    ana->addLayout(alt);
    connect(IQGrap1, &QPushButton::clicked, this, belgef::sinirda([this] { IQGrap1Click(); }));
    connect(ZtWinButton1, &QPushButton::clicked, this, belgef::sinirda([this] { ZtWinButton1Click(); }));
    connect(SpeedKapat, &QPushButton::clicked, this, [this] { close(); });
    belgef::eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), nullptr, [this] { close(); });
}

// The grid is a child widget and is destroyed by the QWidget destructor, after the members
// RxOtoUret_S and RxOtoUret are gone. Detaching it here keeps it from touching a dead data source.
TK_OtomatikUretF::~TK_OtomatikUretF() { ZTRXDBGrid1->SetDataSource(nullptr); }

void TK_OtomatikUretF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Replaces the caption set in the constructor; the form's own title stays readable in
    // ZTFormHeader1.
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    // the list comes from the inventory report: off while it is not in the program
    IQGrap1->setEnabled(anamenu::Kayitli(QStringLiteral("TF_EnvanterF")));
}

void TK_OtomatikUretF::IQGrap1Click() {
    if (!anamenu::Kayitli(QStringLiteral("TF_EnvanterF")) || !D_Uretim) return;
    RxOtoUret.disableControls();
    while (!RxOtoUret.isEmpty()) RxOtoUret.remove();
    {
        // Lives only inside this block. q refers to the form's own Stok_Q, so the rows have to be
        // copied out before the block ends.
        TF_EnvanterF env;
        // Called by hand because the form is not shown. The filter controls are set after it, and
        // SpeedButton1Click then runs the report with them.
        env.FormShow();
        env.RadioBKY->SetItemIndex(2);
        env.EditMIK2->SetValue(1);
        env.SpeedButton1Click();
        db::DataSet& q = env.Stok_Q;
        if (q.active())
            for (q.first(); !q.eof(); q.next()) {
                // Tests the balance itself and doesn't lean on the report's filter: -3 goes on, 0
                // and 5 are skipped.
                if (!(q.fieldByName(QStringLiteral("MIKTAR_KALAN")).asFloat() < 0)) continue;
                const QVariant kod = q.fieldByName(QStringLiteral("BLSTKODU")).value();
                // One query per negative stock. Without a URETIM row there is no recipe to produce
                // by, so the stock is left out.
                if (D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM URETIM WHERE BLSTKODU = ?"), {kod})
                        .toInt() == 0)
                    continue;
                RxOtoUret.append();
                for (int i = 0; i < RxOtoUret.fieldCount(); ++i) {
                    db::Field& hedef = RxOtoUret.field(i);
                    // Matches by name, so the column order of the query doesn't matter; a field
                    // the query doesn't have is left unset in the new row.
                    if (const db::Field* kaynak = q.findField(hedef.name())) hedef.setValue(kaynak->value());
                }
                RxOtoUret.post();
            }
    }
    RxOtoUret.first();
    RxOtoUret.enableControls();
}

void TK_OtomatikUretF::ZtWinButton1Click() {
    if (!D_Uretim) return;
    if (RxOtoUret.isEmpty()) return finans::Bilgi(T("Otomatik üretilecek stok bulunamadı."));
    TUretimIstegi r;
    r.Tarih = platform::now().date();
    r.Fire = 0;
    r.Gorunur = false;
    // Date, waste and visibility are the same for the whole run; only the description and the
    // quantity change per row. A balance of -3 gives a Miktar of 3, as the sign is turned before
    // rounding.
    for (RxOtoUret.first(); !RxOtoUret.eof(); RxOtoUret.next()) {
        // Must come before UretimYap in each turn: no stock code is put into the request here, so
        // the recipe opened by this call is what ties the production to the row.
        D_Uretim->UretimlerAc(RxOtoUret.fieldByName(QStringLiteral("BLSTKODU")).asFloat());
        db::DataSet& u = D_Uretim->Uretim_Ds;
        // Stock code A1 with the kind Masa gives "A1 Masa Mamül Üretimi". The space before Mamül
        // belongs to the translated text, so a translation has to keep it.
        r.Aciklama = u.isEmpty() ? QString()
                                 : u.fieldByName(QStringLiteral("STOKKODU")).asString() + QLatin1Char(' ') +
                                       u.fieldByName(QStringLiteral("CINSI")).asString() + T(" Mamül Üretimi");
        // the shortfall as it is, to the quantity precision
        r.Miktar = double(TZtGenelCmp::SayiYuvarla(-RxOtoUret.fieldByName(QStringLiteral("MIKTAR_KALAN")).asFloat(),
                                                   MiktarHassasiyeti));
        D_Uretim->UretimYap(r);
    }
    D_Uretim->Uretim_Ds.close();
    finans::Bilgi(T("Otomatik üretim işlemi tamamlandı."));
    // The balances in the list are out of date after the run. Emptying it makes a second click end
    // at the "not found" message instead of producing the same quantities again.
    RxOtoUret.disableControls();
    while (!RxOtoUret.isEmpty()) RxOtoUret.remove();
    RxOtoUret.enableControls();
}
