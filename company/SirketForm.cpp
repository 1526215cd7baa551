/*
 * Gives the company forms their common pieces: captioned messages, access to the main window, a
 * read-only selection grid and a record-count bar. The widgets are made with the caller's Owner as
 * parent, which then deletes them.
 */
#include "company/SirketForm.h"

#include "core/general/ZtGenel.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QMessageBox>
#include <QWidget>
#include <vector>

// Works before the general component exists too: the text is then shown untranslated in a plain Qt
// box.
void SirketMesaj(const QString& Mesaj, const QString& Baslik) {
    TZtGenelCmp* g = ZtGenel1;
    if (!g) {
        QMessageBox::information(QApplication::activeWindow(), Baslik, Mesaj);
        return;
    }
    const QString text = g->_(Mesaj);
    if (Baslik == QLatin1String("Bilgi")) {
        g->MesajBilgi(text);
        return;
    }
    bool accept = false;
    int result = 0;
    // For captions other than "Bilgi" the hook is called here; when it sets accept, it has dealt
    // with the message and no box opens.
    if (g->FOnMessageHook) g->FOnMessageHook(accept, mhtMesajBilgi, text, result);
    if (accept) return;
    g->MessageBox(text, UygulamaBasligi() + QStringLiteral(" - ") + g->_(Baslik), 0x30);
}

QWidget* AnaPencere() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("AnaF")) return w;
    return nullptr;
}

QString AnaPencereBasligi() {
    QWidget* w = AnaPencere();
    return w ? w->windowTitle() : UygulamaBasligi();
}

TZTRXDBGrid* SecimGridi(QWidget* Owner, const char* Name, db::DataSource* Src) {
    auto* g = new TZTRXDBGrid(Owner);
    g->setObjectName(QString::fromLatin1(Name));
    g->SetDataSource(Src);
    g->SetReadOnly(true);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

void GridKolonlari(TZTRXDBGrid& Grid, std::initializer_list<std::pair<const char*, const char*>> Kolonlar) {
    QList<std::pair<QString, QString>> list;
    // Field names are plain Latin-1, while the titles hold Turkish letters and are read as UTF-8.
    for (const auto& [alan, baslik] : Kolonlar) list.append({QString::fromLatin1(alan), QString::fromUtf8(baslik)});
    Grid.SetColumns(list);
}

TKayitSayisiCubugu KayitSayisiCubugu(QWidget* Owner) {
    auto* bar = new QStatusBar(Owner);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    auto* buton = new QPushButton(QString::fromUtf8("Kayıt Sayısı ?"), bar);
    buton->setObjectName(QStringLiteral("KayitSayisiBtn"));
    buton->setFlat(true);
    // Otherwise Enter in a dialog could press this button.
    buton->setAutoDefault(false);
    auto* sayi = new QLabel(bar);
    sayi->setObjectName(QStringLiteral("KayitSayisiLabel"));
    bar->addWidget(buton);
    // The stretch of 1 gives the label the remaining width.
    bar->addWidget(sayi, 1);
    return {bar, buton, sayi};
}
