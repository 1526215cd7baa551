/*
 * Implements the shared building blocks of the cards: bound fields, key filters, picture storage,
 * shortcuts and the closing question. Picture functions each run in a transaction of their own on
 * the connection they are given. For closing, TKartF decides when the question is asked, while
 * KayitKapanisi first lets KapanisSorulur flush pending text and then cancels or posts the
 * dataset. Eylem turns a silent abort into a quiet end, which is how a refused post becomes a
 * "stay open" answer.
 */
#include "company/KartYardim.h"

#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Transaction.h"
#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"

#include "ui/controls/Simgeler.h"
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

// The edit takes the form's widget as its parent, so Form should already be installed on one.
TsDBEdit* AlanEkle(QFormLayout* Form, db::DataSource* Src, const char* Alan, const char* Label) {
    auto* e = new TsDBEdit(Form->parentWidget());
    e->setObjectName(QString::fromLatin1(Alan));
    e->SetDataSource(Src);
    e->SetDataField(QString::fromLatin1(Alan));
    Form->addRow(QString::fromUtf8(Label), e);
    return e;
}

void AlanlarEkle(QFormLayout* Form, db::DataSource* Src, std::initializer_list<std::pair<const char*, const char*>> Alanlar) {
    for (const auto& [alan, label] : Alanlar) AlanEkle(Form, Src, alan, label);
}

QChar AsciiHarf(QChar c) {
    // The two strings are parallel: a letter's position in the first picks its replacement in the
    // second. ğ is at index 3 and gives g; ı is at 5 and gives i. Any addition has to go into both
    // at the same index.
    static const QString tr = QString::fromUtf8("ÇçĞğİıÖöŞşÜü");
    static const QString en = QStringLiteral("CcGgIiOoSsUu");
    const qsizetype i = tr.indexOf(c);
    return i < 0 ? c : en[i];
}

// "Şube-01" comes out as "Sube01".
QString KodMetni(const QString& Text) {
    QString r;
    for (QChar c : Text) {
        c = AsciiHarf(c);
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            r += c;
    }
    return r;
}

bool KodTusu(QLineEdit* Edit, QKeyEvent* Key, bool Buyuk) {
    const QString t = Key->text();
    if (t.isEmpty() || !t[0].isPrint()) return false;
    QString k = KodMetni(t);
    if (Buyuk) k = k.toUpper();
    // Text that is already acceptable is left to the edit's normal handling. This also ends the
    // recursion when the edit's own key handling calls this function: with Buyuk, "ş" is resent as
    // "S", which comes back unchanged and returns false.
    if (k == t) return false;
    // A character with nothing left after filtering, such as "-", is swallowed: no event is sent,
    // yet the key counts as handled.
    if (!k.isEmpty()) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, k);
        QCoreApplication::sendEvent(Edit, &e);
    }
    return true;
}

bool EnterIleriGit(QWidget* From, QKeyEvent* Key) {
    if (Key->key() != Qt::Key_Return && Key->key() != Qt::Key_Enter) return false;
    if (QWidget* w = From->window()) {
        QWidget* next = From->nextInFocusChain();
        // The focus chain is a ring, so reaching From again means no other widget can take the
        // focus.
        while (next && next != From && (!next->isEnabled() || !next->isVisible() || next->focusPolicy() == Qt::NoFocus))
            next = next->nextInFocusChain();
        if (next && next->window() == w) next->setFocus(Qt::TabFocusReason);
    }
    // Enter counts as handled even when the focus did not move, so a caller that stops handled
    // keys keeps it from the dialog's default button.
    return true;
}

QImage ResimOku(db::Connection& Resim, double Kod) {
    // Written as a negation so that NaN is turned away along with zero and negative keys.
    if (!(Kod > 0) || !Resim.connected()) return {};
    db::Transaction tr(Resim, {db::TransactionOptions::ReadCommitted, true});
    const QVariant zip = Resim.scalar(QStringLiteral("SELECT ZIPLI_DOSYA FROM RESIM WHERE BLRSKODU = ?"), {Kod}, &tr);
    const QByteArray blob =
        Resim.scalar(QStringLiteral("SELECT RESIM FROM RESIM WHERE BLRSKODU = ?"), {Kod}, &tr).toByteArray();
    tr.commit();
    if (blob.isEmpty()) return {};
    // a stored file (ZIPLI_DOSYA not 0) is read as the file loader reads it: a zlib
    // stream when 1; a damaged one shows no picture
    QByteArray bytes;
    try {
        // Only a flag of exactly 1 asks for unpacking; a null flag converts to 0.
        bytes = TZtGenelCmp::GDBFileContent(blob, zip.toInt() == 1);
    } catch (const std::runtime_error&) {
        return {};
    }
    QImage img = QImage::fromData(bytes);
    if (img.isNull()) {
        QBuffer buf(&bytes);
        img = TZtGenelCmp::GraphicFromStream(buf); // metafiles and the like
    }
    return img;
}

