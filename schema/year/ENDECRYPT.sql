-- Protection of stored service passwords (TessaroUDF7): a positive key
-- protects, the same key negated restores. NULL in gives NULL out.
DECLARE EXTERNAL FUNCTION ENDECRYPT
  CSTRING(100) NULL, INTEGER NULL
  RETURNS CSTRING(100) FREE_IT
  ENTRY_POINT '_ENDECRYPT' MODULE_NAME 'TessaroUDF7';
