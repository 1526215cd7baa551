// A stored 350-line sales invoice opened in the invoice entry form
// (FatDuzenle: the header, the lines copied into the working set, the
// totals, up to the line grid's first page painted) against reading its
// FATURA and FATURAHR rows through the statement layer alone, in
// rotating rounds.
#include "bench/BenchRounds.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/invoice/forms/K_FaturaU.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/Program.h"
#include "shell/settings/AyarVarsayilan.h"
#include "stock/D_StokU.h"
#include "tests/support/FinansModulleri.h"
#include "tests/support/TestDb.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Measures how long a form takes to load an invoice that is already stored, next to a bare read of
// the same rows. One long-lived Ortam prepares everything outside the timed part: a fresh
// database, settings, stock cards, the invoice itself and a form already on screen. The invoice's
// key, left in kod by kaydet, is what ties the two sides together, since ac and oku both fetch by
// it. Setup order matters, because the form is built only after the modules and the invoice exist.
constexpr int kSatir = 350;

db::Field& f(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)); }

struct Ortam : testdb::FinansModulleri {
    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    std::unique_ptr<TD_Stok> stok;
    std::unique_ptr<TD_Fatura> fatura;
    std::unique_ptr<TK_FaturaF> form;
    // Stays 0 until kaydet has posted the header; faturaAcilisi takes 0 or less as a failed setup.
    double kod = 0;
    qint64 okunan = 0;  // values the reference read, so that nothing is left out

