-- The numbered save takes the note's values as parameters of its own, one per
-- column and typed as it, instead of a JSON document; its statements are written
-- out, the work table receives the same values instead of reading the note back,
-- and the date rule reads the previous note's date from the index alone.
-- Two statements: within one, the addition would find the old index still there.
ALTER TABLE letve00f DROP INDEX IF EXISTS idx_letve_anno_nr;
ALTER TABLE letve00f ADD INDEX IF NOT EXISTS idx_letve_anno_nr (LEANLV, LENRLV, LEDTLV);

-- RegistraLdv(gettone, data, segnacolli, fattura, lavoro, LEFILI, LEANLV, …, LERICO)
-- stores a new note in the caller's transaction (it neither starts nor ends one):
-- moves the counters on under the settings row's lock, applies the date rule (no
-- note numbered one less in the same year bears a later date), writes the note
-- into letve00f and the same values into the workstation's work table `lavoro`,
-- and records the token. After `lavoro` come the note's values, one per column,
-- each parameter named after its column (pLEFILI for LEFILI…) and typed as it;
-- LENRLV is the number taken; when `segnacolli` is not NULL that many parcel
-- labels are taken and LESEGD, LESEGA hold the first and last; when `fattura` is 1
-- an immediate-invoice number is taken into LENRFT; otherwise those columns keep
-- the values given. Returns one row: number, first and last label, invoice number
-- (0 when not taken), and leaves the number in @kolvex_ldv_numero. Refusals are
-- SQLSTATE 45000 with error 514 (date rule), 3021 (no settings row), 5 (a work
-- table name that is no name) or 3219 (called outside a transaction); after a
-- refusal or any other error the caller rolls the transaction back. The work
-- table's statement stays prepared in the session for the next note. The date
-- rule reads idx_letve_anno_nr alone (its last column is the date).
SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ZERO_DATE,NO_ZERO_IN_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';
DELIMITER //
CREATE OR REPLACE PROCEDURE RegistraLdv(
  IN pGettone    CHAR(36) CHARACTER SET ascii,
  IN pData       DATE,
  IN pSegnacolli INT,
  IN pFattura    TINYINT,
  IN pLavoro     VARCHAR(64),
  IN pLEFILI VARCHAR(2), IN pLEANLV SMALLINT, IN pLECODI INT, IN pLEDTLV DATE,
  IN pLESIGL VARCHAR(50), IN pLEDEST VARCHAR(80), IN pLEINDD VARCHAR(80), IN pLECAPD VARCHAR(10),
  IN pLELOCD VARCHAR(60), IN pLEPROD VARCHAR(5), IN pLEDFIS VARCHAR(20), IN pLECDVE INT,
  IN pLEREGI VARCHAR(6), IN pLELIN1 VARCHAR(6), IN pLELIN2 VARCHAR(6), IN pLENATU VARCHAR(60),
  IN pLESEGD INT, IN pLESEGA INT, IN pLERIFE VARCHAR(40), IN pLERIFD DATE,
  IN pLEPORT SMALLINT, IN pLECOLL INT, IN pLEPESO DECIMAL(12,3), IN pLEVOLU DECIMAL(12,3),
  IN pLEPALL INT, IN pLECAAP INT, IN pLECADI INT, IN pLECNSS DECIMAL(15,2),
  IN pLECMPE VARCHAR(2), IN pLEPAIA INT, IN pLEDTCO DATE, IN pLEDESO VARCHAR(80),
  IN pLEINDO VARCHAR(80), IN pLECAPO VARCHAR(10), IN pLELOCO VARCHAR(60), IN pLEPROC VARCHAR(5),
  IN pLEFISC VARCHAR(20), IN pLEIMSP DECIMAL(15,2), IN pLENOTE VARCHAR(500), IN pLECDS1 VARCHAR(3),
  IN pLEIMS1 DECIMAL(15,2), IN pLEVAME DECIMAL(15,2), IN pLETOIM DECIMAL(15,2), IN pLETOIV DECIMAL(15,2),
  IN pLEALIQ DECIMAL(5,2), IN pLEIMPA DECIMAL(15,2), IN pLENRFT INT, IN pLEDTFT DATE,
  IN pLERFGI INT, IN pLEANGI INT, IN pLERICO VARCHAR(1))
  MODIFIES SQL DATA
  SQL SECURITY INVOKER
