<?xml version="1.0" encoding="UTF-8"?>
<!-- View of an e-archive invoice of an internet sale (UBL-TR Invoice) as an HTML page. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:inv="urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"
    xmlns:cac="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"
    xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"
    exclude-result-prefixes="inv cac cbc">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>

  <xsl:template match="/inv:Invoice">
    <html>
      <head>
        <meta charset="UTF-8"/>
        <title>e-Arşiv Fatura <xsl:value-of select="cbc:ID"/></title>
        <style>
          body { font-family: sans-serif; font-size: 10pt; margin: 16px; }
          h1 { font-size: 16pt; text-align: center; }
          table { border-collapse: collapse; width: 100%; margin-top: 8px; }
          td, th { border: 1px solid #999; padding: 3px 5px; }
          th { background: #eee; }
          td.sayi { text-align: right; }
          .taraf { width: 49%; display: inline-block; vertical-align: top; }
        </style>
      </head>
      <body>
        <h1>e-ARŞİV FATURA</h1>
        <p id="internetSatisi" style="text-align: center">İnternet Satışı</p>
        <div class="taraf" id="satici">
          <b>Satıcı</b><br/>
          <xsl:apply-templates select="cac:AccountingSupplierParty/cac:Party"/>
        </div>
        <div class="taraf" id="alici">
          <b>Sayın</b><br/>
          <xsl:apply-templates select="cac:AccountingCustomerParty/cac:Party"/>
        </div>
        <table id="baslik">
          <xsl:for-each select="cac:AccountingSupplierParty/cac:Party/cbc:WebsiteURI">
            <tr><th>Web Adresi</th><td><xsl:value-of select="."/></td></tr>
          </xsl:for-each>
          <xsl:for-each select="cac:PaymentMeans">
            <tr><th>Ödeme Şekli</th><td><xsl:value-of select="cbc:PaymentMeansCode"/></td></tr>
          </xsl:for-each>
          <xsl:for-each select="cac:Delivery/cac:CarrierParty">
            <tr><th>Taşıyıcı</th><td><xsl:value-of select="cac:PartyName/cbc:Name"/></td></tr>
          </xsl:for-each>
          <tr><th>Fatura Tipi</th><td><xsl:value-of select="cbc:InvoiceTypeCode"/></td></tr>
          <tr><th>Fatura No</th><td id="faturaNo"><xsl:value-of select="cbc:ID"/></td></tr>
          <tr><th>Fatura Tarihi</th><td><xsl:value-of select="cbc:IssueDate"/></td></tr>
          <tr><th>ETTN</th><td id="ettn"><xsl:value-of select="cbc:UUID"/></td></tr>
        </table>
        <table id="satirlar">
          <tr><th>Sıra</th><th>Mal/Hizmet</th><th>Miktar</th><th>Birim Fiyat</th><th>KDV %</th><th>Tutar</th></tr>
          <xsl:for-each select="cac:InvoiceLine">
            <tr>
              <td><xsl:value-of select="cbc:ID"/></td>
              <td><xsl:value-of select="cac:Item/cbc:Name"/></td>
              <td class="sayi"><xsl:value-of select="cbc:InvoicedQuantity"/></td>
              <td class="sayi"><xsl:value-of select="cac:Price/cbc:PriceAmount"/></td>
              <td class="sayi"><xsl:value-of select="cac:TaxTotal/cac:TaxSubtotal/cbc:Percent"/></td>
              <td class="sayi"><xsl:value-of select="cbc:LineExtensionAmount"/></td>
            </tr>
          </xsl:for-each>
        </table>
        <xsl:apply-templates select="cac:LegalMonetaryTotal"/>
        <xsl:for-each select="cbc:Note">
          <p class="not"><xsl:value-of select="."/></p>
        </xsl:for-each>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="cac:Party">
    <xsl:value-of select="cac:PartyName/cbc:Name"/>
    <xsl:if test="cac:Person">
      <xsl:value-of select="concat(cac:Person/cbc:FirstName, ' ', cac:Person/cbc:FamilyName)"/>
    </xsl:if>
    <br/>
    <xsl:value-of select="concat(cac:PostalAddress/cbc:StreetName, ' ', cac:PostalAddress/cbc:CitySubdivisionName, ' / ', cac:PostalAddress/cbc:CityName)"/>
    <br/>
    Vergi Dairesi: <xsl:value-of select="cac:PartyTaxScheme/cac:TaxScheme/cbc:Name"/>
    <br/>
    <xsl:for-each select="cac:PartyIdentification/cbc:ID[@schemeID='VKN' or @schemeID='TCKN']">
      <xsl:value-of select="concat(@schemeID, ': ', .)"/>
    </xsl:for-each>
  </xsl:template>

  <xsl:template match="cac:LegalMonetaryTotal">
    <table id="toplamlar">
      <tr><th>Mal Hizmet Toplam Tutarı</th><td class="sayi"><xsl:value-of select="cbc:LineExtensionAmount"/></td></tr>
      <xsl:for-each select="../cac:TaxTotal/cac:TaxSubtotal">
        <tr>
          <th>Hesaplanan <xsl:value-of select="cac:TaxCategory/cac:TaxScheme/cbc:Name"/> (%<xsl:value-of select="cbc:Percent"/>)</th>
          <td class="sayi"><xsl:value-of select="cbc:TaxAmount"/></td>
        </tr>
      </xsl:for-each>
      <tr><th>Vergiler Dahil Toplam Tutar</th><td class="sayi"><xsl:value-of select="cbc:TaxInclusiveAmount"/></td></tr>
      <tr><th>Ödenecek Tutar</th><td class="sayi" id="odenecek"><xsl:value-of select="cbc:PayableAmount"/></td></tr>
    </table>
  </xsl:template>
</xsl:stylesheet>
