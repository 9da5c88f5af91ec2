-- Each numbered note is written with the token of the save that wrote it, so that
-- a program that lost its connection while committing can find out whether the
-- note was stored; and the whole numbered save runs on the server in one call.
CREATE TABLE IF NOT EXISTS salvataggildv (
  Gettone    CHAR(36)    NOT NULL,   -- chosen by the program, one per save
  LEFILI     VARCHAR(2)  NOT NULL,
  LENRLV     INT         NOT NULL,
  LEANLV     SMALLINT    NOT NULL,
  Registrato DATETIME    NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (Gettone),
  KEY idx_salvataggi_nota (LEFILI, LENRLV, LEANLV)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- RegistraLdv(gettone, data, segnacolli, fattura, tabella, colonne, valori)
-- stores a new note in the caller's transaction (it neither starts nor ends one):
-- locks the settings row, takes the next note number, applies the date rule (no
-- note numbered one less in the same year bears a later date), writes the note
-- into letve00f with its columns `colonne` (comma separated) and their values
-- `valori` (a JSON array in the same order), copies it into the work table
-- `tabella`, records the token and moves the counters on. LENRLV is the number
-- taken; when `segnacolli` is not NULL that many parcel labels are taken and
-- LESEGD, LESEGA hold the first and last; when `fattura` is 1 an immediate-invoice
-- number is taken into LENRFT. Returns one row: number, first and last label,
-- invoice number (0 when not taken). Refusals are SQLSTATE 45000 with error
-- 514 (date rule), 3021 (no settings row) or 5 (a column name that is no name);
-- a value the table refuses keeps the server's own error. The statements built
-- from the columns stay prepared in the session for the next note.
SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ZERO_DATE,NO_ZERO_IN_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';
DELIMITER //
CREATE OR REPLACE PROCEDURE RegistraLdv(
  IN pGettone   CHAR(36),
  IN pData      DATE,
  IN pSegnacolli INT,
  IN pFattura   TINYINT,
  IN pTabella   VARCHAR(64),
  IN pColonne   VARCHAR(4000),
  IN pValori    LONGTEXT)
  MODIFIES SQL DATA
  SQL SECURITY INVOKER
BEGIN
  DECLARE vId INT DEFAULT NULL;
  DECLARE vNumero, vSegnacollo, vFattura BIGINT;
  DECLARE vPrecedente DATE;
  DECLARE vChiave, vResto, vNomi, vValori TEXT;
  DECLARE vColonna VARCHAR(64);
  DECLARE vPosizione INT DEFAULT 0;

  SELECT idTabella, UltimoNumLDV + 1, UltimoNumSegnacollo, UltimoNumFatPA
    INTO vId, vNumero, vSegnacollo, vFattura
    FROM ekolvexfzn_tabge00f ORDER BY idTabella LIMIT 1 FOR UPDATE;
  IF vId IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 3021, MESSAGE_TEXT = 'Manca la riga della tabella generale';
  END IF;
  SELECT MAX(LEDTLV) INTO vPrecedente FROM letve00f WHERE LEANLV = YEAR(pData) AND LENRLV = vNumero - 1;
  IF vPrecedente > pData THEN
    SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 514, MESSAGE_TEXT = 'Data lettera di vettura non valida';
  END IF;

  -- The statements depend on the columns, the work table and what is taken.
  SET vChiave = CONCAT_WS('|', pTabella, pSegnacolli IS NULL, pFattura, pColonne);
  IF @kolvex_ldv_chiave IS NULL OR @kolvex_ldv_chiave <> vChiave THEN
    SET @kolvex_ldv_chiave = NULL, vResto = pColonne, vNomi = '', vValori = '',
        @kolvex_ldv_filiale_pos = NULL, @kolvex_ldv_anno_pos = NULL;
    WHILE vResto <> '' DO
      SET vColonna = SUBSTRING_INDEX(vResto, ',', 1);
      SET vResto = IF(LOCATE(',', vResto) > 0, SUBSTRING(vResto, LOCATE(',', vResto) + 1), '');
      IF vColonna NOT REGEXP '^[A-Za-z][A-Za-z0-9_]*$' THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 5, MESSAGE_TEXT = 'Nome di colonna non valido';
      END IF;
      SET vNomi = CONCAT(vNomi, IF(vPosizione > 0, ', ', ''), vColonna);
      SET vValori = CONCAT(vValori, IF(vPosizione > 0, ', ', ''), CASE
        WHEN UPPER(vColonna) = 'LENRLV' THEN '@kolvex_ldv_numero'
        WHEN UPPER(vColonna) = 'LESEGD' AND pSegnacolli IS NOT NULL THEN '@kolvex_ldv_segnacollo_primo'
        WHEN UPPER(vColonna) = 'LESEGA' AND pSegnacolli IS NOT NULL THEN '@kolvex_ldv_segnacollo_ultimo'
        WHEN UPPER(vColonna) = 'LENRFT' AND pFattura THEN '@kolvex_ldv_fattura'
        ELSE CONCAT('JSON_VALUE(@kolvex_ldv_valori, ''$[', vPosizione, ']'')') END);
      IF UPPER(vColonna) = 'LEFILI' THEN SET @kolvex_ldv_filiale_pos = vPosizione; END IF;
      IF UPPER(vColonna) = 'LEANLV' THEN SET @kolvex_ldv_anno_pos = vPosizione; END IF;
      SET vPosizione = vPosizione + 1;
    END WHILE;
    SET @kolvex_ldv_sql = CONCAT('INSERT INTO letve00f (', vNomi, ') VALUES (', vValori, ')');
    PREPARE kolvex_ldv_nota FROM @kolvex_ldv_sql;
    SET @kolvex_ldv_sql = CONCAT('INSERT INTO `', REPLACE(pTabella, '`', '``'), '` (', vNomi, ') SELECT ', vNomi,
                                 ' FROM letve00f WHERE LEFILI = @kolvex_ldv_filiale AND LENRLV = @kolvex_ldv_numero',
                                 ' AND LEANLV = @kolvex_ldv_anno');
    PREPARE kolvex_ldv_copia FROM @kolvex_ldv_sql;
    SET @kolvex_ldv_chiave = vChiave;
  END IF;

  SET @kolvex_ldv_valori = pValori,
      @kolvex_ldv_numero = vNumero,
      @kolvex_ldv_filiale = JSON_VALUE(pValori, CONCAT('$[', @kolvex_ldv_filiale_pos, ']')),
      @kolvex_ldv_anno = JSON_VALUE(pValori, CONCAT('$[', @kolvex_ldv_anno_pos, ']')),
      @kolvex_ldv_segnacollo_primo = IF(pSegnacolli IS NULL, 0, vSegnacollo + 1),
      @kolvex_ldv_segnacollo_ultimo = IF(pSegnacolli IS NULL, 0, vSegnacollo + pSegnacolli),
      @kolvex_ldv_fattura = IF(pFattura, vFattura + 1, 0);
  EXECUTE kolvex_ldv_nota;
  EXECUTE kolvex_ldv_copia;
  INSERT INTO salvataggildv (Gettone, LEFILI, LENRLV, LEANLV)
    VALUES (pGettone, @kolvex_ldv_filiale, vNumero, @kolvex_ldv_anno);
  UPDATE ekolvexfzn_tabge00f
     SET UltimoNumLDV = vNumero,
         UltimoNumSegnacollo = IF(pSegnacolli IS NULL, UltimoNumSegnacollo, @kolvex_ldv_segnacollo_ultimo),
         UltimoNumFatPA = IF(pFattura, @kolvex_ldv_fattura, UltimoNumFatPA)
   WHERE idTabella = vId;
  SELECT vNumero AS Numero, @kolvex_ldv_segnacollo_primo AS PrimoSegnacollo,
         @kolvex_ldv_segnacollo_ultimo AS UltimoSegnacollo, @kolvex_ldv_fattura AS FatturaImmediata;
END//
DELIMITER ;
