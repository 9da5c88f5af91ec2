-- Kolvex: demo data for a company database created by kolvex.sql.
-- Run on the same placeholder #NOMEDATABASE. Re-runnable (REPLACE / IGNORE).

USE #NOMEDATABASE;

SET NAMES utf8mb4;

-- Branch, regions, zones ----------------------------------------------------
REPLACE INTO filiali (Codice, Descrizione, indirizzo, `località`, CAP, provincia, IVA,
                      CodiceFiscale, Telefono, fax, telex, email, SedeOperativa, PianoConti)
VALUES ('01', 'SEDE DI MILANO', 'VIA DELL''INDUSTRIA 12', 'MILANO', '20121', 'MI',
        '09998880158', '09998880158', '02 5551234', '02 5551235', '', 'sede@kolvexdemo.it',
        'VIA DELL''INDUSTRIA 12 - MILANO', '');

REPLACE INTO regioni (Codice, Descrizione) VALUES
  ('001', 'PIEMONTE'), ('003', 'LOMBARDIA'), ('008', 'EMILIA-ROMAGNA'),
  ('012', 'LAZIO'), ('013', 'ABRUZZO');

REPLACE INTO codicizona (Codice, Descrizione, CodiceRegione, TrattaAppartenenza, Provincia,
                         LineaPersonalizzataR, StampaCommerciale, Km) VALUES
  ('001', 'MILANO E HINTERLAND', '003', 'NORD', 'MI', 0, 1, 15),
  ('002', 'BOLOGNA',             '008', 'NORD', 'BO', 0, 1, 215),
  ('003', 'ROMA',                '012', 'CENTRO', 'RM', 0, 1, 575),
  -- Delivery lines as the entry window derives them from the locality:
  -- the province for a capital, the province followed by P elsewhere.
  ('MI',  'MILANO CITTA',        '003', 'NORD', 'MI', 0, 1, 10),
  ('MIP', 'PROVINCIA DI MILANO', '003', 'NORD', 'MI', 0, 1, 25),
  ('MB',  'MONZA',               '003', 'NORD', 'MB', 0, 1, 20),
  ('BO',  'BOLOGNA CITTA',       '008', 'NORD', 'BO', 0, 1, 215),
  ('RM',  'ROMA CITTA',          '012', 'CENTRO', 'RM', 0, 1, 575);

-- Carrier -------------------------------------------------------------------
REPLACE INTO forni (IdForni, Codice, RagioneSociale, Indirizzo, Localita, Cap, Provincia, Iva,
                    CodiceFiscale, Telefono, Fax, Telex, Email, Banca, Abi, Cab, ContoCorrente,
                    Cin, IBAN, FlagPersonalizzato, FlagOccasionale, CodicePianoConti,
                    FlagFatturaSuConsegnato)
VALUES (1, 100, 'TRASPORTI ROSSI SRL', 'VIA EMILIA 45', 'SAN DONATO MILANESE', '20097', 'MI',
        '08887770157', '08887770157', '02 5550001', '02 5550002', '', 'info@trasportirossi.it',
        '', '', '', '', '', '', 0, 0, '', 0);

-- Clients -------------------------------------------------------------------
REPLACE INTO clien (idclien, Codice, RagioneSociale, Indirizzo, Localita, clCap, Provincia, Iva,
                    ClFisc, clTlf, clFax, clTlx, Email, clBanc, clAbi, clCab, ContoCorrente,
                    Cin, IBAN, clFlgc, clFlOc, ClCont, clftco, CLSTAM, clpaga, clFili, clagen, clrifm)
VALUES
  (1, 1, 'BIANCHI LOGISTICA SPA', 'VIA TORINO 8', 'MILANO', '20123', 'MI', '12345670157',
   '12345670157', '02 7771000', '02 7771001', '', 'amministrazione@bianchilog.it',
   '', '', '', '', '', '', 0, 0, '', 0, 0, '', '01', '', 0),
  (2, 2, 'VERDI ALIMENTARI SRL', 'VIA STALINGRADO 110', 'BOLOGNA', '40128', 'BO', '07654320378',
   '07654320378', '051 332211', '051 332212', '', 'ordini@verdialimentari.it',
   '', '', '', '', '', '', 0, 0, '', 0, 1, '', '01', '', 0);

