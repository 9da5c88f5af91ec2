/*
 * Turns the font and the form sizes of the print settings into what is shown and stored, and back.
 * The description and the stored size both pass through puntiInteri, so the clerk reads the same
 * whole size that is saved. Italic and underline appear in the description but have no column, so
 * they do not survive a trip through colonne and daColonne.
 */
#include "ImpostazioniStampa.h"

#include "Decimale.h"
#include "Errore.h"
#include "ValoriDigitati.h"

#include <cmath>

namespace tabelle {

int ImpostazioniStampa::puntiInteri(double punti)
{
    // The default rounding mode rounds halves to the even neighbour.
    return int(std::nearbyint(punti));
}

QString ImpostazioniStampa::descrizione(const Carattere &c)
{
    QString testo = c.nome + QLatin1Char(' ') + QString::number(puntiInteri(c.punti));
    if (c.grassetto)
        testo += QStringLiteral(" grassetto");
    if (c.corsivo)
        testo += QStringLiteral(" corsivo");
    if (c.sottolineato)
        testo += QStringLiteral(" sottolineato");
    return testo;
}

TabellaConChiave::Assegnazioni ImpostazioniStampa::colonne(const Carattere &c)
{
    return {{QStringLiteral("CarattereStampaLDV"), Valore(c.nome)},
            {QStringLiteral("DimensioneCarattereLDV"), Valore(qint64(puntiInteri(c.punti)))},
            {QStringLiteral("StileCarattereLDV"), Valore(qint64(c.grassetto ? -1 : 0))}};
}

ImpostazioniStampa::Carattere ImpostazioniStampa::daColonne(const QString &nome, int punti, int stile)
{
    Carattere c;
    c.nome = nome;
    c.punti = punti;
    // Any style other than 0 reads as bold, so the -1 written by colonne comes back as true;
    // italic and underline keep their false defaults.
    c.grassetto = stile != 0;
    return c;
}

Valore ImpostazioniStampa::centimetri(const QString &campo, const QString &testo)
{
    // The parser reports a refused text by an empty result; only then is the error built, quoting
    // the text without its outer blanks.
    if (const auto d = Decimale::daTestoItaliano(testo.trimmed(), 2))
        return Valore(*d);
    throw Errore(NumeroErrore::TipoNonCorrispondente, ValoriDigitati::OrigineAssegnaCampi,
                 QStringLiteral("Il campo \"%1\" deve contenere una misura in centimetri: \"%2\" non è valido.")
                     .arg(campo, testo.trimmed()));
}

} // namespace tabelle
