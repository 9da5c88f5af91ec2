-- Numbers are taken in one place: the server function PrendiNumeri moves any of
-- the document counters on under the settings row's lock, for the program's
-- counters and for RegistraLdv, whose text is now written from the note's
-- column list (common/ColonneLdv.cpp, the program colonne-ldv).
SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ZERO_DATE,NO_ZERO_IN_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';

-- PrendiNumeri(ldv, fatturaImmediata, segnacollo, foglioViaggio, movimentoFoglio,
-- fattura, bordereau, giacenza, distintaVersamento, codiceCliente, codiceVettore,
-- archiviazione, accredito, abbonamento) takes that many consecutive numbers of
-- each document counter of the settings row (0: none), all in one update that
-- locks the row until the caller's transaction ends, and returns the last number
-- of each counter, in the order of the parameters, as a JSON array. Refuses with
-- SQLSTATE 45000, error 3021, when there is no settings row. Contatori (the
-- program's counters) and RegistraLdv take their numbers through it.
DELIMITER //
CREATE OR REPLACE FUNCTION PrendiNumeri(
  pLdv INT, pFatturaImmediata INT, pSegnacollo INT, pFoglioViaggio INT,
  pMovimentoFoglio INT, pFattura INT, pBordereau INT, pGiacenza INT,
  pDistintaVersamento INT, pCodiceCliente INT, pCodiceVettore INT, pArchiviazione INT,
  pAccredito INT, pAbbonamento INT)
  RETURNS VARCHAR(300) CHARACTER SET ascii
  NOT DETERMINISTIC
  MODIFIES SQL DATA
  SQL SECURITY INVOKER
BEGIN
  DECLARE vUltimi VARCHAR(300) CHARACTER SET ascii;
  UPDATE ekolvexfzn_tabge00f
     SET UltimoNumLDV = UltimoNumLDV + pLdv,
         UltimoNumFatPA = UltimoNumFatPA + pFatturaImmediata,
         UltimoNumSegnacollo = UltimoNumSegnacollo + pSegnacollo,
         UltimoNrFoglioViaggio = UltimoNrFoglioViaggio + pFoglioViaggio,
         UltNrMovFoglio = UltNrMovFoglio + pMovimentoFoglio,
         UltimoNumFattura = UltimoNumFattura + pFattura,
         UltimoNumBordereau = UltimoNumBordereau + pBordereau,
         UltimoNumGiacenza = UltimoNumGiacenza + pGiacenza,
         UltimoNumDistVersam = UltimoNumDistVersam + pDistintaVersamento,
         UltimoCodCliente = UltimoCodCliente + pCodiceCliente,
         UltimoCodVettore = UltimoCodVettore + pCodiceVettore,
         UltimoNumArchiviazione = UltimoNumArchiviazione + pArchiviazione,
         UltimoNumAccredito = UltimoNumAccredito + pAccredito,
         UltimoNumAbbonamento = UltimoNumAbbonamento + pAbbonamento
   ORDER BY idTabella LIMIT 1;
  -- The row is ours now: the transaction reads its own update.
  SET vUltimi = (SELECT JSON_ARRAY(UltimoNumLDV, UltimoNumFatPA, UltimoNumSegnacollo, UltimoNrFoglioViaggio,
                                   UltNrMovFoglio, UltimoNumFattura, UltimoNumBordereau, UltimoNumGiacenza,
                                   UltimoNumDistVersam, UltimoCodCliente, UltimoCodVettore,
                                   UltimoNumArchiviazione, UltimoNumAccredito, UltimoNumAbbonamento)
                   FROM ekolvexfzn_tabge00f ORDER BY idTabella LIMIT 1);
  IF vUltimi IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 3021, MESSAGE_TEXT = 'Manca la riga della tabella generale';
  END IF;
  RETURN vUltimi;
END//
DELIMITER ;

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
  DECLARE vNumeri VARCHAR(300) CHARACTER SET ascii;
  DECLARE vNumero, vSegnacollo, vFattura BIGINT;
  DECLARE vPrimoSegnacollo, vUltimoSegnacollo, vFatturaPresa BIGINT;
  DECLARE vPrecedente DATE;

  -- The counters move on first, so that their row is locked as briefly as the
  -- numbering allows: from here to the end of the transaction. The last
  -- numbers come back in the order of PrendiNumeri's parameters.
  SET vNumeri = PrendiNumeri(1, IF(pFattura, 1, 0), IFNULL(pSegnacolli, 0), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  SET vNumero = JSON_VALUE(vNumeri, '$[0]'), vFattura = JSON_VALUE(vNumeri, '$[1]'),
      vSegnacollo = JSON_VALUE(vNumeri, '$[2]');
  SET @kolvex_ldv_numero = vNumero;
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
    LEANGI, LERICO)
  VALUES (
    pLEFILI, vNumero, pLEANLV, pLECODI, pLEDTLV, pLESIGL, pLEDEST, pLEINDD,
    pLECAPD, pLELOCD, pLEPROD, pLEDFIS, pLECDVE, pLEREGI, pLELIN1, pLELIN2,
    pLENATU, vPrimoSegnacollo, vUltimoSegnacollo, pLERIFE, pLERIFD, pLEPORT, pLECOLL, pLEPESO,
    pLEVOLU, pLEPALL, pLECAAP, pLECADI, pLECNSS, pLECMPE, pLEPAIA, pLEDTCO,
    pLEDESO, pLEINDO, pLECAPO, pLELOCO, pLEPROC, pLEFISC, pLEIMSP, pLENOTE,
    pLECDS1, pLEIMS1, pLEVAME, pLETOIM, pLETOIV, pLEALIQ, pLEIMPA, vFatturaPresa,
    pLEDTFT, pLERFGI, pLEANGI, pLERICO);
  RETURN JSON_OBJECT('numero', vNumero, 'segnacolloPrimo', vPrimoSegnacollo, 'segnacolloUltimo', vUltimoSegnacollo, 'fattura', vFatturaPresa);
END//
DELIMITER ;
