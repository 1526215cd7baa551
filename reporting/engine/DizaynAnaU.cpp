#include "reporting/engine/DizaynAnaU.h"

#include "core/general/ZtGenel.h"
#include "platform/print/Printers.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPage.h"
#include "reporting/engine/DizaynPreviewU.h"
#include "reporting/engine/RaporListesi.h"
#include "reporting/engine/RaporNesnesi.h"
#include "reporting/engine/RaporSecU.h"
#include "reporting/engine/ZrpDosya.h"
#include "ui/filter/ZtFiltreKontrol.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace rapor {

Kayitlar& Kayit() {
    static Kayitlar k;
    return k;
}

TZtRapor::TZtRapor() {
    if (Kayit().Betik) FScript = Kayit().Betik();
}

TZtRapor::~TZtRapor() {
    if (FScript) FScript->DynamicDatasetListClear();
}

QString TZtRapor::_(const QString& s) const { return ZtGenel ? ZtGenel->_(s) : s; }

void TZtRapor::Mesaj(const QString& Metin, const QString& Baslik) {
    const QString baslik = Baslik.isEmpty() ? QStringLiteral("Bilgi") : Baslik;
    if (MesajGoster) {
        MesajGoster(Metin, baslik);
        return;
    }
    QMessageBox::information(QApplication::activeWindow(), baslik, Metin);
}

QString TZtRapor::DefRaporBul(const QString& Dosya, const QString& Varsayilan, bool Dizayn) {
    if (!QFileInfo::exists(Dosya)) return Varsayilan;
    PrintingReportSettingFile = Dosya; // label printing reads the settings of this list
    TRaporListesi l;
    l.Yukle(Dosya);
    if (!l.Satirlar.isEmpty() && l.SecenekleriGoster() && !Dizayn) return RaporSec(Dosya, Varsayilan);
    for (const QString& s : std::as_const(l.Satirlar))
        if (s.left(5) == QLatin1String("[def]")) return l.VarsayilanRapor();
    return Varsayilan;
}

int TZtRapor::DefPrinterBul(const QString& Dosya) {
    const int current = platform::printers::CurrentIndex();
    if (!QFileInfo::exists(Dosya)) return current;
    TRaporListesi l;
    l.Yukle(Dosya);
    int index = current;
    const QString genel = l.Deger(QStringLiteral("[*]PRINTER"));
    if (!genel.isEmpty()) index = platform::printers::Index(genel);
    const QString ozel = l.Deger(QStringLiteral("[*]PRINTER_") + RaporHash(PrintingReportFile));
    if (!ozel.isEmpty()) index = platform::printers::Index(ozel);
    return index == -1 ? current : index;
}

int TZtRapor::DefKopyaBul(const QString& Dosya) {
    if (!QFileInfo::exists(Dosya)) return 1;
    TRaporListesi l;
    l.Yukle(Dosya);
    int copies = 1;
    auto number = [](const QString& v) {
        bool ok = false;
        const int n = v.trimmed().toInt(&ok);
        return ok ? n : 1;
    };
    const QString genel = l.Deger(QStringLiteral("[*]COPY"));
    if (!genel.isEmpty()) copies = number(genel);
    const QString ozel = l.Deger(QStringLiteral("[*]COPY_") + RaporHash(PrintingReportFile));
    if (!ozel.isEmpty()) copies = number(ozel);
    return copies;
}

QString TZtRapor::RaporSec(const QString& Dosya, const QString& Varsayilan) {
    PrintingReportSettingFile = Dosya;
    TRaporSecF form(this, true, QApplication::activeWindow());
    form.FFileName = Dosya;
    form.FVarsayilan = Varsayilan;
    form.exec();
    return form.FReportSelected;
}

void TZtRapor::Ayarla(const QString& Dosya, const QString& Varsayilan, bool aTasarimYapabilsin) {
    TRaporSecF form(this, false, QApplication::activeWindow());
    form.FFileName = Dosya;
    form.FVarsayilan = Varsayilan;
    if (!aTasarimYapabilsin) {
        form.ButtonTasarla->setEnabled(false);
        form.ButtonYeni->setEnabled(false);
        form.ButtonDbDizayn->setEnabled(false);
    }
    form.exec();
}

void TZtRapor::run(const QString& Dosya, const QString& Kind, int PrnIndex, bool Lock, const QString& Pdf) {
    std::unique_lock<std::recursive_mutex> lock(FPrintCriticalSection, std::defer_lock);
    if (Lock) lock.lock();
    PrintingReportFile = Dosya;
    TDizaynPreviewF form(this);
    form.Filename = Dosya;
    form.FProcess = Kind;
    form.PDFFileName = Pdf;
    form.DefaultPrinterIndex = PrnIndex;
    form.Printer = Yazici;
    form.Button1Click();
}

