/*
 * Turns a print, preview or mail request from a form into one chosen layout and hands it to a
 * registered loader. A button's menu ends in OrtakYazdir, which finds the choice file of the form
 * owning the button; RaporSec then seeds that file if it is missing, reads it, settles SeciliRapor
 * and passes it to the mail, label or layout loader. EtiketKaynagi and the two list popup flags
 * steer the label branch, so they must be set before RaporSec runs. The rest answers the report
 * component's questions about printer and copies, points stored paths back to the program folder
 * and registers the report dialogs.
 */
#include "shell/mainwindow/RaporSecim.h"

#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "platform/print/Printers.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/FaturaAyarU.h"
#include "reporting/engine/K_EtiketU.h"
#include "reporting/engine/K_RaporDosyaSecU.h"
#include "reporting/engine/K_YaziciAyarU.h"
#include "reporting/engine/MailSorU.h"
#include "reporting/engine/PrintOptU.h"
#include "reporting/engine/RaporSecU.h"
#include "reporting/engine/prn_etiketU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/OzelRaporGiris.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "ui/forms/AcikFormlar.h"

#include <QEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <span>
#include <stdexcept>

namespace ozelrapor {

namespace {

// Takes UTF-8 text and translates it through ZtGenel1; while ZtGenel1 is null the text comes back
// as it was passed.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
void bilgi(const char* s) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(T(s), 1);
}

// The guarded pointer turns null when the button is destroyed, so a later OrtakYazdir finds no
// owner and stops instead of following a dead pointer.
QPointer<QWidget>& dugme() {
    static QPointer<QWidget> b;
    return b;
}

} // namespace

// The last line with a "*" decides the default. "*A", "B" gives the lines A, B and the default A;
// a bare "*" further down would clear that default again without adding a line.
Secim ListeOku(const QString& Dosya) {
    Secim s;
    for (QString l : textlines::readAnsi(Dosya)) {
        if (l.startsWith(QLatin1Char('*'))) {
            l.remove(0, 1);
            s.Varsayilan = l;
            if (l.isEmpty()) continue;
        }
        s.Satirlar << l;
    }
    return s;
}

void ListeYaz(const QString& Dosya, const Secim& Liste) {
    // With the file gone, the next RaporSec on the same name goes through ListeTohumla again and
    // may get a shipped layout back.
    if (Liste.Satirlar.isEmpty()) {
        QFile::remove(Dosya);
        return;
    }
    QStringList l = Liste.Satirlar;
    // Only the first line equal to the default is marked. A default that is not among the lines is
    // not written, so the next ListeOku returns none.
    if (!Liste.Varsayilan.isEmpty())
        if (const qsizetype i = l.indexOf(Liste.Varsayilan); i >= 0) l[i].prepend(QLatin1Char('*'));
    textlines::writeAnsi(Dosya, l);
}

