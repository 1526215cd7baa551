// The grid menus of the main window: layouts, exports, customising, the full
// screen and the developers' field list of the grid a menu was popped up for.
#include "shell/mainwindow/AnaF.h"

#include "core/general/ZtGenel.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/services/Klasor.h"
#include "ui/grid/K_ZtRxDBGridGenelU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QSaveFile>
#include <stdexcept>

namespace {

QAction* ogeEkle(QMenu* m, const char* ad, const char* baslik, int resim, std::function<void()> is) {
    QAction* a = m->addAction(ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(baslik)) : QString::fromUtf8(baslik));
    a->setObjectName(QLatin1String(ad));
    a->setProperty("ImageIndex", resim);
    QObject::connect(a, &QAction::triggered, m, [is = std::move(is)] {
        platform::runAtBoundary([&is] {
            is();
            return true;
        });
    });
    return a;
}

QString formAdi(const TZTRXDBGrid& g) { return g.window() ? g.window()->objectName() : QString(); }

// F11 runs the calculator in every window of the program.
class HesapTusu : public QObject {
public:
    explicit HesapTusu(TAnaF* ana) : QObject(ana), ana_(ana) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_F11 || k->modifiers() != Qt::NoModifier || !ana_->AksesuarVar(QStringLiteral("ZtCalc1")))
            return QObject::eventFilter(o, e);
        // the key is the calculator's before any shortcut of a window
        k->accept();
        if (e->type() == QEvent::KeyPress && !k->isAutoRepeat()) ana_->WMHotKey(1);
        return true;
    }

private:
    TAnaF* ana_;
};

} // namespace

TZTRXDBGrid* TAnaF::PopupGrid(QMenu* Menu) {
    return qobject_cast<TZTRXDBGrid*>(TZtGenelCmp::PopupMenuToPopupComponent(Menu));
}

void TAnaF::GridMenuleriKur() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu* m = PopupMenu1;
    ogeEkle(m, "abloyerleiminikaydet1", "Tablo yerleşimini kaydet", 73, [this] { abloyerleiminikaydet1Click(PopupMenu1, QString()); });
    ogeEkle(m, "Kaytltabloyerleiminiykle1", "Kayıtlı tablo yerleşimini yükle", 72,
            [this] { Kaytltabloyerleiminiykle1Click(PopupMenu1, QString()); });
    m->addSeparator();
    ogeEkle(m, "Orjinaltabloyerleiniykle1", "Orjinal tablo yerleşimini yükle", 74,
            [this] { Orjinaltabloyerleiniykle1Click(PopupMenu1, QString()); });
    m->addSeparator();
    ogeEkle(m, "ExceleAktar2", "Excel'e Aktar", 70, [this] { ExceleAktar2Click(PopupMenu1); });
    ogeEkle(m, "HTMLyeAktar2", "HTML'ye Aktar", 71, [this] { HTMLyeAktar2Click(PopupMenu1); });
    m->addSeparator();
    ogeEkle(m, "zelletir1", "Özelleştir", 112, [this] { zelletir1Click(PopupMenu1); });
    ogeEkle(m, "amEkran1", "Tam Ekran", 75, [this] { amEkran1Click(PopupMenu1); });
    ogeEkle(m, "AlanAktar1", "*** Alan Aktar", -1, [this] { AlanAktar1Click(PopupMenu1); });
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TAnaF::PopupMenu1Popup);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    ogeEkle(PopupMenu2, "ExceleAktar1", "Excel' e Aktar", 70, [this] { ExceleAktar2Click(PopupMenu2); });
    ogeEkle(PopupMenu2, "HTMLyeAktar1", "HTML' ye Aktar", 71, [this] { HTMLyeAktar2Click(PopupMenu2); });

    PopupGridA = new QMenu(this);
    PopupGridA->setObjectName(QStringLiteral("PopupGridA"));
    const QString g = QStringLiteral("G");
    ogeEkle(PopupGridA, "abloyerleiminikaydet2", "Tablo yerleşimini kaydet", 73,
            [this, g] { abloyerleiminikaydet1Click(PopupGridA, g); });
    ogeEkle(PopupGridA, "Kaytltabloyerleiminiykle2", "Kayıtlı tablo yerleşimini yükle", 72,
            [this, g] { Kaytltabloyerleiminiykle1Click(PopupGridA, g); });
    ogeEkle(PopupGridA, "Orjinaltabloyerleiniykle2", "Orjinal tablo yerleşimini yükle", 74,
            [this, g] { Orjinaltabloyerleiniykle1Click(PopupGridA, g); });
    ogeEkle(PopupGridA, "zelletir2", "Özelleştir", 112, [this] { zelletir1Click(PopupGridA); });

    qApp->installEventFilter(new HesapTusu(this));
}

