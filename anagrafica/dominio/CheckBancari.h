#pragma once

#include <QString>
#include <array>
#include <utility>

namespace anagrafica {

// Italian bank coordinates: the CIN check letter of ABI, CAB and account, the
// BBAN and the IBAN check digits (ISO 13616, MOD 97-10). The party windows
// make one for every check and compare what it computes with what was typed.
class CheckBancari
{
public:
    const QString &Abi() const { return m_abi; }
    void setAbi(const QString &v) { m_abi = v; }
    const QString &Cab() const { return m_cab; }
    void setCab(const QString &v) { m_cab = v; }
    const QString &ContoCorrente() const { return m_conto; }
    void setContoCorrente(const QString &v) { m_conto = v; }
    const QString &Cin() const { return m_cin; }
    void setCin(const QString &v) { m_cin = v; }
    const QString &IBAN() const { return m_iban; }
    void setIBAN(const QString &v) { m_iban = v; }
    const QString &BBAN() const { return m_bban; }
    void setBBAN(const QString &v) { m_bban = v; }
    const QString &CheckDigitIBAN() const { return m_checkDigit; }
    void setCheckDigitIBAN(const QString &v) { m_checkDigit = v; }
    const QString &Paese() const { return m_paese; }
    void setPaese(const QString &v) { m_paese = v; }
    qint16 Divisore() const { return m_divisore; }
    void setDivisore(qint16 v) { m_divisore = v; }

    // Blanks removed, padded with zeros to 12 characters (the last 12 kept).
    static QString NormalizzaContoCorrente(const QString &conto);
    // Whether CalcolaCin() is exactly `cin` (case counts).
    bool VerificaCin(const QString &cin);
    // Pads ABI, CAB and account in place and returns their CIN; empty when a
    // character is outside digits, letters, "-", "." and blank. Does not set Cin.
    QString CalcolaCin();
    // Whether the IBAN (any case, any blanks) passes the MOD 97-10 test.
    bool CheckIBAN(const QString &iban = {}) const;
    // CIN (Cin, else computed), ABI, CAB and account, padded.
    QString CalcolaBBAN();
    // The check digits of CalcolaIBAN.
    QString CalcolaCheckIBAN(const QString &paese = {}, const QString &bban = {});
    // Country (`paese`, else Paese), check digits and BBAN (`bban`, else BBAN,
    // else CalcolaBBAN()).
    QString CalcolaIBAN(const QString &paese = {}, const QString &bban = {});
    // Upper case, only letters A-Z and digits kept.
    static QString NormalizzaIBAN(const QString &codice);

private:
    static QString RiempiZeri(const QString &testo, int lunghezza);
    static QString ConvertiLettere(const QString &testo);

    QString m_abi;
    QString m_cab;
    QString m_conto;
    QString m_cin;
    QString m_iban;
    QString m_bban;
    QString m_checkDigit;
    QString m_paese = QStringLiteral("IT");
    qint16 m_divisore = 97;
};

// Long division of a text of decimal digits by a small number, digit by digit:
// the quotient without leading zeros ("0" when nothing is left) and the
// remainder. A character that is not a digit raises error 13.
std::pair<QString, QString> DivisioneLunga(const QString &dividendo, const QString &divisore);

// A stored IBAN spread over the seven boxes of a party window: box i takes
// characters 4i + 1 to 4i + 4; a box left with four or three blanks is empty.
std::array<QString, 7> DividiIban(const QString &iban);

} // namespace anagrafica
