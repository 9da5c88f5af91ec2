#include "RicercaGiacenze.h"

#include "ArchivioGiacenze.h"
#include "ArchivioLdv.h"
#include "db/Connessione.h"

namespace giacenza {

namespace {

bool numerico(const QString &testo)
{
    bool ok = false;
    testo.trimmed().toLongLong(&ok);
    return ok;
}

QString dallaNota(const QString &unione)
{
    return QStringLiteral("%1 l %2 JOIN %3 g ON %4")
        .arg(ArchivioLdv::Archivio, unione, ArchivioGiacenze::Archivio,
             ArchivioGiacenze::condizioneNota(QStringLiteral("g"), QStringLiteral("l")));
}

// The note's full key at the end of every row.
const QString ChiaveNota = QStringLiteral(", l.LEFILI AS Filiale_Ldv, l.LEANLV AS Anno_Ldv");

} // namespace

Recordset RicercaGia(Connessione &conn, const FiltroRicercaGia &f)
{
    QString colonne, origine, ordine;
    QStringList condizioni{QStringLiteral("l.LECODI = ?")};
    Parametri p{f.cliente};
    const auto condizione = [&](const QString &c, const Valore &v) {
        condizioni << c;
        p.push_back(v);
    };
    switch (f.tipo) {
    case FiltroRicercaGia::Riferimento:
        colonne = QStringLiteral("l.LENRLV AS lenrlv, l.LEFLBC AS Bord_Inv, l.LERIFE AS Numero_Rif, "
                                 "l.LERIFD AS Data_Rif, l.LEDEST AS Destinatario, l.LEDTLV AS Data_Emissione, "
                                 "g.GINRGI AS Num_Giac, g.GIANGI AS Anno_giac, l.LERICO AS Riconsegna");
        origine = dallaNota(QStringLiteral("LEFT"));
        condizione(QStringLiteral("l.LERIFE >= ?"), f.riferimento);
        if (!f.visualizza && numerico(f.anno))
            condizione(QStringLiteral("YEAR(l.LERIFD) = ?"), f.anno.trimmed().toLongLong());
        condizione(QStringLiteral("l.LEFILI = ?"), f.filiale);
        ordine = QStringLiteral(" ORDER BY l.LERIFE, l.LEDTLV");
        break;
    case FiltroRicercaGia::Numero:
        colonne = QStringLiteral("l.LENRLV AS Num_Ldv, l.LEDTLV AS Data_Emissione, l.LEFLBC AS Bord_Inv, "
                                 "l.LERIFE AS Numero_Rif, l.LERIFD AS Data_Rif, l.LEDEST AS Destinatario, "
                                 "g.GINRGI AS Num_Giac, g.GIANGI AS Anno_giac, l.LERICO AS Riconsegna");
        origine = dallaNota(QStringLiteral("LEFT"));
        condizione(QStringLiteral("l.LEFILI = ?"), f.filiale);
        if (f.visualizza) {
            // Numbers by their value; the years from the one typed on, as text.
            condizione(QStringLiteral("CAST(l.LENRLV AS UNSIGNED) >= ?"), f.numero.trimmed().toLongLong());
            if (!f.anno.isEmpty())
                condizione(QStringLiteral("CAST(l.LEANLV AS CHAR) >= ?"), f.anno);
        } else {
            // On opening the numbers compare as text.
            condizione(QStringLiteral("CAST(l.LENRLV AS CHAR) >= ?"), f.numero);
            if (numerico(f.anno))
                condizione(QStringLiteral("l.LEANLV = ?"), f.anno.trimmed().toLongLong());
        }
        ordine = QStringLiteral(" ORDER BY CAST(l.LENRLV AS UNSIGNED), l.LEANLV");
        break;
    case FiltroRicercaGia::NoteGiacenza:
        colonne = QStringLiteral("l.LENRLV AS Num_Ldv, l.LEDTLV AS Data_Emissione, l.LEFLBC AS Bord_Inv, "
                                 "l.LERIFE AS Numero_Rif, l.LERIFD AS Data_Rif, l.LEDEST AS Destinatario, "
                                 "l.LERICO AS Riconsegna");
        origine = QStringLiteral("%1 l JOIN %2 g ON g.GIFILI = l.LEFILI AND g.GINRGI = l.LERFGI AND g.GIANGI = l.LEANGI")
                      .arg(ArchivioLdv::Archivio, ArchivioGiacenze::Archivio);
        condizione(QStringLiteral("g.GINRGI = ?"), f.giacenza);
        condizione(QStringLiteral("g.GIANGI = ?"), f.annoGiacenza);
        break;
    case FiltroRicercaGia::Giacenze:
        colonne = QStringLiteral("g.GINRLV AS ginrlv, l.LEDTLV AS ledtlv, g.GINRGI AS Giacenza, g.GIDTGI AS Data_Giac, "
                                 "g.GICODI AS cod_cliente, l.LERIFE AS Rif_Mitt, l.LERIFD AS Data_Rif_Mitt, "
                                 "l.LEDEST AS Destinatario, g.GIDTBF AS Buon_Fine");
        origine = dallaNota(QStringLiteral("INNER"));
        if (f.visualizza)
            condizione(QStringLiteral("g.GIDTGI >= ?"), f.dataDa);
        else
            condizione(QStringLiteral("g.GIANGI = ?"), f.oggi.year());
        break;
    default:
        return {};
    }
    const QString sql = QStringLiteral("SELECT %1%2 FROM %3 WHERE %4%5")
                            .arg(colonne, ChiaveNota, origine, condizioni.join(QStringLiteral(" AND ")), ordine);
    return conn.preparata(sql).interroga(p);
}

} // namespace giacenza
