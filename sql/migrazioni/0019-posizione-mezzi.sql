-- Where the vehicles are, judged from their travel sheets: one row per sheet
-- with that plate as tractor (vmotrici) or as trailer (vrimorchi), the
-- destination and arrival date of its last movement and the kilometres of
-- all its movements.
CREATE OR REPLACE VIEW vmotrici AS
  SELECT f.IdBorderau, f.targaMotrice AS Targa, u.LEPROD AS ProvDestinazione, u.LELOCD AS LocDestinazione,
         f.DataBord, f.Nbord AS NBord, u.LEDTCO AS DataCons,
         (SELECT COALESCE(SUM(k.Km), 0)
            FROM coll_foglio_movimenti lk
            JOIN movfviaggio k ON k.LENRLV = lk.ldv AND k.LEANLV = lk.anno
           WHERE lk.foglio = f.IdBorderau) AS Chilometri
    FROM foglioviaggio f
    LEFT JOIN coll_foglio_movimenti ul
      ON ul.foglio = f.IdBorderau
     AND ul.ldv = (SELECT MAX(l.ldv) FROM coll_foglio_movimenti l WHERE l.foglio = f.IdBorderau)
    LEFT JOIN movfviaggio u ON u.LENRLV = ul.ldv AND u.LEANLV = ul.anno
   WHERE f.targaMotrice <> '';

CREATE OR REPLACE VIEW vrimorchi AS
  SELECT f.IdBorderau, f.TargaRimorchio AS Targa, u.LEPROD AS ProvDestinazione, u.LELOCD AS LocDestinazione,
         f.DataBord, f.Nbord AS NBord, u.LEDTCO AS DataCons,
         (SELECT COALESCE(SUM(k.Km), 0)
            FROM coll_foglio_movimenti lk
            JOIN movfviaggio k ON k.LENRLV = lk.ldv AND k.LEANLV = lk.anno
           WHERE lk.foglio = f.IdBorderau) AS Chilometri
    FROM foglioviaggio f
    LEFT JOIN coll_foglio_movimenti ul
      ON ul.foglio = f.IdBorderau
     AND ul.ldv = (SELECT MAX(l.ldv) FROM coll_foglio_movimenti l WHERE l.foglio = f.IdBorderau)
    LEFT JOIN movfviaggio u ON u.LENRLV = ul.ldv AND u.LEANLV = ul.anno
   WHERE f.TargaRimorchio <> '';

-- One row per movement of a sheet with its header and the descriptions of
-- its vehicles from the register (NULL for a plate not registered).
CREATE OR REPLACE VIEW vdettagliopos AS
  SELECT f.IdBorderau AS idborderau, m.LENRLV, m.LEANLV, f.targaMotrice AS TargaMotrice,
         mm.Descrizione AS DescrMotrice, f.Autista AS autista, f.Nbord AS nBord, f.DataBord,
         f.DataImbarco, m.LELIN1, m.LEPESO AS lepeso, m.LECOLL AS Lecoll, m.LEPALL AS lepall,
         m.LELOCD AS lelocd, m.LEPROD AS leprod, m.LEINDD AS leindd, m.LECAPD AS lecapd,
         m.LEDEST AS ledest, f.DataSbarco AS datasbarco, m.LEDTCO AS ledtco,
         f.TargaRimorchio AS targarimorchio, mr.Descrizione AS descrrimorchio
    FROM foglioviaggio f
    JOIN coll_foglio_movimenti l ON l.foglio = f.IdBorderau
    JOIN movfviaggio m ON m.LENRLV = l.ldv AND m.LEANLV = l.anno
    LEFT JOIN mezzi mm ON mm.Targa = f.targaMotrice
    LEFT JOIN mezzi mr ON mr.Targa = f.TargaRimorchio;