    Ortam() {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        AktifKullanici = QStringLiteral("Yetkili");
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        // Messages that reach the hook are answered Yes at once, so an unattended run does not
        // wait on them.
        ZtGenel1->FOnMessageHook = [](bool& accept, TMesajHookType, const QString&, int& result) {
            accept = true;
            result = mrYes;
        };
        ZtGenel1->LoginUserName = QStringLiteral("Yetkili");
        TD_Genel& g = *D_Genel;
        g.Lumora_DB.setParam(QStringLiteral("Database"),
                             testdb::freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB")));
        g.Lumora_DB.connect();
        g.Ayar_Ds.open();
        DefaultAyariYukle(g, QStringLiteral("/prg/"));
        g.Ayar_Ds.edit();
        // Written after the defaults are loaded, which could otherwise overwrite them, and posted
        // before hassasiyet::Oku reads the dataset.
        for (const char* n : {"DVZKUL", "DEPOKUL", "SF_FTOTONO"}) f(g.Ayar_Ds, n).setValue(QStringLiteral("0"));
        g.Ayar_Ds.post();
        hassasiyet::Oku(g.Ayar_Ds);
        modulleriKur();
        stok = std::make_unique<TD_Stok>();
        fatura = std::make_unique<TD_Fatura>();
        db::Connection& c = g.Lumora_DB;
        c.execute(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (1, 'C1', 'Alıcı', '0')"));
        db::Statement ins(c, &c.defaultTransaction());
        // Prepared once and run per card. Card i gets key i and code S followed by i, the same
        // pair that kaydet writes into invoice line i.
        ins.prepare(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BIRIMI, DVZKUL, DEPOKUL, UYARI) "
                                   "VALUES (?, ?, ?, 'Adet', '0', '0', '0')"));
        for (int i = 1; i <= kSatir; ++i) {
            ins.setParams({double(i), QStringLiteral("S%1").arg(i), QStringLiteral("Stok %1").arg(i)});
            ins.execute();
        }
        c.defaultTransaction().commitRetaining();
        kaydet();
        // the form shown on no invoice, as the menu opens it
        form = std::make_unique<TK_FaturaF>();
        form->resize(1200, 700);
        form->show();
        // Handles the events queued by show here, so that the first showing is not charged to a
        // timed round.
        QApplication::processEvents();
    }
    // The invoice stored through the data module.
    void kaydet() {
        FatDurum = 0;
        AlisTarafi = false;
        db::DataSet& h = fatura->Fatura_Ds;
        // Asks only for rows without a key, so no stored invoice is fetched before the new header
        // is inserted.
        fatura->Fatura_Ds.setSql(QStringLiteral("SELECT * FROM FATURA WHERE BLFTKODU IS NULL"));
        h.open();
        h.insert();
        f(h, "BLCRKODU").setValue(1.0);
        f(h, "CARIKODU").setValue(QStringLiteral("C1"));
        f(h, "UNVANI").setValue(QStringLiteral("Alıcı"));
        f(h, "FATURA_NO").setValue(QStringLiteral("A1"));
        f(h, "KPBDVZ_CR").setValue(QStringLiteral("1"));
        f(h, "KPBDVZ_ST").setValue(QStringLiteral("1"));
        db::DataSet& l = fatura->FaturaHr_T;
        for (int i = 1; i <= kSatir; ++i) {
            l.append();
            f(l, "BLSTKODU").setValue(double(i));
            f(l, "STOKKODU").setValue(QStringLiteral("S%1").arg(i));
            f(l, "CINSI").setValue(QStringLiteral("Stok %1").arg(i));
            f(l, "BIRIMI").setValue(QStringLiteral("Adet"));
            f(l, "MIKTARI").setValue(double(1 + i % 5));
            f(l, "KPB_FIYAT").setValue(10.0 + i % 7);
            f(l, "KDV_ORANI").setValue(20.0);
            f(l, "BLSRKODU").setValue(double(i));
            f(l, "UYARI").setValue(QStringLiteral("0"));
            l.post();
        }
        // Called once every line is posted and while the header is still being inserted, ahead of
        // its post.
        fatura->FaturaHareketTopla();
        h.post();
        kod = fatura->KaydedilenFaturaBlKodu;
        h.close();
    }
    // Ours: the form loads the stored invoice and paints the grid's first page.
    void ac() {
        // FatDuzenle takes no argument, so the key must be in this global before the call.
        AcilacakFaturaKodu = kod;
        form->FatDuzenle();
        // repaint draws immediately, where update would only queue the work and leave it outside
        // the measured time.
        form->ZTRXDBGrid1->viewport()->repaint();
    }
    // The reference: the header and line rows read column by column.
    void oku() {
        db::Connection& c = D_Genel->Lumora_DB;
        for (const char* sql : {"SELECT * FROM FATURA WHERE BLFTKODU=?", "SELECT * FROM FATURAHR WHERE BLFTKODU=? "
                                                                        "ORDER BY BLFHKODU"}) {
            db::Statement s(c, &c.defaultTransaction());
            s.prepare(QString::fromLatin1(sql));
            s.setParams({kod});
            s.execute();
            // Each column's value is fetched, nulls included, though only non-null ones are
            // counted; the count keeps growing over the rounds.
            while (s.fetch())
                for (int i = 0; i < s.columnCount(); ++i) okunan += s.value(i).isNull() ? 0 : 1;
        }
    }
};

void faturaAcilisi(benchmark::State& state) {
    // made once and never freed: its windows must not outlive the application object
    static Ortam& o = *new Ortam;
    if (o.kod <= 0) {
        state.SkipWithError("the invoice was not stored");
        return;
    }
    for (auto _ : state) {
        const auto r = bench::donusluTurlar({{"ours", {}, [] { o.ac(); }}, {"ref", {}, [] { o.oku(); }}},
                                            bench::roundCount(7));
        // Checked after the last round: lines left over from an earlier opening would show too, as
        // 700 instead of 350 after two.
        if (o.fatura->FaturaHr_T.recordCount() != kSatir) state.SkipWithError("the form did not load every line");
        bench::oranYaz(state, "invoice_form_open", r[0], r[1]);
    }
}

} // namespace

// One iteration is enough because the repeated rounds are run inside the loop body.
BENCHMARK(faturaAcilisi)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Has to precede QApplication, which picks its platform plugin on construction. A variable set
    // but empty also gets offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