bool ListeTohumla(const QString& Dosya) {
    // An existing file is left alone, even an empty one, so a user's list is never replaced by a
    // seed.
    if (QFile::exists(Dosya)) return false;
    static const struct {
        const char* form;
        const char* dizayn;
    } tohumlar[] = {{"TK_FaturaF", "dFatura.lrd"}, {"TK_IrsaliyeF", "dIrsaliye.lrd"}, {"TK_ServisF", "dServis.lrd"},
                    {"TK_TeklifF", "dTeklif.lrd"}, {"TK_SiparisF", "dSiparis.lrd"}, {"TK_CariHrkF", "dMakbuz.lrd"},
                    {"TK_NakliyeF", "dNakliye.lrd"}};
    // the cheque and note list's printouts, the serial notes, the account
    // movement report's detailed print, the instalment receipt, the
    // service slip list and the serial report, by their choice files
    struct Tohum {
        const char* dosya;
        const char* dizayn;
    };
    static const Tohum cekTohumlari[] = {{"F_CEKSENARA_CIRO_OZR.ini", "dCekCiro.lrd"}, {"F_CEKSENARA_TAKAS_OZR.ini", "dCekTakas.lrd"}},
      senetTohumlari[] = {{"SeriSenetBosOZR.ini", "dSeriSenetBos.lrd"}, {"SeriSenetKompleOZR.ini", "dSeriSenetKomple.lrd"}},
      cariHrTohumlari[] = {{"F_CarHarRapFAyrOZR.ini", "dCariHrAyr.lrd"}},
      makbuzTohumu[] = {{"K_TaksitHrkFOZR.ini", "dMakbuz.lrd"}},
      servisListeTohumu[] = {{"F_ServisFOZR.ini", "dServisListe.lrd"}},
      nakliyeListeTohumu[] = {{"F_NakliyeFOZR.ini", "dNakliyeListe.lrd"}},
      sevkListeTohumu[] = {{"F_SevkFOZR.ini", "dSevkListe.lrd"}},
      seriNoTohumlari[] = {{"F_SeriNoFOZR.ini", "SeriNo.lrd"}, {"F_SeriNoFGR_OZR.ini", "dGaranti.lrd"}};
    // These rows need both the form open and the file name to match. With TF_CekSenAraF open, a
    // path ending in F_CEKSENARA_TAKAS_OZR.ini gets one line, "*", the program folder and
    // "Raporlar/dCekTakas.lrd". They are tried first because the entry forms below match on the
    // form alone and would otherwise take these files.
    const std::pair<const char*, std::span<const Tohum>> listeler[] = {{"TF_CekSenAraF", cekTohumlari},
                                                                      {"TK_SeriSenetF", senetTohumlari},
                                                                      {"TF_CarHarRapF", cariHrTohumlari},
                                                                      {"TK_TaksitHrkF", makbuzTohumu},
                                                                      {"TF_ServisF", servisListeTohumu},
                                                                      {"TF_NakliyeF", nakliyeListeTohumu},
                                                                      {"TF_SevkF", sevkListeTohumu},
                                                                      {"TF_SeriNoF", seriNoTohumlari}};
    for (const auto& [form, liste] : listeler) {
        if (!hata::FormAcik(QLatin1String(form))) continue;
        for (const auto& t : liste) {
            if (DosyaAdiParcasi(Dosya).compare(QLatin1String(t.dosya), Qt::CaseInsensitive) != 0) continue;
            textlines::writeAnsi(Dosya, {QLatin1Char('*') + TZtGenelCmp::ProgramDizini() + QStringLiteral("Raporlar/") +
                                         QLatin1String(t.dizayn)});
            return true;
        }
    }
    // The file name plays no part here: the first open form in table order gives the layout, so
    // with both an invoice and an order open the file gets dFatura.lrd.
    for (const auto& t : tohumlar) {
        if (!hata::FormAcik(QLatin1String(t.form))) continue;
        textlines::writeAnsi(Dosya, {QLatin1Char('*') + TZtGenelCmp::ProgramDizini() + QStringLiteral("Raporlar/") +
                                     QLatin1String(t.dizayn)});
        return true;
    }
    return false;
}

// Both separators count whatever the platform, since stored lines may carry either.
// "C:\Raporlar\dFatura.lrd" has its last separator at index 11 and gives "dFatura.lrd"; with no
// separator the index is -1 and the whole line is returned.
QString DosyaAdiParcasi(const QString& Satir) {
    const qsizetype i = qMax(Satir.lastIndexOf(QLatin1Char('/')), Satir.lastIndexOf(QLatin1Char('\\')));
    return Satir.mid(i + 1);
}

QString OzrDosyasi(const QString& FormAdi) {
    return (ZtGenel1 ? ZtGenel1->IniDizini() : QString()) + FormAdi + QStringLiteral("OZR.ini");
}

// Built on the first call, so a list's folder can register its loaders at any time before RaporSec
// looks them up.
std::map<QString, EtiketYukleyici>& EtiketListeleri() {
    static std::map<QString, EtiketYukleyici> m;
    return m;
}

