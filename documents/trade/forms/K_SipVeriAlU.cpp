/*
 * Lists the order files found in the terminal's order directory and turns the selected ones into
 * orders. ListeAl fills two parallel stores, dosyalar_ with the full file records and Sip_T with
 * the columns the grid shows. SipariseAktar uses a grid row number as an index into dosyalar_, so
 * both must keep the same rows in the same order. Files that were saved leave both stores, and
 * files that failed stay for another try.
 */
#include "documents/trade/forms/K_SipVeriAlU.h"

#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/trade/D_SiparisU.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/MesajF.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using belgef::adli;

namespace {
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
const QString kCRLF = QStringLiteral("\r\n");
} // namespace

TK_SipVeriAlF::TK_SipVeriAlF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_SipVeriAlF"));
    resize(760, 480);
    Sip_T.name = QStringLiteral("Sip_T");
    for (const auto& [n, b] : {std::pair{"CARIKODU", 30}, std::pair{"UNVANI", 75}, std::pair{"PAZ_KODU", 30},
                               std::pair{"PAZ_ADI", 50}, std::pair{"DOSYA_ADI", 150}})
        Sip_T.addField(QString::fromLatin1(n), db::FieldType::String, b);
    for (const char* n : {"ISKYUZDE", "ISK_TUTAR", "PAZ_BLKODU"}) Sip_T.addField(QString::fromLatin1(n), db::FieldType::Float);
    for (const char* n : {"KDVDAHIL", "CARIINDIRIM"}) Sip_T.addField(QString::fromLatin1(n), db::FieldType::Boolean);
    Sip_S.setDataSet(&Sip_T);
    // The columns have to be declared before the table is opened.
    Sip_T.open();

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(new QLabel(
        T("Not : Siparişe aktarmak istediğiniz kayıtları, Ctrl tuşuna basarak mouse ile işaretleyiniz..."), this));
    ZTRXDBGrid1 = belgef::satirGridi(this, &Sip_S,
                                     QList<belgef::SatirKolonu>{{"CARIKODU", "Cari Kodu"},
                                                                {"UNVANI", "Unvanı"},
                                                                {"PAZ_KODU", "Paz.Kodu"},
                                                                {"PAZ_ADI", "Pazarlamacı Adı"},
                                                                {"DOSYA_ADI", "Dosya Yolu"}});
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->SetMultiSelect(true);
    ana->addWidget(ZTRXDBGrid1, 1);
    auto* alt = new QHBoxLayout;
    auto dugme = [&](const char* ad, const char* metin) {
        auto* b = adli(new QPushButton(T(metin), this), ad);
        b->setAutoDefault(false);
        alt->addWidget(b);
        return b;
    };
    BtnTumu = dugme("BtnTumu", "Tümünü Seç");
    BtnKaldir = dugme("BtnKaldir", "Seçimi Kaldır");
    BtnAktar = dugme("BtnAktar", "Siparişe Aktar (F8)");
    alt->addStretch(1);
    BtnKayitSayisi = dugme("BtnKayitSayisi", "Kayıt Sayısı ?");
    StatusPanel2 = adli(new QLabel(this), "StatusPanel2");
    alt->addWidget(StatusPanel2);
    ana->addLayout(alt);
    const auto K = [](QKeyCombination k) { return QKeySequence(k); };
    Yenile = belgef::eylem(this, "Yenile", "Yenile", K(Qt::Key_F5), "Yenile", [this] { ListeAl(); });
    Aktar = belgef::eylem(this, "Aktar", "Siparişe Aktar", K(Qt::Key_F8), nullptr, [this] { SipariseAktar(); });
    Kapat = belgef::eylem(this, "Kapat", "Kapat", K(Qt::Key_Escape), nullptr, [this] { close(); });
    connect(BtnTumu, &QPushButton::clicked, ZTRXDBGrid1, &QAbstractItemView::selectAll);
    connect(BtnKaldir, &QPushButton::clicked, ZTRXDBGrid1, &QAbstractItemView::clearSelection);
    connect(BtnAktar, &QPushButton::clicked, this, belgef::sinirda([this] { SipariseAktar(); }));
    // Counts the listed rows, not the selected ones, and only at the moment of the click.
    connect(BtnKayitSayisi, &QPushButton::clicked, this, [this] { StatusPanel2->setText(QString::number(Sip_T.recordCount())); });
}

TK_SipVeriAlF::~TK_SipVeriAlF() = default;

void TK_SipVeriAlF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (FormIlk && AnaF) setWindowTitle(AnaF->windowTitle());
}

void TK_SipVeriAlF::changeEvent(QEvent* e) {
    TZtFormBaseF::changeEvent(e);
    // Only the first activation lists the files. The window is activated again whenever a message
    // box closes, and a new listing then would select every row afresh and lose the user's marks.
    if (e->type() != QEvent::ActivationChange || !isActiveWindow() || !FormIlk) return;
    FormIlk = false;
    // the first listing once the form is active
    QTimer::singleShot(0, this, belgef::sinirda([this] { ListeAl(); }));
}