void TZtRapor::Print(const QString& Dosya, int PrnIndex) { run(Dosya, QStringLiteral("Print"), PrnIndex, true); }
void TZtRapor::Preview(const QString& Dosya, int PrnIndex) { run(Dosya, QStringLiteral("Preview"), PrnIndex, false); }
void TZtRapor::EMail(const QString& Dosya, const QString& APDFFileName) {
    run(Dosya, QStringLiteral("EMail"), -1, true, APDFFileName);
}
void TZtRapor::Pdf(const QString& Dosya) { run(Dosya, QStringLiteral("PDF"), -1, true); }
void TZtRapor::Txt(const QString& Dosya) { run(Dosya, QStringLiteral("TXT"), -1, true); }
void TZtRapor::Qrp(const QString& Dosya) { run(Dosya, QStringLiteral("QRP"), -1, true); }

void TZtRapor::ExportReport(const QString& AZrpFileName, const QString& AExportFile, const QString& AExportType) {
    struct Clear {
        TZtRapor& r;
        ~Clear() {
            r.DefaultSaveFileName.clear();
            r.DefaultSaveDialogFileName.clear();
        }
    } clear{*this};
    DefaultSaveFileName = AExportFile;
    run(AZrpFileName, AExportType, -1, false);
}

void TZtRapor::OpenQrp(const QString& Dosya) {
    report::PageStore pages;
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly) || !pages.load(f)) {
        Mesaj(pages.loadError().isEmpty() ? _(QStringLiteral("\"%1\" hazır rapor dosyası okunamadı.")).arg(Dosya) : pages.loadError());
        return;
    }
    report::Preview(pages, nullptr, QFileInfo(Dosya).completeBaseName());
}

namespace {
// The design's last text-mode report, or null.
TRaporNesnesi* lastText(Nesneler& d) {
    TRaporNesnesi* last = nullptr;
    for (auto& c : d)
        if (c->ClassName() == QLatin1String("TZReport") && c->Tag() != -100) last = c.get();
    return last;
}
TRaporNesnesi* columnHeader(TRaporNesnesi& r) {
    for (const auto& b : r.Children())
        if (b->ClassName() == QLatin1String("TZRBand") && b->Get(QStringLiteral("BandType")) == QLatin1String("zbtColumnHeader"))
            return b.get();
    return nullptr;
}
} // namespace

QList<QWidget*> TZtRapor::EkranFormlari() {
    QList<QWidget*> out;
    for (QWidget* w = QApplication::activeWindow(); w && !out.contains(w);
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        out << w;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* w : all)
        if (w->isVisible() && !out.contains(w)) out << w;
    for (QWidget* w : all)
        if (!out.contains(w)) out << w;
    return out;
}