void DizaynOnizle(const QString& Dosya) {
    const QString yol = TZtGenelCmp::ProgramDizini() + QStringLiteral("Defdizayn/") + Dosya;
    anamenu::FormuAc(QStringLiteral("TOzelRaporF"), [yol](QWidget* f) { anamenu::AlanAyarla(f, "YukleDosya", yol); });
}

void RaporSec(const QString& DosyaAdi, bool YazdirOnizleme, bool Goster) {
    // Cleared first so that a cancelled choice cannot print the layout of the run before.
    SeciliRapor.clear();
    ListeTohumla(DosyaAdi);
    Secim s = ListeOku(DosyaAdi);
    if (Goster) {
        if (!Kayit().Sec) {
            bilgi("Rapor seçim formu bu kurulumda yok.");
            return;
        }
        // This branch does not set SeciliRapor itself; the dispatch below works with what the
        // chooser left in it, and an empty value ends the run there.
        Kayit().Sec(s.Satirlar, s.Varsayilan);
        // the list edits are kept whatever closed the chooser
        ListeYaz(DosyaAdi, s);
    } else if (!s.Varsayilan.isEmpty()) {
        SeciliRapor = s.Varsayilan;
    } else if (s.Satirlar.size() < 2) {
        // A single line without a "*" is not taken as the default: it ends here with the message,
        // while two or more unmarked lines bring up the picker below.
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Varsayılan özel rapor dosyası tanımlanmamış."), 1);
        return;
    } else {
        TK_RaporDosyaSecF f;
        f.AnaBaslik = AnaF ? AnaF->windowTitle() : QString();
        FormKonumAyarla(&f);
        f.ListBoxDosya->addItems(s.Satirlar);
        f.exec();
        if (f.FDosya.isEmpty()) return;
        SeciliRapor = f.FDosya;
    }
    // Besides an empty choice, these two words also end the run; neither is handled as a layout
    // path.
    if (SeciliRapor.isEmpty() || SeciliRapor == QStringLiteral("BOŞ") || SeciliRapor == QLatin1String("Tamam")) return;
    const Girisler& g = Kayit();
    // The five-character mark is cut off before the mail loader gets the rest, so
    // "#####dFatura.lrd" arrives as "dFatura.lrd". Being tested before the label lists, a mail
    // choice goes out as mail even while such a list is open.
    if (SeciliRapor.startsWith(QLatin1String("#####"))) {
        if (!g.YukleEMail) {
            bilgi("Özel rapor yazıcısı bu kurulumda yok.");
            return;
        }
        g.YukleEMail(SeciliRapor.mid(5));
        return;
    }
    // the label lists take the layout while they are open and their own label menu called
    const struct {
        const char* form;
        bool etiket;
    } listeler[] = {{"TF_RehberF", true}, {"TF_CariKartlarF", !CariListeAnaPopup}, {"TF_StoklarF", !StokListeAnaPopup}};
    // The first open list whose flag allows it takes the layout and the run ends there.
    // OrtakYazdir sets both popup flags, which keeps the account and stock lists out of this
    // branch for the shared menu; TF_RehberF has no such flag and takes it whenever it is open.
    for (const auto& l : listeler) {
        if (!l.etiket || !hata::FormAcik(QLatin1String(l.form))) continue;
        // A list that was not registered leaves yukle empty, which leads to the message below. Any
        // EtiketKaynagi other than "DB", the empty one included, picks the repeated labels.
        const auto it = EtiketListeleri().find(QLatin1String(l.form));
        std::function<void(const QString&, bool)> yukle;
        if (it != EtiketListeleri().end())
            yukle = EtiketKaynagi == QLatin1String("DB") ? it->second.DBEtiketYukle : it->second.SeriEtiketYukle;
        if (!yukle) {
            bilgi("Bu listenin etiket basımı bu kurulumda yok.");
            return;
        }
        // the label sheet lives for this one run of the list's labels
        const rapor::EtiketSayfasiKapsami sayfa;
        yukle(SeciliRapor, YazdirOnizleme);
        return;
    }
    const auto& yukle = YazdirOnizleme ? g.YukleYaz : g.Yukle;
    if (!yukle) {
        bilgi("Özel rapor yazıcısı bu kurulumda yok.");
        return;
    }
    yukle(SeciliRapor);
}

