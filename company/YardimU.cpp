/*
 * Shows the installation text in a read-only, unwrapped memo that fills the form below its header.
 * The text is read on the first show unless Yukle ran earlier; yuklendi_ carries that fact between
 * the two.
 */
#include "company/YardimU.h"

#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "core/util/DosyaBul.h"
#include "ui/forms/ZTFormHeader.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QVBoxLayout>

TYardimF::TYardimF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("YardimF"));
    auto* header = new TZTFormHeader(this);
    header->setObjectName(QStringLiteral("ZTFormHeader1"));
    header->SetTitle(QString::fromUtf8("DRAVOSEN Lumora Kurulum Yardımı"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(header);
    l->addWidget(Memo1, 1);
    resize(640, 480);
}

void TYardimF::Yukle(const QString& Klasor) {
    // Set before the file is looked for, so a missing file is not searched for again on each later
    // show.
    yuklendi_ = true;
    QFile f(DosyaBul(Klasor.isEmpty() ? TZtGenelCmp::ProgramDizini() : Klasor, QStringLiteral("KURULUM.TXT")));
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) {
        Memo1->setPlainText(QString::fromUtf8("Yardım dosyası bulunamadı"));
        return;
    }
    const QByteArray veri = f.readAll();
    // a file written on Windows is Windows-1254; UTF-8 is read as such
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString metin = utf8(veri);
    // The error state is known only after the conversion above. In Windows-1254 the letter ş is
    // byte 0xFE, which UTF-8 never contains, so such a file lands here; Latin-1 is the last resort
    // where Qt lacks that codec.
    if (utf8.hasError()) {
        QStringDecoder tr("windows-1254");
        metin = tr.isValid() ? QString(tr(veri)) : QString::fromLatin1(veri);
    }
    Memo1->setPlainText(metin);
}

void TYardimF::showEvent(QShowEvent* e) {
    setWindowTitle(AnaPencereBasligi());
    if (!yuklendi_) Yukle();
    TZtFormBaseF::showEvent(e);
}
