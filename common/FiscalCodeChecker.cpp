#include "FiscalCodeChecker.h"

#include <array>

namespace {

// Value of a character in an odd position (1st, 3rd, ...) of a tax code; a digit
// counts as the letter of the same rank (0 = A, 1 = B, ...).
constexpr std::array<int, 26> ValoriDispari = {1,  0,  5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18,
                                               20, 11, 3,  6,  8,  12, 14, 16, 10, 22, 25, 24, 23};

// Letters that stand for the digits 0-9 in an omocodia code.
constexpr QStringView LettereOmocodia = u"LMNPQRSTUV";
constexpr QStringView LettereMese = u"ABCDEHLMPRST";
constexpr std::array<int, 12> GiorniMese = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool bisestile(int anno)
{
    return (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
}

int rango(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'Z')
        return c.unicode() - u'A';
    return -1;
}

bool lettera(QChar c) { return c >= u'A' && c <= u'Z'; }

// A digit position of a tax code holds a digit or its omocodia letter; -1 otherwise.
int cifraOmocodia(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    const qsizetype i = LettereOmocodia.indexOf(c);
    return i < 0 ? -1 : int(i);
}

} // namespace

bool FiscalCodeChecker::verificaPartitaIva(QStringView numero)
{
    const QStringView n = numero.trimmed();
    if (n.size() != 11)
        return false;
    int somma = 0;
    bool tuttiZero = true;
    for (qsizetype i = 0; i < 11; ++i) {
        if (n[i] < u'0' || n[i] > u'9')
            return false;
        tuttiZero = tuttiZero && n[i] == u'0';
    }
    if (tuttiZero)
        return false;
    for (qsizetype i = 0; i < 10; ++i) {
        int d = n[i].unicode() - u'0';
        if (i % 2 == 1) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        somma += d;
    }
    return (10 - somma % 10) % 10 == n[10].unicode() - u'0';
}

QChar FiscalCodeChecker::carattereControllo(QStringView quindici)
{
    if (quindici.size() != 15)
        return QChar();
    int somma = 0;
    for (qsizetype i = 0; i < 15; ++i) {
        const int r = rango(quindici[i]);
        if (r < 0)
            return QChar();
        somma += (i % 2 == 0) ? ValoriDispari[size_t(r)] : r;
    }
    return QChar(u'A' + somma % 26);
}

bool FiscalCodeChecker::verificaCodiceFiscale(QStringView codice)
{
    const QString c = codice.trimmed().toString().toUpper();
    if (c.size() == 11)
        return verificaPartitaIva(c);
    if (c.size() != 16)
        return false;
    // Surname, name: letters (an X fills a short name).
    for (int i : {0, 1, 2, 3, 4, 5, 8, 11, 15})
        if (!lettera(c[i]))
            return false;
    for (int i : {6, 7, 9, 10, 12, 13, 14})
        if (cifraOmocodia(c[i]) < 0)
            return false;
    const qsizetype mese = LettereMese.indexOf(c[8]);
    if (mese < 0)
        return false;
    // Day of birth, with 40 added for women; a day the month has in some year
    // of either century (29 February of "00" is possible, of "01" not).
    int giorno = cifraOmocodia(c[9]) * 10 + cifraOmocodia(c[10]);
    if (giorno > 40)
        giorno -= 40;
    const int anno = cifraOmocodia(c[6]) * 10 + cifraOmocodia(c[7]);
    const bool febbraio29 = mese == 1 && giorno == 29;
    if (giorno < 1 || giorno > GiorniMese[size_t(mese)]
        || (febbraio29 && !bisestile(1900 + anno) && !bisestile(2000 + anno)))
        return false;
    return carattereControllo(QStringView(c).left(15)) == c[15];
}
