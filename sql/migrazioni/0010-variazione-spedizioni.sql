-- Changing a note: its history (storico), the bordereau tables the change
-- reads and writes, and the indexes of the note-change search dialogs.
CREATE TABLE IF NOT EXISTS borderaux (
  IdBorderau          INT          NOT NULL AUTO_INCREMENT,
  Nbord               INT          NOT NULL DEFAULT 0,
  DataBord            DATE         NULL     DEFAULT NULL,
  CodVett             INT          NOT NULL DEFAULT 0,
  TipoBorderau        VARCHAR(20)  NOT NULL DEFAULT '',
  Targa               VARCHAR(20)  NOT NULL DEFAULT '',
  Autista             VARCHAR(50)  NOT NULL DEFAULT '',
  Costo               DOUBLE       NOT NULL DEFAULT 0,
  Consegna            VARCHAR(20)  NOT NULL DEFAULT '',
  FilialeDestinazione VARCHAR(50)  NOT NULL DEFAULT '',
  Corrispondente      VARCHAR(80)  NOT NULL DEFAULT '',
  Note                VARCHAR(500) NOT NULL DEFAULT '',
  FilialePartenza     VARCHAR(50)  NOT NULL DEFAULT '',
  FoglioViaggio       VARCHAR(5)   NOT NULL DEFAULT 'FALSE',
  PRIMARY KEY (IdBorderau),
  KEY idx_borderaux_numero (Nbord)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS coll_borde_ldv (
  borde     INT         NOT NULL,
  ldv       VARCHAR(10) NOT NULL,
  anno      SMALLINT    NOT NULL,
  Conteggio INT         NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (borde, ldv, anno),
  UNIQUE KEY idx_coll_conteggio (Conteggio),
  KEY idx_coll_ldv (ldv, anno)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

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

ALTER TABLE letve00f ADD INDEX IF NOT EXISTS idx_letve_cliente_rif (LECODI, LEFILI, LERIFE);
ALTER TABLE letve00f ADD INDEX IF NOT EXISTS idx_letve_destinazione (LELOCD, LECODI);
ALTER TABLE letve00f ADD INDEX IF NOT EXISTS idx_letve_mittente (LEDESO, LEDEST, LERIFD);
