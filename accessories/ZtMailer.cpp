#include "accessories/ZtMailer.h"

#include "core/general/ZtGenel.h"
#include "reporting/engine/RaporArayuzleri.h"
#include "shell/mainwindow/AnaF.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextEdit>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }

// A report's mail: one message with the PDF attached.
class RaporPostasi : public rapor::ITopluPosta {
public:
    void SetStorageFileName(const QString& Name) override { m_.StorageFileName = Name; }
    bool Gonder(const QString& Adres, const QString& Konu, const QString& Dosya) override {
        m_.ZtGenel = ZtGenel1;
        m_.AliciMail = Adres;
        m_.Konu = Konu;
        m_.EklenecekDosya = Dosya;
        m_.OcxPath = TZtGenelCmp::UtilsDizini() + QStringLiteral("xstandard.ocx");
        return m_.Execute(nullptr, nullptr, QString(), 0, true);
    }

private:
    TZtMailer m_;
};
} // namespace

QString TZtMailer::ProgramDizini() {
    return QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
}

QString TZtMailer::TempDizini() const {
    TZtGenelCmp* g = ZtGenel ? ZtGenel : ZtGenel1;
    const QString d = g ? g->TempDizini() : QDir::tempPath() + QLatin1Char('/');
    QDir().mkpath(d);
    return d;
}

bool TZtMailer::Execute(TZtLangComboBox* Combo, db::DataSet* DataSet, const QString& EMailFieldName, int EKayitSayisi,
                        bool SrkMail) {
    if (OcxPath.isEmpty()) OcxPath = ProgramDizini() + QStringLiteral("xstandard.ocx");
    TMailFormF f(AnaF);
    if (!f.MailDLL.Bagli()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(QStringLiteral("\"ZtMail.DLL\" ") + T("Bulunamadı"));
        return false;
    }
    if (ZtGenel1) ZtGenel1->ControlDilYukle(&f);
    f.Mailer = this;
    f.ZtGenel = ZtGenel;
    f.ZtTSG = ZtTSG;
    f.OcxPath = OcxPath;
    f.FieldCombo = Combo;
    f.Ds = DataSet;
    f.EMailField = EMailFieldName;
    f.KayitSayisi = EKayitSayisi;
    f.OnBitti = OnBitti;
    f.BeforeMailDosya = BeforeMailDosya;
    f.StorageFileName = StorageFileName;
    if (SrkMail) SirketMailAyarla(f);
    f.exec();
    return true;
}

void TZtMailer::SirketMailAyarla(TMailFormF& Form) {
    Form.ModSec(2);
    Form.PanelAlici->setVisible(true);
    Form.findChild<QWidget*>(QStringLiteral("PanelAlanlar"))->setVisible(false);
    if (!Konu.isEmpty()) Form.EdtKonu->setText(Konu);
    Form.EdtAlici->setText(AliciMail);
    if (QFileInfo(EklenecekDosya).isFile()) Form.EkEkle(EklenecekDosya);
    Form.SrkMail = true;
}

void ZtMailerKaydet() {
    rapor::Kayit().TopluPosta = [] { return std::make_unique<RaporPostasi>(); };
}