// One menu serves all buttons. It belongs to the main window, and the guarded pointer makes the
// next call build a new one once that window has destroyed it.
QMenu* OrtakYazdirMenusu() {
    static QPointer<QMenu> menu;
    if (menu) return menu;
    menu = new QMenu(AnaF);
    menu->setObjectName(QStringLiteral("PopupMenu3"));
    auto oge = [](const char* ad, const char* metin, bool yazdir, bool goster) {
        QAction* a = menu->addAction(T(metin));
        a->setObjectName(QLatin1String(ad));
        QObject::connect(a, &QAction::triggered, menu, [yazdir, goster] {
            platform::runAtBoundary([&] {
                OrtakYazdir(yazdir, goster);
                return true;
            });
        });
    };
    // The two flags are print and show chooser. "Listeden Seç" and "Ayarlar" pass the same pair,
    // so both open the chooser.
    oge("Ozryaz", "Yazdır", true, false);
    oge("OzrOnizle", "Önizleme Yap", false, false);
    oge("OzrListe", "Listeden Seç", false, true);
    menu->addSeparator();
    oge("OzrAyarlar", "Ayarlar", false, true);
    return menu;
}

namespace {
// Remembers the button before it drops the menu (by mouse or key).
class DugmeIzi : public QObject {
public:
    using QObject::QObject;
    // Runs before the button handles the event, so the button is already noted when the press
    // opens the menu. Returning false lets the press through; true would keep the menu from
    // dropping.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress)
            dugme() = qobject_cast<QWidget*>(o);
        return false;
    }
};
} // namespace

void OrtakYazdirMenusuBagla(QToolButton* Button) {
    // A tool button does not take ownership of its menu, so several buttons can share it. The
    // event filter is a child of the button and goes with it.
    Button->setMenu(OrtakYazdirMenusu());
    Button->setPopupMode(QToolButton::InstantPopup);
    Button->installEventFilter(new DugmeIzi(Button));
}

void OrtakYazdirMenusuAc(QToolButton* Button) {
    // Must come before showMenu, which returns only after the menu has closed; by then an item's
    // OrtakYazdir has already needed the button.
    dugme() = Button;
    Button->showMenu();
}

QWidget* OrtakYazdirDugmesi() { return dugme(); }

void OrtakYazdir(bool YazdirOnizleme, bool Goster) {
    // Marks the request as coming from the shared menu, so RaporSec prints a normal layout for the
    // account and stock lists instead of labels.
    CariListeAnaPopup = StokListeAnaPopup = true;
    QObject* sahip = dugme() ? AnaSahipBul(dugme()) : nullptr;
    if (!sahip) return;
    // The owner's object name makes the file name: "F_ServisF" leads to F_ServisFOZR.ini, one of
    // the names ListeTohumla can seed.
    RaporSec(OzrDosyasi(sahip->objectName()), YazdirOnizleme, Goster);
}

YaziciBelgesi ZtRaporBelgesi() {
    static const struct {
        const char* form;
        int n;
        const char* dosya;
    } belgeler[] = {{"TK_FaturaF", 1, "faturayeni.ini"},      {"TK_IrsaliyeF", 2, "irsaliyeyeni.ini"},
                    {"TK_TeklifF", 3, "teklifyeni.ini"},      {"TK_SiparisF", 4, "siparisyeni.ini"},
                    {"TK_SeriSenetF", 12, "senetyeni.ini"},   {"TK_TaksitHrkF", 18, "taksitmakbuz.ini"},
                    {"TF_TaksitHrkF", 19, "taksithareket.ini"}};
    // Table order is the priority: with an invoice and a quotation both open the answer is kind 1,
    // whichever form asked.
    for (const auto& b : belgeler)
        if (hata::FormAcik(QLatin1String(b.form))) return {b.n, QLatin1String(b.dosya)};
    return {};
}

