-- ---------------------------------------------------------------------------
-- Travel sheets: one full load each. The header (IdBorderau from the server,
-- Nbord from UltimoNrFoglioViaggio), its movements (a copy of each note it
-- carries, numbered from UltNrMovFoglio, unique over all sheets and years),
-- its carriers in order and the links sheet -> movement. Deleting a header
-- takes its carriers and links with it; the movements are deleted through the
-- links first.
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS foglioviaggio (
  IdBorderau          INT           NOT NULL AUTO_INCREMENT,
  Nbord               INT           NOT NULL DEFAULT 0,
  DataBord            DATE          NULL     DEFAULT NULL,
  targaMotrice        VARCHAR(20)   NULL     DEFAULT '',
  TargaRimorchio      VARCHAR(20)   NULL     DEFAULT '',
  Autista             VARCHAR(50)   NULL     DEFAULT '',
  costo               DECIMAL(15,2) NOT NULL DEFAULT 0,
  Corrispondente      INT           NOT NULL DEFAULT 0,  -- destinatari.Codice
  CassaMobile         VARCHAR(30)   NULL     DEFAULT '',
  DataImbarco         DATE          NULL     DEFAULT NULL,
  LuogoImbarco        VARCHAR(60)   NULL     DEFAULT '',
  DataSbarco          DATE          NULL     DEFAULT NULL,
  LuogoSbarco         VARCHAR(60)   NULL     DEFAULT '',
  Consegna            VARCHAR(20)   NULL     DEFAULT '',
  FilialePartenza     VARCHAR(50)   NULL     DEFAULT '',
  FilialeDestinazione VARCHAR(50)   NULL     DEFAULT '',
  CodDest             VARCHAR(10)   NULL     DEFAULT '',
  PRIMARY KEY (IdBorderau),
  KEY idx_foglio_numero (Nbord, DataBord),
  KEY idx_foglio_data (DataBord)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The note columns are letve00f's, with its names and types.
CREATE TABLE IF NOT EXISTS movfviaggio (
  LEFILI   VARCHAR(2)    NOT NULL,
  LENRLV   INT           NOT NULL,
  LEANLV   SMALLINT      NOT NULL,
  LECODI   INT           NOT NULL DEFAULT 0,
  LEDTLV   DATE          NULL     DEFAULT NULL,
  LESIGL   VARCHAR(50)   NOT NULL DEFAULT '',
  LEDEST   VARCHAR(80)   NULL     DEFAULT '',
  LEINDD   VARCHAR(80)   NULL     DEFAULT '',
  LECAPD   VARCHAR(10)   NULL     DEFAULT '',
  LELOCD   VARCHAR(60)   NULL     DEFAULT '',
  LEPROD   VARCHAR(5)    NULL     DEFAULT '',
  LEDFIS   VARCHAR(20)   NULL     DEFAULT '',
  LECDVE   INT           NOT NULL DEFAULT 0,
  LEREGI   VARCHAR(6)    NULL     DEFAULT '',
  LELIN1   VARCHAR(6)    NOT NULL DEFAULT '',
  LELIN2   VARCHAR(6)    NULL     DEFAULT '',
  LENATU   VARCHAR(60)   NULL     DEFAULT '',
  LESEGD   INT           NOT NULL DEFAULT 0,
  LESEGA   INT           NOT NULL DEFAULT 0,
  LERIFE   VARCHAR(40)   NULL     DEFAULT '',
  LERIFD   DATE          NULL     DEFAULT NULL,
  LEPORT   SMALLINT      NOT NULL DEFAULT 1,
  LECOLL   INT           NOT NULL DEFAULT 0,
  LEPESO   DECIMAL(12,3) NOT NULL DEFAULT 0,
  LEVOLU   DECIMAL(12,3) NOT NULL DEFAULT 0,
  LEPALL   INT           NOT NULL DEFAULT 0,
  LECAAP   INT           NOT NULL DEFAULT 0,
  LECADI   INT           NOT NULL DEFAULT 0,
  LECNSS   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LECMPE   VARCHAR(2)    NOT NULL DEFAULT '',
  LEPAIA   INT           NOT NULL DEFAULT 0,
  LEDTCO   DATE          NULL     DEFAULT NULL,
  LEDESO   VARCHAR(80)   NULL     DEFAULT '',
  LEINDO   VARCHAR(80)   NULL     DEFAULT '',
  LECAPO   VARCHAR(10)   NULL     DEFAULT '',
  LELOCO   VARCHAR(60)   NULL     DEFAULT '',
  LEPROC   VARCHAR(5)    NULL     DEFAULT '',
  LEFISC   VARCHAR(20)   NULL     DEFAULT '',
  LEIMSP   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LENOTE   VARCHAR(500)  NULL     DEFAULT '',
  LECDS1   VARCHAR(3)    NOT NULL DEFAULT '',
  LEIMS1   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LEVAME   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LETOIM   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LETOIV   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LEALIQ   DECIMAL(5,2)  NOT NULL DEFAULT 0,
  LEIMPA   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LENRFT   INT           NOT NULL DEFAULT 0,
  LEDTFT   DATE          NULL     DEFAULT NULL,
  PesoTassato INT        NULL     DEFAULT NULL,
  LENRBR   INT           NULL     DEFAULT NULL,
  LEDTBD   DATE          NULL     DEFAULT NULL,
  LEFLBC   VARCHAR(5)    NOT NULL DEFAULT 'False',
  LEFLPP   VARCHAR(5)    NOT NULL DEFAULT 'False',
  LECOST   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LERFGI   INT           NOT NULL DEFAULT 0,
  LEANGI   INT           NOT NULL DEFAULT 0,
  LEANPC   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LEIMAP   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LEINPA   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LEIMCS   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LEFLIC   VARCHAR(2)    NOT NULL DEFAULT '0',
  LEFLIA   VARCHAR(2)    NOT NULL DEFAULT '0',
  LEFLIP   VARCHAR(2)    NOT NULL DEFAULT '0',
  LEFLSC   TINYINT       NOT NULL DEFAULT 0,
  LEFLSA   TINYINT       NOT NULL DEFAULT 0,
  LEFLSP   TINYINT       NOT NULL DEFAULT 0,
  LEFLCO   TINYINT       NOT NULL DEFAULT 0,
  LEBAN    VARCHAR(60)   NULL     DEFAULT '',
  LENRAS   VARCHAR(30)   NULL     DEFAULT '',
  LEPIAZ   VARCHAR(60)   NULL     DEFAULT '',
  LETPIN   VARCHAR(2)    NULL     DEFAULT '',
  LEFINC   VARCHAR(2)    NULL     DEFAULT '',
  LEDTIN   DATE          NULL     DEFAULT NULL,
  LENDIV   INT           NOT NULL DEFAULT 0,
  LEDTIV   DATE          NULL     DEFAULT NULL,
  LENDAP   INT           NOT NULL DEFAULT 0,
  LEDTAP   DATE          NULL     DEFAULT NULL,
  LENDVC   INT           NOT NULL DEFAULT 0,
  LEDTVC   DATE          NULL     DEFAULT NULL,
  LERITI   TINYINT       NOT NULL DEFAULT 0,
  LERICO   VARCHAR(1)    NOT NULL DEFAULT '',
  LECDS2   VARCHAR(3)    NOT NULL DEFAULT '',
  LEIMS2   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LEFIAR   DATE          NULL     DEFAULT NULL,
  LECBOR   INT           NOT NULL DEFAULT 0,
  LECBOA   INT           NOT NULL DEFAULT 0,
  LEDTTA   DATE          NULL     DEFAULT NULL,
  LEHHMM   VARCHAR(5)    NULL     DEFAULT '',
  LESTAT   VARCHAR(2)    NULL     DEFAULT '',
  LECODE   INT           NOT NULL DEFAULT 0,
  LEADDC   TINYINT       NOT NULL DEFAULT 0,
  LENOFA   TINYINT       NOT NULL DEFAULT 0,
  LESPES   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LETAAB   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LERFLA   INT           NOT NULL DEFAULT 0,
  LERFLP   INT           NOT NULL DEFAULT 0,
  LEDTAR   DATE          NULL     DEFAULT NULL,
  DocCommittente VARCHAR(50)   NULL     DEFAULT '',
  Km       INT           NOT NULL DEFAULT 0,
  conteggio INT          NOT NULL DEFAULT 0,        -- position on the sheet while it is built
  PRIMARY KEY (LENRLV, LEANLV),
  KEY idx_movf_nr_data    (LENRLV, LEDTLV),
  KEY idx_movf_foglio     (LENRBR, LEDTBD),
  KEY idx_movf_cliente    (LECODI, LEDTLV),
  KEY idx_movf_fattura    (LENRFT, LEDTFT)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS vetlinee (
  IdFoglioViaggio INT        NOT NULL,               -- foglioviaggio.IdBorderau
  Vettore         INT        NOT NULL DEFAULT 0,     -- forni.Codice
  Linea           VARCHAR(6) NOT NULL DEFAULT '',    -- codicizona.Codice
  SequenzaVettore INT        NOT NULL,               -- 1 = the first carrier
  PRIMARY KEY (IdFoglioViaggio, SequenzaVettore),
  CONSTRAINT fk_vetlinee_foglio FOREIGN KEY (IdFoglioViaggio)
    REFERENCES foglioviaggio (IdBorderau) ON DELETE CASCADE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS coll_foglio_movimenti (
  foglio INT      NOT NULL,                          -- foglioviaggio.IdBorderau
  ldv    INT      NOT NULL,                          -- movfviaggio.LENRLV
  anno   SMALLINT NOT NULL,                          -- movfviaggio.LEANLV
  PRIMARY KEY (foglio, ldv, anno),
  KEY idx_coll_foglio_movimento (ldv, anno),
  CONSTRAINT fk_coll_foglio FOREIGN KEY (foglio)
    REFERENCES foglioviaggio (IdBorderau) ON DELETE CASCADE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The travel-sheet report: one row per movement of a sheet, chosen by
-- IdBorderau, with its header, its carriers in order as one text and the
-- sheet's totals.
CREATE OR REPLACE VIEW vfoglio_viaggio3 AS
  SELECT f.IdBorderau, f.Nbord, f.DataBord, f.targaMotrice, f.TargaRimorchio, f.Autista,
         f.CassaMobile, f.DataImbarco, f.LuogoImbarco, f.DataSbarco, f.LuogoSbarco,
         (SELECT GROUP_CONCAT(CONCAT(v.SequenzaVettore, '. ', COALESCE(fo.RagioneSociale, v.Vettore),
                                     ' - ', v.Linea)
                              ORDER BY v.SequenzaVettore SEPARATOR '; ')
            FROM vetlinee v LEFT JOIN forni fo ON fo.Codice = v.Vettore
           WHERE v.IdFoglioViaggio = f.IdBorderau) AS Vettori,
         m.LENRLV, m.LEANLV, m.LECODI, c.RagioneSociale,
         m.LEDESO, m.LELOCO, m.LEPROC, m.LEDEST, m.LELOCD, m.LEPROD, m.LELIN1,
         m.LECOLL, m.LEPESO, m.LEPALL,
         t.TotaleColli, t.TotalePeso, t.TotalePallet
    FROM foglioviaggio f
    JOIN coll_foglio_movimenti l ON l.foglio = f.IdBorderau
    JOIN movfviaggio m ON m.LENRLV = l.ldv AND m.LEANLV = l.anno
    LEFT JOIN clien c ON c.Codice = m.LECODI
    JOIN (SELECT l2.foglio, SUM(m2.LECOLL) AS TotaleColli, SUM(m2.LEPESO) AS TotalePeso,
                 SUM(m2.LEPALL) AS TotalePallet
            FROM coll_foglio_movimenti l2
            JOIN movfviaggio m2 ON m2.LENRLV = l2.ldv AND m2.LEANLV = l2.anno
           GROUP BY l2.foglio) t ON t.foglio = f.IdBorderau;