INSERT IGNORE INTO contatticlienti (IdContattiClienti, IdClienti, contatto, mansione, Email, cellulare)
VALUES (1, 1, 'MARIO BIANCHI', 'RESPONSABILE SPEDIZIONI', 'm.bianchi@bianchilog.it', '333 1234567');

-- Consignees ----------------------------------------------------------------
REPLACE INTO destinatari (Codice, RagioneSociale, DEINDI, Localita, Provincia, DECAP, Iva,
                          DEFISC, DETLF, DEFAX, DETLX, Email) VALUES
  (1, 'SUPERMERCATI ESPOSITO SRL', 'VIA TIBURTINA 500', 'ROMA', 'RM', '00159', '05556660586',
   '05556660586', '06 4441122', '', '', ''),
  (2, 'FERRAMENTA COLOMBO SNC', 'VIA MANZONI 3', 'MONZA', 'MB', '20900', '04443330156',
   '04443330156', '039 223344', '', '', ''),
  (3, 'ROMAGNOLI DISTRIBUZIONE SPA', 'VIA DEL LAVORO 21', 'BOLOGNA', 'BO', '40127', '02221110378',
   '02221110378', '051 998877', '', '', '');

-- Localities and postal codes ----------------------------------------------
DELETE FROM local00f WHERE IdLocalita BETWEEN 1 AND 7;
INSERT INTO local00f (IdLocalita, LONOME, LOCAP, LOPROV, LOCAPO, LOKILO, LOLIN1, LOLIN2, LOLIN3, LOLIN4, LOREGI) VALUES
  (1, 'MILANO',              '20121', 'MI', 1,   0, '001', '', '', '', '003'),
  (2, 'MONZA',               '20900', 'MB', 1,  20, '001', '', '', '', '003'),
  (3, 'SESTO SAN GIOVANNI',  '20099', 'MI', 0,  10, '001', '', '', '', '003'),
  (4, 'BOLOGNA',             '40121', 'BO', 1, 215, '002', '', '', '', '008'),
  (5, 'ROMA',                '00184', 'RM', 1, 575, '003', '', '', '', '012'),
  (6, 'TORINO',              '10121', 'TO', 1, 140, '',    '', '', '', '001'),
  (7, 'L''AQUILA',           '67100', 'AQ', 1, 680, '',    '', '', '', '013');

REPLACE INTO codicicap (Codice, Descrizione, zona, Vettore, Trazione, provincia) VALUES
  ('20121', 'MILANO CENTRO',     '001', '100', '100', 'MI'),
  ('20900', 'MONZA',             '001', '100', '100', 'MB'),
  ('40121', 'BOLOGNA CENTRO',    '002', '100', '100', 'BO'),
  ('00184', 'ROMA CENTRO',       '003', '100', '100', 'RM');

-- Tariff types, payment terms, currencies -------------------------------------
REPLACE INTO tipofatturazione (Codice, Descrizione, UnitaMisura, Scaglione1, Scaglione2,
                               Scaglione3, Scaglione4, Scaglione5, Scaglione6, Scaglione7,
                               Scaglione8, Scaglione9, Scaglione10, ValoreConversioneUM) VALUES
  ('P', 'TARIFFA A PESO', 'KG', '50', '100', '200', '500', '1000', '', '', '', '', '', 1),
  ('C', 'TARIFFA A COLLO', 'COLLI', '1', '5', '10', '', '', '', '', '', '', '', 1);

REPLACE INTO codicipagamento (Codice, Descrizione, ScontoPerc, GG1rata, GGintRata, GGfissi1,
                              GGfissi2, GGfissi3, TipoEffet, Avista, FM, FMS) VALUES
  ('RD',  'RIMESSA DIRETTA',        0, 0,  0, 0, 0, 0, '', 1, 0, 0),
  ('B30', 'BONIFICO 30 GG D.F.F.M.', 0, 30, 0, 0, 0, 0, 'B', 0, 1, 0),
  ('R60', 'RI.BA. 60 GG D.F.F.M.',   0, 60, 0, 0, 0, 0, 'R', 0, 1, 0);

REPLACE INTO valute (Codice, Descrizione, Cambio) VALUES
  ('EUR', 'EURO', 1), ('CHF', 'FRANCO SVIZZERO', 0.950000), ('USD', 'DOLLARO USA', 1.080000);

