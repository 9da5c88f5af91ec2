-- The held-goods records and the cash-on-delivery view that the held-goods,
-- collections, bordereau and invoicing documents read.

-- ---------------------------------------------------------------------------
-- Held-goods records: the goods of a note that could not be delivered.
-- Key: number + year; the number comes from UltimoNumGiacenza. The note's
-- key (GIFILI, GINRLV, GIANLV) links the record to letve00f, whose LERFGI and
-- LEANGI point back here. A new record reads GINRFA 0 (not invoiced; -1 while
-- an invoice run holds it) and GINRAV NULL (no notice sent yet).
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS giace00f (
  GINRGI        INT           NOT NULL,
  GIANGI        INT           NOT NULL,
  GIFILI        VARCHAR(2)    NOT NULL DEFAULT '',
  GINRLV        INT           NOT NULL DEFAULT 0,
  GIANLV        SMALLINT      NOT NULL DEFAULT 0,
  GICODI        INT           NOT NULL DEFAULT 0,
  GIFIGI        VARCHAR(2)    NOT NULL DEFAULT '',    -- branch holding the goods
  GIDTGI        DATE          NULL     DEFAULT NULL,
  GIDES1        VARCHAR(2000) NULL     DEFAULT '',
  GINRAV        VARCHAR(5)    NULL     DEFAULT NULL,  -- notices sent, as text
  GIDTAV        DATE          NULL     DEFAULT NULL,
  GIDTBF        DATE          NULL     DEFAULT NULL,  -- release ("buon fine")
  GIGGSO        INT           NOT NULL DEFAULT 0,     -- storage days
  FissoGiacenza DECIMAL(15,2) NOT NULL DEFAULT 0,
  GIIMGI        DECIMAL(15,2) NOT NULL DEFAULT 0,
  GINRFA        INT           NOT NULL DEFAULT 0,
  GIDTFA        DATE          NULL     DEFAULT NULL,
  GICOFA        VARCHAR(10)   NULL     DEFAULT '',
  GIVNRG        INT           NULL     DEFAULT NULL,  -- an earlier record of the same goods
  GIVDTG        DATE          NULL     DEFAULT NULL,
  PRIMARY KEY (GINRGI, GIANGI),
  KEY idx_giace_ldv (GIFILI, GINRLV, GIANLV)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------------------
-- Cash on delivery: one row per note with its collection and remittance
-- columns. The last five are empty here, typed for the remittance's work
-- table made from the view, which writes them.
-- ---------------------------------------------------------------------------
CREATE OR REPLACE VIEW vdaticontrassegni AS
  SELECT LENRLV, LEANLV, LEFILI, LEDTLV, LECODI, LEDEST, LERIFE, LERIFD,
         LEFINC, LEBAN, LETPIN, LENRAS, LEPIAZ,
         LEIMCS, LEFLIC, LEFLSC, LEIMAP, LEFLIA, LEFLSA, LEINPA, LEFLIP, LEFLSP,
         LEDTIN, LEFLCO, LECNSS, LEANPC, LEIMPA, LENRFT, LEDTFT,
         LENDIV, LEDTIV, LENDVC, LEDTVC, LENDAP, LEDTAP,
         CAST(NULL AS INTEGER)                         AS NrDistinta,
         CAST(NULL AS DATE)                            AS DataDistinta,
         CAST(NULL AS CHAR(60) CHARACTER SET utf8mb4)  AS Riferimento,
         CAST(NULL AS CHAR(60) CHARACTER SET utf8mb4)  AS Banca,
         CAST(NULL AS DECIMAL(15,2))                   AS Importo
  FROM letve00f;
