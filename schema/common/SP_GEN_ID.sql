-- Key generators: every generator call of the program goes through SP_GEN_ID,
-- which creates a missing generator first. DONGU is accepted and not used.
-- The name is taken as an unquoted identifier: trimmed and upper-cased by
-- plain (not Turkish) rules; a name with other characters fails.
CREATE EXCEPTION E_GEN_NAME 'Geçersiz üreteç adı';

SET TERM ^ ;
CREATE OR ALTER PROCEDURE SP_GEN_ID (
  GEN_NAME VARCHAR(32),
  "INCREMENT" INTEGER = 1,
  DONGU INTEGER = 1)
RETURNS (GEN_VALUE BIGINT)
AS
DECLARE VARIABLE N VARCHAR(32) CHARACTER SET ASCII;
BEGIN
  N = UPPER(TRIM(GEN_NAME));
  IF (N IS NULL OR N = '' OR N NOT SIMILAR TO '[A-Z][A-Z0-9_$]*') THEN
    EXCEPTION E_GEN_NAME;
  IF (NOT EXISTS(SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :N)) THEN
    EXECUTE STATEMENT 'CREATE SEQUENCE ' || N WITH AUTONOMOUS TRANSACTION;
  EXECUTE STATEMENT 'SELECT GEN_ID(' || N || ', ' || COALESCE("INCREMENT", 1) || ') FROM RDB$DATABASE'
    INTO :GEN_VALUE;
  SUSPEND;
END^
SET TERM ; ^
