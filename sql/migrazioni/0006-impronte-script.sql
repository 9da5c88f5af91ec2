-- Each applied script is recorded with the SHA-256 of its text (hexadecimal), so
-- that the tool refuses a company whose scripts were changed after it applied
-- them; the versions applied before get the checksums of their scripts as they
-- stand.
ALTER TABLE versioneschema ADD COLUMN IF NOT EXISTS Impronta CHAR(64) CHARACTER SET ascii NULL AFTER Nome;
UPDATE versioneschema SET Impronta = CASE Versione
    WHEN 1 THEN '5e9438413e6359802da439e157d7b4108d7ba287063e10b96e81a2b94bce4e01'
    WHEN 2 THEN '64fc337d7294603520b705c8ca61b47a621752294d1174075f908da374d92396'
    WHEN 3 THEN '640c8144a1633c92303a114c263dded9fb837c7f14bfdf32a16fa47fee071ecc'
    WHEN 4 THEN '07217d82ce2473d8320548063d2e4d23ab264dfed61269173d306584ca21c5d2'
    WHEN 5 THEN 'a95dd06fece4c3e37b55cd547b58e2aa0cd9b43c64b479880a8917e3c831e6e5'
  END
 WHERE Versione <= 5 AND Impronta IS NULL;
