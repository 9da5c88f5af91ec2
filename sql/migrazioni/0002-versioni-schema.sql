-- The table of the schema versions a company database has reached; a database
-- without it is at version 1.
CREATE TABLE IF NOT EXISTS versioneschema (
  Versione   INT          NOT NULL,
  Nome       VARCHAR(100) NOT NULL,
  Applicata  DATETIME     NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (Versione)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
INSERT IGNORE INTO versioneschema (Versione, Nome) VALUES (1, 'schema-iniziale');