BEGIN
  DECLARE vNumero, vSegnacollo, vFattura BIGINT;
  DECLARE vPrimoSegnacollo, vUltimoSegnacollo, vFatturaPresa BIGINT;
  DECLARE vPrecedente DATE;

  -- Each statement would commit by itself.
  IF NOT @@in_transaction THEN
    SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 3219, MESSAGE_TEXT = 'RegistraLdv si esegue dentro una transazione';
  END IF;

  IF @kolvex_ldv_lavoro IS NULL OR BINARY @kolvex_ldv_lavoro <> pLavoro THEN
    IF pLavoro NOT REGEXP '^[A-Za-z0-9_$]{1,64}$' THEN
      SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 5, MESSAGE_TEXT = 'Nome di tabella di lavoro non valido';
    END IF;
    SET @kolvex_ldv_lavoro = NULL;
    SET @kolvex_ldv_sql = CONCAT('INSERT INTO `', pLavoro, '` (',
      'LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LESIGL, LEDEST, LEINDD, LECAPD, LELOCD, LEPROD, LEDFIS, LECDVE, ',
      'LEREGI, LELIN1, LELIN2, LENATU, LESEGD, LESEGA, LERIFE, LERIFD, LEPORT, LECOLL, LEPESO, LEVOLU, LEPALL, ',
      'LECAAP, LECADI, LECNSS, LECMPE, LEPAIA, LEDTCO, LEDESO, LEINDO, LECAPO, LELOCO, LEPROC, LEFISC, LEIMSP, ',
      'LENOTE, LECDS1, LEIMS1, LEVAME, LETOIM, LETOIV, LEALIQ, LEIMPA, LENRFT, LEDTFT, LERFGI, LEANGI, LERICO) VALUES (', REPEAT('?, ', 51), '?)');
    PREPARE kolvex_ldv_copia FROM @kolvex_ldv_sql;
    SET @kolvex_ldv_lavoro = pLavoro;
  END IF;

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
  SELECT MAX(LEDTLV) INTO vPrecedente FROM letve00f WHERE LEANLV = YEAR(pData) AND LENRLV = vNumero - 1;
  IF vPrecedente > pData THEN
    SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 514, MESSAGE_TEXT = 'Data lettera di vettura non valida';
  END IF;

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
  EXECUTE kolvex_ldv_copia USING
    pLEFILI, vNumero, pLEANLV, pLECODI, pLEDTLV, pLESIGL, pLEDEST, pLEINDD,
    pLECAPD, pLELOCD, pLEPROD, pLEDFIS, pLECDVE, pLEREGI, pLELIN1, pLELIN2,
    pLENATU, vPrimoSegnacollo, vUltimoSegnacollo, pLERIFE, pLERIFD, pLEPORT,
    pLECOLL, pLEPESO, pLEVOLU, pLEPALL, pLECAAP, pLECADI, pLECNSS, pLECMPE,
    pLEPAIA, pLEDTCO, pLEDESO, pLEINDO, pLECAPO, pLELOCO, pLEPROC, pLEFISC,
    pLEIMSP, pLENOTE, pLECDS1, pLEIMS1, pLEVAME, pLETOIM, pLETOIV, pLEALIQ,
    pLEIMPA, vFatturaPresa, pLEDTFT, pLERFGI, pLEANGI, pLERICO;
  INSERT INTO salvataggildv (Gettone, LEFILI, LENRLV, LEANLV) VALUES (pGettone, pLEFILI, vNumero, pLEANLV);
  SELECT vNumero AS Numero, IF(pSegnacolli IS NULL, 0, vSegnacollo + 1) AS PrimoSegnacollo,
         IF(pSegnacolli IS NULL, 0, vSegnacollo + pSegnacolli) AS UltimoSegnacollo,
         IF(pFattura, vFattura + 1, 0) AS FatturaImmediata;
END//
DELIMITER ;
