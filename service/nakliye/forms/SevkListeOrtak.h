#pragma once
// What the trip list and the trip expense list share: the report component
// road of their prints, the sort items of their radio sort with the column
// whose title selects each, and the driver search that fills four filters.
#include "reporting/engine/DizaynAnaU.h"
#include "platform/db/Field.h"
#include "platform/db/SqlQuery.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/frame/ListeSorgu.h"
#include "service/nakliye/D_NakliyeU.h"
#include "service/nakliye/forms/A_NakliyeSoforAraU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/Klasor.h"
#include "platform/AppException.h"
#include "ui/controls/ZtBtnEdit.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <iterator>

namespace nakliyef {

// The list file Liste in the settings folder, the shipped report
// DefDizayn/Varsayilan below the program folder: Oge 0 prints, 1 previews,
// 2 opens the report list editor; after a print or preview of a found
// report the company values are read again.
inline void zrpYazdir(const QString& Liste, const QString& Varsayilan, int Oge) {
    rapor::TZtRapor* r = AnaF ? AnaF->ZtRapor1 : nullptr;
    if (!r) return;
    const QString liste = VeriIniDizini() + Liste;
    const QString varsayilan = QDir(UygulamaDizini()).filePath(QStringLiteral("DefDizayn/") + Varsayilan);
    if (Oge == 2) return r->Ayarla(liste, varsayilan, true);
    const QString dosya = r->DefRaporBul(liste, varsayilan, false);
    if (dosya.isEmpty()) return;
    if (Oge == 0) r->Print(dosya);
    else r->Preview(dosya);
    if (D_Genel) D_Genel->SirketRaporAktar();
}

// A list query opened anew on Sql: the columns of the statement (which
// joins tables sharing column names, numbered "NAME_1") made again at each
// open, the calculated fields kept.
inline void listeAc(db::SqlQuery& Sorgu, const QStringList& Sql, const liste::TKosullar& K) {
    Sorgu.close();
    QStringList veri;
    for (int i = 0; i < Sorgu.fieldCount(); ++i)
        if (Sorgu.field(i).isData()) veri << Sorgu.field(i).name();
    for (const QString& a : veri) Sorgu.removeField(a);
    liste::SorguAc(Sorgu, Sql, K, false);
}

struct SevkSirasi {
    const char *oge, *satir, *alan;
};
inline constexpr SevkSirasi kSevkSiralari[] = {
    {"Bil. Kodu", "ORDER BY NAK_SEVK.BLNK_SVKODU", "BLNK_SVKODU"},
    {"İşlem Tarihi", "ORDER BY TARIH", "TARIH"},
    {"Sevk No", "ORDER BY SEVK_NO", "SEVK_NO"},
    {"Sevk İli", "ORDER BY SEVK_IL", "SEVK_IL"},
    {"Sevk İlçesi", "ORDER BY SEVK_ILCE", "SEVK_ILCE"},
    {"Yüklenen İl", "ORDER BY YUKLEME_IL", "YUKLEME_IL"},
    {"Yüklenen İlçe", "ORDER BY YUKLEME_ILCE", "YUKLEME_ILCE"},
    {"Nakliye Ücreti", "ORDER BY NAKLIYE_UCRET", "NAKLIYE_UCRET"},
    {"Tonaj", "ORDER BY TONAJ", "TONAJ"},
    {"Tonaj Birimi", "ORDER BY TONAJ_BIRIM", "TONAJ_BIRIM"},
};

// The items into the list's radio sort, the first chosen.
inline void siralariKur(TListeFormF& L) {
    QStringList ogeler;
    for (const auto& s : kSevkSiralari) {
        const QString o = QString::fromUtf8(s.oge);
        ogeler << (ZtGenel1 ? ZtGenel1->_(o) : o);
    }
    L.RadioGroupSIRA->SetItems(ogeler);
    L.RadioGroupSIRA->SetItemIndex(0);
}

// The sort line of the chosen item, with " DESC" when the order is reversed.
inline QStringList siraSatirlari(const TListeFormF& L) {
    const int i = std::clamp(L.RadioGroupSIRA->ItemIndex(), 0, int(std::size(kSevkSiralari)) - 1);
    QStringList r{QLatin1String(kSevkSiralari[i].satir)};
    if (L.CheckSIRA->isChecked()) r << QStringLiteral(" DESC");
    return r;
}

// A click on the title of column Kolon: its item chosen and the list
// filtered again when the item changed.
inline void baslikSiralama(TListeFormF& L, int Kolon) {
    const QString alan = L.ZTRXDBGrid1->ColumnFieldName(Kolon);
    for (int i = 0; i < int(std::size(kSevkSiralari)); ++i) {
        if (alan != QLatin1String(kSevkSiralari[i].alan)) continue;
        if (L.RadioGroupSIRA->ItemIndex() == i) return;
        L.RadioGroupSIRA->SetItemIndex(i);
        L.FiltreleExecute();
        return;
    }
}

// The driver search: a chosen driver's key, first name, surname and plate
// into the four edits (the list is not filtered).
inline void soforSec(QLineEdit* Kod, QLineEdit* Adi, QLineEdit* Soyadi, QLineEdit* Plaka) {
    NakSoforSecildi = false;
    anamenu::FormuAc(QStringLiteral("TA_NakliyeSoforAraF"));
    if (!NakSoforSecildi) return;
    Kod->setText(QString::number(qint64(SecilenSoforKodu)));
    Adi->setText(SecilenSoforAdi);
    Soyadi->setText(SecilenSoforSoyadi);
    Plaka->setText(SecilenSoforPlakasi);
}

// The driver key edit "Şoför Bil.Kd." of a list (digits only, Enter
// filters), its button running the driver search into the four edits.
inline TZtBtnEdit* soforEditi(TListeFormF& L, QWidget* Ust, QLineEdit* const* Adi, QLineEdit* const* Soyadi,
                              QLineEdit* const* Plaka) {
    auto* e = new TZtBtnEdit(Ust);
    e->setObjectName(QStringLiteral("EditSOFOR"));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,15}")), e));
    e->installEventFilter(&L);
    L.Editler << e;
    QObject::connect(e, &TZtBtnEdit::ButtonClick, &L, [e, Adi, Soyadi, Plaka] {
        platform::runAtBoundary([&] {
            soforSec(e, *Adi, *Soyadi, *Plaka);
            return true;
        });
    });
    return e;
}

// The trip of the current row in the trip card: the list only closes when
// the card is already open (it opened the list); otherwise the card opens
// and the list asks to filter again.
inline void sevkAc(TListeFormF& L, db::DataSet& Liste) {
    AcilacakNakliyeKodu = Liste.fieldByName(QStringLiteral("BLNK_SVKODU")).asFloat();
    if (K_NakSevkF) return L.accept();
    anamenu::FormuAc(QStringLiteral("TK_NakSevkF"));
    L.YenidenFiltreleSor();
}

} // namespace nakliyef