namespace {
bool gelismisRapor() {
    // An inactive or empty settings dataset, or one without the column, counts as not advanced, so
    // the printer and copies then come from the main window's settings.
    if (!D_Genel || !D_Genel->Ayar_Ds.active() || D_Genel->Ayar_Ds.isEmpty()) return false;
    const db::Field* f = D_Genel->Ayar_Ds.findField(QStringLiteral("GELISMISRAPOR"));
    return f && f->asString() == QLatin1String("1");
}
QString ayarIni(const QString& Ad) { return AnaF ? AnaF->FSAyar.StoredValue1(Ad).toString() : QString(); }
QString veriIni() { return ZtGenel1 ? ZtGenel1->IniDizini() : QString(); }
} // namespace

void ZtRapor1GetPrinterIndex(rapor::TZtRapor& Sender, int& PrnIndex) {
    const YaziciBelgesi b = ZtRaporBelgesi();
    if (!b.n) return;
    if (gelismisRapor()) {
        PrnIndex = Sender.DefPrinterBul(veriIni() + b.Dosya);
        return;
    }
    // For a quotation, kind 3, the key is PRINTERSTR3. An empty setting keeps the index that was
    // passed in.
    const QString ad = ayarIni(QStringLiteral("PRINTERSTR%1").arg(b.n));
    if (!ad.isEmpty()) PrnIndex = platform::printers::Index(ad);
}

void ZtRapor1GetPrinterCopies(rapor::TZtRapor& Sender, int& Copies) {
    const YaziciBelgesi b = ZtRaporBelgesi();
    if (!b.n) return;
    if (gelismisRapor()) {
        Copies = Sender.DefKopyaBul(veriIni() + b.Dosya);
        return;
    }
    // For a dispatch note the key is KOPYA2, and " 3 " gives 3. Unlike the printer index, an empty
    // or non-numeric setting replaces the passed value, with 0.
    Copies = ayarIni(QStringLiteral("KOPYA%1").arg(b.n)).trimmed().toInt();
}

namespace {
// A folder of the program folder, found without regard to case.
QString programKlasoru(const QString& Ad) {
    const QDir d(TZtGenelCmp::ProgramDizini());
    for (const QString& k : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (k.compare(Ad, Qt::CaseInsensitive) == 0) return d.filePath(k);
    return d.filePath(Ad);
}

// Gathers all paths before the caller starts rewriting, so the walk never runs over files that are
// being changed.
QStringList dosyalar(const QString& Klasor, const QString& Desen) {
    QStringList l;
    QDirIterator it(Klasor, {Desen}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) l << it.next();
    l.sort();
    return l;
}
} // namespace

void RaporDizinAyarla() {
    const QString prg = TZtGenelCmp::ProgramDizini();
    for (const char* klasor : {"DefDizayn", "Raporlar"}) {
        const QString yeni = prg + QLatin1String(klasor) + QLatin1Char('/');
        for (const QString& f : dosyalar(programKlasoru(QLatin1String(klasor)), QStringLiteral("*.lrb"))) {
            QStringList l = textlines::readAnsi(f);
            // Only the file name survives: "D:\Eski\dFatura.lrd" becomes the program folder plus
            // "Raporlar/dFatura.lrd". Blank lines stay as they are.
            for (QString& s : l)
                if (!s.trimmed().isEmpty()) s = yeni + DosyaAdiParcasi(s.trimmed());
            textlines::writeAnsi(f, l);
        }
    }
    // The merged files above need only the program folder; the choice files below live in the
    // settings folder, which only ZtGenel1 knows.
    if (!ZtGenel1) return;
    const QString raporlar = prg + QStringLiteral("Raporlar/");
    for (const QString& f : dosyalar(ZtGenel1->IniDizini(), QStringLiteral("*OZR*.ini"))) {
        QStringList l = textlines::readAnsi(f);
        for (QString& s : l) {
            if (s.trimmed().isEmpty()) continue;
            const bool v = s.startsWith(QLatin1Char('*'));
            s = (v ? QStringLiteral("*") : QString()) + raporlar + DosyaAdiParcasi(s.trimmed());
        }
        textlines::writeAnsi(f, l);
    }
}

namespace {
// Looks among the open forms for a visible one of type T; a hidden dialog counts as closed.
template <class T>
T* acikDiyalog() {
    for (QWidget* w : acikform::Hepsi())
        if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) return d;
    return nullptr;
}

template <class T>
void raporDiyaloguKaydet(const char* Sinif) {
    hata::FormKaydi k;
    // Each call searches anew and no dialog pointer is kept, so the registration outlives any
    // single dialog.
    k.Acik = [] { return acikDiyalog<T>() != nullptr; };
    k.Kapat = [] {
        if (T* d = acikDiyalog<T>()) d->close();
    };
    hata::FormKaydet(QLatin1String(Sinif), std::move(k));
}
} // namespace

