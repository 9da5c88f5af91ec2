-- "Ricerca spedizioni" lists a user's notes of a client from a date on: an index
-- covering it (user, client, date, number and the columns it shows) takes the
-- place of the one on the user alone, which it starts with.
ALTER TABLE letve00f ADD INDEX IF NOT EXISTS idx_letve_ricerca (LESIGL, LECODI, LEDTLV, LENRLV, LEDEST, LEDTCO, LERICO);
ALTER TABLE letve00f DROP INDEX IF EXISTS idx_letve_utente;
