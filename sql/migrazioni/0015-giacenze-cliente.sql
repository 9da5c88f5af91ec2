-- The invoicing runs select a client's held-goods records by date: an index on
-- the client and the date finds them without reading the whole archive.
ALTER TABLE giace00f ADD INDEX IF NOT EXISTS idx_giace_cliente (GICODI, GIDTGI);
