-- The follow-up of a bordereau's notes: one row per note of each bordereau
-- (travel sheets left out), with the bordereau's number and date to find it by.
CREATE OR REPLACE VIEW vbordero AS
  SELECT b.IdBorderau, b.Nbord, b.DataBord, l.LEFILI, l.LENRLV, l.LEANLV, l.LEDTLV, l.LEFLPP, l.LERIFE,
         l.LEDEST, l.LECNSS, l.LEIMAP, l.LEINPA, l.LEFLIC, l.LERICO, l.LEDTCO, l.LECODI
    FROM borderaux b
    JOIN coll_borde_ldv c ON c.borde = b.IdBorderau
    JOIN letve00f l ON l.LENRLV = c.ldv AND l.LEANLV = c.anno
   WHERE b.FoglioViaggio = 'FALSE';
