-- Full-load invoicing: the movements of the travel sheets still to invoice with
-- their sheet's number, date and price and their client's terms and zone tariff.
CREATE OR REPLACE VIEW vfoglio_fattura AS
  SELECT m.LEFILI, m.LENRLV, m.LEANLV, m.LEDTLV, m.LECODI, m.LEDEST, m.LELOCD, m.LEPROD, m.LEDESO,
         m.LERICO, m.LERIFE, m.LERIFD, m.LECOLL, m.LEPESO, m.LEVOLU, m.LENOTE, m.LEPORT, m.LEIMSP,
         m.LECDS1, m.LEIMS1, m.LECNSS, m.LETOIM,
         fv.Nbord AS LENRBR, fv.DataBord AS LEDTBD, COALESCE(fv.costo, 0) AS PrezzoF,
         s.Descrizione AS DescrSpese,
         f.FADIRF, f.FACODP, f.FAIVA, f.FAARRO, f.FAPEMI, f.FARAVO,
         f.FAPRCO, f.FAQTMI, f.FAQTMA, f.FAPRPA, f.FAQMIP, f.FAQMAP,
         z.TZFILI, z.TZPAGI, z.TZFAS,
         z.TZPES1, z.TZTAR1, z.TZARR1, z.TZPES2, z.TZTAR2, z.TZARR2, z.TZPES3, z.TZTAR3, z.TZARR3,
         z.TZPES4, z.TZTAR4, z.TZARR4, z.TZPES5, z.TZTAR5, z.TZARR5, z.TZPES6, z.TZTAR6, z.TZARR6,
         z.TZPES7, z.TZTAR7, z.TZARR7, z.TZPES8, z.TZTAR8, z.TZARR8, z.TZPES9, z.TZTAR9, z.TZARR9,
         z.TZPES0, z.TZTAR0, z.TZARR0
    FROM movfviaggio m
    JOIN coll_foglio_movimenti c ON c.ldv = m.LENRLV AND c.anno = m.LEANLV
    JOIN foglioviaggio fv ON fv.IdBorderau = c.foglio
    JOIN tabfatturazione f ON f.FACODI = m.LECODI AND f.FACMPE = m.LECMPE AND f.FALCOD = 'C'
    JOIN tabzo00f z ON z.TZCODI = m.LECODI AND z.TZCMPE = m.LECMPE AND z.TZTIPF = 'C' AND z.TZZONA = m.LELIN1
    LEFT JOIN speseaggiuntive s ON s.Codice = m.LECDS1
   WHERE m.LENRFT = 0 AND m.LEPORT = 1;
