/*
 * Works out and tests the check characters of Italian bank coordinates: the CIN letter from a
 * weighted sum, the IBAN digits from a remainder. CalcolaCin rewrites the stored ABI, CAB and
 * account in padded form, so the getters may return different text after it. For an IBAN the text
 * is normalised, rotated, turned into digits and divided by DivisioneLunga, because the number is
 * too long for a 64-bit integer. Computed BBANs and IBANs are returned without being stored.
 */
#include "CheckBancari.h"

#include "Errore.h"

namespace anagrafica {

namespace {

// The CIN alphabet: a digit counts as 0-9, a letter as 0-25, then "-", "." and blank.
const QString Lettere = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ-. ");
// Indexed by the value valoreCin gives, so its 29 entries must keep step with Lettere. "A" and "0"
// both have value 0 and both yield 1.
constexpr int Dispari[29] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11,
                             3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23, 27, 28, 26};

// The value of a character in the CIN alphabet, -1 outside it.
int valoreCin(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    return int(Lettere.indexOf(c));
}

// The first four characters moved behind the rest, letters turned into numbers.
QString ruotata(const QString &iban)
{
    // Only the order changes here, "IT60X054" giving "X054IT60"; callers apply ConvertiLettere
    // afterwards.
    return iban.mid(4) + iban.left(4);
}

} // namespace

QString CheckBancari::RiempiZeri(const QString &testo, int lunghezza)
{
    // Zeros go in front and the right end is kept: for length 5, "542" gives "00542" and "1234567"
    // gives "34567".
    return (QString(lunghezza, u'0') + testo.trimmed()).right(lunghezza);
}

QString CheckBancari::NormalizzaContoCorrente(const QString &conto)
{
    QString senzaSpazi = conto;
    senzaSpazi.remove(u' ');
    return RiempiZeri(senzaSpazi, 12);
}

QString CheckBancari::CalcolaCin()
{
    m_abi = RiempiZeri(m_abi, 5);
    m_cab = RiempiZeri(m_cab, 5);
    m_conto = NormalizzaContoCorrente(m_conto);
    const QString testo = (m_abi + m_cab + m_conto).toUpper();
    int somma = 0;
    for (qsizetype k = 0; k < testo.size(); ++k) {
        const int v = valoreCin(testo.at(k));
        if (v < 0)
            return {};
        // Positions from 1: the odd ones go through the table.
        somma += (k % 2 == 0) ? Dispari[v] : v;
    }
    // Three empty fields pad to 22 zeros; the 11 in odd positions count 1 each, so the sum is 11
    // and the letter "L".
    return QString(QChar(u'A' + somma % 26));
}

bool CheckBancari::VerificaCin(const QString &cin)
{
    return CalcolaCin() == cin;
}

QString CheckBancari::CalcolaBBAN()
{
    // A set Cin skips CalcolaCin and its padding, so the parts are padded again below; repeating
    // it changes nothing.
    const QString cin = m_cin.isEmpty() ? CalcolaCin() : m_cin;
    return cin + RiempiZeri(m_abi, 5) + RiempiZeri(m_cab, 5) + NormalizzaContoCorrente(m_conto);
}

QString CheckBancari::NormalizzaIBAN(const QString &codice)
{
    QString r;
    for (const QChar c : codice.toUpper())
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            r += c;
    return r;
}

QString CheckBancari::ConvertiLettere(const QString &testo)
{
    QString r;
    for (const QChar c : testo) {
        // A becomes 10 and Z 35, so "IT" turns into "1829".
        if (c >= u'A' && c <= u'Z')
            r += QString::number(c.unicode() - u'A' + 10);
        else
            r += c;
    }
    return r;
}

QString CheckBancari::CalcolaIBAN(const QString &paese, const QString &bban)
{
    const QString p = paese.isEmpty() ? m_paese : paese;
    // A stored BBAN wins over the separate coordinates, even if those were changed after it was
    // set.
    QString b = !bban.isEmpty() ? bban : !m_bban.isEmpty() ? m_bban : CalcolaBBAN();
    b = NormalizzaIBAN(b);
    const QString resto =
        DivisioneLunga(ConvertiLettere(ruotata(p + QStringLiteral("00") + b)), QString::number(m_divisore)).second;
    // "00" held the place of the check digits in the division. With divisor 97, a remainder of 38
    // gives 98 - 38 = 60, and 90 gives 8, written "08".
    const int controllo = m_divisore + 1 - resto.toInt();
    return p + QStringLiteral("%1").arg(controllo, 2, 10, QChar(u'0')) + b;
}

QString CheckBancari::CalcolaCheckIBAN(const QString &paese, const QString &bban)
{
    // Counts on a two-character country code in front.
    return CalcolaIBAN(paese, bban).mid(2, 2);
}

bool CheckBancari::CheckIBAN(const QString &iban) const
{
    const QString n = NormalizzaIBAN(iban);
    if (n.isEmpty())
        return false;
    return DivisioneLunga(ConvertiLettere(ruotata(n)), QString::number(m_divisore)).second == u"1";
}

std::pair<QString, QString> DivisioneLunga(const QString &dividendo, const QString &divisore)
{
    bool ok = false;
    // A divisor of zero or less is refused, since the subtraction loop below would never end.
    const qint64 d = divisore.trimmed().toLongLong(&ok);
    if (!ok || d <= 0)
        throw Errore(NumeroErrore::TipoNonCorrispondente, QStringLiteral("DivisioneLunga"),
                     QStringLiteral("Tipo non corrispondente: divisore \"%1\".").arg(divisore));
    QString quoziente;
    QString resto;
    for (const QChar c : dividendo) {
        if (c < u'0' || c > u'9')
            throw Errore(NumeroErrore::TipoNonCorrispondente, QStringLiteral("DivisioneLunga"),
                         QStringLiteral("Tipo non corrispondente: \"%1\" non è una cifra.").arg(c));
        // The remainder stays below the divisor, so each step adds one quotient digit. For 197 by
        // 97 the steps see 1, 19 and 197, giving "002", trimmed to "2", and remainder "3". An
        // empty dividend leaves the remainder empty.
        qint64 v = (resto + c).toLongLong();
        int volte = 0;
        while (v >= d) {
            v -= d;
            ++volte;
        }
        quoziente += QString::number(volte);
        resto = QString::number(v);
    }
    while (quoziente.size() > 1 && quoziente.front() == u'0')
        quoziente.remove(0, 1);
    if (quoziente.isEmpty())
        quoziente = QStringLiteral("0");
    return {quoziente, resto};
}

std::array<QString, 7> DividiIban(const QString &iban)
{
    std::array<QString, 7> caselle;
    for (int i = 0; i < 7; ++i) {
        // mid() past the end gives an empty text, so a short IBAN leaves the last boxes empty;
        // characters after the 28th are dropped.
        QString parte = iban.mid(4 * i, 4);
        if (parte == QStringLiteral("    ") || parte == QStringLiteral("   "))
            parte.clear();
        caselle[size_t(i)] = parte;
    }
    return caselle;
}

} // namespace anagrafica
