-- Stock procedures the program calls by name; re-run after every applied
-- schema step, so each is CREATE OR ALTER.

-- Quantities of one stock from the bucket columns, each row rounded to
-- MIKOND. DEVIR: 2 carry-over rows only, 3 the others, any other value every
-- row, NULL none.
-- SAYIYUVARLA gives 0 for a 0 or a NULL made 0, so it is called only for
-- the buckets that hold a quantity (a movement fills one of the four). The
-- choice of rows is made once, not tested on every row: one statement each.
SET TERM ^ ;
CREATE OR ALTER PROCEDURE STOKHAREKETTOPLA (
  BLSTKODU DOUBLE PRECISION,
  DEVIR SMALLINT,
  MIKOND SMALLINT)
RETURNS (
  BLKODU DOUBLE PRECISION,
  GIREN_MIK DOUBLE PRECISION,
  CIKAN_MIK DOUBLE PRECISION,
  KALAN_MIK DOUBLE PRECISION)
AS
DECLARE VARIABLE Q INTEGER;
BEGIN
  BLKODU = BLSTKODU;
  Q = MIKOND;
  GIREN_MIK = 0;
  CIKAN_MIK = 0;
  IF (DEVIR = 2) THEN
    SELECT COALESCE(SUM(IIF(H.KPB_GMIK <> 0, SAYIYUVARLA(H.KPB_GMIK, :Q, 0), 0)), 0)
             + COALESCE(SUM(IIF(H.DVZ_GMIK <> 0, SAYIYUVARLA(H.DVZ_GMIK, :Q, 0), 0)), 0),
           COALESCE(SUM(IIF(H.KPB_CMIK <> 0, SAYIYUVARLA(H.KPB_CMIK, :Q, 0), 0)), 0)
             + COALESCE(SUM(IIF(H.DVZ_CMIK <> 0, SAYIYUVARLA(H.DVZ_CMIK, :Q, 0), 0)), 0)
    FROM STOKHR H
    WHERE H.BLSTKODU = :BLSTKODU
      AND H.DEVIR = '1'
    INTO :GIREN_MIK, :CIKAN_MIK;
  ELSE IF (DEVIR = 3) THEN
    SELECT COALESCE(SUM(IIF(H.KPB_GMIK <> 0, SAYIYUVARLA(H.KPB_GMIK, :Q, 0), 0)), 0)
             + COALESCE(SUM(IIF(H.DVZ_GMIK <> 0, SAYIYUVARLA(H.DVZ_GMIK, :Q, 0), 0)), 0),
           COALESCE(SUM(IIF(H.KPB_CMIK <> 0, SAYIYUVARLA(H.KPB_CMIK, :Q, 0), 0)), 0)
             + COALESCE(SUM(IIF(H.DVZ_CMIK <> 0, SAYIYUVARLA(H.DVZ_CMIK, :Q, 0), 0)), 0)
    FROM STOKHR H
    WHERE H.BLSTKODU = :BLSTKODU
      AND H.DEVIR = '0'
    INTO :GIREN_MIK, :CIKAN_MIK;
  ELSE IF (DEVIR IS NOT NULL) THEN
    SELECT COALESCE(SUM(IIF(H.KPB_GMIK <> 0, SAYIYUVARLA(H.KPB_GMIK, :Q, 0), 0)), 0)
             + COALESCE(SUM(IIF(H.DVZ_GMIK <> 0, SAYIYUVARLA(H.DVZ_GMIK, :Q, 0), 0)), 0),
           COALESCE(SUM(IIF(H.KPB_CMIK <> 0, SAYIYUVARLA(H.KPB_CMIK, :Q, 0), 0)), 0)
             + COALESCE(SUM(IIF(H.DVZ_CMIK <> 0, SAYIYUVARLA(H.DVZ_CMIK, :Q, 0), 0)), 0)
    FROM STOKHR H
    WHERE H.BLSTKODU = :BLSTKODU
    INTO :GIREN_MIK, :CIKAN_MIK;
  KALAN_MIK = GIREN_MIK - CIKAN_MIK;
  SUSPEND;
END^

-- Value of what remains of a stock after CKMIKTAR is issued: the in
-- movements (returns and carry-over included) up to TARIH2 are walked oldest
-- first (FIFO) or newest first (ENVTIPI 1, LIFO), the issued quantity is
-- skipped from the first of them, and the rest is summed at its unit price.
-- With DOVIZ_TOPLA 1 the currency-account ins of GDVZBRM are valued the
-- same way at their currency price. TARIH1 is accepted and not used.
CREATE OR ALTER PROCEDURE STENV2TUTAR (
  STKODU DOUBLE PRECISION,
  KPBOND SMALLINT,
  MIKOND SMALLINT,
  STBRFYOND SMALLINT,
  TARIH1 VARCHAR(11),
  TARIH2 VARCHAR(11),
  ENVTIPI SMALLINT,
  CKMIKTAR DOUBLE PRECISION,
  DOVIZ_TOPLA SMALLINT,
  GDVZBRM VARCHAR(4),
  DVZOND SMALLINT)
