-- The vehicle register: one row per plate, tractors and trailers alike, with
-- the carrier it belongs to. The plate keeps what the clerk typed; the
-- database compares plates without regard to case.
CREATE TABLE IF NOT EXISTS mezzi (
  Targa           VARCHAR(20)   NOT NULL,
  Descrizione     VARCHAR(80)   NULL     DEFAULT '',
  telaio          VARCHAR(40)   NULL     DEFAULT '',
  NrMotore        VARCHAR(40)   NULL     DEFAULT '',
  Autor_Trasp     VARCHAR(40)   NULL     DEFAULT '',
  ATP             VARCHAR(40)   NULL     DEFAULT '',
  KmAnno          DECIMAL(12,2) NULL     DEFAULT NULL,
  KmAnnoPrec      DECIMAL(12,2) NULL     DEFAULT NULL,
  CarburAnno      DECIMAL(12,2) NULL     DEFAULT NULL,
  CarburAnnoPrec  DECIMAL(12,2) NULL     DEFAULT NULL,
  OlioAnno        DECIMAL(12,2) NULL     DEFAULT NULL,
  OlioAnnoPrec    DECIMAL(12,2) NULL     DEFAULT NULL,
  Autista         VARCHAR(50)   NULL     DEFAULT '',
  CodVettore      INT           NULL     DEFAULT NULL,  -- forni.Codice
  NrAssicurazione VARCHAR(40)   NULL     DEFAULT '',
  AgenziaASS      VARCHAR(60)   NULL     DEFAULT '',
  ScadASS         DATE          NULL     DEFAULT NULL,
  ScadBollo       DATE          NULL     DEFAULT NULL,
  ScadRevisione   DATE          NULL     DEFAULT NULL,
  ScadATP         DATE          NULL     DEFAULT NULL,
  TaraQuintali    DECIMAL(10,2) NULL     DEFAULT NULL,
  PesoAVuotoQuin  DECIMAL(10,2) NULL     DEFAULT NULL,
  PesoComplQuin   DECIMAL(10,2) NULL     DEFAULT NULL,
  PRIMARY KEY (Targa)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- A vehicle's sheets, as tractor or as trailer, by date: its yearly kilometres.
ALTER TABLE foglioviaggio
  ADD INDEX IF NOT EXISTS idx_foglio_motrice (targaMotrice, DataBord),
  ADD INDEX IF NOT EXISTS idx_foglio_rimorchio (TargaRimorchio, DataBord);

-- The vehicles with their carrier's name (NULL when the carrier is missing):
-- the register reads a row by the position of its first 24 columns.
CREATE OR REPLACE VIEW vmezzi AS
  SELECT m.Targa, m.Descrizione, m.CodVettore, fo.RagioneSociale AS Vettore, m.telaio, m.NrMotore,
         m.Autor_Trasp, m.ATP, m.KmAnno, m.KmAnnoPrec, m.CarburAnno, m.CarburAnnoPrec, m.OlioAnno,
         m.OlioAnnoPrec, m.Autista, m.NrAssicurazione, m.AgenziaASS, m.ScadASS, m.ScadBollo,
         m.ScadRevisione, m.ScadATP, m.TaraQuintali, m.PesoAVuotoQuin, m.PesoComplQuin
    FROM mezzi m
    LEFT JOIN forni fo ON fo.Codice = m.CodVettore;

-- One row per travel sheet with its plates, its date and the kilometres of
-- its movements (0 for a sheet without movements).
CREATE OR REPLACE VIEW vkmfoglio AS
  SELECT f.IdBorderau, f.DataBord AS Databord, f.targaMotrice AS targamotrice,
         f.TargaRimorchio AS targaRimorchio, COALESCE(SUM(m.Km), 0) AS Chilometri
    FROM foglioviaggio f
    LEFT JOIN coll_foglio_movimenti l ON l.foglio = f.IdBorderau
    LEFT JOIN movfviaggio m ON m.LENRLV = l.ldv AND m.LEANLV = l.anno
   GROUP BY f.IdBorderau, f.DataBord, f.targaMotrice, f.TargaRimorchio;
