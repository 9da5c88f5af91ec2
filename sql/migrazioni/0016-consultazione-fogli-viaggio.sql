-- Finding and showing travel sheets. The search lists every movement of every
-- sheet newest first (date, then number), or the sheets of a date range: one
-- index on the date and the number serves both, and takes the place of the
-- index on the date alone.
ALTER TABLE foglioviaggio
  DROP INDEX IF EXISTS idx_foglio_data,
  ADD INDEX IF NOT EXISTS idx_foglio_data_numero (DataBord, Nbord);

-- One row per movement of a sheet, with its sheet: the travel-sheet searches.
CREATE OR REPLACE VIEW vfoglio_viaggio AS
  SELECT f.IdBorderau, f.Nbord, f.DataBord, f.targaMotrice AS TargaMotrice, f.TargaRimorchio,
         m.LEFILI, m.LENRLV, m.LEANLV, m.LEDESO, m.LELOCO, m.LEDEST, m.LELOCD, m.LEPROD
    FROM foglioviaggio f
    JOIN coll_foglio_movimenti l ON l.foglio = f.IdBorderau
    JOIN movfviaggio m ON m.LENRLV = l.ldv AND m.LEANLV = l.anno;

-- One row per movement of a sheet, with its client's name (empty when the
-- client is missing): the movements a sheet's windows list.
CREATE OR REPLACE VIEW vfoglio_viaggio2 AS
  SELECT l.foglio AS IdBorderau, m.LENRLV, m.LEANLV, c.RagioneSociale, m.LELIN1, m.LEDEST, m.LEDTLV,
         m.LECOLL, m.LEPESO, m.LEPALL
    FROM coll_foglio_movimenti l
    JOIN movfviaggio m ON m.LENRLV = l.ldv AND m.LEANLV = l.anno
    LEFT JOIN clien c ON c.Codice = m.LECODI;

-- One row per carrier of a sheet, with the carrier's name (empty when the
-- carrier is missing).
CREATE OR REPLACE VIEW vlineevettore AS
  SELECT v.IdFoglioViaggio, v.Vettore, fo.RagioneSociale, v.Linea, v.SequenzaVettore
    FROM vetlinee v
    LEFT JOIN forni fo ON fo.Codice = v.Vettore;