double ResimKaydet(db::Connection& Resim, double Kod, const QString& Dosya) {
    // The file is read before the transaction starts, so an unreadable file throws with the table
    // untouched.
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + Dosya).toStdString());
    const QByteArray veri = f.readAll();
    db::Transaction tr(Resim);
    db::TransactionGuard g(tr);
    // A positive Kod without a row is treated like no key: the picture is inserted under a newly
    // generated key, not under Kod. The caller therefore has to store the returned value.
    const bool var = Kod > 0 && Resim.scalar(QStringLiteral("SELECT COUNT(*) FROM RESIM WHERE BLRSKODU = ?"), {Kod}, &tr).toInt() > 0;
    if (var) {
        // ZIPLI_DOSYA is reset together with the bytes; a leftover 1 would make ResimOku try to
        // unpack a plain file. The name is cut to 75 characters, so a longer one loses its end,
        // extension included.
        Resim.execute(QStringLiteral("UPDATE RESIM SET RESIM = ?, ZIPLI_DOSYA = 0, DOSYAADI = ? WHERE BLRSKODU = ?"),
                      QVariantList{veri, QFileInfo(Dosya).fileName().left(75), Kod}, &tr);
    } else {
        // Generators work outside transaction control, so a failed insert leaves a gap in the keys
        // but never reuses one.
        Kod = Resim.scalar(QStringLiteral("SELECT GEN_ID(RESIM_GEN, 1) FROM RDB$DATABASE"), {}, &tr).toDouble();
        Resim.execute(QStringLiteral("INSERT INTO RESIM (BLRSKODU, RESIM, ZIPLI_DOSYA, DOSYAADI) VALUES (?, ?, 0, ?)"),
                      QVariantList{Kod, veri, QFileInfo(Dosya).fileName().left(75)}, &tr);
    }
    g.commit();
    return Kod;
}

void ResimSil(db::Connection& Resim, double Kod) {
    if (!(Kod > 0)) return;
    db::Transaction tr(Resim);
    db::TransactionGuard g(tr);
    Resim.execute(QStringLiteral("DELETE FROM RESIM WHERE BLRSKODU = ?"), {Kod}, &tr);
    g.commit();
}

// Only db::SilentAbort is swallowed; every other exception reaches the caller.
void Eylem(const std::function<void()>& F) {
    try {
        F();
    } catch (const db::SilentAbort&) {
    }
}

// The shortcuts keep a reference to Ds, which must live as long as Form can trigger them; Sil is
// copied.
void KartKisayollari(QWidget* Form, db::DataSet& Ds, const std::function<void()>& Sil) {
    auto kisayol = [Form](const QKeySequence& k, std::function<void()> f) {
        auto* s = new QShortcut(k, Form);
        s->setContext(Qt::WindowShortcut);
        // a refused or failed write ends at the boundary: the exception report, never Qt's event loop
        QObject::connect(s, &QShortcut::activated, Form, [f] {
            platform::runAtBoundary([&f] {
                f();
                return true;
            });
        });
    };
    kisayol(QKeySequence(Qt::CTRL | Qt::Key_F2), [&Ds] { Ds.append(); });
    kisayol(QKeySequence(Qt::CTRL | Qt::Key_F3), [&Ds, Sil] {
        // A given Sil replaces the default delete completely, including its check for an open,
        // non-empty dataset.
        if (Sil) Sil();
        else if (Ds.active() && !Ds.isEmpty()) Ds.remove();
    });
    kisayol(QKeySequence(Qt::ALT | Qt::Key_F2), [&Ds] {
        if (Ds.editing()) Ds.post();
    });
    kisayol(QKeySequence(Qt::Key_F3), [&Ds] {
        if (Ds.editing()) Ds.cancel();
    });
}

void TKartF::showEvent(QShowEvent* e) {
    // A card object can be shown again after closing; without this reset its next closing would
    // skip the question.
    kapandi_ = false;
    TZtFormBaseF::showEvent(e);
}

void TKartF::reject() {
    // closeEvent has asked already when kapandi_ is set: the dialog only hides
    if (!kapandi_ && !kapanabilir()) return;
    kapandi_ = true;
    TZtFormBaseF::reject();
}

void TKartF::closeEvent(QCloseEvent* e) {
    if (!kapandi_ && !kapanabilir()) {
        e->ignore();
        return;
    }
    // Set before the base handler runs, because that may call reject(), which would otherwise ask
    // a second time.
    kapandi_ = true;
    TZtFormBaseF::closeEvent(e);
}

