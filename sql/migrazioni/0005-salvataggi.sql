-- The tokens of every save that spans statements go into one table keyed by the
-- kind of save and the token, with the text naming what the save stored; the
-- tokens of the numbered notes move there (kind 'LDV', the note's key as JSON).
-- The note-storing function records its token there and reads the previous
-- note's date under a shared lock.
CREATE TABLE IF NOT EXISTS salvataggi (
  Tipo       VARCHAR(20)  CHARACTER SET ascii NOT NULL,
  Gettone    CHAR(36)     CHARACTER SET ascii NOT NULL,
  Documento  VARCHAR(200) NOT NULL DEFAULT '',
  Registrato DATETIME     NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (Tipo, Gettone)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Made again, empty, when a run stopped after dropping it, so that the script
-- runs again whole.
CREATE TABLE IF NOT EXISTS salvataggildv (
  Gettone    CHAR(36) CHARACTER SET ascii NOT NULL,
  LEFILI     VARCHAR(2)  NOT NULL,
  LENRLV     INT         NOT NULL,
  LEANLV     SMALLINT    NOT NULL,
  Registrato DATETIME    NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (Gettone)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
INSERT IGNORE INTO salvataggi (Tipo, Gettone, Documento, Registrato)
  SELECT 'LDV', Gettone, JSON_OBJECT('LEFILI', LEFILI, 'LEANLV', LEANLV, 'LENRLV', LENRLV), Registrato
  FROM salvataggildv;
DROP TABLE salvataggildv;

-- RegistraLdv(gettone, data, segnacolli, fattura, LEFILI, LEANLV, …, LERICO)
-- stores a new note: moves the counters on under the settings row's lock,
-- applies the date rule (no note numbered one less in the same year bears a
-- later date), writes the note into letve00f and records the token. After
-- `fattura` come the note's values, one per column, each parameter named after
-- its column (pLEFILI for LEFILI…) and typed as it; LENRLV is the number taken;
-- when `segnacolli` is not NULL that many parcel labels are taken and LESEGD,
-- LESEGA hold the first and last; when `fattura` is 1 an immediate-invoice number
-- is taken into LENRFT; otherwise those columns keep the values given. Returns
-- what was written into them as {"numero", "segnacolloPrimo", "segnacolloUltimo",
-- "fattura"}, and leaves the number in @kolvex_ldv_numero. Refusals are SQLSTATE
-- 45000 with error 514 (date rule) or 3021 (no settings row); a token already
-- recorded is refused as a duplicate key of salvataggi, where the token is
-- recorded with kind 'LDV' and the note's key {"LEFILI", "LEANLV", "LENRLV"}.
-- The program calls it from the statement that writes the same note into the
-- workstation's work table, so that the whole save is one statement: undone
-- whole when any part fails, a transaction of its own outside one, part of the
-- caller's inside one. The date rule reads idx_letve_anno_nr alone (its last
-- column is the date), under a shared lock: a locking read sees the latest
-- committed note whatever the isolation level and whatever the caller's
-- transaction read before.
SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ZERO_DATE,NO_ZERO_IN_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';
DROP PROCEDURE IF EXISTS RegistraLdv;
DELIMITER //
CREATE OR REPLACE FUNCTION RegistraLdv(
  pGettone    CHAR(36) CHARACTER SET ascii,
  pData       DATE,
  pSegnacolli INT,
  pFattura    TINYINT,
  pLEFILI VARCHAR(2), pLEANLV SMALLINT, pLECODI INT, pLEDTLV DATE,
  pLESIGL VARCHAR(50), pLEDEST VARCHAR(80), pLEINDD VARCHAR(80), pLECAPD VARCHAR(10),
  pLELOCD VARCHAR(60), pLEPROD VARCHAR(5), pLEDFIS VARCHAR(20), pLECDVE INT,
  pLEREGI VARCHAR(6), pLELIN1 VARCHAR(6), pLELIN2 VARCHAR(6), pLENATU VARCHAR(60),
  pLESEGD INT, pLESEGA INT, pLERIFE VARCHAR(40), pLERIFD DATE,
  pLEPORT SMALLINT, pLECOLL INT, pLEPESO DECIMAL(12,3), pLEVOLU DECIMAL(12,3),
  pLEPALL INT, pLECAAP INT, pLECADI INT, pLECNSS DECIMAL(15,2),
  pLECMPE VARCHAR(2), pLEPAIA INT, pLEDTCO DATE, pLEDESO VARCHAR(80),
  pLEINDO VARCHAR(80), pLECAPO VARCHAR(10), pLELOCO VARCHAR(60), pLEPROC VARCHAR(5),
  pLEFISC VARCHAR(20), pLEIMSP DECIMAL(15,2), pLENOTE VARCHAR(500), pLECDS1 VARCHAR(3),
  pLEIMS1 DECIMAL(15,2), pLEVAME DECIMAL(15,2), pLETOIM DECIMAL(15,2), pLETOIV DECIMAL(15,2),
  pLEALIQ DECIMAL(5,2), pLEIMPA DECIMAL(15,2), pLENRFT INT, pLEDTFT DATE,
  pLERFGI INT, pLEANGI INT, pLERICO VARCHAR(1))
  RETURNS VARCHAR(200) CHARACTER SET ascii
  NOT DETERMINISTIC
  MODIFIES SQL DATA
  SQL SECURITY INVOKER
BEGIN
  DECLARE vNumero, vSegnacollo, vFattura BIGINT;
  DECLARE vPrimoSegnacollo, vUltimoSegnacollo, vFatturaPresa BIGINT;
  DECLARE vPrecedente DATE;

  -- The counters move on first, so that their row is locked as briefly as the
  -- numbering allows: from here to the end of the transaction.
  UPDATE ekolvexfzn_tabge00f
     SET UltimoNumLDV = (@kolvex_ldv_numero := UltimoNumLDV + 1),
         UltimoNumSegnacollo = (@kolvex_ldv_segnacollo := UltimoNumSegnacollo) + IFNULL(pSegnacolli, 0),
         UltimoNumFatPA = (@kolvex_ldv_fattura := UltimoNumFatPA) + IF(pFattura, 1, 0)
   ORDER BY idTabella LIMIT 1;
  IF ROW_COUNT() = 0 THEN
    SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 3021, MESSAGE_TEXT = 'Manca la riga della tabella generale';
  END IF;
  SET vNumero = @kolvex_ldv_numero, vSegnacollo = @kolvex_ldv_segnacollo, vFattura = @kolvex_ldv_fattura;
  SET vPrimoSegnacollo = IF(pSegnacolli IS NULL, pLESEGD, vSegnacollo + 1),
      vUltimoSegnacollo = IF(pSegnacolli IS NULL, pLESEGA, vSegnacollo + pSegnacolli),
      vFatturaPresa = IF(pFattura, vFattura + 1, pLENRFT);
  -- Every note numbered before is committed once the row is ours.
  SELECT MAX(LEDTLV) INTO vPrecedente FROM letve00f WHERE LEANLV = YEAR(pData) AND LENRLV = vNumero - 1
    LOCK IN SHARE MODE;
  IF vPrecedente > pData THEN
    SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 514, MESSAGE_TEXT = 'Data lettera di vettura non valida';
  END IF;

  -- The token first: a save sent again after its connection was lost, while the
  -- first sending was still running and then stored its note, stops here.
  INSERT INTO salvataggi (Tipo, Gettone, Documento)
    VALUES ('LDV', pGettone, JSON_OBJECT('LEFILI', pLEFILI, 'LEANLV', pLEANLV, 'LENRLV', vNumero));
  INSERT INTO letve00f (
    LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LESIGL, LEDEST, LEINDD, LECAPD, LELOCD,
    LEPROD, LEDFIS, LECDVE, LEREGI, LELIN1, LELIN2, LENATU, LESEGD, LESEGA, LERIFE,
    LERIFD, LEPORT, LECOLL, LEPESO, LEVOLU, LEPALL, LECAAP, LECADI, LECNSS, LECMPE,
    LEPAIA, LEDTCO, LEDESO, LEINDO, LECAPO, LELOCO, LEPROC, LEFISC, LEIMSP, LENOTE,
    LECDS1, LEIMS1, LEVAME, LETOIM, LETOIV, LEALIQ, LEIMPA, LENRFT, LEDTFT, LERFGI,
    LEANGI, LERICO)
  VALUES (
    pLEFILI, vNumero, pLEANLV, pLECODI, pLEDTLV, pLESIGL, pLEDEST, pLEINDD,
    pLECAPD, pLELOCD, pLEPROD, pLEDFIS, pLECDVE, pLEREGI, pLELIN1, pLELIN2,
    pLENATU, vPrimoSegnacollo, vUltimoSegnacollo, pLERIFE, pLERIFD, pLEPORT,
    pLECOLL, pLEPESO, pLEVOLU, pLEPALL, pLECAAP, pLECADI, pLECNSS, pLECMPE,
    pLEPAIA, pLEDTCO, pLEDESO, pLEINDO, pLECAPO, pLELOCO, pLEPROC, pLEFISC,
    pLEIMSP, pLENOTE, pLECDS1, pLEIMS1, pLEVAME, pLETOIM, pLETOIV, pLEALIQ,
    pLEIMPA, vFatturaPresa, pLEDTFT, pLERFGI, pLEANGI, pLERICO);
  RETURN JSON_OBJECT('numero', vNumero, 'segnacolloPrimo', vPrimoSegnacollo,
                     'segnacolloUltimo', vUltimoSegnacollo, 'fattura', vFatturaPresa);
END//
DELIMITER ;