-- Invoicing terms -------------------------------------------------------------
-- Client 1: standard tariff + custom table 'SP'; client 2: standard tariff;
-- carrier 100: standard cost tariff.
REPLACE INTO tabfatturazione (FALCOD, FACODI, FACMPE, FADEFA, FATIPF, FAARRO, FARAVO, FADIRF,
   FAPRCO, FAQTMA, FAQTMI, FAQTFI, FAPRPA, FAQMAP, FAQMIP, FAQTFP, FAPEMI, FAIMME, FAIVA, FAESEN,
   FATGIG, FADFGI, FAMIGI, FAFRGI, FASPFO, FACOCO, FACODP, FAMAPE, FAMATA, FASCTA, FASCAL) VALUES
  ('C', 1, '',   'TARIFFA NORMALE',  'P', 10, 250, 2.50, 2.00, 50.00, 5.00, 0, 3.00, 30.00, 3.00, 0,
   10, 0, 22.00, '', 1.50, 10.00, 15.00, 3, 0, '', 'RD',  0, 0, 0, 0),
  ('C', 1, 'SP', 'TARIFFA SPECIALE', 'P',  5, 300, 0.00, 1.50, 0.00, 3.00, 0, 2.00, 0.00, 2.00, 0,
   5, 0, 22.00, '', 1.00, 5.00, 10.00, 5, 0, '', 'B30', 0, 0, 0, 0),
  ('C', 2, '',   'TARIFFA NORMALE',  'P',  5, 200, 3.00, 2.50, 40.00, 6.00, 0, 3.50, 35.00, 4.00, 0,
   20, 0, 22.00, '', 2.00, 12.00, 20.00, 2, 0, '', 'R60', 0, 0, 0, 0),
  ('F', 100, '', 'TARIFFA NORMALE',  'P', 10, 250, 0.00, 0.00, 0.00, 0.00, 0, 0.00, 0.00, 0.00, 0,
   10, 0, 22.00, '', 0, 0, 0, 0, 0, '', 'B30', 0, 0, 0, 0);

-- Zone tariffs (branch '01', page 1) ----------------------------------------
-- Client 1 zone 001: TZFAS 2, bands 50/100/200/open at 10/15/12/9
--   (50 kg -> 10.00 flat, 150 kg -> 18.00, 5000 kg -> 450.00).
-- Client 1 zone 002: TZFAS 1, band 3 rounds to 50 kg.
-- Client 1 zone 001, table 'SP': TZFAS 1, bands 100/open at 8/7.
-- Client 2 zones 001 and 003. Carrier 100 zone 001 (cost).
DELETE FROM tabzo00f WHERE (TZTIPF = 'C' AND TZCODI IN (1, 2)) OR (TZTIPF = 'F' AND TZCODI = 100);
INSERT INTO tabzo00f (TZTIPF, TZCODI, TZFILI, TZZONA, TZPAGI, TZCMPE,
   TZPES1, TZTAR1, TZARR1, TZPES2, TZTAR2, TZARR2, TZPES3, TZTAR3, TZARR3,
   TZPES4, TZTAR4, TZARR4, TZPES5, TZTAR5, TZARR5, TZFAS, TZPART, TZARRI, TZC1KG) VALUES
  ('C',   1, '01', '001', 1, '',   50, 10.00, 0, 100, 15.00, 0,   200, 12.00, 0, 99999,  9.00, 0,     0, 0,    0, 2, 'MI', 'MI', 0),
  ('C',   1, '01', '002', 1, '',   30, 12.00, 0, 100, 18.00, 0,   500, 16.00, 50, 99999, 11.00, 0,    0, 0,    0, 1, 'MI', 'BO', 0),
  ('C',   1, '01', '001', 1, 'SP', 100, 8.00, 0, 99999, 7.00, 0,    0,  0.00, 0,     0,  0.00, 0,     0, 0,    0, 1, 'MI', 'MI', 0),
  ('C',   2, '01', '001', 1, '',   50, 14.00, 0, 100, 20.00, 0, 99999, 15.00, 0,     0,  0.00, 0,     0, 0,    0, 2, 'BO', 'MI', 0),
  ('C',   2, '01', '003', 1, '',  100, 25.00, 0, 300, 20.00, 0,  1000, 16.00, 0, 99999, 13.00, 0,     0, 0,    0, 1, 'BO', 'RM', 0),
  ('F', 100, '01', '001', 1, '',   50,  6.00, 0, 100,  9.00, 0, 99999,  7.00, 0,     0,  0.00, 0,     0, 0,    0, 2, 'MI', 'MI', 0),
  ('C',   1, '01', 'MI',  1, '',   50, 10.00, 0, 100, 15.00, 0,   200, 12.00, 0, 99999,  9.00, 0,     0, 0,    0, 2, 'MI', 'MI', 0),
  ('C',   1, '01', 'MIP', 1, '',   50, 12.00, 0, 100, 17.00, 0,   200, 13.00, 0, 99999, 10.00, 0,     0, 0,    0, 2, 'MI', 'MI', 0),
  ('C',   1, '01', 'MB',  1, '',   50, 12.00, 0, 100, 17.00, 0,   200, 13.00, 0, 99999, 10.00, 0,     0, 0,    0, 2, 'MI', 'MB', 0),
  ('C',   1, '01', 'RM',  1, '',  100, 22.00, 0, 300, 18.00, 0,  1000, 15.00, 0, 99999, 12.00, 0,     0, 0,    0, 1, 'MI', 'RM', 0),
  ('C',   2, '01', 'BO',  1, '',   50, 11.00, 0, 100, 16.00, 0, 99999, 12.00, 0,     0,  0.00, 0,     0, 0,    0, 2, 'BO', 'BO', 0),
  ('C',   2, '01', 'MI',  1, '',  100, 20.00, 0, 300, 17.00, 0, 99999, 14.00, 0,     0,  0.00, 0,     0, 0,    0, 1, 'BO', 'MI', 0),
  ('C',   2, '01', 'RM',  1, '',  100, 25.00, 0, 300, 20.00, 0,  1000, 16.00, 0, 99999, 13.00, 0,     0, 0,    0, 1, 'BO', 'RM', 0);

