-- A zone may be deleted only when no note carries it as its line: an index on
-- the line lets that check find a note among millions at once.
ALTER TABLE letve00f ADD INDEX IF NOT EXISTS idx_letve_linea (LELIN1);