void TAnaF::abloyerleiminikaydet1Click(QMenu* Menu, const QString& Ek) {
    if (TZTRXDBGrid* g = PopupGrid(Menu)) g->Save(VeriIniDizini() + formAdi(*g) + Ek + QStringLiteral(".ini"));
}

void TAnaF::Kaytltabloyerleiminiykle1Click(QMenu* Menu, const QString& Ek) {
    if (TZTRXDBGrid* g = PopupGrid(Menu)) g->Load(VeriIniDizini() + formAdi(*g) + Ek + QStringLiteral(".ini"));
}

void TAnaF::Orjinaltabloyerleiniykle1Click(QMenu* Menu, const QString& Ek) {
    if (TZTRXDBGrid* g = PopupGrid(Menu)) g->Load(VeriIniDizini() + formAdi(*g) + Ek + QStringLiteral("_o.ini"));
}

void TAnaF::ExceleAktar2Click(QMenu* Menu) {
    TZTRXDBGrid* g = PopupGrid(Menu);
    if (!g) return;
    const bool mm = D_Genel && D_Genel->Ayar_Ds.active() && D_Genel->Ayar_Ds.findField(QStringLiteral("TXTEXCEL")) &&
                    D_Genel->Ayar_Ds.fieldByName(QStringLiteral("TXTEXCEL")).asString() == QLatin1String("1");
    g->ExcelAktar(ZtGenel1->TempDizini() + QStringLiteral("Temp"), mm ? PikselMmOrani : 0, 1, QString());
}

void TAnaF::HTMLyeAktar2Click(QMenu* Menu) {
    if (TZTRXDBGrid* g = PopupGrid(Menu)) g->HTMLAktar(ZtGenel1->TempDizini() + QStringLiteral("Temp"));
}

void TAnaF::zelletir1Click(QMenu* Menu) {
    if (TZTRXDBGrid* g = PopupGrid(Menu)) g->Customize();
}

void TAnaF::amEkran1Click(QMenu* Menu) {
    if (TZTRXDBGrid* g = PopupGrid(Menu)) TamEkranGrid(g);
}

void TAnaF::PopupMenu1Popup() {
    // the developers' marker file, looked for at every opening
    if (QAction* a = PopupMenu1->findChild<QAction*>(QStringLiteral("AlanAktar1")))
        a->setVisible(QFileInfo::exists(QDir(UygulamaDizini() + QStringLiteral("..")).filePath(
            TZtRxDBGridPopup::kGelistiriciDosyasi)));
}

QString TAnaF::AlanAktar1Click(QMenu* Menu) {
    TZTRXDBGrid* g = PopupGrid(Menu);
    db::DataSet* ds = g ? g->DataSet() : nullptr;
    if (!ds) return {};
    QString grup, grupBaslik, dsAdi, dsBaslik;
    const QString baslik = windowTitle();
    for (auto [istem, deger] : {std::pair{"Grup Adı", &grup}, std::pair{"Grup Adı Display", &grupBaslik},
                                std::pair{"DataSet Adı", &dsAdi}, std::pair{"DataSet Adı Display", &dsBaslik}})
        if (!ZtGenel1->InputQuery(baslik, QString::fromUtf8(istem), *deger)) deger->clear();
    QStringList satirlar;
    const QString on = grup + QLatin1Char('|') + grupBaslik + QLatin1Char('|') + dsAdi + QLatin1Char('|') + dsBaslik + QLatin1Char('|');
    for (int i = 0; i < ds->fieldCount(); ++i) {
        const db::Field& f = ds->field(i);
        const int k = g->ColumnByFieldName(f.name());
        satirlar << on + f.name() + QLatin1Char('|') + (k >= 0 ? g->ColumnTitle(k) : QString()) + QLatin1Char('|');
    }
    // the caption names a plain file of the user's own temporary folder
    const QString ad = QFileInfo(dsBaslik).fileName();
    const QString dosya = ZtGenel1->TempDizini() + (ad == QLatin1String("..") ? QString() : ad) + QStringLiteral(".txt");
    QSaveFile out(dosya);
    if (!out.open(QIODevice::WriteOnly) || out.write(satirlar.join(QStringLiteral("\r\n")).toUtf8() + "\r\n") < 0 ||
        !out.commit())
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası yazılamadı.").arg(dosya).toStdString());
    return dosya;
}

void TAnaF::WMHotKey(int Kimlik) {
    if (Kimlik == 1) HesapMakinesi1Click();
}
