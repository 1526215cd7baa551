// The main window's glue of the usage counters, their upload, the settings
// download and the news download. Without registered makers none of it runs.
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/CevrimiciArayuz.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/ZtNotifyArayuz.h"

#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtKurulum.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionToolButton>
#include <QSysInfo>
#include <QToolButton>

anaf::TCevrimiciServisler anaf::CevrimiciServisler;

namespace {

const QString kPrgKodu = QString::fromLatin1(anaf::ProgramKodu);

db::Connection* sirketDb() { return D_Sirket ? &D_Sirket->Sirket_DB : nullptr; }

QString musteriNo() { return kurulum::deger(QStringLiteral("MusteriNo"), QString()); }

// Paints the bell over the button's own panel.
class TZilBoyaci : public QObject {
public:
    TZilBoyaci(TAnaF* Ana, QToolButton* Zil) : QObject(Zil), ana_(Ana), zil_(Zil) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != zil_ || e->type() != QEvent::Paint || !ana_->ZtNotifyClient) return false;
        QPainter p(zil_);
        QStyleOptionToolButton opt;
        opt.initFrom(zil_);
        if (zil_->underMouse()) opt.state |= QStyle::State_MouseOver | QStyle::State_AutoRaise;
        zil_->style()->drawPrimitive(QStyle::PE_PanelButtonTool, &opt, &p, zil_);
        ana_->SpeedButtonNotifyPaint(p);
        return true;
    }

private:
    TAnaF* ana_;
    QToolButton* zil_;
};

} // namespace

void TAnaF::CevrimiciOlustur() {
    if (ZtNotifyClient && SpeedButtonNotify) {
        SpeedButtonNotify->setText(QString());
        SpeedButtonNotify->setMinimumSize(28, 24);
        SpeedButtonNotify->installEventFilter(new TZilBoyaci(this, SpeedButtonNotify));
    }
    if (!anaf::CevrimiciServisler.AnalyzerClient) return;
    ZtAnalyzerClient = anaf::CevrimiciServisler.AnalyzerClient(this);
    if (!ZtAnalyzerClient) return;
    ZtAnalyzerClient->SetComponent(kPrgKodu, ZtGenel1, sirketDb());
    // the counter outlives no main window
    QPointer<TAnaF> ana(this);
    FormSayaci = [ana](const QString& Sinif) {
        if (ana && ana->ZtAnalyzerClient && ana->ZtAnalyzerClient->Counter) ana->ZtAnalyzerClient->AddLogCounter(Sinif, 1);
    };
}

void TAnaF::SpeedButtonNotifyPaint(QPainter& P) {
    if (ZtNotifyClient && SpeedButtonNotify) ZtNotifyClient->PaintNotifyButton(P, SpeedButtonNotify->rect());
}

void TAnaF::CevrimiciGiris() {
    NotifyServerOlustur();
    if (ZtNotifyClient) {
        ZtNotifyClient->SetComponent(ZtGenel1, sirketDb(), kPrgKodu);
        ZtNotifyClient->SetEnabled(true);
    }
    if (ZtAnalyzerClient) ZtAnalyzerClient->CreateAndOpenTable();
    AnalyzerServerOlustur();
    AnalyzerClientAyarla();
}

void TAnaF::NotifyServerOlustur() {
    if (ZtNotifyServer || !anaf::CevrimiciServisler.NotifyServer) return;
    try {
        ZtNotifyServer = anaf::CevrimiciServisler.NotifyServer(this);
        if (!ZtNotifyServer) return;
        ZtNotifyServer->OldDataBaseSytem = true;
        ZtNotifyServer->SetComponent(kPrgKodu, musteriNo(), true, sirketDb(), ZtGenel1);
    } catch (const std::exception&) {
        // the news download stays off
    }
}

