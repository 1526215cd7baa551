-- Stock procedures the program calls by name; re-run after every applied
-- schema step, so each is CREATE OR ALTER.

-- Quantities of one stock from the bucket columns, each row rounded to
-- MIKOND as SAYIYUVARLA rounds it and summed in the order of the rows, four
-- sums as four SUMs would. DEVIR: 2 carry-over rows only, 3 the others, any
-- other value every row, NULL none.
-- A zero rounds to zero, so only the buckets that hold a quantity count.
-- Calling the function costs more than reading the row, so a positive
-- quantity below 1e9 units of 0..4 decimals is rounded here: with
-- X = quantity * 10^MIKOND and the function's threshold t (0.49, 0.49, 0.499,
-- 0.4999, 0.49999), the function's result is the nearest integer K of
-- X + (0.5 - t), divided by 10^MIKOND. Y, that sum in double precision, lies
-- within 3e-7 of the exact one; where Y is within 0.499999 of an integer K,
-- K is that nearest integer, and K / 10^MIKOND rounds to the same double as
-- the function's extended division (10^MIKOND is exact, and below five
-- decimals no quotient of such a K lies close enough to a midpoint between
-- two doubles to round differently twice). Every other quantity (negative,
-- huge, tiny, within 1e-6 of a threshold, other decimals) goes to
-- SAYIYUVARLA itself.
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
DECLARE VARIABLE P DOUBLE PRECISION;
DECLARE VARIABLE D DOUBLE PRECISION;
DECLARE VARIABLE B DOUBLE PRECISION = 0;
DECLARE VARIABLE KG DOUBLE PRECISION;
DECLARE VARIABLE DG DOUBLE PRECISION;
DECLARE VARIABLE KC DOUBLE PRECISION;
DECLARE VARIABLE DC DOUBLE PRECISION;
DECLARE VARIABLE G1 DOUBLE PRECISION = 0;
DECLARE VARIABLE G2 DOUBLE PRECISION = 0;
DECLARE VARIABLE C1 DOUBLE PRECISION = 0;
DECLARE VARIABLE C2 DOUBLE PRECISION = 0;
DECLARE VARIABLE Y DOUBLE PRECISION;
DECLARE VARIABLE K BIGINT;
DECLARE VARIABLE V DOUBLE PRECISION;
DECLARE VARIABLE DV VARCHAR(1);
BEGIN
  BLKODU = BLSTKODU;
  Q = MIKOND;
  IF (Q BETWEEN 0 AND 4) THEN
  BEGIN
    P = CASE Q WHEN 0 THEN 1e0 WHEN 1 THEN 1e1 WHEN 2 THEN 1e2 WHEN 3 THEN 1e3 ELSE 1e4 END;
    D = CASE Q WHEN 0 THEN 1e-2 WHEN 1 THEN 1e-2 WHEN 2 THEN 1e-3 WHEN 3 THEN 1e-4 ELSE 1e-5 END;
    B = 1e9 / P;
  END
  -- the same body twice: a test of the mode on every row costs more
  DV = IIF(DEVIR = 2, '1', '0');
  IF (DEVIR IN (2, 3)) THEN
    FOR SELECT H.KPB_GMIK, H.DVZ_GMIK, H.KPB_CMIK, H.DVZ_CMIK
        FROM STOKHR H
        WHERE H.BLSTKODU = :BLSTKODU
          AND H.DEVIR = :DV
        INTO :KG, :DG, :KC, :DC
    DO
    BEGIN
      IF (KG <> 0) THEN
        IF (KG BETWEEN 1e-300 AND B) THEN
        BEGIN
          Y = KG * P + D;
          K = Y;
          IF (Y - K BETWEEN -0.499999e0 AND 0.499999e0) THEN G1 = G1 + K / P;
          ELSE BEGIN V = SAYIYUVARLA(KG, Q, 0); IF (V IS NOT NULL) THEN G1 = G1 + V; END
        END
        ELSE BEGIN V = SAYIYUVARLA(KG, Q, 0); IF (V IS NOT NULL) THEN G1 = G1 + V; END
      IF (DG <> 0) THEN
        IF (DG BETWEEN 1e-300 AND B) THEN
        BEGIN
          Y = DG * P + D;
          K = Y;
          IF (Y - K BETWEEN -0.499999e0 AND 0.499999e0) THEN G2 = G2 + K / P;
          ELSE BEGIN V = SAYIYUVARLA(DG, Q, 0); IF (V IS NOT NULL) THEN G2 = G2 + V; END
        END
        ELSE BEGIN V = SAYIYUVARLA(DG, Q, 0); IF (V IS NOT NULL) THEN G2 = G2 + V; END
      IF (KC <> 0) THEN
        IF (KC BETWEEN 1e-300 AND B) THEN
        BEGIN
          Y = KC * P + D;
          K = Y;
          IF (Y - K BETWEEN -0.499999e0 AND 0.499999e0) THEN C1 = C1 + K / P;
          ELSE BEGIN V = SAYIYUVARLA(KC, Q, 0); IF (V IS NOT NULL) THEN C1 = C1 + V; END
        END
        ELSE BEGIN V = SAYIYUVARLA(KC, Q, 0); IF (V IS NOT NULL) THEN C1 = C1 + V; END
      IF (DC <> 0) THEN
        IF (DC BETWEEN 1e-300 AND B) THEN
        BEGIN
          Y = DC * P + D;
          K = Y;
          IF (Y - K BETWEEN -0.499999e0 AND 0.499999e0) THEN C2 = C2 + K / P;
          ELSE BEGIN V = SAYIYUVARLA(DC, Q, 0); IF (V IS NOT NULL) THEN C2 = C2 + V; END
        END
        ELSE BEGIN V = SAYIYUVARLA(DC, Q, 0); IF (V IS NOT NULL) THEN C2 = C2 + V; END
    END
  ELSE IF (DEVIR IS NOT NULL) THEN
    FOR SELECT H.KPB_GMIK, H.DVZ_GMIK, H.KPB_CMIK, H.DVZ_CMIK
        FROM STOKHR H
        WHERE H.BLSTKODU = :BLSTKODU
        INTO :KG, :DG, :KC, :DC
    DO
    BEGIN
      IF (KG <> 0) THEN
        IF (KG BETWEEN 1e-300 AND B) THEN
        BEGIN
          Y = KG * P + D;
          K = Y;
          IF (Y - K BETWEEN -0.499999e0 AND 0.499999e0) THEN G1 = G1 + K / P;
          ELSE BEGIN V = SAYIYUVARLA(KG, Q, 0); IF (V IS NOT NULL) THEN G1 = G1 + V; END
        END
        ELSE BEGIN V = SAYIYUVARLA(KG, Q, 0); IF (V IS NOT NULL) THEN G1 = G1 + V; END
      IF (DG <> 0) THEN
        IF (DG BETWEEN 1e-300 AND B) THEN
        BEGIN
          Y = DG * P + D;
          K = Y;
          IF (Y - K BETWEEN -0.499999e0 AND 0.499999e0) THEN G2 = G2 + K / P;
          ELSE BEGIN V = SAYIYUVARLA(DG, Q, 0); IF (V IS NOT NULL) THEN G2 = G2 + V; END
        END
        ELSE BEGIN V = SAYIYUVARLA(DG, Q, 0); IF (V IS NOT NULL) THEN G2 = G2 + V; END
      IF (KC <> 0) THEN
        IF (KC BETWEEN 1e-300 AND B) THEN
        BEGIN
          Y = KC * P + D;
          K = Y;
          IF (Y - K BETWEEN -0.499999e0 AND 0.499999e0) THEN C1 = C1 + K / P;
          ELSE BEGIN V = SAYIYUVARLA(KC, Q, 0); IF (V IS NOT NULL) THEN C1 = C1 + V; END
        END
        ELSE BEGIN V = SAYIYUVARLA(KC, Q, 0); IF (V IS NOT NULL) THEN C1 = C1 + V; END
      IF (DC <> 0) THEN
        IF (DC BETWEEN 1e-300 AND B) THEN
        BEGIN
          Y = DC * P + D;
          K = Y;
          IF (Y - K BETWEEN -0.499999e0 AND 0.499999e0) THEN C2 = C2 + K / P;
          ELSE BEGIN V = SAYIYUVARLA(DC, Q, 0); IF (V IS NOT NULL) THEN C2 = C2 + V; END
        END
        ELSE BEGIN V = SAYIYUVARLA(DC, Q, 0); IF (V IS NOT NULL) THEN C2 = C2 + V; END
    END
  GIREN_MIK = G1 + G2;
  CIKAN_MIK = C1 + C2;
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