void RaporFormlariniKaydet() {
    // the printer settings take the main window's store, report component, caption and placement
    anamenu::FormKaydet(QStringLiteral("TK_YaziciAyarF"),
                        {&TK_YaziciAyarF::staticMetaObject, [](QWidget* Owner) -> QWidget* {
                             // Checked when the form is opened, not at registration, because the
                             // form takes references from AnaF that need a living main window.
                             if (!AnaF) throw std::runtime_error(T("Ana pencere açık değil.").toUtf8().toStdString());
                             auto* f = new TK_YaziciAyarF(Owner, AnaF->FSAyar, AnaF->ZtRapor1);
                             f->AnaBaslik = AnaF->windowTitle();
                             FormKonumAyarla(f);
                             return f;
                         }});
    for (const char* sinif : {"TK_YaziciAyarF", "TK_RaporDosyaSecF"}) {
        // Copied into a QString that both lambdas capture by value, since they run long after the
        // loop has ended.
        const QString ad = QLatin1String(sinif);
        hata::FormKaydi k;
        k.Acik = [ad] {
            const QWidget* f = acikform::Bul(ad);
            return f && f->isVisible();
        };
        k.Kapat = [ad] {
            if (QWidget* f = acikform::Bul(ad)) f->close();
        };
        hata::FormKaydet(ad, std::move(k));
    }
    // the report engine's dialogs, found among the open forms by their class
    raporDiyaloguKaydet<rapor::TRaporSecF>("TRaporSecF");
    raporDiyaloguKaydet<rapor::TPrintOptF>("TPrintOptF");
    raporDiyaloguKaydet<rapor::TMailSorF>("TMailSorF");
    raporDiyaloguKaydet<rapor::TK_EtiketF>("TK_EtiketF");
    raporDiyaloguKaydet<rapor::TFaturaAyarF>("TFaturaAyarF");
}

} // namespace ozelrapor

// The ozelrapor qualifier is needed: a bare RaporSec inside the member would name the member
// itself and call it without end.
void TAnaF::RaporSec(const QString& DosyaAdi, bool YazdirOnizleme, bool Goster) {
    ozelrapor::RaporSec(DosyaAdi, YazdirOnizleme, Goster);
}
void TAnaF::OzryazClick() { ozelrapor::OrtakYazdir(true, false); }
void TAnaF::OzrOnizleClick() { ozelrapor::OrtakYazdir(false, false); }
void TAnaF::OzrListeClick() { ozelrapor::OrtakYazdir(false, true); }
void TAnaF::RaporDizinAyarla() { ozelrapor::RaporDizinAyarla(); }