void TAnaF::AnalyzerServerOlustur() {
    if (ZtAnalyzerServer || !anaf::CevrimiciServisler.AnalyzerServer || !sirketDb() || !sirketDb()->connected())
        return;
    try {
        TZtAnalyzerServerArayuz* s = anaf::CevrimiciServisler.AnalyzerServer(this);
        if (!s) return;
        s->SetComponent(ZtGenel1, sirketDb(), ZtGenel1->LoginUserName, musteriNo());
        s->SetActive(FSAyar.StoredValue1(QStringLiteral("SERVERCLIENT"))
                         .toString()
                         .compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
        s->OnSendData = [s] {
            try {
                s->AddUniqueLog(kPrgKodu, QStringLiteral("WIN_VERSION"),
                                QString::number(QSysInfo::kernelVersion().section(QLatin1Char('.'), 0, 0).toInt() & 0x7F));
                s->AddUniqueLog(kPrgKodu, QStringLiteral("PRG_VERSION"), QString(ProgramSurumu).remove(QLatin1Char('s')));
            } catch (const std::exception&) {
                // sent without them
            }
        };
        s->AnaPrgKodu = kPrgKodu;
        s->OnGetSettingsChange = [this] { AnalyzerSettingsChange(); };
        ZtAnalyzerServer = s;
    } catch (const std::exception&) {
        // the upload stays off
    }
}

void TAnaF::AnalyzerClientAyarla() {
    if (!ZtAnalyzerServer || !ZtAnalyzerClient || !ZtGenel1) return;
    ZtAnalyzerClient->UserName = ZtGenel1->LoginUserName;
    ZtAnalyzerClient->Counter = ZtAnalyzerServer->Counter;
    ZtAnalyzerClient->Unique = ZtAnalyzerServer->Unique;
    if (ZtAnalyzerClient->Counter || ZtAnalyzerClient->Unique) AnalyzerUniqueFacts();
}

void TAnaF::AnalyzerUniqueFacts() {
    if (!ZtAnalyzerClient || !ZtAnalyzerClient->Unique) return;
    if (EFaturaKullan() && SeciliEntegrator >= 1 && SeciliEntegrator <= 3) {
        static const char* const adlar[] = {"DTP", "EDM", "IZIBIZ"};
        ZtAnalyzerClient->AddLogUnique(UT_efaturaEntegrator, QString::fromLatin1(adlar[SeciliEntegrator - 1]));
    }
    ZtAnalyzerClient->AddLogUnique(UT_winBitOs, QSysInfo::WordSize == 64 ? QStringLiteral("64") : QStringLiteral("32"));
}

void TAnaF::SetAnalyzer() {
    if (!ZtAnalyzerClient || !(ZtAnalyzerClient->Counter || ZtAnalyzerClient->Unique)) return;
    ZtAnalyzerClient->CreateAndOpenTable();
    AnalyzerUniqueFacts();
}

void TAnaF::AnalyzerSettingsChange() {
    if (anaf::CevrimiciServisler.ServerSettingsIndir && ZtAnalyzerServer) {
        try {
            anaf::CevrimiciServisler.ServerSettingsIndir(ZtGenel1, ZtAnalyzerServer->AnaPrgKodu);
        } catch (const std::exception&) {
            // the old file stays
        }
    }
    ServerAyarlariniYukle();
}

void TAnaF::CevrimiciKapat() {
    if (ZtNotifyClient) {
        ZtNotifyClient->SetEnabled(false);
        ZtNotifyClient->NotifyListClear(true);
    }
    delete ZtNotifyServer;
    ZtNotifyServer = nullptr;
    if (ZtAnalyzerServer) ZtAnalyzerServer->SetActive(false);
}

void TAnaF::CevrimiciBitir() {
    if (ZtAnalyzerClient) {
        if (ZtAnalyzerClient->Unique || ZtAnalyzerClient->Counter) ZtAnalyzerClient->ExportToTable();
        FormSayaci = nullptr;
        delete ZtAnalyzerClient;
        ZtAnalyzerClient = nullptr;
    }
    delete ZtAnalyzerServer;
    ZtAnalyzerServer = nullptr;
    delete ZtNotifyClient;
    ZtNotifyClient = nullptr;
    delete ZtNotifyServer;
    ZtNotifyServer = nullptr;
}
