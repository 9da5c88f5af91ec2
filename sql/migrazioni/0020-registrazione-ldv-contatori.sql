-- RegistraLdv moves its three counters (notes, immediate invoices, parcel
-- labels) in one update of the settings row of its own, and reads the numbers
-- taken from that update, instead of calling PrendiNumeri and reading the row
-- again: the row stays locked for less of each save.
SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ZERO_DATE,NO_ZERO_IN_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';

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
  pLERFGI INT, pLEANGI INT, pLERITI TINYINT, pLERICO VARCHAR(1))
  RETURNS VARCHAR(200) CHARACTER SET ascii
  NOT DETERMINISTIC
  MODIFIES SQL DATA
  SQL SECURITY INVOKER
BEGIN
  DECLARE vNumero, vSegnacollo, vFattura BIGINT;
  DECLARE vPrimoSegnacollo, vUltimoSegnacollo, vFatturaPresa BIGINT;
  DECLARE vPrecedente DATE;

  -- The counters move on first, so that their row is locked as briefly as the
  -- numbering allows: from here to the end of the transaction. The update
  -- itself leaves the numbers it took in session variables, where PrendiNumeri
  -- would read the row again.
  UPDATE ekolvexfzn_tabge00f
     SET UltimoNumLDV = (@kolvex_ldv_numero := UltimoNumLDV + 1),
         UltimoNumFatPA = (@kolvex_ldv_fattura := UltimoNumFatPA + IF(pFattura, 1, 0)),
         UltimoNumSegnacollo = (@kolvex_ldv_segnacollo := UltimoNumSegnacollo + IFNULL(pSegnacolli, 0))
   ORDER BY idTabella LIMIT 1;
  IF ROW_COUNT() = 0 THEN
    SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 3021, MESSAGE_TEXT = 'Manca la riga della tabella generale';
  END IF;
  SET vNumero = @kolvex_ldv_numero, vFattura = @kolvex_ldv_fattura, vSegnacollo = @kolvex_ldv_segnacollo;
  SET vPrimoSegnacollo = IF(pSegnacolli IS NULL, pLESEGD, vSegnacollo - pSegnacolli + 1),
      vUltimoSegnacollo = IF(pSegnacolli IS NULL, pLESEGA, vSegnacollo),
      vFatturaPresa = IF(pFattura, vFattura, pLENRFT);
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
    LEANGI, LERITI, LERICO)
  VALUES (
    pLEFILI, vNumero, pLEANLV, pLECODI, pLEDTLV, pLESIGL, pLEDEST, pLEINDD,
    pLECAPD, pLELOCD, pLEPROD, pLEDFIS, pLECDVE, pLEREGI, pLELIN1, pLELIN2,
    pLENATU, vPrimoSegnacollo, vUltimoSegnacollo, pLERIFE, pLERIFD, pLEPORT, pLECOLL, pLEPESO,
    pLEVOLU, pLEPALL, pLECAAP, pLECADI, pLECNSS, pLECMPE, pLEPAIA, pLEDTCO,
    pLEDESO, pLEINDO, pLECAPO, pLELOCO, pLEPROC, pLEFISC, pLEIMSP, pLENOTE,
    pLECDS1, pLEIMS1, pLEVAME, pLETOIM, pLETOIV, pLEALIQ, pLEIMPA, vFatturaPresa,
    pLEDTFT, pLERFGI, pLEANGI, pLERITI, pLERICO);
  RETURN JSON_OBJECT('numero', vNumero, 'segnacolloPrimo', vPrimoSegnacollo, 'segnacolloUltimo', vUltimoSegnacollo, 'fattura', vFatturaPresa);
END//
DELIMITER ;
