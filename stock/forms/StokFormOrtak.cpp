#include "stock/forms/StokFormOrtak.h"

#include "company/KartYardim.h"
#include "company/SirketForm.h"
#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "ui/controls/JvCalcEdit.h"
#include "platform/db/DataSource.h"
#include "ui/controls/ZtDBControls.h"

#include <QApplication>
#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace stokform {

namespace {
QString dosya(const QWidget* Form) {
    const QString dizin = ZtGenel1 ? ZtGenel1->FormAyarDizini() : QString();
    return dizin + Form->objectName() + QStringLiteral(".ini");
}
QString yol(const QWidget* Form, const QString& Ad) { return Form->objectName() + QLatin1Char('\\') + Ad; }
} // namespace

QString SecimOku(const QWidget* Form, const QString& Ad, const QString& Varsayilan) {
    if (!ZtGenel1) return Varsayilan;
    TZtAppIniFileStorage ini;
    ini.FileName = dosya(Form);
    ini.Reload();
    return ini.ReadString(yol(Form, Ad), Varsayilan);
}

void SecimYaz(const QWidget* Form, const QString& Ad, const QString& Deger) {
    if (!ZtGenel1) return;
    TZtAppIniFileStorage ini;
    ini.FileName = dosya(Form);
    ini.Reload();
    ini.WriteString(yol(Form, Ad), Deger);
    ini.Flush();
}

void KaynakEtkin(db::DataSource& Kaynak, bool On) {
    const bool was = Kaynak.enabled;
    Kaynak.setEnabled(On);
    if (On && !was) Kaynak.notifyActive();
}

void Uyari(const QString& Mesaj, const char* Baslik) { SirketMesaj(Mesaj, U(Baslik)); }

bool BuyukHarfTusu(QWidget* Hedef, QKeyEvent* e) {
    const QString t = e->text();
    if (t.size() != 1 || !t[0].isLetter()) return false;
    const QChar b = TRBuyukHarf(t[0]);
    if (b == t[0]) return false;
    QKeyEvent buyuk(QEvent::KeyPress, e->key(), e->modifiers(), QString(b));
    QApplication::sendEvent(Hedef, &buyuk);
    return true;
}

TsDBEdit* DBEdit(QWidget* Ust, const char* Ad, db::DataSource* Kaynak, const char* Alan) {
    auto* e = new TsDBEdit(Ust);
    e->setObjectName(QString::fromLatin1(Ad));
    e->SetDataSource(Kaynak);
    e->SetDataField(QString::fromLatin1(Alan));
    return e;
}

TJvDBCalcEdit* DBCalc(QWidget* Ust, const char* Ad, db::DataSource* Kaynak, const char* Alan, int Tag) {
    auto* e = new TJvDBCalcEdit(Ust);
    e->setObjectName(QString::fromLatin1(Ad));
    e->SetDataSource(Kaynak);
    e->SetDataField(QString::fromLatin1(Alan));
    e->setProperty("Tag", Tag);
    e->SetShowButton(false);
    return e;
}

TsDBCheckBox* DBKutu(QWidget* Ust, const char* Ad, const char* Metin, db::DataSource* Kaynak, const char* Alan) {
    auto* c = new TsDBCheckBox(Ust);
    c->setObjectName(QString::fromLatin1(Ad));
    c->setText(U(Metin));
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    c->SetDataSource(Kaynak);
    c->SetDataField(QString::fromLatin1(Alan));
    return c;
}

QAction* FormEylemi(QWidget* Form, const char* Ad, const char* Metin, const char* Ipucu, const QKeySequence& Kisayol,
                    const std::function<void()>& Calistir) {
    auto* a = new QAction(U(Metin), Form);
    a->setObjectName(QString::fromLatin1(Ad));
    if (Ipucu) a->setToolTip(U(Ipucu));
    if (!Kisayol.isEmpty()) {
        a->setShortcut(Kisayol);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    Form->addAction(a);
    QObject::connect(a, &QAction::triggered, Form, [Calistir] { Eylem(Calistir); });
    return a;
}

QWidget* SiraliErisimPaneli(QWidget* Ust, const std::function<void(int Yon)>& Git) {
    auto* p = new QWidget(Ust);
    p->setObjectName(QStringLiteral("PanelSrErisim"));
    auto* l = new QHBoxLayout(p);
    const char* const dugmeler[][3] = {{"BtnIlk", "|<", "İlk Kayıt (Sıralı Erişim)"},
                                       {"BtnOnceki", "<", "Önceki Kayıt (Sıralı Erişim)"},
                                       {"BtnSonraki", ">", "Sonraki Kayıt (Sıralı Erişim)"},
                                       {"BtnSon", ">|", "Son Kayıt (Sıralı Erişim)"}};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = KartDugmesi(p, dugmeler[i][0], dugmeler[i][1], dugmeler[i][2]);
        l->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, p, [Git, i] { Eylem([Git, i] { Git(i); }); });
    }
    return p;
}

void AramaDuzeni(QWidget* Form, QWidget* Baslik, QWidget* Edit, QWidget* Filtre, QWidget* Secim, QWidget* Grid,
                 QWidget* Tamam, QWidget* Vazgec, QWidget* Cubuk) {
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(U("Arama Bilgisi"), Form));
    ust->addWidget(Edit, 1);
    ust->addWidget(Filtre);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(Tamam);
    alt->addWidget(Vazgec);
    auto* main = new QVBoxLayout(Form);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(Baslik);
    main->addLayout(ust);
    main->addWidget(Secim);
    main->addWidget(Grid, 1);
    main->addLayout(alt);
    main->addWidget(Cubuk);
}

} // namespace stokform
