#include "service/servis/forms/ServisTanimKart.h"

#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/filter/ZtFiltre.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

using finans::T;

namespace servistanim {

QAction* kapatCubugu(QWidget* Form, QVBoxLayout* Ana) {
    auto* arac = new QToolBar(Form);
    arac->setObjectName(QStringLiteral("ToolBar1"));
    auto* k = new QAction(T("Kapat"), Form);
    k->setObjectName(QStringLiteral("Kapat"));
    k->setShortcut(QKeySequence(Qt::Key_Escape));
    k->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(k, &QAction::triggered, Form, [Form] { Form->close(); });
    Form->addAction(k);
    arac->addAction(k);
    Ana->addWidget(arac);
    return k;
}

TZtDBNavigator* gezgin(QWidget* Form, db::DataSource* S, const char* Ad, bool Tuslar) {
    auto* n = new TZtDBNavigator(Form);
    n->setObjectName(QString::fromLatin1(Ad));
    n->SetDataSource(S);
    const char* const ipuclari[2][10] = {
        {"İlk kayıt", "Önceki kayıt", "Sonraki kayıt", "Son kayıt", "Yeni kayıt ekle", "Kaydı sil",
         "Kayıtta düzeltme yap", "Kaydet", "Değişiklikleri iptal et", "Kaydı yenile"},
        {"İlk kayıt", "Önceki kayıt", "Sonraki kayıt", "Son kayıt", "Yeni kayıt ekle (Ctrl+F2)", "Kaydı sil (Ctrl+F3)",
         "Kayıtta düzeltme yap", "Kaydet (Alt+F2)", "Değişiklikleri iptal et (F3)", "Kaydı yenile"}};
    for (int i = 0; i < 10; ++i) n->Button(TNavigateBtn(i))->setToolTip(T(ipuclari[Tuslar ? 1 : 0][i]));
    return n;
}

Durum durumCubugu(QWidget* Form, QVBoxLayout* Ana, std::function<int()> Say) {
    Durum d{};
    d.Bar = new QStatusBar(Form);
    d.Bar->setObjectName(QStringLiteral("StatusBar1"));
    d.KayitSayisi = new QPushButton(T("Kayıt Sayısı ?"), d.Bar);
    d.KayitSayisi->setObjectName(QStringLiteral("ZtWinButtonKayitSayisi"));
    d.KayitSayisi->setAutoDefault(false);
    d.Panel1 = new QLabel(d.Bar);
    d.Panel1->setObjectName(QStringLiteral("StatusPanel1"));
    d.Panel2 = new QLabel(d.Bar);
    d.Panel2->setObjectName(QStringLiteral("StatusPanel2"));
    d.Bar->addWidget(d.KayitSayisi);
    d.Bar->addWidget(d.Panel1);
    d.Bar->addWidget(d.Panel2, 1);
    QObject::connect(d.KayitSayisi, &QPushButton::clicked, Form,
                     finansform::sinirda([Say, p = d.Panel2] { p->setText(QString::number(Say())); }));
    Ana->addWidget(d.Bar);
    return d;
}

void kesmeAtla(QLineEdit* Edit) {
    QObject::connect(Edit, &QLineEdit::textEdited, Edit, [Edit](const QString& t) {
        if (!t.contains(QLatin1Char('\''))) return;
        const int p = Edit->cursorPosition() - int(t.left(Edit->cursorPosition()).count(QLatin1Char('\'')));
        Edit->setText(QString(t).remove(QLatin1Char('\'')));
        Edit->setCursorPosition(qMax(0, p));
    });
}

void icerenAra(TZtAdQuery& Query, QLineEdit* Metin, const QStringList& Secim, const QString& Kolon) {
    Metin->setFocus();
    const QString metin = Metin->text();
    if (const QString neden = ztfiltre::SearchTextProblem(T("Aranacak metin"), metin); !neden.isEmpty()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(neden);
        return;
    }
    Query.close();
    QStringList sql = Secim;
    if (!metin.isEmpty()) sql << QStringLiteral("AND UPPERTR(%1) LIKE :ARA ESCAPE '\\'").arg(Kolon);
    sql << QStringLiteral("ORDER BY %1").arg(Kolon);
    Query.sql() = sql;
    if (!metin.isEmpty())
        Query.paramByName(QStringLiteral("ARA"))
            .setValue(QLatin1Char('%') + ztfiltre::LikeLiteral(TZtGenelCmp::ZtUpperCase(metin)) + QLatin1Char('%'));
    if (!Query.transaction().active()) Query.transaction().start();
    Query.open();
    Metin->selectAll();
}

} // namespace servistanim
