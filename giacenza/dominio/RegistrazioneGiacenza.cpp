/*
 * Decides whether a note may get a held-goods record and, if so, stores it. One rule, `esito`,
 * serves both the early answer of ControlloInserimento and the decisive check that
 * AggiungiGiacenza makes on the row it has locked. A refusal leaves the save as the exception
 * Rifiutata and is turned back into an ordinary result outside it. The new key also travels as the
 * text "number/year", from which a save found already stored gets its key back.
 */
#include "RegistrazioneGiacenza.h"

#include "Contatori.h"
#include "db/Connessione.h"

namespace giacenza {

namespace {

const QStringList ColonneControllo{QStringLiteral("LERICO"), QStringLiteral("LERFGI"), QStringLiteral("LEANGI")};

EsitoControllo esito(const Recordset &nota)
{
    if (nota.vuoto())
        return EsitoControllo::NotaAssente;
    if (nota[QStringLiteral("LERICO")].testo() == u'R')
        return EsitoControllo::Riconsegna;
    // Both halves of the link must be set: with LERFGI 15 and LEANGI 0 the note still counts as
    // unlinked and is admitted.
    if (nota[QStringLiteral("LERFGI")].intero() != 0 && nota[QStringLiteral("LEANGI")].intero() != 0)
        return EsitoControllo::GiaPresente;
    return EsitoControllo::Ammessa;
}

// A refusal found under the lock: the transaction is rolled back.
struct Rifiutata {
    EsitoControllo esito;
};

} // namespace

QString messaggioControllo(EsitoControllo e)
{
    switch (e) {
    case EsitoControllo::NotaAssente:
        return QStringLiteral("Lettera di vettura non presente in database.");
    case EsitoControllo::Riconsegna:
        return QStringLiteral("La spedizione selezionata è una riconsegna relativa ad una giacenza già esistente.");
    case EsitoControllo::GiaPresente:
        return QStringLiteral("Giacenza esistente impossibile inserirla in database.");
    case EsitoControllo::Ammessa:
        break;
    }
    return {};
}

EsitoControllo ControlloInserimento(Connessione &conn, const ChiaveLdv &nota)
{
    return esito(ArchivioLdv().leggi(conn, nota, ColonneControllo));
}

qint64 NuovoNumeroGiacenza(Connessione &conn)
{
    return Contatori::prendi(conn, Contatori::Contatore::Giacenza);
}

RegistrazioneGiacenza::RegistrazioneGiacenza(FonteConnessioni fonte) : m_salvataggio(std::move(fonte), Tipo) {}

EsitoGiacenza RegistrazioneGiacenza::AggiungiGiacenza(const NuovaGiacenza &g)
{
    EsitoGiacenza risultato;
    // Reads the key back from the stored text: "123/2024" gives number 123, year 2024. A missing
    // part becomes 0.
    const auto ritrovato = [&risultato](Connessione &, const QString &documento) {
        const QStringList parti = documento.split(u'/');
        risultato.chiave = {parti.value(0).toLongLong(), parti.value(1).toInt()};
    };
    try {
        m_salvataggio.salva(
            [&](Connessione &conn) {
                const ArchivioLdv archivio;
                const EsitoControllo e = esito(archivio.blocca(conn, g.nota, ColonneControllo));
                // Thrown before a number is taken, so a refused note uses none up.
                if (e != EsitoControllo::Ammessa)
                    throw Rifiutata{e};
                // The record's year is that of the held-goods date, not of today: a record dated
                // 31/12/2023 and entered in January belongs to 2023.
                const ChiaveGiacenza chiave{NuovoNumeroGiacenza(conn), g.dataGiacenza.year()};
                // Names and values pair by position, ten of each here; a column added to one list
                // needs its value at the same place in the other.
                QStringList colonne{"GINRGI", "GIANGI", "GIFILI", "GINRLV", "GIANLV", "GICODI",
                                    "GIFIGI", "GIDTGI", "GIDES1", "GIGGSO"};
                Parametri valori{chiave.numero,
                                 chiave.anno,
                                 g.nota.filiale,
                                 g.nota.numero,
                                 g.nota.anno,
                                 g.cliente,
                                 g.filialeGiacenza,
                                 g.dataGiacenza,
                                 g.dataGiacenza.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") +
                                     g.descrizione,
                                 g.giorniSosta};
                // Adds name and value together, so that the two lists stay the same length when an
                // optional value is left out.
                const auto seDato = [&](bool dato, const char *colonna, const Valore &valore) {
                    if (dato) {
                        colonne << QString::fromLatin1(colonna);
                        valori.push_back(valore);
                    }
                };
                seDato(g.dataAvviso.isValid(), "GIDTAV", g.dataAvviso);
                seDato(g.dataBuonFine.isValid(), "GIDTBF", g.dataBuonFine);
                // The arguments are evaluated even when the value is missing, hence value_or; the
                // substitute is then not written.
                seDato(g.imponibile.has_value(), "GIIMGI", g.imponibile.value_or(Decimale()));
                seDato(g.giacenzaPrecedente.has_value(), "GIVNRG", g.giacenzaPrecedente.value_or(0));
                seDato(g.dataGiacenzaPrecedente.isValid(), "GIVDTG", g.dataGiacenzaPrecedente);
                ArchivioGiacenze::inserisci(conn, colonne, valori);
                // The link is written in the same transaction as the record; it is what makes the
                // next check of this note answer GiaPresente.
                archivio.aggiorna(conn, g.nota, {"LERFGI", "LEANGI", "LEDTCO"}, {chiave.numero, chiave.anno, Valore()});
                risultato.chiave = chiave;
                // Must keep the form that `ritrovato` splits: number, slash, year.
                return QStringLiteral("%1/%2").arg(chiave.numero).arg(chiave.anno);
            },
            ritrovato);
    } catch (const Rifiutata &r) {
        return {r.esito, {}};
    }
    return risultato;
}

} // namespace giacenza