-- Extra charges ----------------------------------------------------------------
REPLACE INTO speseaggiuntive (Codice, Descrizione, importo, TipoSpesa) VALUES
  ('CON', 'CONSEGNA AL PIANO',       5.00, 'Consegna'),
  ('ASS', 'ASSICURAZIONE MERCE',     1.50, 'Percentuale'),
  ('SCA', 'SCARICO A QUINTALE',      2.00, 'Quintale');

REPLACE INTO spesepersonalizzate (CodClien, CodiceSpesa, Descrizione, importo, TipoSpesa) VALUES
  (1, 'CON', 'CONSEGNA AL PIANO', 3.50, 'Consegna');

-- Pre-printed layout of carrier 1 for document 'LDV' (positions in 0.1 mm) ----
REPLACE INTO trasportatori (IdTrasportatore, Nominativo) VALUES (1, 'TRASPORTI ROSSI');
DELETE FROM settaggiostampe WHERE TipoDocumento = 'LDV' AND IdTrasportatore = 1;
INSERT INTO settaggiostampe (TipoDocumento, IdTrasportatore, IdCampo, NomeCampo,
                             Altezza, Larghezza, DistDaBordoSin, DistMargSup) VALUES
  ('LDV', 1,  1, 'NUMERO',       50,  300, 1600,  150),
  ('LDV', 1,  2, 'DATA',         50,  250, 1600,  220),
  ('LDV', 1,  3, 'MITTENTE',     50,  800,  150,  400),
  ('LDV', 1,  9, 'DESTINATARIO', 50,  800, 1100,  400),
  ('LDV', 1, 12, 'LOCALITA',     50,  600, 1100,  550),
  ('LDV', 1, 16, 'COLLI',        50,  150,  150,  900),
  ('LDV', 1, 17, 'PESO',         50,  200,  400,  900),
  ('LDV', 1, 29, 'PORTO',        50,  300,  700,  900);

-- Settings row: branch, default carrier, auto-coding counters -----------------
UPDATE ekolvexfzn_tabge00f
   SET CodFiliale = '01', CodVettore = 100, UltimoCodCliente = 2, UltimoCodVettore = 100
 WHERE idTabella = 8;
