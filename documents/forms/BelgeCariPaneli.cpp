/*
 * Builds the customer box of a document form: controls bound to columns of one data source, laid
 * out as captioned rows. The constructor works in three passes, first creating and binding the
 * controls, then placing them in the grid, and last giving the edits to the Enter-key helper. A
 * new field therefore has to be added in each pass.
 */
#include "documents/forms/BelgeCariPaneli.h"

#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtTusFiltresi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

TBelgeCariPaneli::TBelgeCariPaneli(QWidget* Ust, db::DataSource* Kaynak) : QGroupBox(Ust) {
    setObjectName(QStringLiteral("GroupBoxCari"));
    setFixedWidth(337);
    // Being generic, it returns the control with its own type, so one helper serves texts, edits
    // and memos without casts. The object name and the column are given apart because they can
    // differ, as DBEditTIC_UNVANI shows UNVANI.
    auto bagla = [this, Kaynak](auto* k, const char* ad, const char* alan) {
        k->setObjectName(QString::fromLatin1(ad));
        k->SetDataSource(Kaynak);
        k->SetDataField(QString::fromLatin1(alan));
        return k;
    };
    DBTextBLCRKODU = bagla(new TsDBText(this), "DBTextBLCRKODU", "BLCRKODU");
    // Qt's default tab order follows creation, so the edits are created in the order in which the
    // rows below show them.
    DBEditCARIKODU = bagla(new TsDBEdit(this), "DBEditCARIKODU", "CARIKODU");
    DBEditTIC_UNVANI = bagla(new TsDBEdit(this), "DBEditTIC_UNVANI", "UNVANI");
    DBEditADISOYADI = bagla(new TsDBEdit(this), "DBEditADISOYADI", "ADISOYADI");
    DBEditVERGI_DAIRE = bagla(new TsDBEdit(this), "DBEditVERGI_DAIRE", "VERGI_DAIRE");
    DBEditVERGI_NO = bagla(new TsDBEdit(this), "DBEditVERGI_NO", "VERGI_NO");
    DBEditE_MAIL = bagla(new TsDBEdit(this), "DBEditE_MAIL", "E_MAIL");
    DBMemoADRES1 = bagla(new TsDBMemo(this), "DBMemoADRES1", "ADRES1");
    DBMemoADRES1->setMaximumHeight(44);
    DBEditULKESI = bagla(new TsDBEdit(this), "DBEditULKESI", "ULKESI");
    DBEditIL1 = bagla(new TsDBEdit(this), "DBEditIL1", "IL1");
    DBEditILCE1 = bagla(new TsDBEdit(this), "DBEditILCE1", "ILCE1");
    DBEditTEL1 = bagla(new TsDBEdit(this), "DBEditTEL1", "TEL1");
    DBEditCEP_TEL = bagla(new TsDBEdit(this), "DBEditCEP_TEL", "CEP_TEL");

    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 4, 4, 4);
    g->setVerticalSpacing(1);
    int r = 0;
    // The caption and its controls share row r, which moves on only in the last call. Tax number
    // and e-mail are the sixth call, so both stand side by side in row 5.
    auto satir = [&](const char* baslik, QList<QWidget*> k) {
        const QString b = QString::fromUtf8(baslik);
        g->addWidget(new QLabel(ZtGenel1 ? ZtGenel1->_(b) : b, this), r, 0);
        auto* h = new QHBoxLayout;
        for (QWidget* w : k) h->addWidget(w);
        g->addLayout(h, r++, 1);
    };
    satir("Bil.Cr.Kodu", {DBTextBLCRKODU});
    satir("Cr.Kodu", {DBEditCARIKODU});
    satir("Tic.Ünvanı", {DBEditTIC_UNVANI});
    satir("Yetkilisi", {DBEditADISOYADI});
    satir("Vergi Dairesi", {DBEditVERGI_DAIRE});
    satir("Vrg. No / E-Mail", {DBEditVERGI_NO, DBEditE_MAIL});
    satir("Adres", {DBMemoADRES1});
    satir("Ülke / İl / İlçe", {DBEditULKESI, DBEditIL1, DBEditILCE1});
    satir("Telefon 1 / Cep", {DBEditTEL1, DBEditCEP_TEL});
    // The edits are listed in reading order. The address memo is left out, as is the code text,
    // which takes no typing.
    tusfiltre::EnterIleGec(Ust, {DBEditCARIKODU, DBEditTIC_UNVANI, DBEditADISOYADI, DBEditVERGI_DAIRE, DBEditVERGI_NO,
                                 DBEditE_MAIL, DBEditULKESI, DBEditIL1, DBEditILCE1, DBEditTEL1, DBEditCEP_TEL});
}
