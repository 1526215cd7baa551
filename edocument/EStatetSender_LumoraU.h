#pragma once
// The send engine of the e-invoice list: one invoice at a time it connects
// to the integrator, refuses one whose support has ended, has the component
// build and check the invoice's UBL-TR text, sends it as an e-invoice or an
// e-archive invoice (the component writes the answer into FATURA while the
// send runs), keeps a copy of the sent text and fetches the PDF. It also
// asks the states of sent invoices, records an invoice the integrator
// already holds by its GUID and fetches PDFs.
//
// Settings, "EEntegrator.ini" section "EBelge" (empty by default):
//   GumrukPostaKutusuIhracat  the customs postbox of export invoices (scenario 3)
//   GumrukPostaKutusuYolcu    the customs postbox of goods carried by passengers (scenario 4)
// A blank one refuses the send of its invoices with a message.
#include "edocument/ZtEFatura_LumoraU.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class TZtAdConnection;
class TZtAdQuery;
class TZtTessaroGenelCmp;

enum THataTuru { htOk, htFaturaBulunamadi, htFaturaBulunamadiEntegrator, htEksikBilgi, htBaglantiHatasi, htGonderimHatasi };

struct TSendStatus {
    bool Sonuc = false;
    QString Mesaj;
    THataTuru HataTuru = htOk;
    QByteArray PDFFile;
    QString PDFFileName;
    QString GUID;
    bool AttachPDF = false;
};

struct TFaturaDurum {
    bool Sonuc = false;
    QString Mesaj;
    int InvState = 0;
    QString InvDesc;
};

class TEStatetSender_Lumora : public QObject {
public:
    explicit TEStatetSender_Lumora(QObject* AOwner = nullptr);
    ~TEStatetSender_Lumora() override;

    // False, with the reason in KurulumHatasi, when the sender could not be
    // made ready; every operation then reports that reason and sends nothing.
    bool SetComponent(const QString& APRGKODU, qint64 ABLSIRKETKODU, qint64 AYIL, TZtTessaroGenelCmp& AZtGenel,
                      TZtAdConnection& ASirket_DB, TZtAdConnection& ATessaro_DB);
    QString KurulumHatasi;
    bool Hazir() const { return hazir_; }
    TZtAdConnection* Baglanti() const { return FTessaro_DB; }

    bool ConnectEFT();
    QString ConnectErrorStr;
    TSendStatus SendInovice(qint64 ABLFTKODU);
    // The state and number of an invoice the integrator holds, by its typed GUID.
    void ManeulFaturaOnayla(qint64 ABLFTKODU, const QString& AGUID, bool AttachPDF, TSendStatus& ASendStatus);
    TFaturaDurum FaturaDurumSorgulama(int AEFATURA_TURU, const QString& AGUID);
    bool GetPDF(const QString& AEFATURA_GUID, const QString& APDFDizini, bool AEasriv);
    bool EntegratorDestekBitti();
    QDate EntegratorBitisTarihi();

    std::unique_ptr<TZtEFatura_Lumora> FEFatura;
    TParty EEfaturaSenderParty;
    QStringList IsTuruItems, IsTuruValues;
    bool FATURADAN_BILGI_AL = false;

    // The copy of a sent document and the PDF file of a GUID.
    QString GidenDosyasi(const QString& GUID) const;
    QString PDFDosyasi(const QString& GUID) const;

private:
    bool EFaturaKullan();
    void GonderimBilgileriDoldur(ZtEF_SenderType& G, db::DataSet& Fatura, db::DataSet& Ayar, db::DataSet& Cari);
    bool PostaKutusuAl(db::DataSet& Fatura, QString& PostBox, TSendStatus& S);
    bool SenaryoKontrol(db::DataSet& Fatura, db::DataSet& Cari, TSendStatus& S);
    QString Gonder(bool EArsiv, db::DataSet& Fatura, db::DataSet& Ayar, db::DataSet& Cari, TSendStatus& S);
    // Fetches into a temporary name and keeps the file only when it is a PDF.
    bool PDFIndir(const QString& GUID, bool EArsiv);

    QString FPRGKODU;
    qint64 FBLSIRKETKODU = 0;
    TZtTessaroGenelCmp* FZtGenel = nullptr;
    TZtAdConnection *FTessaro_DB = nullptr, *FSirket_DB = nullptr;
    std::unique_ptr<TZtAdQuery> FAyarQ, FSirketQ;
    bool hazir_ = false;
};

// The invoice module's send (FaturaEBelge.Gonder) through the sender.
void EFaturaGonderimKaydet();

// The e-invoice list's condition of mode 2 (sent, state not final) and 3
// (sent, state final) on FATURA F; empty for mode 1. State 33 is final for
// scenarios 1, 3 and 4; an invoice of another scenario (none, or an older
// row's value) counts every other state as not final.
QString EFaturaDurumSarti(int Mod);

// A run of sends over the chosen invoices: each one is tried, each failure
// is listed with its invoice number, the last status is kept.
struct TGonderimCalismasi {
    TSendStatus Son;
    int Gonderilen = 0;
    QStringList Hatalar;  // "<fatura no>: <mesaj>"
};
TGonderimCalismasi EFaturalariGonder(TEStatetSender_Lumora& Gonderici, const QList<qint64>& FaturaKodlari);

// Whether the file begins as a PDF does ("%PDF-").
bool PDFDosyasiMi(const QString& Dosya);
// The adapter's PDF of a GUID into Hedef: fetched under a temporary name and
// put in Hedef's place only when it is a whole PDF; false otherwise, Hedef
// then as it was.
bool PDFIndir(IZtEFATURA& Adapter, const QString& GUID, const QString& Hedef, bool EArsiv, TIslemYonu Yon);