// Rebuilds both stores from the directory, dropping the previous list and selection. Rows are
// appended in the order of dosyalar_, which keeps row n equal to dosyalar_[n].
void TK_SipVeriAlF::ListeAl() {
    dosyalar_ = terminal::ListeAl(terminal::SiparisDizini());
    Sip_T.emptyDataSet();
    for (const terminal::SiparisDosyasi& d : dosyalar_) {
        Sip_T.append();
        auto F = [this](const char* n) -> db::Field& { return Sip_T.fieldByName(QString::fromLatin1(n)); };
        F("CARIKODU").setValue(d.CariKodu);
        F("UNVANI").setValue(d.Unvani);
        F("PAZ_KODU").setValue(d.PazKodu);
        F("PAZ_ADI").setValue(d.PazAdi);
        F("DOSYA_ADI").setValue(d.Yol);
        F("PAZ_BLKODU").setValue(d.PazBlKodu);
        // The discount rate is optional; without one the field is left unset instead of being
        // written as 0.
        if (d.IskYuzde) F("ISKYUZDE").setValue(*d.IskYuzde);
        F("KDVDAHIL").setValue(d.KdvDahil);
        F("CARIINDIRIM").setValue(d.CariIndirim);
        Sip_T.post();
    }
    Sip_T.first();
    // Everything starts out selected, so the user unmarks what should not be transferred.
    ZTRXDBGrid1->selectAll();
}

// Imports file by file and keeps going after a failure. With three files selected and the second
// throwing, the first and third are saved and removed from the list while the second remains.
void TK_SipVeriAlF::SipariseAktar() {
    QList<int> satirlar = ZTRXDBGrid1->SelectedRowsInOrder();
    // When the grid reports no rows in order, its selection model is asked before the selection
    // counts as empty.
    if (satirlar.isEmpty() && ZTRXDBGrid1->selectionModel())
        for (const QModelIndex& i : ZTRXDBGrid1->selectionModel()->selectedRows()) satirlar << i.row();
    if (satirlar.isEmpty()) {
        belgef::kutu(T("En az bir kaydı seçmelisiniz..."), "Bilgi", 0x40);
        return;
    }
    if (belgef::kutu(T("Dikkat : ") + QString::number(satirlar.size()) + T(" adet sipariş kaydı yapılacaktır.") + kCRLF +
                         T("İşleme devam edilsin mi?"),
                     "Soru", 0x24) != mrYes)
        return;
    // The row numbers gathered above index dosyalar_, so the list must not be refreshed or
    // shortened until the loop is over.
    setEnabled(false);
    Kapat->setEnabled(false);
    QStringList atlanan;
    QList<QString> bitenler;
    for (int satir : satirlar) {
        if (satir < 0 || satir >= dosyalar_.size()) continue;
        const terminal::SiparisDosyasi d = dosyalar_[satir];
        try {
            // Returns the order lines that were left out for lack of a stock card. Such a file
            // still counts as done; only an exception keeps the next line from recording its path.
            atlanan << terminal::SiparisAktar(d);
            bitenler << d.Yol;
        } catch (const db::Error& e) {
            belgef::kutu(T("Aktarımda hata ile karşılaşıldı... \r\n") + e.message(), "Bilgi", 0x40);
        } catch (const std::exception& e) {
            belgef::kutu(T("Aktarımda hata ile karşılaşıldı... \r\n") + QString::fromUtf8(e.what()), "Bilgi", 0x40);
        } catch (...) {
            // a refusal of the save: its message has been shown
        }
    }
    // the saved files' rows go
    for (Sip_T.first(); !Sip_T.eof();) {
        // After remove the cursor already stands on the following record, so calling next as well
        // would skip one.
        if (bitenler.contains(Sip_T.fieldByName(QStringLiteral("DOSYA_ADI")).asString())) Sip_T.remove();
        else Sip_T.next();
    }
    // Applies the same path test to the second store, so the remaining row numbers match again.
    // Both stores are pruned after the import, because removing row 0 earlier would have shifted
    // file 1 to index 0.
    for (auto it = dosyalar_.begin(); it != dosyalar_.end();) it = bitenler.contains(it->Yol) ? dosyalar_.erase(it) : it + 1;
    setEnabled(true);
    Kapat->setEnabled(true);
    // Rows that failed are left unselected and have to be marked again before another try.
    ZTRXDBGrid1->clearSelection();
    // the order lines whose stock was missing, each named
    if (!atlanan.isEmpty()) {
        MesajSatirEkle(T("Stok kartı bulunamayan sipariş satırları aktarılmadı:"));
        for (const QString& s : atlanan) MesajSatirEkle(s);
        MesajFGoster();
    }
    belgef::kutu(T("Siparişlendirme işlemi tamamlandı..."), "Bilgi", 0x40);
}
