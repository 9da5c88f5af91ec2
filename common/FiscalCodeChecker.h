#pragma once

#include <QString>
#include <QStringView>

// Check characters of the Italian VAT number (partita IVA: 11 digits, the last
// a Luhn-style check digit) and tax code (codice fiscale: 16 characters, the
// last a check letter; digits may be replaced by the omocodia letters L-V).
// Used as the windows used the old component: set a number, read whether it is valid.
class FiscalCodeChecker
{
public:
    void setPartitaIva(const QString &numero) { m_partitaIva = numero; }
    bool partitaIvaValida() const { return verificaPartitaIva(m_partitaIva); }

    void setCodiceFiscale(const QString &codice) { m_codiceFiscale = codice; }
    bool codiceFiscaleValido() const { return verificaCodiceFiscale(m_codiceFiscale); }

    // 11 digits with a correct check digit; surrounding blanks are ignored.
    // The all-zero number passes the arithmetic but names nobody: refused.
    static bool verificaPartitaIva(QStringView numero);
    // A person's 16-character code (letters in any case, omocodia allowed, a
    // birth date that exists in 19yy or 20yy), or a company's code, which is
    // its VAT number.
    static bool verificaCodiceFiscale(QStringView codice);
    // The check letter of the first 15 characters of a tax code, '\0' when they
    // hold a character outside A-Z and 0-9.
    static QChar carattereControllo(QStringView quindiciCaratteri);

private:
    QString m_partitaIva;
    QString m_codiceFiscale;
};
