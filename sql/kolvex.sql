-- Kolvex: schema of one company database.
-- The placeholder #NOMEDATABASE is replaced with the database name
-- ("Kolvex" + company code) before the script is run by the mysql client.
-- Re-runnable: tables are created only when missing, fixed rows inserted once.
-- Table names are lower case (the server runs with lower_case_table_names=1);
-- column names keep the legacy spelling and are matched without regard to case.
--
-- Conventions:
--   amounts            DECIMAL(15,2)
--   percentages        DECIMAL(5,2)
--   weights (kg)       DECIMAL(12,3); volumes (m3) DECIMAL(12,3)
--   dates              DATE (NULL = no date)
--   counters, codes    INT (signed, so that "n - 1" never overflows)
--   truth values       TINYINT, 0 = false, any other value (1 or -1) = true
--
-- Schema versions: this script creates a company at the current version. Every
-- change to it is also a new script migrazioni/NNNN-nome.sql (next number) that
-- brings an existing company database to the same tables, columns, keys and
-- views without losing a row, and a new row in versioneschema below.

CREATE DATABASE IF NOT EXISTS #NOMEDATABASE
  CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;
USE #NOMEDATABASE;

SET NAMES utf8mb4;

-- ---------------------------------------------------------------------------
-- Schema versions reached by this database: one row per migration script,
-- with the SHA-256 of the script's text (migrazioni/checksum.sha256).
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS versioneschema (
  Versione   INT          NOT NULL,
  Nome       VARCHAR(100) NOT NULL,
  Impronta   CHAR(64) CHARACTER SET ascii NULL,
  Applicata  DATETIME     NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (Versione)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
INSERT IGNORE INTO versioneschema (Versione, Nome, Impronta) VALUES
  (1, 'schema-iniziale', '5e9438413e6359802da439e157d7b4108d7ba287063e10b96e81a2b94bce4e01'),
  (2, 'versioni-schema', '64fc337d7294603520b705c8ca61b47a621752294d1174075f908da374d92396'),
  (3, 'registrazione-ldv', '640c8144a1633c92303a114c263dded9fb837c7f14bfdf32a16fa47fee071ecc'),
  (4, 'registrazione-ldv-parametri', '07217d82ce2473d8320548063d2e4d23ab264dfed61269173d306584ca21c5d2'),
  (5, 'salvataggi', 'a95dd06fece4c3e37b55cd547b58e2aa0cd9b43c64b479880a8917e3c831e6e5'),
  (6, 'impronte-script', 'abef42d50a357fa3e4e9e5bee38200de9d5ebe72755015e23803b81d60ccae1f'),
  (7, 'prendi-numeri', '8482e9ab29c6947beae65b9e80a5fe1ca23114673f2b1f9a0eab87fb099a25dc'),
  (8, 'ricerca-spedizioni', '5a260480a23b6425bab44184e186688031118095d755cb54ef56f153332731aa'),
  (9, 'giacenze-contrassegni', 'b67a3f4deb857ca229913af27fa14c9b39eeda975f7569875f5cd1cf7422532b'),
  (10, 'variazione-spedizioni', 'b19c951d962b0c88bd3a4e78f7bcc657ebfac8842a1fe0607589c099bf4d3374'),
  (11, 'ritiri', 'e9447a2d683e6f898b99b11bf2db74bd7df23ef7f7c0baaf312f149f15d2dcc4'),
  (12, 'linea-nota', '55ac58d1fb9ae0210311410707402d68c67158981dc2f66ceda3a075448fb774'),
  (13, 'fogli-viaggio', '5fb9368000f7a79eba91ef8518af48617799bdb90e80fe113d0a32e9bdecf36d'),
  (14, 'incassi-contrassegni', '72e177760b73b19d68c1d4bc9964f4638db0363b2e263cda279f1d5e2950e3df'),
  (15, 'giacenze-cliente', '6c722fb7408ac0c2c235025fed2be662b2d12ffecacc4b5f589758d10bf49def'),
  (16, 'consultazione-fogli-viaggio', '383ac8aa3589ee5c30d74be79b12ff6789799dce0bb423a74b526fb13b2c0ee8'),
  (17, 'conferma-borderau', '9a93e97bb2d95f5a2483e69766ce4fca8615e044a0386a8ad78eec9d9181c7af'),
  (18, 'mezzi', 'e5dcab45f758d89a9bbe6c565b6d7a10afd2ad6ea40dd907da9ae57c5703cd37'),
  (19, 'posizione-mezzi', '3927f42b6b7cdcd9ee9d9c48c8b72e2c1747aa9d3c17994610aac094e347c87b'),
  (20, 'registrazione-ldv-contatori', '1653b00e9a9998d289f7d3c879446b5e1b882f695f64752c765ac0202318d15e'),
  (21, 'foglio-fattura', '2c36fb22d0c5bf8410fe77222d03c3d205c4059297ced1d5436a9d22ea5ca0a5');

-- ---------------------------------------------------------------------------
-- Settings row: one row, idTabella = 8.
-- Counters hold the last number issued; the issuer locks the row
-- (SELECT ... FOR UPDATE) in the transaction that stores the document.
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS ekolvexfzn_tabge00f (
  idTabella                 INT          NOT NULL,
  CodFiliale                VARCHAR(2)   NOT NULL DEFAULT '',
  CodVettore                INT          NOT NULL DEFAULT 0,
  -- document counters
  UltimoNumLDV              INT          NOT NULL DEFAULT 0,
  UltimoNumFatPA            INT          NOT NULL DEFAULT 0,
  UltimoNumSegnacollo       INT          NOT NULL DEFAULT 0,
  UltimoNrFoglioViaggio     INT          NOT NULL DEFAULT 0,
  DataFoglioViaggio         DATE         NULL     DEFAULT NULL,
  UltNrMovFoglio            INT          NOT NULL DEFAULT 0,
  UltimoNumFattura          INT          NOT NULL DEFAULT 0,
  UltimoNumBordereau        INT          NOT NULL DEFAULT 0,
  DataBorderau              DATE         NULL     DEFAULT NULL,
  UltimoNumGiacenza         INT          NOT NULL DEFAULT 0,
  UltimoNumDistVersam       INT          NOT NULL DEFAULT 0,
  UltimoCodCliente          INT          NOT NULL DEFAULT 0,
  UltimoCodVettore          INT          NOT NULL DEFAULT 0,
  UltimoNumArchiviazione    INT          NOT NULL DEFAULT 0,
  UltimoNumAccredito        INT          NOT NULL DEFAULT 0,
  UltimoNumAbbonamento      INT          NOT NULL DEFAULT 0,
  -- accounts
  CodRicavVendite           VARCHAR(20)  NOT NULL DEFAULT '',
  CodIncassoContrass        VARCHAR(20)  NOT NULL DEFAULT '',
  -- automatic code allocation
  CodificaAutomaticaCliente TINYINT      NOT NULL DEFAULT 0,
  CodificaAutomaticaVettore TINYINT      NOT NULL DEFAULT 0,
  -- consignment notes and parcel labels
  StampanteLDV              VARCHAR(255) NULL     DEFAULT '(Predefinita)',
  ScegliModuloLDV           TINYINT      NOT NULL DEFAULT 0,
  AnteprimaStampaLDV        TINYINT      NOT NULL DEFAULT 0,
  DirezioneStampaLDV        SMALLINT     NOT NULL DEFAULT 0,
  AltezzaModuloLDV          DECIMAL(7,2) NOT NULL DEFAULT 29.70,  -- cm
  LarghezzaModuloLDV        DECIMAL(7,2) NOT NULL DEFAULT 21.00,  -- cm
  CarattereStampaLDV        VARCHAR(64)  NULL     DEFAULT 'Courier New',
  DimensioneCarattereLDV    SMALLINT     NULL     DEFAULT 10,
  StileCarattereLDV         SMALLINT     NOT NULL DEFAULT 0,       -- -1 bold, 0 regular
  StampaAutomBolle          TINYINT      NOT NULL DEFAULT 0,
  StampanteSegnacolli       VARCHAR(255) NULL     DEFAULT '(Predefinita)',
  -- travel sheets and bordereaux
  StampanteFoglioViaggio    VARCHAR(255) NULL     DEFAULT '(Predefinita)',
  FlagLibero4               TINYINT      NOT NULL DEFAULT 0,       -- heading on travel sheet
  FlagLibero5               TINYINT      NOT NULL DEFAULT 0,       -- preview travel sheet
  AnteprimaStampaBorde      TINYINT      NOT NULL DEFAULT 0,
  FlagIntestazioneAzien     TINYINT      NOT NULL DEFAULT 0,
  FlagRigheIndirizzoBorde   TINYINT      NOT NULL DEFAULT 0,
  FlagRiepilogoBorde        TINYINT      NOT NULL DEFAULT 0,
  FlagPrintNaturaMerce      TINYINT      NOT NULL DEFAULT 0,
  FlagPrintSegnacollo       TINYINT      NOT NULL DEFAULT 0,
  FlagPrintCompetPadroncino TINYINT      NOT NULL DEFAULT 0,
  -- other documents
  IstrSuAvvGiac             TEXT         NULL,
  StampanteFatture          VARCHAR(255) NULL     DEFAULT '(Predefinita)',
  -- headings and management switches
  FlagIntestazGiacenza      TINYINT      NOT NULL DEFAULT 0,
  FlagIntAziendFattLibera   TINYINT      NOT NULL DEFAULT 0,
  FlagIntestoRimesse        TINYINT      NOT NULL DEFAULT 0,
  FlagGestAutomezzi         TINYINT      NOT NULL DEFAULT 0,
  -- legacy print settings, kept but unused
  PolliciPerFattura         SMALLINT     NULL     DEFAULT NULL,
  StampanteRitiri           VARCHAR(255) NULL     DEFAULT NULL,
  PolliciPerRitiri          SMALLINT     NULL     DEFAULT NULL,
  PolliciSegnacolli         SMALLINT     NULL     DEFAULT NULL,
  TAPO26                    VARCHAR(20)  NULL     DEFAULT NULL,
  TAPR26                    VARCHAR(20)  NULL     DEFAULT NULL,
  PgmStampaFattDifferita    VARCHAR(50)  NULL     DEFAULT NULL,
  PRIMARY KEY (idTabella)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

INSERT IGNORE INTO ekolvexfzn_tabge00f (idTabella) VALUES (8);

-- ---------------------------------------------------------------------------
-- Consignment notes and pickups (LERITI = 1).
-- Key: branch + number + year. LENRLV carries the UltimoNumLDV digits.
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS letve00f (
  -- written by note entry, in insert order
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
  LEPORT   SMALLINT      NOT NULL DEFAULT 1,        -- porto.idPorto
  LECOLL   INT           NOT NULL DEFAULT 0,
  LEPESO   DECIMAL(12,3) NOT NULL DEFAULT 0,        -- kg
  LEVOLU   DECIMAL(12,3) NOT NULL DEFAULT 0,        -- m3
  LEPALL   INT           NOT NULL DEFAULT 0,
  LECAAP   INT           NOT NULL DEFAULT 0,
  LECADI   INT           NOT NULL DEFAULT 0,
  LECNSS   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LECMPE   VARCHAR(2)    NOT NULL DEFAULT '',       -- '' = standard tariff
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
  -- freight collect / invoice
  LETOIM   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LETOIV   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LEALIQ   DECIMAL(5,2)  NOT NULL DEFAULT 0,
  LEIMPA   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LENRFT   INT           NOT NULL DEFAULT 0,        -- 0 = not invoiced
  LEDTFT   DATE          NULL     DEFAULT NULL,
  PesoTassato INT        NULL     DEFAULT NULL,     -- taxable kg, set by invoicing
  -- bordereaux
  LENRBR   INT           NULL     DEFAULT NULL,
  LEDTBD   DATE          NULL     DEFAULT NULL,
  LEFLBC   VARCHAR(5)    NOT NULL DEFAULT 'False',  -- 'True' / 'False'
  LEFLPP   VARCHAR(5)    NOT NULL DEFAULT 'False',  -- 'True' / 'False'
  LECOST   DECIMAL(15,2) NOT NULL DEFAULT 0,
  -- held goods
  LERFGI   INT           NOT NULL DEFAULT 0,
  LEANGI   INT           NOT NULL DEFAULT 0,
  -- cash on delivery, advances, collections
  LEANPC   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LEIMAP   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LEINPA   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LEIMCS   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LEFLIC   VARCHAR(2)    NOT NULL DEFAULT '0',      -- sending mode codes 0..6
  LEFLIA   VARCHAR(2)    NOT NULL DEFAULT '0',
  LEFLIP   VARCHAR(2)    NOT NULL DEFAULT '0',
  LEFLSC   TINYINT       NOT NULL DEFAULT 0,
  LEFLSA   TINYINT       NOT NULL DEFAULT 0,
  LEFLSP   TINYINT       NOT NULL DEFAULT 0,
  LEFLCO   TINYINT       NOT NULL DEFAULT 0,
  LEBAN    VARCHAR(60)   NULL     DEFAULT '',
  LENRAS   VARCHAR(30)   NULL     DEFAULT '',
  LEPIAZ   VARCHAR(60)   NULL     DEFAULT '',
  LETPIN   VARCHAR(2)    NULL     DEFAULT '',       -- 1 c/c, 2 assegno circ., 3 contanti
  LEFINC   VARCHAR(2)    NULL     DEFAULT '',
  LEDTIN   DATE          NULL     DEFAULT NULL,
  LENDIV   INT           NOT NULL DEFAULT 0,
  LEDTIV   DATE          NULL     DEFAULT NULL,
  LENDAP   INT           NOT NULL DEFAULT 0,
  LEDTAP   DATE          NULL     DEFAULT NULL,
  LENDVC   INT           NOT NULL DEFAULT 0,        -- 0 = not remitted
  LEDTVC   DATE          NULL     DEFAULT NULL,
  -- pickups, changes, correspondents
  LERITI   TINYINT       NOT NULL DEFAULT 0,        -- 1 = pickup
  LERICO   VARCHAR(1)    NOT NULL DEFAULT '',       -- 'R' = redelivery
  LECDS2   VARCHAR(3)    NOT NULL DEFAULT '',
  LEIMS2   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LEFIAR   DATE          NULL     DEFAULT NULL,
  LECBOR   INT           NOT NULL DEFAULT 0,
  LECBOA   INT           NOT NULL DEFAULT 0,
  LEDTTA   DATE          NULL     DEFAULT NULL,
  LEHHMM   VARCHAR(5)    NULL     DEFAULT '',       -- hh:mm
  LESTAT   VARCHAR(2)    NULL     DEFAULT '',
  LECODE   INT           NOT NULL DEFAULT 0,        -- consignee code
  LEADDC   TINYINT       NOT NULL DEFAULT 0,
  LENOFA   TINYINT       NOT NULL DEFAULT 0,        -- 1 = not to be invoiced
  LESPES   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LETAAB   DECIMAL(15,2) NOT NULL DEFAULT 0,
  LERFLA   INT           NOT NULL DEFAULT 0,
  LERFLP   INT           NOT NULL DEFAULT 0,
  LEDTAR   DATE          NULL     DEFAULT NULL,
  PRIMARY KEY (LEFILI, LENRLV, LEANLV),
  KEY idx_letve_cliente   (LECODI, LEDTLV),
  KEY idx_letve_data      (LEDTLV),
  KEY idx_letve_anno_nr   (LEANLV, LENRLV, LEDTLV),
  KEY idx_letve_nr_data   (LENRLV, LEDTLV),
  KEY idx_letve_bordero   (LENRBR, LEDTBD),
  -- "Ricerca spedizioni": a user's notes of a client by date and number, from the index alone.
  KEY idx_letve_ricerca   (LESIGL, LECODI, LEDTLV, LENRLV, LEDEST, LEDTCO, LERICO),
  KEY idx_letve_fattura   (LENRFT, LEDTFT),
  KEY idx_letve_giacenza  (LERFGI, LEANGI),
  KEY idx_letve_vettore   (LECDVE),
  -- a remittance's notes by number and date, for its cancellation
  KEY idx_letve_rimessa   (LENDVC, LEDTVC),
  -- the remittance's selection: a client's notes by collection code and date
  KEY idx_letve_incassi   (LECODI, LEFLIC, LEDTIN),
  KEY idx_letve_ritiro    (LERITI, LEDTLV),
  KEY idx_letve_spesa1    (LECDS1),
  KEY idx_letve_spesa2    (LECDS2),
  -- The note-change search dialogs: a client's notes by reference, by
  -- destination place, by first sender and consignee.
  KEY idx_letve_cliente_rif (LECODI, LEFILI, LERIFE),
  KEY idx_letve_destinazione (LELOCD, LECODI),
  KEY idx_letve_mittente  (LEDESO, LEDEST, LERIFD),
  -- a zone is not deleted while a note carries it as its line
  KEY idx_letve_linea     (LELIN1)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------------------
-- Bordereaux: the header, and one link row per note it carries (a note is
-- matched by number, as text, and year; its branch plays no part).
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS borderaux (
  IdBorderau          INT          NOT NULL AUTO_INCREMENT,
  Nbord               INT          NOT NULL DEFAULT 0,
  DataBord            DATE         NULL     DEFAULT NULL,
  CodVett             INT          NOT NULL DEFAULT 0,
  TipoBorderau        VARCHAR(20)  NOT NULL DEFAULT '',      -- TRAZIONE / DISTRIBUZIONE
  Targa               VARCHAR(20)  NOT NULL DEFAULT '',
  Autista             VARCHAR(50)  NOT NULL DEFAULT '',
  Costo               DOUBLE       NOT NULL DEFAULT 0,
  Consegna            VARCHAR(20)  NOT NULL DEFAULT '',      -- MATTINA / POMERIGGIO
  FilialeDestinazione VARCHAR(50)  NOT NULL DEFAULT '',
  Corrispondente      VARCHAR(80)  NOT NULL DEFAULT '',
  Note                VARCHAR(500) NOT NULL DEFAULT '',
  FilialePartenza     VARCHAR(50)  NOT NULL DEFAULT '',
  FoglioViaggio       VARCHAR(5)   NOT NULL DEFAULT 'FALSE',
  PRIMARY KEY (IdBorderau),
  KEY idx_borderaux_numero (Nbord)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS coll_borde_ldv (
  borde     INT         NOT NULL,                  -- borderaux.IdBorderau
  ldv       VARCHAR(10) NOT NULL,                  -- letve00f.LENRLV as text
  anno      SMALLINT    NOT NULL,                  -- letve00f.LEANLV
  Conteggio INT         NOT NULL AUTO_INCREMENT,   -- the link's own number
  PRIMARY KEY (borde, ldv, anno),
  UNIQUE KEY idx_coll_conteggio (Conteggio),
  KEY idx_coll_ldv (ldv, anno)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- A note's history: one row appended by each rimessa giro, copied from the
-- note as it stood before it was taken off its bordereau.
CREATE TABLE IF NOT EXISTS storico (
  IdStorico    INT          NOT NULL AUTO_INCREMENT,
  CodFil       VARCHAR(2)   NOT NULL,
  NumLDV       VARCHAR(10)  NOT NULL,
  AnnoLDV      SMALLINT     NOT NULL,
  CodClie      INT          NOT NULL DEFAULT 0,
  Destinatario VARCHAR(80)  NULL     DEFAULT '',
  NrBordero    INT          NULL     DEFAULT NULL,
  DataBordero  DATE         NULL     DEFAULT NULL,
  RifClie      VARCHAR(40)  NULL     DEFAULT '',
  DataRifCLI   DATE         NULL     DEFAULT NULL,
  CodVett      INT          NOT NULL DEFAULT 0,
  DataConsegna DATE         NULL     DEFAULT NULL,
  flgInBordero VARCHAR(5)   NOT NULL DEFAULT 'False',
  Riconsegna   VARCHAR(1)   NOT NULL DEFAULT '',
  PRIMARY KEY (IdStorico),
  KEY idx_storico_ldv (NumLDV, AnnoLDV)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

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
  KEY idx_foglio_data_numero (DataBord, Nbord),
  KEY idx_foglio_motrice (targaMotrice, DataBord),
  KEY idx_foglio_rimorchio (TargaRimorchio, DataBord)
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

-- ---------------------------------------------------------------------------
-- Cash-on-delivery remittances paid by the firm's own cheque or bank
-- transfer: one row per remitted note, all rows of a remittance alike.
-- Number and date are the notes' LENDVC and LEDTVC; they repeat, so the key
-- is a row identifier of its own.
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS contrassegni (
  IdContrassegno INT           NOT NULL AUTO_INCREMENT,
  NrDistinta     INT           NOT NULL,
  DataDistinta   DATE          NOT NULL,
  Riferimento    VARCHAR(60)   NOT NULL DEFAULT '',
  Banca          VARCHAR(60)   NOT NULL DEFAULT '',
  Importo        DECIMAL(15,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (IdContrassegno),
  KEY idx_contrassegni_distinta (NrDistinta, DataDistinta)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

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
  KEY idx_giace_ldv (GIFILI, GINRLV, GIANLV),
  KEY idx_giace_cliente (GICODI, GIDTGI)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The token of each save that spans statements (a numbered note, kind 'LDV'),
-- written in the save's own transaction with the text naming what it stored: a
-- program that lost its connection while committing finds out from it whether
-- the save was stored.
CREATE TABLE IF NOT EXISTS salvataggi (
  Tipo       VARCHAR(20)  CHARACTER SET ascii NOT NULL,  -- the kind of save
  Gettone    CHAR(36)     CHARACTER SET ascii NOT NULL,  -- chosen by the program, one per save
  Documento  VARCHAR(200) NOT NULL DEFAULT '',           -- what it stored (a note: its key as JSON)
  Registrato DATETIME     NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (Tipo, Gettone)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------------------
-- Freight terms (fixed rows).
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS porto (
  idPorto     INT         NOT NULL,
  Descrizione VARCHAR(30) NOT NULL DEFAULT '',
  PRIMARY KEY (idPorto)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

INSERT IGNORE INTO porto (idPorto, Descrizione) VALUES
  (1, 'FRANCO'), (2, 'ASSEGNATO'), (3, 'SERVIZIO');

-- ---------------------------------------------------------------------------
-- Clients, suppliers/carriers, consignees and their contacts.
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS clien (
  idclien        INT          NOT NULL AUTO_INCREMENT,
  Codice         INT          NOT NULL,
  RagioneSociale VARCHAR(80)  NOT NULL DEFAULT '',
  Indirizzo      VARCHAR(80)  NOT NULL DEFAULT '',
  Localita       VARCHAR(60)  NOT NULL DEFAULT '',
  clCap          VARCHAR(5)   NOT NULL DEFAULT '',
  Provincia      VARCHAR(2)   NOT NULL DEFAULT '',
  Iva            VARCHAR(11)  NOT NULL DEFAULT '',
  ClFisc         VARCHAR(16)  NOT NULL DEFAULT '',
  clTlf          VARCHAR(30)  NOT NULL DEFAULT '',
  clFax          VARCHAR(30)  NOT NULL DEFAULT '',
  clTlx          VARCHAR(30)  NOT NULL DEFAULT '',
  Email          VARCHAR(100) NOT NULL DEFAULT '',
  clBanc         VARCHAR(60)  NOT NULL DEFAULT '',
  clAbi          VARCHAR(10)  NOT NULL DEFAULT '',
  clCab          VARCHAR(10)  NOT NULL DEFAULT '',
  ContoCorrente  VARCHAR(20)  NOT NULL DEFAULT '',
  Cin            VARCHAR(10)  NULL     DEFAULT NULL,
  IBAN           VARCHAR(34)  NULL     DEFAULT NULL,
  clFlgc         SMALLINT     NOT NULL DEFAULT 0,
  clFlOc         SMALLINT     NOT NULL DEFAULT 0,
  ClCont         VARCHAR(10)  NOT NULL DEFAULT '',
  clftco         SMALLINT     NOT NULL DEFAULT 0,
  CLSTAM         SMALLINT     NOT NULL DEFAULT 0,   -- 0 note+labels, 1 note, 2 labels, 3 none
  clpaga         VARCHAR(10)  NOT NULL DEFAULT '',
  clFili         VARCHAR(2)   NOT NULL DEFAULT '',
  clagen         VARCHAR(2)   NOT NULL DEFAULT '',
  clrifm         SMALLINT     NOT NULL DEFAULT 0,
  PRIMARY KEY (idclien),
  UNIQUE KEY uq_clien_codice (Codice),
  KEY idx_clien_ragsoc   (RagioneSociale),
  KEY idx_clien_iva      (Iva),
  KEY idx_clien_localita (Localita),
  KEY idx_clien_prov     (Provincia)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS contatticlienti (
  IdContattiClienti INT          NOT NULL AUTO_INCREMENT,
  IdClienti         INT          NOT NULL,
  contatto          VARCHAR(60)  NULL DEFAULT NULL,
  mansione          VARCHAR(60)  NULL DEFAULT NULL,
  Email             VARCHAR(100) NULL DEFAULT NULL,
  cellulare         VARCHAR(30)  NULL DEFAULT NULL,
  PRIMARY KEY (IdContattiClienti),
  KEY idx_contcli_party (IdClienti)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Suppliers; a carrier is a supplier whose Codice is used as carrier code.
CREATE TABLE IF NOT EXISTS forni (
  IdForni                 INT          NOT NULL AUTO_INCREMENT,
  Codice                  INT          NOT NULL,
  RagioneSociale          VARCHAR(80)  NULL DEFAULT '',
  Indirizzo               VARCHAR(80)  NULL DEFAULT '',
  Localita                VARCHAR(60)  NULL DEFAULT '',
  Cap                     VARCHAR(5)   NULL DEFAULT '',
  Provincia               VARCHAR(2)   NULL DEFAULT '',
  Iva                     VARCHAR(11)  NULL DEFAULT '',
  CodiceFiscale           VARCHAR(16)  NULL DEFAULT '',
  Telefono                VARCHAR(16)  NULL DEFAULT '',
  Fax                     VARCHAR(16)  NULL DEFAULT '',
  Telex                   VARCHAR(30)  NULL DEFAULT '',
  Email                   VARCHAR(100) NULL DEFAULT '',
  Banca                   VARCHAR(60)  NULL DEFAULT '',
  Abi                     VARCHAR(10)  NULL DEFAULT '',
  Cab                     VARCHAR(10)  NULL DEFAULT '',
  ContoCorrente           VARCHAR(20)  NULL DEFAULT '',
  Cin                     VARCHAR(10)  NULL DEFAULT '',
  IBAN                    VARCHAR(34)  NULL DEFAULT '',
  FlagPersonalizzato      SMALLINT     NOT NULL DEFAULT 0,
  FlagOccasionale         SMALLINT     NOT NULL DEFAULT 0,   -- correspondent
  CodicePianoConti        VARCHAR(10)  NULL DEFAULT '',
  FlagFatturaSuConsegnato SMALLINT     NOT NULL DEFAULT 0,
  PRIMARY KEY (IdForni),
  UNIQUE KEY uq_forni_codice (Codice),
  KEY idx_forni_ragsoc   (RagioneSociale),
  KEY idx_forni_iva      (Iva),
  KEY idx_forni_localita (Localita),
  KEY idx_forni_prov     (Provincia)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS contattiforni (
  IdContattiForni INT          NOT NULL AUTO_INCREMENT,
  Focodi          INT          NOT NULL,
  contatto        VARCHAR(60)  NULL DEFAULT NULL,
  mansione        VARCHAR(60)  NULL DEFAULT NULL,
  Email           VARCHAR(100) NULL DEFAULT NULL,
  cellulare       VARCHAR(30)  NULL DEFAULT NULL,
  PRIMARY KEY (IdContattiForni),
  KEY idx_contforni_party (Focodi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Consignees; Codice is assigned by the database.
CREATE TABLE IF NOT EXISTS destinatari (
  Codice         INT          NOT NULL AUTO_INCREMENT,
  RagioneSociale VARCHAR(80)  NULL DEFAULT '',
  DEINDI         VARCHAR(80)  NULL DEFAULT '',
  Localita       VARCHAR(60)  NULL DEFAULT '',
  Provincia      VARCHAR(5)   NULL DEFAULT '',
  DECAP          VARCHAR(10)  NULL DEFAULT '',
  Iva            VARCHAR(11)  NULL DEFAULT '',
  DEFISC         VARCHAR(16)  NULL DEFAULT '',
  DETLF          VARCHAR(30)  NULL DEFAULT '',
  DEFAX          VARCHAR(30)  NULL DEFAULT '',
  DETLX          VARCHAR(30)  NULL DEFAULT '',
  Email          VARCHAR(100) NULL DEFAULT '',
  PRIMARY KEY (Codice),
  KEY idx_dest_ragsoc   (RagioneSociale),
  KEY idx_dest_iva      (Iva),
  KEY idx_dest_localita (Localita),
  KEY idx_dest_prov     (Provincia)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS contattidestinatari (
  IdContattiDestinatari INT          NOT NULL AUTO_INCREMENT,
  IdDestinatari         INT          NOT NULL,
  contatto              VARCHAR(60)  NULL DEFAULT NULL,
  mansione              VARCHAR(60)  NULL DEFAULT NULL,
  Email                 VARCHAR(100) NULL DEFAULT NULL,
  cellulare             VARCHAR(30)  NULL DEFAULT NULL,
  PRIMARY KEY (IdContattiDestinatari),
  KEY idx_contdest_party (IdDestinatari)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------------------
-- Invoicing terms: one row per party kind ('C' client, 'F' supplier),
-- party code and tariff table (FACMPE '' = standard tariff).
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS tabfatturazione (
  FALCOD VARCHAR(1)    NOT NULL,
  FACODI INT           NOT NULL,
  FACMPE VARCHAR(2)    NOT NULL DEFAULT '',
  FADEFA VARCHAR(20)   NOT NULL DEFAULT '',
  FATIPF VARCHAR(1)    NOT NULL DEFAULT '',       -- tipofatturazione.Codice
  FAARRO INT           NOT NULL DEFAULT 0,        -- weight rounding step, kg
  FARAVO DECIMAL(10,3) NOT NULL DEFAULT 0,        -- kg per m3
  FADIRF DECIMAL(15,2) NOT NULL DEFAULT 0,
  FAPRCO DECIMAL(5,2)  NOT NULL DEFAULT 0,
  FAQTMA DECIMAL(15,2) NOT NULL DEFAULT 0,
  FAQTMI DECIMAL(15,2) NOT NULL DEFAULT 0,
  FAQTFI DECIMAL(15,2) NOT NULL DEFAULT 0,
  FAPRPA DECIMAL(5,2)  NOT NULL DEFAULT 0,
  FAQMAP DECIMAL(15,2) NOT NULL DEFAULT 0,
  FAQMIP DECIMAL(15,2) NOT NULL DEFAULT 0,
  FAQTFP DECIMAL(15,2) NOT NULL DEFAULT 0,
  FAPEMI INT           NOT NULL DEFAULT 0,        -- minimum chargeable kg
  FAIMME SMALLINT      NOT NULL DEFAULT 0,
  FAIVA  DECIMAL(5,2)  NOT NULL DEFAULT 0,
  FAESEN VARCHAR(2)    NOT NULL DEFAULT '',
  FATGIG DECIMAL(15,2) NOT NULL DEFAULT 0,
  FADFGI DECIMAL(15,2) NOT NULL DEFAULT 0,
  FAMIGI DECIMAL(15,2) NOT NULL DEFAULT 0,
  FAFRGI INT           NOT NULL DEFAULT 0,        -- free storage days
  FASPFO DECIMAL(15,2) NOT NULL DEFAULT 0,
  FACOCO VARCHAR(10)   NOT NULL DEFAULT '',
  FACODP VARCHAR(5)    NOT NULL DEFAULT '',       -- codicipagamento.Codice
  FAMAPE DECIMAL(6,2)  NOT NULL DEFAULT 0,
  FAMATA DECIMAL(6,2)  NOT NULL DEFAULT 0,
  FASCTA DECIMAL(5,2)  NOT NULL DEFAULT 0,
  FASCAL SMALLINT      NOT NULL DEFAULT 0,
  PRIMARY KEY (FALCOD, FACODI, FACMPE),
  KEY idx_tabfatt_codice (FACODI, FACMPE),
  KEY idx_tabfatt_tipo   (FATIPF),
  KEY idx_tabfatt_pag    (FACODP),
  KEY idx_tabfatt_iva    (FAIVA)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------------------
-- Zone tariffs: ten weight bands per page. Band suffixes 1..9, 0 (= band 10).
-- TZPESn upper kg (99999 = open band, 0 = empty), TZTARn price,
-- TZARRn rounding step (0 = FAARRO). TZFAS = leading bands priced flat.
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS tabzo00f (
  TZTIPF VARCHAR(1)    NOT NULL,
  TZCODI INT           NOT NULL,
  TZFILI VARCHAR(2)    NOT NULL DEFAULT '01',
  TZZONA VARCHAR(3)    NOT NULL,
  TZPAGI SMALLINT      NOT NULL DEFAULT 1,
  TZCMPE VARCHAR(2)    NOT NULL DEFAULT '',
  TZPES1 INT           NOT NULL DEFAULT 0,
  TZTAR1 DECIMAL(15,2) NOT NULL DEFAULT 0,
  TZARR1 INT           NOT NULL DEFAULT 0,
  TZPES2 INT           NOT NULL DEFAULT 0,
  TZTAR2 DECIMAL(15,2) NOT NULL DEFAULT 0,
  TZARR2 INT           NOT NULL DEFAULT 0,
  TZPES3 INT           NOT NULL DEFAULT 0,
  TZTAR3 DECIMAL(15,2) NOT NULL DEFAULT 0,
  TZARR3 INT           NOT NULL DEFAULT 0,
  TZPES4 INT           NOT NULL DEFAULT 0,
  TZTAR4 DECIMAL(15,2) NOT NULL DEFAULT 0,
  TZARR4 INT           NOT NULL DEFAULT 0,
  TZPES5 INT           NOT NULL DEFAULT 0,
  TZTAR5 DECIMAL(15,2) NOT NULL DEFAULT 0,
  TZARR5 INT           NOT NULL DEFAULT 0,
  TZPES6 INT           NOT NULL DEFAULT 0,
  TZTAR6 DECIMAL(15,2) NOT NULL DEFAULT 0,
  TZARR6 INT           NOT NULL DEFAULT 0,
  TZPES7 INT           NOT NULL DEFAULT 0,
  TZTAR7 DECIMAL(15,2) NOT NULL DEFAULT 0,
  TZARR7 INT           NOT NULL DEFAULT 0,
  TZPES8 INT           NOT NULL DEFAULT 0,
  TZTAR8 DECIMAL(15,2) NOT NULL DEFAULT 0,
  TZARR8 INT           NOT NULL DEFAULT 0,
  TZPES9 INT           NOT NULL DEFAULT 0,
  TZTAR9 DECIMAL(15,2) NOT NULL DEFAULT 0,
  TZARR9 INT           NOT NULL DEFAULT 0,
  TZPES0 INT           NOT NULL DEFAULT 0,
  TZTAR0 DECIMAL(15,2) NOT NULL DEFAULT 0,
  TZARR0 INT           NOT NULL DEFAULT 0,
  TZFAS  SMALLINT      NOT NULL DEFAULT 0,
  TZPART VARCHAR(2)    NOT NULL DEFAULT '',
  TZARRI VARCHAR(2)    NOT NULL DEFAULT '',
  TZC1KG DECIMAL(15,3) NOT NULL DEFAULT 0,
  TZSFUS DECIMAL(15,2) NULL     DEFAULT NULL,
  TZINOL DECIMAL(15,2) NULL     DEFAULT NULL,
  TZSPED DECIMAL(15,2) NULL     DEFAULT NULL,
  TZGIOC SMALLINT      NULL     DEFAULT NULL,
  -- pricing looks rows up by party, tariff table and zone, any branch, by page
  PRIMARY KEY (TZTIPF, TZCODI, TZCMPE, TZZONA, TZFILI, TZPAGI),
  KEY idx_tabzo_filiale (TZTIPF, TZCODI, TZFILI, TZZONA),
  KEY idx_tabzo_zona    (TZZONA)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------------------
-- Code tables.
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS tipofatturazione (
  Codice              VARCHAR(1)    NOT NULL,
  Descrizione         VARCHAR(50)   NOT NULL DEFAULT '',
  UnitaMisura         VARCHAR(10)   NOT NULL DEFAULT '',
  Scaglione1          VARCHAR(5)    NOT NULL DEFAULT '',
  Scaglione2          VARCHAR(5)    NOT NULL DEFAULT '',
  Scaglione3          VARCHAR(5)    NOT NULL DEFAULT '',
  Scaglione4          VARCHAR(5)    NOT NULL DEFAULT '',
  Scaglione5          VARCHAR(5)    NOT NULL DEFAULT '',
  Scaglione6          VARCHAR(5)    NOT NULL DEFAULT '',
  Scaglione7          VARCHAR(5)    NOT NULL DEFAULT '',
  Scaglione8          VARCHAR(5)    NOT NULL DEFAULT '',
  Scaglione9          VARCHAR(5)    NOT NULL DEFAULT '',
  Scaglione10         VARCHAR(5)    NOT NULL DEFAULT '',
  ValoreConversioneUM DECIMAL(15,4) NOT NULL DEFAULT 1,
  PRIMARY KEY (Codice)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS codicipagamento (
  Codice      VARCHAR(3)   NOT NULL,
  Descrizione VARCHAR(60)  NOT NULL DEFAULT '',
  ScontoPerc  DECIMAL(5,2) NOT NULL DEFAULT 0,
  GG1rata     INT          NOT NULL DEFAULT 0,
  GGintRata   INT          NOT NULL DEFAULT 0,
  GGfissi1    INT          NOT NULL DEFAULT 0,
  GGfissi2    INT          NOT NULL DEFAULT 0,
  GGfissi3    INT          NOT NULL DEFAULT 0,
  TipoEffet   VARCHAR(1)   NOT NULL DEFAULT '',
  Avista      SMALLINT     NOT NULL DEFAULT 0,
  FM          SMALLINT     NOT NULL DEFAULT 0,
  FMS         SMALLINT     NOT NULL DEFAULT 0,
  PRIMARY KEY (Codice)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Region codes are digits (compared as numbers by the shipments library).
CREATE TABLE IF NOT EXISTS regioni (
  Codice      VARCHAR(3)  NOT NULL,
  Descrizione VARCHAR(50) NOT NULL DEFAULT '',
  PRIMARY KEY (Codice)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Zones = delivery lines (letve00f.LELIN1, tabzo00f.TZZONA).
CREATE TABLE IF NOT EXISTS codicizona (
  Codice               VARCHAR(3)  NOT NULL,
  Descrizione          VARCHAR(50) NOT NULL DEFAULT '',
  CodiceRegione        VARCHAR(3)  NOT NULL DEFAULT '',
  TrattaAppartenenza   VARCHAR(20) NOT NULL DEFAULT '',
  Provincia            VARCHAR(3)  NOT NULL DEFAULT '',
  LineaPersonalizzataR SMALLINT    NOT NULL DEFAULT 0,
  StampaCommerciale    SMALLINT    NOT NULL DEFAULT 0,
  Km                   INT         NOT NULL DEFAULT 0,
  PRIMARY KEY (Codice),
  KEY idx_zona_regione (CodiceRegione)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS filiali (
  Codice         VARCHAR(2)  NOT NULL,
  Descrizione    VARCHAR(50) NOT NULL DEFAULT '',
  indirizzo      VARCHAR(50) NOT NULL DEFAULT '',
  `località`     VARCHAR(30) NOT NULL DEFAULT '',
  CAP            VARCHAR(5)  NOT NULL DEFAULT '',
  provincia      VARCHAR(2)  NOT NULL DEFAULT '',
  IVA            VARCHAR(11) NOT NULL DEFAULT '',
  CodiceFiscale  VARCHAR(16) NOT NULL DEFAULT '',
  Telefono       VARCHAR(20) NOT NULL DEFAULT '',
  fax            VARCHAR(20) NOT NULL DEFAULT '',
  telex          VARCHAR(20) NOT NULL DEFAULT '',
  email          VARCHAR(40) NOT NULL DEFAULT '',
  SedeOperativa  TEXT        NULL,
  PianoConti     VARCHAR(40) NOT NULL DEFAULT '',
  PRIMARY KEY (Codice)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS codicicap (
  Codice      VARCHAR(5)  NOT NULL,
  Descrizione VARCHAR(40) NOT NULL DEFAULT '',
  zona        VARCHAR(3)  NOT NULL DEFAULT '',   -- codicizona.Codice
  Vettore     VARCHAR(6)  NOT NULL DEFAULT '',
  Trazione    VARCHAR(6)  NOT NULL DEFAULT '',
  provincia   VARCHAR(2)  NOT NULL DEFAULT '',
  PRIMARY KEY (Codice),
  KEY idx_cap_zona (zona)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Localities; LONOME is not unique (same town name in two provinces).
CREATE TABLE IF NOT EXISTS local00f (
  LONOME     VARCHAR(40)  NOT NULL DEFAULT '',
  LOCAP      VARCHAR(5)   NOT NULL DEFAULT '',
  LOPROV     VARCHAR(2)   NOT NULL DEFAULT '',
  LOCAPO     SMALLINT     NOT NULL DEFAULT 0,    -- 1 = province capital
  LOKILO     INT          NOT NULL DEFAULT 0,    -- km from head office
  LOLIN1     VARCHAR(6)   NOT NULL DEFAULT '',
  LOLIN2     VARCHAR(6)   NOT NULL DEFAULT '',
  LOLIN3     VARCHAR(6)   NOT NULL DEFAULT '',
  LOLIN4     VARCHAR(6)   NOT NULL DEFAULT '',
  LOREGI     VARCHAR(3)   NOT NULL DEFAULT '',   -- regioni.Codice
  IdLocalita INT          NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (IdLocalita),
  KEY idx_local_nome    (LONOME),
  KEY idx_local_capo    (LOCAPO, LONOME),
  KEY idx_local_regione (LOREGI)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS valute (
  Codice      VARCHAR(3)    NOT NULL,
  Descrizione VARCHAR(50)   NOT NULL DEFAULT '',
  Cambio      DECIMAL(15,6) NOT NULL DEFAULT 0,
  PRIMARY KEY (Codice)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------------------
-- Extra charges. TipoSpesa: 'Consegna' per shipment, 'Percentuale' of the
-- freight, 'Quintale' per 100 kg taxable. A client row overrides the general one.
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS speseaggiuntive (
  Codice      VARCHAR(3)    NOT NULL,
  Descrizione VARCHAR(60)   NOT NULL DEFAULT '',
  importo     DECIMAL(15,2) NOT NULL DEFAULT 0,
  TipoSpesa   VARCHAR(20)   NOT NULL DEFAULT 'Consegna',
  PRIMARY KEY (Codice)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS spesepersonalizzate (
  CodClien    INT           NOT NULL,
  CodiceSpesa VARCHAR(3)    NOT NULL,
  Descrizione VARCHAR(60)   NOT NULL DEFAULT '',
  importo     DECIMAL(15,2) NOT NULL DEFAULT 0,
  TipoSpesa   VARCHAR(20)   NOT NULL DEFAULT 'Consegna',
  PRIMARY KEY (CodClien, CodiceSpesa),
  KEY idx_spesepers_codice (CodiceSpesa)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------------------
-- Pre-printed form layouts.
-- Positions and sizes (Altezza, Larghezza, DistDaBordoSin, DistMargSup) are
-- whole tenths of a millimetre measured from the form's top-left corner
-- (e.g. 125 = 12.5 mm); the form size itself is in cm in the settings row.
-- A layout = the settaggiostampe rows of one TipoDocumento and carrier.
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS trasportatori (
  IdTrasportatore INT         NOT NULL AUTO_INCREMENT,
  Nominativo      VARCHAR(60) NOT NULL DEFAULT '',
  PRIMARY KEY (IdTrasportatore),
  KEY idx_trasp_nome (Nominativo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Note columns that a layout field can print.
CREATE TABLE IF NOT EXISTS campidbassociatireport (
  IdCampo     INT         NOT NULL AUTO_INCREMENT,
  NomeCampo   VARCHAR(64) NOT NULL,
  Descrizione VARCHAR(60) NOT NULL DEFAULT '',
  PRIMARY KEY (IdCampo),
  UNIQUE KEY uq_campidb_nome (NomeCampo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS settaggiostampe (
  IdSettaggio     INT         NOT NULL AUTO_INCREMENT,
  TipoDocumento   VARCHAR(20) NOT NULL DEFAULT '',
  IdTrasportatore INT         NOT NULL,
  IdCampo         INT         NOT NULL,
  NomeCampo       VARCHAR(50) NOT NULL DEFAULT '',
  Altezza         INT         NOT NULL DEFAULT 0,   -- 0.1 mm
  Larghezza       INT         NOT NULL DEFAULT 0,   -- 0.1 mm
  DistDaBordoSin  INT         NOT NULL DEFAULT 0,   -- 0.1 mm from left edge
  DistMargSup     INT         NOT NULL DEFAULT 0,   -- 0.1 mm from top margin
  PRIMARY KEY (IdSettaggio),
  UNIQUE KEY uq_settaggio_campo (TipoDocumento, IdTrasportatore, NomeCampo),
  KEY idx_settaggio_campo (IdCampo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

INSERT IGNORE INTO campidbassociatireport (IdCampo, NomeCampo, Descrizione) VALUES
  ( 1, 'LENRLV', 'Numero lettera di vettura'),
  ( 2, 'LEDTLV', 'Data lettera di vettura'),
  ( 3, 'LEDESO', 'Mittente'),
  ( 4, 'LEINDO', 'Indirizzo mittente'),
  ( 5, 'LECAPO', 'CAP mittente'),
  ( 6, 'LELOCO', 'Localita mittente'),
  ( 7, 'LEPROC', 'Provincia mittente'),
  ( 8, 'LEFISC', 'P. IVA mittente'),
  ( 9, 'LEDEST', 'Destinatario'),
  (10, 'LEINDD', 'Indirizzo destinatario'),
  (11, 'LECAPD', 'CAP destinatario'),
  (12, 'LELOCD', 'Localita destinatario'),
  (13, 'LEPROD', 'Provincia destinatario'),
  (14, 'LEDFIS', 'P. IVA destinatario'),
  (15, 'LENATU', 'Natura merce'),
  (16, 'LECOLL', 'Colli'),
  (17, 'LEPESO', 'Peso kg'),
  (18, 'LEVOLU', 'Volume'),
  (19, 'LEPALL', 'Pallet'),
  (20, 'LECNSS', 'Contrassegno'),
  (21, 'LEVAME', 'Valore merce'),
  (22, 'LERIFE', 'Riferimento mittente'),
  (23, 'LERIFD', 'Data riferimento'),
  (24, 'LESEGD', 'Segnacollo dal'),
  (25, 'LESEGA', 'Segnacollo al'),
  (26, 'LENOTE', 'Note'),
  (27, 'LEIMSP', 'Importo spedizione'),
  (28, 'LEIMPA', 'Importo assegnato'),
  (29, 'descrizione', 'Porto'),
  (30, 'LELIN1', 'Linea'),
  (31, 'LEFILI', 'Filiale');

-- ---------------------------------------------------------------------------
-- Views over the locality table (look-ups of the vehicle positions).
-- ---------------------------------------------------------------------------
-- Places: first column the place.
CREATE OR REPLACE VIEW vlocalita AS
  SELECT LONOME AS Localita, LOPROV AS Provincia, LOCAP AS Cap, LOREGI AS Regione
  FROM local00f;

-- Provinces from their capitals: second column the province abbreviation.
CREATE OR REPLACE VIEW vprovincie AS
  SELECT LONOME AS Provincia, LOPROV AS Sigla, LOREGI AS Regione
  FROM local00f
  WHERE LOCAPO = 1;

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

-- The follow-up of a bordereau's notes: one row per note of each bordereau
-- (travel sheets left out), with the bordereau's number and date to find it by.
CREATE OR REPLACE VIEW vbordero AS
  SELECT b.IdBorderau, b.Nbord, b.DataBord, l.LEFILI, l.LENRLV, l.LEANLV, l.LEDTLV, l.LEFLPP, l.LERIFE,
         l.LEDEST, l.LECNSS, l.LEIMAP, l.LEINPA, l.LEFLIC, l.LERICO, l.LEDTCO, l.LECODI
    FROM borderaux b
    JOIN coll_borde_ldv c ON c.borde = b.IdBorderau
    JOIN letve00f l ON l.LENRLV = c.ldv AND l.LEANLV = c.anno
   WHERE b.FoglioViaggio = 'FALSE';

-- One row per carrier of a sheet, with the carrier's name (empty when the
-- carrier is missing).
CREATE OR REPLACE VIEW vlineevettore AS
  SELECT v.IdFoglioViaggio, v.Vettore, fo.RagioneSociale, v.Linea, v.SequenzaVettore
    FROM vetlinee v
    LEFT JOIN forni fo ON fo.Codice = v.Vettore;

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

-- The full-load invoicing: one row per movement of a travel sheet not yet
-- invoiced, carriage paid, and per zone-tariff page of its client, tariff
-- table and line, with the client's invoicing terms, its sheet's number and
-- date and the sheet's price (0 when it has none).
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

-- ---------------------------------------------------------------------------
-- Server-side procedures.
-- ---------------------------------------------------------------------------
SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ZERO_DATE,NO_ZERO_IN_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';

-- PrendiNumeri(ldv, fatturaImmediata, segnacollo, foglioViaggio, movimentoFoglio,
-- fattura, bordereau, giacenza, distintaVersamento, codiceCliente, codiceVettore,
-- archiviazione, accredito, abbonamento) takes that many consecutive numbers of
-- each document counter of the settings row (0: none), all in one update that
-- locks the row until the caller's transaction ends, and returns the last number
-- of each counter, in the order of the parameters, as a JSON array. Refuses with
-- SQLSTATE 45000, error 3021, when there is no settings row. Contatori (the
-- program's counters) take their numbers through it; RegistraLdv moves its
-- three counters in one update of its own, on the note's hot path.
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

-- RegistraLdv(gettone, data, segnacolli, fattura, LEFILI, LEANLV, …, LERICO)
-- stores a new note: moves the counters on under the settings row's lock
-- (as PrendiNumeri does), applies the date rule (no note numbered one less in the same
-- year bears a later date), writes the note into letve00f and records the token. After
-- `fattura` come the note's values, one per column, each parameter named after
-- its column (pLEFILI for LEFILI…) and typed as it; LENRLV is the number taken;
-- when `segnacolli` is not NULL that many parcel labels are taken and LESEGD,
-- LESEGA hold the first and last; when `fattura` is 1 an immediate-invoice number
-- is taken into LENRFT; otherwise those columns keep the values given. Returns
-- what was written into them as {"numero", "segnacolloPrimo", "segnacolloUltimo",
-- "fattura"}, and leaves the number in @kolvex_ldv_numero. Refusals are SQLSTATE
-- 45000 with error 514 (date rule) or 3021 (no settings row); a token already
-- recorded is refused as a duplicate key of salvataggi, where the token is
-- recorded with kind 'LDV' and the note's key {"LEFILI", "LEANLV", "LENRLV"}.
-- The program calls it from the statement that writes the same note into the
-- workstation's work table, so that the whole save is one statement: undone
-- whole when any part fails, a transaction of its own outside one, part of the
-- caller's inside one. The date rule reads idx_letve_anno_nr alone (its last
-- column is the date), under a shared lock: a locking read sees the latest
-- committed note whatever the isolation level and whatever the caller's
-- transaction read before.
-- Its text is written from the note's column list (common/ColonneLdv.cpp) by
-- the program colonne-ldv: `colonne-ldv sql/kolvex.sql` after a change to the list.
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
