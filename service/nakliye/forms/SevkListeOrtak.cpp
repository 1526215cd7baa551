/*
 * Gives two list forms their filter controls, query conditions, sort items and report printing,
 * and opens the trip card from a row. sevkFiltreleri builds the controls and returns them in a
 * SevkFiltreleri, whose Kosullar turns their contents into conditions; siraSatirlari supplies the
 * sort lines, and listeAc runs a statement with its conditions. The radio index is the link
 * between the sort functions: it is a position in kSevkSiralari, for the items, the ORDER BY line
 * and the title clicks alike. Choices pass between forms through globals, so soforSec and sevkAc
 * set or reset these before they open the other form.
 */
#include "service/nakliye/forms/SevkListeOrtak.h"

#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "platform/db/SqlQuery.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/frame/ListeSorgu.h"
#include "service/nakliye/D_NakliyeU.h"
#include "service/nakliye/forms/A_NakliyeSoforAraU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/Klasor.h"
#include "ui/controls/ZtBtnEdit.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <iterator>

namespace nakliyef {

// Does nothing without the main window, whose report component does the work. An Oge other than 0
// and 2 ends in the preview.
void zrpYazdir(const QString& Liste, const QString& Varsayilan, int Oge) {
    rapor::TZtRapor* r = AnaF ? AnaF->ZtRapor1 : nullptr;
    if (!r) return;
    const QString liste = VeriIniDizini() + Liste;
    const QString varsayilan = QDir(UygulamaDizini()).filePath(QStringLiteral("DefDizayn/") + Varsayilan);
    if (Oge == 2) return r->Ayarla(liste, varsayilan, true);
    // An empty answer means there is no report to run, so the company values are not read again
    // either.
    const QString dosya = r->DefRaporBul(liste, varsayilan, false);
    if (dosya.isEmpty()) return;
    if (Oge == 0) r->Print(dosya);
    else r->Preview(dosya);
    if (D_Genel) D_Genel->SirketRaporAktar();
}

// The query is closed before its fields are changed. Data fields are dropped so that the new
// statement can bring its own, while calculated fields, for which isData is false, stay with their
// definitions.
void listeAc(db::SqlQuery& Sorgu, const QStringList& Sql, const liste::TKosullar& K) {
    Sorgu.close();
    QStringList veri;
    for (int i = 0; i < Sorgu.fieldCount(); ++i)
        if (Sorgu.field(i).isData()) veri << Sorgu.field(i).name();
    // The names were collected first because removing a field inside the index loop would shift
    // the later fields and skip some.
    for (const QString& a : veri) Sorgu.removeField(a);
    liste::SorguAc(Sorgu, Sql, K, false);
}

namespace {
// One sort choice: the item text, the SQL line and the grid field. The row's position is also its
// radio index, so adding or moving a row changes all three uses together.
struct SevkSirasi {
    const char *oge, *satir, *alan;
};
// The sort items with their lines and the column whose title selects them.
constexpr SevkSirasi kSevkSiralari[] = {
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
} // namespace

// Items are added in table order, which siraSatirlari and baslikSiralama count on. The texts are
// translated when ZtGenel1 exists, so no code may look an item up by its text.
void siralariKur(TListeFormF& L) {
    QStringList ogeler;
    for (const auto& s : kSevkSiralari) {
        const QString o = QString::fromUtf8(s.oge);
        ogeler << (ZtGenel1 ? ZtGenel1->_(o) : o);
    }
    L.RadioGroupSIRA->SetItems(ogeler);
    L.RadioGroupSIRA->SetItemIndex(0);
}

QStringList siraSatirlari(const TListeFormF& L) {
    // The clamp turns -1, a radio group with nothing chosen, into 0, so the list is then sorted by
    // the trip key instead of reading before the table.
    const int i = std::clamp(L.RadioGroupSIRA->ItemIndex(), 0, int(std::size(kSevkSiralari)) - 1);
    QStringList r{QLatin1String(kSevkSiralari[i].satir)};
    if (L.CheckSIRA->isChecked()) r << QStringLiteral(" DESC");
    return r;
}

// A column that is not in the table leaves the order alone. A second click on the current sort
// column also returns early: it neither filters again nor reverses the order, which belongs to
// CheckSIRA.
void baslikSiralama(TListeFormF& L, int Kolon) {
    const QString alan = L.ZTRXDBGrid1->ColumnFieldName(Kolon);
    for (int i = 0; i < int(std::size(kSevkSiralari)); ++i) {
        if (alan != QLatin1String(kSevkSiralari[i].alan)) continue;
        if (L.RadioGroupSIRA->ItemIndex() == i) return;
        // The item is set before filtering because siraSatirlari reads it from the radio group.
        L.RadioGroupSIRA->SetItemIndex(i);
        L.FiltreleExecute();
        return;
    }
}

void soforSec(QLineEdit* Kod, QLineEdit* Adi, QLineEdit* Soyadi, QLineEdit* Plaka) {
    // Reset before the search opens; otherwise a choice left from an earlier search would be taken
    // when this one is closed without choosing.
    NakSoforSecildi = false;
    anamenu::FormuAc(QStringLiteral("TA_NakliyeSoforAraF"));
    if (!NakSoforSecildi) return;
    // The whole-number cast gives plain digits; as a double, 1234567 would become 1.23457e+06,
    // which is no longer a digits-only key.
    Kod->setText(QString::number(qint64(SecilenSoforKodu)));
    Adi->setText(SecilenSoforAdi);
    Soyadi->setText(SecilenSoforSoyadi);
    Plaka->setText(SecilenSoforPlakasi);
}

namespace {
// The driver key edit "Şoför Bil.Kd." (digits only, Enter filters).
TZtBtnEdit* soforEditi(TListeFormF& L, QWidget* Ust) {
    auto* e = new TZtBtnEdit(Ust);
    e->setObjectName(QStringLiteral("EditSOFOR"));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,15}")), e));
    e->installEventFilter(&L);
    // Joining Editler puts the edit among those the frame handles itself; Temizle therefore leaves
    // it out.
    L.Editler << e;
    return e;
}

// The text of an address filter: a memo or an edit.
QString metni(QWidget* w) {
    // A null widget fails both casts and gives an empty text, the same as an empty control.
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    auto* e = qobject_cast<QLineEdit*>(w);
    return e ? e->text() : QString();
}
} // namespace

void sevkAc(TListeFormF& L, db::DataSet& Liste) {
    // The key is handed over in a global, so it has to be set before either the list closes or the
    // card opens.
    AcilacakNakliyeKodu = Liste.fieldByName(QStringLiteral("BLNK_SVKODU")).asFloat();
    if (K_NakSevkF) return L.accept();
    anamenu::FormuAc(QStringLiteral("TK_NakSevkF"));
    L.YenidenFiltreleSor();
}

// Each filter gets its object name and its row in the order of the calls, so moving a call moves
// the control on the tab. AdresMemo decides for both addresses at once.
SevkFiltreleri sevkFiltreleri(TListeFormF& L, QWidget* Bilgi, QWidget* Bilgi2, bool AdresMemo) {
    SevkFiltreleri s;
    const auto metin = [&L](QWidget* Ust, QLineEdit*& E, const char* Ad, const char* Etiket) {
        E = L.MetinEdit(Ust, Ad);
        TListeFormF::Satir(Ust, Etiket, E);
    };
    const auto adres = [&](QWidget* Ust, const char* Memo, const char* Edit, const char* Etiket) -> QWidget* {
        if (!AdresMemo) {
            QLineEdit* e = nullptr;
            metin(Ust, e, Edit, Etiket);
            return e;
        }
        auto* m = new QPlainTextEdit(Ust);
        m->setObjectName(QLatin1String(Memo));
        m->setMaximumHeight(44);
        // Tab leaves the memo as it leaves an edit, instead of typing a tab character into the
        // filter.
        m->setTabChangesFocus(true);
        TListeFormF::Satir(Ust, Etiket, m);
        return m;
    };
    s.SVKODU1 = L.SayiEdit(Bilgi, "EditSVKODU1");
    s.SVKODU2 = L.SayiEdit(Bilgi, "EditSVKODU2");
    TListeFormF::Satir(Bilgi, "Bil.Sevk Kd.", s.SVKODU1, s.SVKODU2);
    metin(Bilgi, s.SEVKNO, "EditSEVKNO", "Sevk No");
    s.SOFOR = soforEditi(L, Bilgi);
    TListeFormF::Satir(Bilgi, "Şoför Bil.Kd.", s.SOFOR);
    metin(Bilgi, s.ADI, "EditADI", "Şoför Adı");
    metin(Bilgi, s.SOYADI, "EditSOYADI", "Şoför Soyadı");
    metin(Bilgi, s.PLAKA, "EditPLAKA", "Araç Plaka");
    metin(Bilgi, s.TESLIMALAN, "EditTESLIMALAN", "Teslim Alan");
    s.SADRES = adres(Bilgi, "MemoSADRES", "EditSADRES", "Sevk Adresi");
    metin(Bilgi, s.SILI, "EditSILI", "Sevk İli");
    metin(Bilgi, s.SILCE, "EditSILCE", "Sevk İlçesi");
    metin(Bilgi, s.STEL, "EditSTEL", "Sevk Tel.");
    metin(Bilgi2, s.TESLIMEDEN, "EditTESLIMEDEN", "Teslim Eden");
    s.YUKADRES = adres(Bilgi2, "MemoYUKADRES", "EditYUKADRES", "Yükl. Adres");
    metin(Bilgi2, s.YUKILI, "EditYUKILI", "Yükl. İli");
    metin(Bilgi2, s.YUKILCE, "EditYUKILCE", "Yükl. İlçesi");
    metin(Bilgi2, s.YUKTEL, "EditYUKTEL", "Yükl.Yer.Tel.");
    // The lambda copies the struct, since the local one ends with this function. The copy is taken
    // here, so the connection has to come after the name and plate edits are created.
    QObject::connect(s.SOFOR, &TZtBtnEdit::ButtonClick, &L, [s] {
        platform::runAtBoundary([&] {
            soforSec(s.SOFOR, s.ADI, s.SOYADI, s.PLAKA);
            return true;
        });
    });
    return s;
}

// The two keys carry their table names because the list statement joins tables with equal column
// names. The controls must still exist, as the struct holds plain pointers to them.
void SevkFiltreleri::Kosullar(liste::TKosullar& K) const {
    K.KodAraligi(QStringLiteral("NAK_SEVK.BLNK_SVKODU"), SVKODU1->text(), SVKODU2->text());
    K.Esit(QStringLiteral("SEVK_NO"), SEVKNO->text());
    K.Sayi(QStringLiteral("NAK_SOFOR.BLNK_SFKODU"), SOFOR->text());
    K.Esit(QStringLiteral("ADI"), ADI->text());
    K.Esit(QStringLiteral("SOYADI"), SOYADI->text());
    K.Esit(QStringLiteral("PLAKA"), PLAKA->text());
    K.Esit(QStringLiteral("TESLIM_ALAN"), TESLIMALAN->text());
    K.Esit(QStringLiteral("SEVK_ADR"), metni(SADRES));
    K.Esit(QStringLiteral("SEVK_IL"), SILI->text());
    K.Esit(QStringLiteral("SEVK_ILCE"), SILCE->text());
    K.Esit(QStringLiteral("SEVK_TEL"), STEL->text());
    K.Esit(QStringLiteral("TESLIM_EDEN"), TESLIMEDEN->text());
    K.Esit(QStringLiteral("YUKLEME_ADR"), metni(YUKADRES));
    K.Esit(QStringLiteral("YUKLEME_IL"), YUKILI->text());
    K.Esit(QStringLiteral("YUKLEME_ILCE"), YUKILCE->text());
    K.Esit(QStringLiteral("YUKLEME_TEL"), YUKTEL->text());
}

void SevkFiltreleri::Temizle() const {
    // The cast gives null for plain edits, so with AdresMemo off this changes nothing.
    for (QWidget* w : {SADRES, YUKADRES})
        if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->clear();
}

} // namespace nakliyef
