-- Cash-on-delivery collections: the table of the firm's own remittance
-- payments, the index of the remittance's selection, and the remittance date
-- beside its number for the cancellation.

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

ALTER TABLE letve00f DROP INDEX IF EXISTS idx_letve_rimessa;
ALTER TABLE letve00f ADD INDEX idx_letve_rimessa (LENDVC, LEDTVC);
ALTER TABLE letve00f ADD INDEX IF NOT EXISTS idx_letve_incassi (LECODI, LEFLIC, LEDTIN);