bool KapanisSorulur(db::DataSet& Ds) {
    // the focused control of each window (the closing one need not be active)
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* k = w->isVisible() ? dynamic_cast<TZtDBKontrol*>(w->focusWidget()) : nullptr;
        if (!k || k->FDataLink.dataSet() != &Ds || !k->FDataLink.isModified()) continue;
        try {
            // Writing the pending text first lets FormCloseSorulur judge the record with the last
            // typed value in it. If the write fails, the answer depends only on whether Ds is
            // still being edited.
            k->FDataLink.updateRecord();
        } catch (...) {
            return Ds.editing();
        }
    }
    return TZtGenelCmp::FormCloseSorulur(Ds);
}

bool KayitKapanisi(db::DataSet& Ds) {
    if (!KapanisSorulur(Ds)) return true;
    // Without ZtGenel1 there is nobody to ask, and the edit is cancelled as if the answer were No.
    const int r = ZtGenel1 ? ZtGenel1->MesajGosterONAY(mtFormClose) : mrNo;
    if (r == mrNo) {
        Ds.cancel();
        return true;
    }
    if (r != mrYes) return false;
    bool kaydedildi = false;
    Eylem([&] {
        Ds.post();
        // Reached only when post() returns. A silent abort leaves the flag false and the record
        // open; other exceptions pass through to the caller.
        kaydedildi = true;
    });
    return kaydedildi;
}

TZTFormHeader* KartBasligi(QWidget* Owner, const char* Baslik) {
    auto* h = new TZTFormHeader(Owner);
    h->setObjectName(QStringLiteral("ZTFormHeader1"));
    h->SetTitle(QString::fromUtf8(Baslik));
    return h;
}

QWidget* SayfaEkle(QTabWidget* Tabs, const char* Name, const char* Baslik) {
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(Name));
    // The tab widget takes ownership of the page, which is why it is created without a parent.
    Tabs->addTab(w, QString::fromUtf8(Baslik));
    return w;
}

QPushButton* KartDugmesi(QWidget* Owner, const char* Name, const char* Text, const char* Hint) {
    auto* b = new QPushButton(QString::fromUtf8(Text), Owner);
    b->setObjectName(QString::fromLatin1(Name));
    // Push buttons in a dialog are auto-default otherwise, and Enter could press one.
    b->setAutoDefault(false);
    if (Hint) b->setToolTip(QString::fromUtf8(Hint));
    simge::DugmeSimgesi(*b);
    return b;
}

QToolButton* AracDugmesi(QWidget* Owner, const char* Name, const char* Text) {
    auto* b = new QToolButton(Owner);
    b->setObjectName(QString::fromLatin1(Name));
    b->setText(QString::fromUtf8(Text));
    simge::DugmeSimgesi(*b);
    return b;
}

void ResimGoster(QLabel* Label, const QImage& Resim, const QString& Bos) {
    if (Resim.isNull()) {
        Label->clear();
        if (!Bos.isEmpty()) Label->setText(Bos);
        return;
    }
    // Scaled to the label's size at this moment, so the label should be laid out first; a later
    // resize does not rescale the picture.
    Label->setPixmap(QPixmap::fromImage(Resim).scaled(Label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ResimTamBoy(QWidget* Owner, const QImage& Resim) {
    QDialog d(Owner);
    d.setWindowTitle(AnaPencereBasligi());
    auto* l = new QVBoxLayout(&d);
    auto* sa = new QScrollArea(&d);
    auto* lbl = new QLabel;
    lbl->setPixmap(QPixmap::fromImage(Resim));
    sa->setWidget(lbl);
    l->addWidget(sa);
    // Adds 40 pixels around the picture, up to 1000 by 800. A 600 by 900 picture opens at 640 by
    // 800 and scrolls.
    d.resize(qMin(Resim.width() + 40, 1000), qMin(Resim.height() + 40, 800));
    d.exec();
}

QString AcilabilirWebAdresi(const QString& Web) {
    const QString a = Web.trimmed();
    if (a.isEmpty()) return {};
    static const QRegularExpression sema(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
    const QRegularExpressionMatch m = sema.match(a);
    // Text without "://" is always taken as a host, so "mailto:x" gets the prefix too, and strict
    // parsing then rejects "x" as a port.
    const QUrl u(m.hasMatch() ? a : QStringLiteral("http://") + a, QUrl::StrictMode);
    const QString s = u.scheme().toLower();
    if (!u.isValid() || u.host().isEmpty() || (s != QLatin1String("http") && s != QLatin1String("https"))) return {};
    return u.toString();
}
