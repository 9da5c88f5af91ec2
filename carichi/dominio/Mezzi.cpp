/*
 * Turns the texts typed for a vehicle into column assignments, stores them through the keyed-table
 * gateway and reads the vehicle back from the view. A save builds the assignments first and then
 * updates or inserts, as the caller's flag says. The yearly kilometres take a separate path: one
 * function builds the statement, another its values in placeholder order, and a third runs them
 * and reads the sum.
 */
#include "Mezzi.h"

#include "ArchivioFogliViaggio.h"
#include "Decimale.h"
#include "ValoriDigitati.h"
#include "db/Connessione.h"

namespace carichi::Mezzi {

namespace {

// The 22 columns a save may write. The plate is left out because the gateway takes it separately
// as the key.
const QStringList &colonneScritte()
{
    static const QStringList c{
        QStringLiteral("Descrizione"),    QStringLiteral("telaio"),        QStringLiteral("NrMotore"),
        QStringLiteral("Autor_Trasp"),    QStringLiteral("ATP"),           QStringLiteral("KmAnno"),
        QStringLiteral("KmAnnoPrec"),     QStringLiteral("CarburAnno"),    QStringLiteral("CarburAnnoPrec"),
        QStringLiteral("OlioAnno"),       QStringLiteral("OlioAnnoPrec"),  QStringLiteral("Autista"),
        QStringLiteral("CodVettore"),     QStringLiteral("NrAssicurazione"), QStringLiteral("AgenziaASS"),
        QStringLiteral("ScadASS"),        QStringLiteral("ScadBollo"),     QStringLiteral("ScadRevisione"),
        QStringLiteral("ScadATP"),        QStringLiteral("TaraQuintali"),  QStringLiteral("PesoAVuotoQuin"),
        QStringLiteral("PesoComplQuin")};
    return c;
}

std::optional<Decimale> numero(const QString &testo)
{
    // The text is trimmed and read in Italian notation with two decimals. Text that yields no
    // number gives no value, and the callers below decide whether that means zero or an untouched
    // column.
    return Decimale::daTestoItaliano(QStringView(testo).trimmed(), 2);
}

} // namespace

const TabellaConChiave &tabella()
{
    // Built once, on the first call, and shared by later ones. Chiave::Scritta goes with a key
    // that is typed by the user, not generated, so an insert must supply it.
    static const TabellaConChiave t(QStringLiteral("mezzi"), QStringLiteral("Targa"), colonneScritte(),
                                    TabellaConChiave::Chiave::Scritta);
    return t;
}

const QStringList &colonneVista()
{
    // These are the 22 written columns plus the plate and the carrier's name, which only the view
    // supplies. The order differs from the written list, with the carrier's code and name moved
    // up, so the two lists cannot be swapped by position.
    static const QStringList c = [] {
        QStringList l{QStringLiteral("Targa"), QStringLiteral("Descrizione"), QStringLiteral("CodVettore"),
                      QStringLiteral("Vettore"), QStringLiteral("telaio"), QStringLiteral("NrMotore"),
                      QStringLiteral("Autor_Trasp"), QStringLiteral("ATP"), QStringLiteral("KmAnno"),
                      QStringLiteral("KmAnnoPrec"), QStringLiteral("CarburAnno"), QStringLiteral("CarburAnnoPrec"),
                      QStringLiteral("OlioAnno"), QStringLiteral("OlioAnnoPrec"), QStringLiteral("Autista"),
                      QStringLiteral("NrAssicurazione"), QStringLiteral("AgenziaASS"), QStringLiteral("ScadASS"),
                      QStringLiteral("ScadBollo"), QStringLiteral("ScadRevisione"), QStringLiteral("ScadATP"),
                      QStringLiteral("TaraQuintali"), QStringLiteral("PesoAVuotoQuin"),
                      QStringLiteral("PesoComplQuin")};
        return l;
    }();
    return c;
}

TabellaConChiave::Assegnazioni assegnazioni(const Campi &c)
{
    // The four helpers below differ in what an empty or unreadable field does: store the text as
    // it is, store 0, or leave the column out.
    TabellaConChiave::Assegnazioni a;
    const auto sempre = [&a](const char *colonna, const QString &testo) {
        a.emplace_back(QString::fromLatin1(colonna), Valore(testo));
    };
    // Clearing the field stores 0, so the old figure does not survive.
    const auto oZero = [&a](const char *colonna, const QString &testo) {
        a.emplace_back(QString::fromLatin1(colonna), Valore(numero(testo).value_or(Decimale())));
    };
    // Clearing the field does not clear the column: on an update the stored number stays, and on
    // an insert the column is not named at all.
    const auto seNumero = [&a](const char *colonna, const QString &testo) {
        if (const auto n = numero(testo))
            a.emplace_back(QString::fromLatin1(colonna), Valore(*n));
    };
    // An empty field or a bare mask gives an invalid date and adds no assignment.
    const auto seData = [&a](const char *colonna, const QString &testo) {
        if (const QDate d = ValoriDigitati::dataCompleta(testo); d.isValid())
            a.emplace_back(QString::fromLatin1(colonna), Valore(d));
    };
    sempre("Descrizione", c.descrizione);
    sempre("telaio", c.telaio);
    sempre("NrMotore", c.motore);
    sempre("Autor_Trasp", c.autTrasporto);
    sempre("ATP", c.atp);
    oZero("KmAnno", c.km);
    seNumero("KmAnnoPrec", c.kmPrecedenti);
    seNumero("CarburAnno", c.carb);
    seNumero("CarburAnnoPrec", c.carbPrec);
    seNumero("OlioAnno", c.olio);
    seNumero("OlioAnnoPrec", c.olioPrec);
    sempre("Autista", c.autista);
    // A carrier code is a whole number.
    if (const auto n = numero(c.codVettore); n && *n == n->arrotonda(0))
        a.emplace_back(QStringLiteral("CodVettore"), Valore(qint64(n->intero())));
    sempre("NrAssicurazione", c.polizza);
    sempre("AgenziaASS", c.agenziaAss);
    seData("ScadASS", c.scPolizza);
    seData("ScadBollo", c.scBollo);
    seData("ScadRevisione", c.scRevisione);
    seData("ScadATP", c.scAtp);
    oZero("TaraQuintali", c.tara);
    oZero("PesoAVuotoQuin", c.pesoVuoto);
    oZero("PesoComplQuin", c.pesoComplessivo);
    return a;
}

Esito salva(Connessione &conn, const Campi &campi, bool registrato)
{
    if (campi.targa.isEmpty())
        return Esito::Nessuno;
    // The row count decides the result. When the gateway reports no row the answer is Nessuno, and
    // no insert is tried in its place.
    if (registrato)
        return tabella().aggiorna(conn, Valore(campi.targa), assegnazioni(campi)) > 0 ? Esito::Aggiornato
                                                                                       : Esito::Nessuno;
    // The plate is put in front of the shared assignments, since they do not contain it and a new
    // row needs its key.
    TabellaConChiave::Assegnazioni valori{{QStringLiteral("Targa"), Valore(campi.targa)}};
    for (auto &v : assegnazioni(campi))
        valori.push_back(std::move(v));
    tabella().inserisci(conn, valori);
    return Esito::Inserito;
}

Recordset leggi(Connessione &conn, const QString &targa)
{
    return conn
        .preparata(QStringLiteral("SELECT %1 FROM vmezzi WHERE Targa = ?").arg(colonneVista().join(QStringLiteral(", "))))
        .interroga({targa});
}

QString istruzioneKmMezzoAnno()
{
    // The plate's sheets of the year found on each plate's index (plate, date),
    // a sheet with the plate in both places once; then their movements' kilometres.
    const QString foglio = ArchivioFogliViaggio::nome(ArchivioFogliViaggio::Tabella::Testate);
    // UNION, unlike UNION ALL, drops a sheet id found by both halves; otherwise its kilometres
    // would be summed twice. The six placeholders are plate, start and end, once for each half.
    return QStringLiteral("SELECT SUM(m.Km) AS Chilometri FROM ("
                          "SELECT IdBorderau FROM %1 WHERE targaMotrice = ? AND DataBord >= ? AND DataBord < ? "
                          "UNION "
                          "SELECT IdBorderau FROM %1 WHERE TargaRimorchio = ? AND DataBord >= ? AND DataBord < ?) f "
                          "JOIN %2 l ON l.foglio = f.IdBorderau JOIN %3 m ON %4")
        .arg(foglio, ArchivioFogliViaggio::nome(ArchivioFogliViaggio::Tabella::Legami),
             ArchivioFogliViaggio::nome(ArchivioFogliViaggio::Tabella::Movimenti),
             ArchivioFogliViaggio::condizioneLegameMovimento(QStringLiteral("l"), QStringLiteral("m")));
}

Parametri parametriKmMezzoAnno(const QString &targa, bool precedente, const QDate &oggi)
{
    // The range includes its start and excludes its end, so a time of day on 31 December still
    // falls inside. With 10 March 2025 as today and precedente set, it runs from 1 January 2024 up
    // to, but not including, 1 January 2025.
    const int anno = oggi.year() - (precedente ? 1 : 0);
    const QDate dal(anno, 1, 1);
    const QDate al(anno + 1, 1, 1);
    return {targa, dal, al, targa, dal, al};
}

double KmMezzoAnno(Connessione &conn, const QString &targa, bool precedente, const QDate &oggi)
{
    const Recordset rs =
        conn.preparata(istruzioneKmMezzoAnno()).interroga(parametriKmMezzoAnno(targa, precedente, oggi));
    // SUM without GROUP BY returns one row even when nothing matches, so there is a field to read;
    // with no kilometres it is NULL, which becomes 0 below.
    const Valore &km = rs.campo(QStringLiteral("Chilometri"));
    if (km.nullo())
        return 0;
    return km.decimale().comeDouble();
}

} // namespace carichi::Mezzi