bool TZtRapor::IsFileZReport(const QString& RFileName) {
    try {
        Nesneler d = ZrpYukle(VeritabaniDosyasi(RFileName));
        return lastText(d) != nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

int TZtRapor::GetDetailCount(const QString& Dosya) {
    TDizaynPreviewF f(this);
    f.LoadReportFile(Dosya);
    TRaporNesnesi* r = lastText(f.Kontroller());
    if (!r) return 0;
    TRaporNesnesi* h = columnHeader(*r);
    return r->GetInt(QStringLiteral("Height")) - (h ? h->GetInt(QStringLiteral("Height")) : 0);
}

bool TZtRapor::GetHasDetailHeader(const QString& Dosya) {
    TDizaynPreviewF f(this);
    f.LoadReportFile(Dosya);
    TRaporNesnesi* r = lastText(f.Kontroller());
    return r && columnHeader(*r);
}

QSize TZtRapor::GetQrDBImageSize(const QString& Dosya) {
    if (!Dosya.toLower().endsWith(QLatin1String(".zrp"))) return {0, 0};
    TDizaynPreviewF f(this);
    f.LoadReportFile(Dosya);
    QSize size(0, 0);
    bool found = false;
    for (auto& c : f.Kontroller())
        c->Walk([&](TRaporNesnesi& o) {
            if (!found && o.ClassName() == QLatin1String("TQRDBImage") && o.Name != QLatin1String("Dpst_TQRDBImage")) {
                found = true;
                size = QSize(o.GetInt(QStringLiteral("Width")), o.GetInt(QStringLiteral("Height")));
            }
        });
    return size;
}

void TZtRapor::GetFormPropValue(TRaporNesnesi& aQRMemo) {
    try {
        QStringList lines = aQRMemo.Get(QStringLiteral("Lines")).replace(QLatin1Char('.'), QLatin1Char('\n')).split(QLatin1Char('\n'));
        QString command;
        for (const QString& l : std::as_const(lines))
            if (l.section(QLatin1Char('='), 0, 0) == QLatin1String("Command")) {
                command = l.section(QLatin1Char('='), 1);
                break;
            }
        if (command.toLower() != QLatin1String("getpropvalue") || lines.size() < 4) return;
        lines.removeFirst();
        QWidget* form = (Formlar ? Formlar() : EkranFormlari()).value(0);
        // the active child of a multi-document frame
        if (auto* mdi = form ? form->findChild<QMdiArea*>() : nullptr; mdi && mdi->activeSubWindow())
            form = mdi->activeSubWindow()->widget();
        if (!form) return;
        const QString cls = QString::fromLatin1(form->metaObject()->className()).section(QStringLiteral("::"), -1);
        if (cls.compare(lines[0], Qt::CaseInsensitive) != 0) return;
        QObject* c = form->findChild<QObject*>(lines[1]);
        if (!c) return;
        const QMetaObject* m = c->metaObject();
        for (int i = 0; i < m->propertyCount(); ++i) {
            const QMetaProperty p = m->property(i);
            if (QString::fromLatin1(p.name()).compare(lines[2], Qt::CaseInsensitive) != 0) continue;
            const QString value = p.read(c).toString();
            const QString text = aQRMemo.Get(QStringLiteral("Lines"));
            aQRMemo.Set(QStringLiteral("Lines"), text.isEmpty() ? value : text + QLatin1Char('\n') + value);
            return;
        }
    } catch (...) {
    }
}

void TZtRapor::Dizayn(const QString& Dosya) {
    const QString ext = QFileInfo(Dosya).suffix().toLower();
    if (ext == QLatin1String("prn")) {
        Mesaj(_(QStringLiteral("prn uzantılı dosyalar için tasarım özelliği yoktur.")));
        return;
    }
    if (!ext.isEmpty() && ext != QLatin1String("zrp")) {
        if (!FSablonDizayner && Kayit().SablonDizayner) FSablonDizayner = Kayit().SablonDizayner();
        if (!FSablonDizayner) {
            Mesaj(_(QStringLiteral("Şablon rapor tasarımcısı bu sürümde kullanılamıyor.")));
            return;
        }
        FSablonDizayner->Goster(*this, Dosya);
        return;
    }
    std::unique_ptr<IRaporDizayner> d = Kayit().Dizayner ? Kayit().Dizayner() : nullptr;
    if (!d) {
        Mesaj(_(QStringLiteral("Rapor tasarımcısı bu sürümde kullanılamıyor.")));
        return;
    }
    // the form parameters of the form that was active before: the first of
    // the screen's forms, the second when the first is the report list
    const QList<QWidget*> forms = Formlar ? Formlar() : EkranFormlari();
    QWidget* form = forms.value(0);
    if (qobject_cast<TRaporSecF*>(form)) form = forms.value(1);
    if (form) {
        for (QObject* c : form->findChildren<QObject*>()) {
            const QVariant v = c->property("F_ZtRaporText");
            if (v.isValid() && !v.toString().trimmed().isEmpty() && !c->objectName().isEmpty())
                ParametreList << QStringLiteral("#%1.%2|%3")
                                     .arg(QString::fromLatin1(form->metaObject()->className()), c->objectName(),
                                          v.toString());
        }
    }
    struct Clear {
        TZtRapor& r;
        ~Clear() {
            r.FDizaynForm = nullptr;
            for (qsizetype i = r.ParametreList.size(); i-- > 0;)
                if (r.ParametreList[i].startsWith(QLatin1Char('#'))) r.ParametreList.removeAt(i);
        }
    } clear{*this};
    FDizaynForm = d.get();
    d->Dizayn(*this, Dosya);
}

QString TZtRapor::VeritabaniDosyasi(const QString& Dosya) {
    if (!Dosya.contains(QLatin1String("database:")) || !ZtDBDosya || !ZtGenel) return Dosya;
    if (!ZtDBDosya->FiltreKonumlan(ZtDbDosyaProgramTanimi + QStringLiteral("_1"))) return Dosya;
    const QString ad = QString(Dosya).remove(QStringLiteral("database:"));
    const QString base = QFileInfo(QString(ad).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (base.isEmpty()) return Dosya;
    const QString hedef = QDir(ZtGenel->TempDizini()).filePath(base);
    return ZtDBDosya->DosyaKaydet(ad, hedef) ? hedef : Dosya;
}

void TZtRapor::SetAllDbConn(const std::vector<TZtAdConnection*>& Conns, const QStringList& Names) {
    ZtDbConnAllComp = Conns;
    ZtDbConnAllName = Names;
}

void TZtRapor::SetAllDbDosya(const std::vector<IDBDosyaDeposu*>& Stores, const QStringList& Names) {
    ZtDbDosyaAllComp = Stores;
    ZtDbDosyaAllName = Names;
}

bool TZtRapor::CompileScript(const QString& ScriptStr) {
    if (!ScriptCompile) return true;
    return FScript && FScript->CompileScript(*this, ScriptStr);
}
db::DataSet* TZtRapor::InternalGetDataSet(const QString& DataStr) {
    return FScript ? FScript->InternalGetDataSet(DataStr) : nullptr;
}
db::DataSet* TZtRapor::InternalQuery(const QString& Sql, const QString& ConnectionName) {
    return FScript ? FScript->InternalQuery(Sql, ConnectionName) : nullptr;
}
void TZtRapor::PSScriptCompImport() {
    if (FScript) FScript->PSScriptCompImport();
}
void TZtRapor::PSScriptExecImport() {
    if (FScript) FScript->PSScriptExecImport();
}
void TZtRapor::PSScriptCompile() {
    if (FScript) FScript->PSScriptCompile();
}
void TZtRapor::PSScriptExecute() {
    if (FScript) FScript->PSScriptExecute();
}
db::DataSet* TZtRapor::DynamicDatasetAdd(const QString& ADb, const QString& AName, const QString& ASql,
                                         const QString& AMasterTable) {
    return FScript ? FScript->DynamicDatasetAdd(*this, ADb, AName, ASql, AMasterTable) : nullptr;
}
db::DataSet* TZtRapor::DynamicDatasetOpen(const QString& ADb, const QString& AName, const QString& ASql,
                                          const QString& AMasterTable) {
    return FScript ? FScript->DynamicDatasetOpen(*this, ADb, AName, ASql, AMasterTable) : nullptr;
}
db::DataSet* TZtRapor::DynamicDatasetFind(const QString& AName) {
    return FScript ? FScript->DynamicDatasetFind(AName) : nullptr;
}
void TZtRapor::DynamicDatasetListClear() {
    if (FScript) FScript->DynamicDatasetListClear();
}

void TZtRapor::DoGetDataSet(const QString& DataStr, db::DataSet*& Gdataset) {
    if (OnGetDataSet) OnGetDataSet(*this, DataStr, Gdataset);
    if (!Gdataset && FScript) Gdataset = FScript->DynamicDatasetFind(DataStr);
}

void TZtRapor::DoGetParam(QObject*& Component, const QString& ParamStr, QString& GValue) {
    if (!ParamStr.startsWith(QLatin1Char('#'))) {
        if (OnGetParam) OnGetParam(*this, Component, ParamStr, GValue);
        return;
    }
    GValue = QStringLiteral(" ");
    const QString rest = ParamStr.mid(1);
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    const QString cls = dot < 0 ? rest : rest.left(dot);
    const QString name = dot < 0 ? QString() : rest.mid(dot + 1);
    const QList<QWidget*> forms = Formlar ? Formlar() : EkranFormlari();
    for (QWidget* f : forms) {
        if (QString::fromLatin1(f->metaObject()->className()) != cls) continue;
        if (name.trimmed().isEmpty()) return;
        QObject* c = f->findChild<QObject*>(name);
        if (!c) return;
        if (auto* d = qobject_cast<TZtFiltreDateEdit*>(c)) {
            if (d->Date().isValid()) GValue = d->text();
            return;
        }
        // a password never leaves its edit
        if (auto* e = qobject_cast<QLineEdit*>(c); e && e->echoMode() != QLineEdit::Normal) return;
        for (const char* p : {"text", "currentText", "plainText"}) {
            const QVariant v = c->property(p);
            if (v.isValid()) {
                GValue = v.toString();
                return;
            }
        }
        return;
    }
}

void TZtRapor::DoGetPrinter(int& PrnIndex) {
    if (OnGetPrinterIndex) OnGetPrinterIndex(*this, PrnIndex);
}

void TZtRapor::DoGetPrinterCopies(int& Copies) {
    if (OnGetPrinterCopies) OnGetPrinterCopies(*this, Copies);
}

void TZtRapor::DoGetSqlContent(TRaporNesnesi& QrMemo) {
    if (OnGetSQLContent) OnGetSQLContent(*this, QrMemo);
}

void TZtRapor::DoGetMailAdress(QString& MailAdress) {
    MailAdress.clear();
    if (OnGetMailAdress) OnGetMailAdress(*this, MailAdress);
}

void TZtRapor::DoBeforeReportPrint(report::PageReport* Report, report::CompositeReport* Composite) {
    if (OnBeforeReportPrint) OnBeforeReportPrint(*this, Report, Composite);
}

void TZtRapor::DoAfterReportPrint(report::PageReport* Report, report::CompositeReport* Composite) {
    if (OnAfterReportPrint) OnAfterReportPrint(*this, Report, Composite);
}

void TZtRapor::DoLabelPrint(report::ReportItem& Label, QString& Value) {
    if (OnLabelPrint) OnLabelPrint(*this, Label, Value);
}

} // namespace rapor