RETURNS (
  ENVFIYATI DOUBLE PRECISION,
  ENVTUTARI DOUBLE PRECISION,
  ENVTUTARI_DVZ DOUBLE PRECISION)
AS
DECLARE VARIABLE SON DATE;
DECLARE VARIABLE ATLA DOUBLE PRECISION;
DECLARE VARIABLE KALAN DOUBLE PRECISION;
DECLARE VARIABLE MIK DOUBLE PRECISION;
DECLARE VARIABLE FIYAT DOUBLE PRECISION;
DECLARE VARIABLE TOPLAM DOUBLE PRECISION;
DECLARE VARIABLE TUR SMALLINT;
BEGIN
  SON = NULL;
  IF (COALESCE(TRIM(TARIH2), '') <> '') THEN SON = CAST(TRIM(TARIH2) AS DATE);
  ENVTUTARI = 0;
  ENVTUTARI_DVZ = 0;
  KALAN = 0;
  TUR = 0;
  WHILE (TUR < 2) DO
  BEGIN
    IF (TUR = 0 OR DOVIZ_TOPLA = 1) THEN
    BEGIN
      ATLA = COALESCE(CKMIKTAR, 0);
      TOPLAM = 0;
      IF (ENVTIPI = 1) THEN
      BEGIN
        FOR SELECT SAYIYUVARLA(H.MIKTARI, :MIKOND, 0),
                   SAYIYUVARLA(IIF(:TUR = 0, H.KPB_FIYAT, H.DOVIZ_FIYAT), :STBRFYOND, 0)
            FROM STOKHR H
            WHERE H.BLSTKODU = :STKODU AND H.IS_TURU = '1'
              AND (:SON IS NULL OR H.TARIHI <= :SON)
              AND (:TUR = 0 OR (H.DVZKUL = '1' AND H.DVZ_HSISLE = '1' AND H.DVZBRM = :GDVZBRM))
            ORDER BY H.BLSTKODU DESC, H.IS_TURU DESC, H.TARIHI DESC, H.BLSHKODU DESC
            INTO :MIK, :FIYAT DO
        BEGIN
          MIK = COALESCE(MIK, 0);
          IF (ATLA >= MIK) THEN ATLA = ATLA - MIK;
          ELSE
          BEGIN
            MIK = MIK - ATLA;
            ATLA = 0;
            TOPLAM = TOPLAM + MIK * COALESCE(FIYAT, 0);
            IF (TUR = 0) THEN KALAN = KALAN + MIK;
          END
        END
      END
      ELSE
      BEGIN
        FOR SELECT SAYIYUVARLA(H.MIKTARI, :MIKOND, 0),
                   SAYIYUVARLA(IIF(:TUR = 0, H.KPB_FIYAT, H.DOVIZ_FIYAT), :STBRFYOND, 0)
            FROM STOKHR H
            WHERE H.BLSTKODU = :STKODU AND H.IS_TURU = '1'
              AND (:SON IS NULL OR H.TARIHI <= :SON)
              AND (:TUR = 0 OR (H.DVZKUL = '1' AND H.DVZ_HSISLE = '1' AND H.DVZBRM = :GDVZBRM))
            ORDER BY H.BLSTKODU, H.IS_TURU, H.TARIHI, H.BLSHKODU
            INTO :MIK, :FIYAT DO
        BEGIN
          MIK = COALESCE(MIK, 0);
          IF (ATLA >= MIK) THEN ATLA = ATLA - MIK;
          ELSE
          BEGIN
            MIK = MIK - ATLA;
            ATLA = 0;
            TOPLAM = TOPLAM + MIK * COALESCE(FIYAT, 0);
            IF (TUR = 0) THEN KALAN = KALAN + MIK;
          END
        END
      END
      IF (TUR = 0) THEN ENVTUTARI = SAYIYUVARLA(TOPLAM, :KPBOND, 0);
      ELSE ENVTUTARI_DVZ = SAYIYUVARLA(TOPLAM, :DVZOND, 0);
    END
    TUR = TUR + 1;
  END
  ENVFIYATI = IIF(KALAN > 0, ENVTUTARI / KALAN, 0);
  SUSPEND;
END^
SET TERM ; ^
