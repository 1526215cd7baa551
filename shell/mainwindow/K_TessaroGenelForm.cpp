#include "shell/mainwindow/K_TessaroGenelForm.h"

#include "core/general/FileSearch.h"
#include "platform/db/DataSet.h"
#include "shell/mainwindow/AnaF.h"
#include "platform/db/Field.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/ZtPopupU.h"
#include "ui/controls/Simgeler.h"
#include "ui/designer/ZTRTDesigner.h"

#include <QLabel>
#include <QToolButton>
#include <QToolTip>

TK_TessaroGenelFormF* K_TessaroGenelFormF = nullptr;

namespace {

const QString kBos = QStringLiteral("........................");

QWidget* satir(QWidget* panel, const char* ad, const char* baslik, TsDBText*& metin) {
    auto* s = new QWidget(panel);
    s->setObjectName(QString::fromLatin1(ad));
    auto* l = new QLabel(QString::fromUtf8(baslik), s);
    l->setGeometry(0, 0, 70, TK_TessaroGenelFormF::SatirYuksekligi);
    auto* iki = new QLabel(QStringLiteral(":"), s);
    iki->setGeometry(72, 0, 8, TK_TessaroGenelFormF::SatirYuksekligi);
    metin = new TsDBText(s);
    metin->setGeometry(84, 0, 160, TK_TessaroGenelFormF::SatirYuksekligi);
    return s;
}

// A template navigator: its buttons' pictures at one size.
TZtDBNavigator* sablonNavigator(QWidget* owner, const char* ad, int boy) {
    auto* nav = new TZtDBNavigator(owner);
    nav->setObjectName(QString::fromLatin1(ad));
    nav->resize(10 * (boy + 8), boy + 8);
    for (int i = 0; i < 10; ++i) {
        QToolButton* b = nav->Button(TNavigateBtn(i));
        b->setIcon(simge::NavigatorResmi(i));
        b->setIconSize(QSize(boy, boy));
    }
    nav->hide();
    return nav;
}

} // namespace

TBalloonHint::TBalloonHint(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("JvBalloonHint1"));
    QWidget::setVisible(false);
}

void TBalloonHint::setVisible(bool visible) {
    if (!visible) QToolTip::hideText();
    QWidget::setVisible(false);  // never shown itself
}

TK_TessaroGenelFormF::TK_TessaroGenelFormF(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("K_TessaroGenelFormF"));
    hide();
    grupTablolari();
    FileSearch1 = new TFileSearch(this);
    FileSearch1->setObjectName(QStringLiteral("FileSearch1"));
    FileSearch1->Ayirac = QLatin1Char('=');
    Navigator16 = sablonNavigator(this, "Navigator16", 16);
    Navigator32 = sablonNavigator(this, "Navigator32", 32);
    JvBalloonHint1 = new TBalloonHint(this);
    // the layout designer in charge; without a settings folder it changes nothing
    ZTRTDesigner1 = new TZTRTDesigner(this);
    ZtPopupDBNav = new TZtPopup(this);
    ZtPopupDBNav->setObjectName(QStringLiteral("ZtPopupDBNav"));
    PanelDbNav = new QWidget(this);
    PanelDbNav->setObjectName(QStringLiteral("PanelDbNav"));
    PanelDbNav->resize(260, 25);
    LabelBaslik = new QLabel(QString::fromUtf8("Kayıt Bilgileri"), PanelDbNav);
    LabelBaslik->setObjectName(QStringLiteral("LabelBaslik"));
    QFont f = LabelBaslik->font();
    f.setBold(true);
    LabelBaslik->setFont(f);
    LabelBaslik->setGeometry(5, 4, 100, SatirYuksekligi);
    // the change-log link has no action
    LabelLog = new QLabel(QString::fromUtf8("Değişim Logları İçin Tıklayınız..."), PanelDbNav);
    LabelLog->setObjectName(QStringLiteral("LabelLog"));
    LabelLog->setGeometry(105, 4, 150, SatirYuksekligi);
    SatirBilkodu = satir(PanelDbNav, "SatirBilkodu", "Bilg.Kodu", DBTextNBilkodu);
    SatirKaydeden = satir(PanelDbNav, "SatirKaydeden", "Kaydeden", DBTextNKaydeden);
    SatirDegistiren = satir(PanelDbNav, "SatirDegistiren", "Değiştiren", DBTextNDegistiren);
    DBTextNBilkodu->setObjectName(QStringLiteral("DBTextNBilkodu"));
    DBTextNKaydeden->setObjectName(QStringLiteral("DBTextNKaydeden"));
    DBTextNDegistiren->setObjectName(QStringLiteral("DBTextNDegistiren"));
    PanelDbNav->hide();
}

TK_TessaroGenelFormF::~TK_TessaroGenelFormF() {
    delete ZtPopupDBNav;  // gives the panel back first
    if (K_TessaroGenelFormF == this) K_TessaroGenelFormF = nullptr;
}

void TK_TessaroGenelFormF::SetNavigatorInfo(QObject* Sender) {
    int yukseklik = 25, ust = 30;
    for (TsDBText* t : {DBTextNBilkodu, DBTextNKaydeden, DBTextNDegistiren}) {
        t->SetDataField(QString());
        t->SetDataSource(nullptr);
    }
    TZtDBNavigator* nav = qobject_cast<TZtDBNavigator*>(Sender);
    for (QObject* o = Sender; !nav && o; o = o->parent()) nav = qobject_cast<TZtDBNavigator*>(o);
    if (!nav) return;
    db::DataSource* src = nav->DataSource();
    db::DataSet* ds = src ? src->dataSet() : nullptr;
    const struct {
        QWidget* satir;
        TsDBText* metin;
        const char* alan;
    } satirlar[] = {{SatirBilkodu, DBTextNBilkodu, "BLKODU"},
                    {SatirKaydeden, DBTextNKaydeden, "KAYDEDEN"},
                    {SatirDegistiren, DBTextNDegistiren, "DUZENLEYEN"}};
    for (const auto& s : satirlar) {
        s.metin->setText(kBos);
        QString alan;
        if (ds) {
            if (db::Field* f = ds->findField(QLatin1String(s.alan))) alan = f->name();
            else if (s.satir == SatirBilkodu && ds->fieldCount() > 0 && ds->field(0).inKey) alan = ds->field(0).name();
        }
        if (!alan.isEmpty()) {
            s.metin->SetDataSource(src);
            s.metin->SetDataField(alan);
            s.satir->setGeometry(5, ust, PanelDbNav->width() - 10, SatirYuksekligi);
            yukseklik += SatirYuksekligi + 6;
            ust += SatirYuksekligi + 6;
        }
        s.satir->setVisible(!alan.isEmpty());
    }
    PanelDbNav->resize(PanelDbNav->width(), yukseklik);
    const QPoint p = nav->mapToGlobal(QPoint(nav->width() - PanelDbNav->width(), nav->height()));
    ZtPopupDBNav->ShowPopup(PanelDbNav, TZtPopup::PositionTasmaAyarla(p, PanelDbNav));
}

TK_TessaroGenelFormF& TessaroGenelForm() {
    // Made without a main window it lives until the process ends.
    if (!K_TessaroGenelFormF) K_TessaroGenelFormF = new TK_TessaroGenelFormF;
    return *K_TessaroGenelFormF;
}

void TAnaF::NavigatorRecordInfo(QObject* Sender) { TessaroGenelForm().SetNavigatorInfo(Sender); }
