#include "documents/forms/BelgeFormKit.h"

#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace belgef {

namespace {
constexpr const char* kAracSinifi = "ztAracSinifi";
// the title colour of the currency columns (red 128, green 128, blue 0)
constexpr ztcolor::TColor kZeytin = 0x008080;
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
} // namespace

QAction* eylem(QWidget* Form, const char* Ad, const char* Baslik, const QKeySequence& Tus, const char* Ipucu,
               std::function<void()> Is) {
    QAction* a = carif::eylem(Form, Ad, Baslik, Tus, std::move(Is));
    a->setShortcutContext(Qt::WindowShortcut);
    if (Ipucu) a->setToolTip(T(Ipucu));
    return a;
}

QAction* kapaliEylem(QWidget* Form, const char* Ad, const char* Baslik, const QKeySequence& Tus, const char* Ipucu) {
    QAction* a = eylem(Form, Ad, Baslik, Tus, Ipucu, [] {});
    a->setEnabled(false);
    return a;
}

std::function<void()> sinirda(std::function<void()> Is) {
    return [Is = std::move(Is)] {
        platform::runAtBoundary([&] {
            Is();
            return true;
        });
    };
}

TsDBCheckBox* evetHayirKutusu(QWidget* Ust, const char* Ad, db::DataSource* Kaynak, const char* Alan, const char* Metin) {
    auto* c = bagli(new TsDBCheckBox(Ust), Ad, Kaynak, Alan);
    const QString m = QString::fromUtf8(Metin);
    c->setText(ZtGenel1 ? ZtGenel1->_(m) : m);
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    return c;
}

QAction* aracEylemi(QWidget* Form, const char* Ad, const char* Baslik, const QKeySequence& Tus, const char* Ipucu,
                    const QString& Sinif, std::function<void()> Is) {
    QAction* a = eylem(Form, Ad, Baslik, Tus, Ipucu, [Sinif, Is = std::move(Is)] {
        if (anamenu::Kayitli(Sinif)) Is();
    });
    a->setProperty(kAracSinifi, Sinif);
    a->setEnabled(anamenu::Kayitli(Sinif));
    return a;
}

void araclariYenile(QWidget* Form) {
    for (QAction* a : Form->findChildren<QAction*>()) {
        const QString s = a->property(kAracSinifi).toString();
        if (!s.isEmpty()) a->setEnabled(anamenu::Kayitli(s));
    }
}

TZTRXDBGrid* satirGridi(QWidget* Ust, db::DataSource* Kaynak, const QList<std::pair<QString, QString>>& Kolonlar) {
    auto* g = new TZTRXDBGrid(Ust);
    g->SetDataSource(Kaynak);
    QList<std::pair<QString, QString>> k;
    for (const auto& [alan, baslik] : Kolonlar) k.append({alan, ZtGenel1 ? ZtGenel1->_(baslik) : baslik});
    g->SetColumns(k);
    return g;
}

TZTRXDBGrid* satirGridi(QWidget* Ust, db::DataSource* Kaynak, const QList<SatirKolonu>& Kolonlar) {
    QList<std::pair<QString, QString>> k;
    for (const SatirKolonu& c : Kolonlar) k.append({QString::fromLatin1(c.Alan), QString::fromUtf8(c.Baslik)});
    TZTRXDBGrid* g = satirGridi(Ust, Kaynak, k);
    for (const SatirKolonu& c : Kolonlar) {
        TZtColumnStyle& st = g->FieldStyle(QString::fromLatin1(c.Alan));
        st.ReadOnly = c.Bayrak & kSalt;
        if (c.Bayrak & kDoviz) st.TitleFontColor = kZeytin;
        if (c.Bayrak & kDugme) st.ButtonStyle = 1;
    }
    return g;
}

void dovizKolonlari(TZTRXDBGrid& Grid, bool Goster) {
    for (int c = 0; c < Grid.ColumnCount(); ++c)
        if (Grid.ColumnStyle(c).TitleFontColor == kZeytin)
            Grid.setColumnHidden(c, !(Goster && Grid.GetUserColVisible(Grid.ColumnFieldName(c))));
}

QWidget* toplamPaneli(QWidget* Ust, const char* Ad, db::DataSource* Kaynak, const QList<ToplamSatiri>& Satirlar) {
    auto* w = adli(new QWidget(Ust), Ad);
    auto* g = new QGridLayout(w);
    int r = 0, c = 0;
    const int yukseklik = (int(Satirlar.size()) + 1) / 2;
    for (const ToplamSatiri& s : Satirlar) {
        auto* e = adli(new QLabel(T(s.Baslik), w), s.Etiket);
        auto* t = new TsDBText(w);
        t->setObjectName(QStringLiteral("DBText_%1_%2").arg(QString::fromLatin1(Ad), QString::fromLatin1(s.Alan)));
        t->SetDataSource(Kaynak);
        t->SetDataField(QString::fromLatin1(s.Alan));
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setMinimumWidth(100);
        g->addWidget(e, r, c);
        g->addWidget(t, r, c + 1);
        if (++r == yukseklik) r = 0, c += 2;
    }
    return w;
}

bool cariVar(db::DataSource& Kaynak, db::DataSet& Baslik) {
    if (!Kaynak.enabled || !Baslik.active() || (Baslik.isEmpty() && !Baslik.editing())) return false;
    const db::Field* f = Baslik.findField(QStringLiteral("BLCRKODU"));
    return f && !f->isNull();
}

void cariYokReddet() {
    SesCal(ayarMetni("SES_CARIKART1"), ayarMetni("SES_YOLCARIKARTI"));
    kutu(T("Cari Kart Bilgilerini Girmelisiniz!"), "Bilgi", 0x40);
    db::Abort();
}

bool kapanabilir(db::DataSet& Baslik) {
    if (!Baslik.editing()) return true;
    const int c = ZtGenel1 ? ZtGenel1->MesajGosterONAY(mtFormClose) : mrNo;
    if (c != mrYes && c != mrNo) return false;
    return platform::runAtBoundary([&] {
               if (c == mrYes) Baslik.post();
               else Baslik.cancel();
               return true;
           }) &&
           !Baslik.editing();
}

int kutu(const QString& Metin, const char* Baslik, int Bayraklar) { return finans::Kutu(Metin, Baslik, Bayraklar); }

} // namespace belgef
