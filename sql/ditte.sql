-- Kolvex: companies database.
-- The placeholder #NOMEDATABASE is replaced with the companies database name
-- (KolvexDitta) before the script is run by the mysql client. Re-runnable.

CREATE DATABASE IF NOT EXISTS #NOMEDATABASE
  CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;
USE #NOMEDATABASE;

SET NAMES utf8mb4;

-- One row per company; its data live in database "Kolvex" + CodiceDitta.
-- Column order matters: the company lookup hands rows over by position.
CREATE TABLE IF NOT EXISTS ditte (
  CodiceDitta            VARCHAR(2)   NOT NULL,
  RagioneSociale         VARCHAR(80)  NOT NULL DEFAULT '',
  Localita               VARCHAR(60)  NOT NULL DEFAULT '',
  Provincia              VARCHAR(2)   NOT NULL DEFAULT '',
  P_Iva                  VARCHAR(11)  NOT NULL DEFAULT '',
  IntestaFoglio1         VARCHAR(120) NOT NULL DEFAULT '',
  IntestaFoglio2         VARCHAR(120) NOT NULL DEFAULT '',
  IntestaFoglio3         VARCHAR(120) NOT NULL DEFAULT '',
  IntestaFoglio4         VARCHAR(120) NOT NULL DEFAULT '',
  LogoFoglioViaggio      VARCHAR(255) NOT NULL DEFAULT '',
  LogoFattura            VARCHAR(255) NOT NULL DEFAULT '',
  StampaLogoFatt         SMALLINT     NOT NULL DEFAULT -1,  -- -1 yes, 0 no
  NumeroCopieFatt        INT          NOT NULL DEFAULT 1,
  CampoLiberoFattura     VARCHAR(100) NOT NULL DEFAULT '',
  DescrizioneCampoLibero VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (CodiceDitta)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
