/*
 * Collects what a bordereau print needs from three places: the switches from the settings row, the
 * number of copies and the heading lines from the settings file, the header and note rows from the
 * database. Each read goes back to its source and nothing is kept between prints. The note rows
 * come from the work list of ElencoBorderau, which has to be refreshed before they are selected.
 */
#include "DatiStampaBorderau.h"

#include "ArchivioBorderaux.h"
#include "ElencoBorderau.h"
#include "Errore.h"
#include "IniSettings.h"
#include "RigaImpostazioni.h"
#include "db/Connessione.h"

namespace borderaux {

ImpostazioniStampaBorderau ImpostazioniStampaBorderau::leggi(Connessione &conn)
{
    // A new setting has to be named both in this list and in the lookup below, which finds columns
    // by name.
    const Recordset r = RigaImpostazioni::leggi(
        conn, {QStringLiteral("StampanteFoglioViaggio"), QStringLiteral("AnteprimaStampaBorde"),
               QStringLiteral("FlagIntestazioneAzien"), QStringLiteral("FlagPrintCompetPadroncino"),
               QStringLiteral("FlagPrintSegnacollo"), QStringLiteral("FlagPrintNaturaMerce"),
               QStringLiteral("FlagRiepilogoBorde"), QStringLiteral("FlagRigheIndirizzoBorde")});
    ImpostazioniStampaBorderau i;
    i.stampante = r[QStringLiteral("StampanteFoglioViaggio")].testo().trimmed();
    i.anteprima = r[QStringLiteral("AnteprimaStampaBorde")].booleano();
    i.intestazione = r[QStringLiteral("FlagIntestazioneAzien")].booleano();
    i.competenze = r[QStringLiteral("FlagPrintCompetPadroncino")].booleano();
    i.segnacolli = r[QStringLiteral("FlagPrintSegnacollo")].booleano();
    i.naturaMerce = r[QStringLiteral("FlagPrintNaturaMerce")].booleano();
    i.riepilogo = r[QStringLiteral("FlagRiepilogoBorde")].booleano();
    i.righeIndirizzo = r[QStringLiteral("FlagRigheIndirizzoBorde")].booleano();
    return i;
}

FileStampaBorderau FileStampaBorderau::leggi(const QString &percorsoIni)
{
    const QString sezione = QStringLiteral("Bord");
    const auto chiave = [&](const QString &nome) { return IniSettings::leggi(percorsoIni, sezione, nome).trimmed(); };
    FileStampaBorderau f;
    bool numero = false;
    const short copie = chiave(QStringLiteral("NumCopieBordero")).toShort(&numero);
    // For example "3" gives 3, while "" or "40000", too large for a short, gives 1.
    f.copie = numero ? copie : 1;
    for (int n = 1; n <= 4; ++n) {
        RigaIntestazioneBorderau &riga = f.righe[size_t(n - 1)];
        // The text is taken without the trimming the other keys get here.
        riga.testo = IniSettings::leggi(percorsoIni, sezione, QStringLiteral("CaptionLbl%1").arg(n));
        riga.carattere = chiave(QStringLiteral("CarattereLbl%1").arg(n));
        bool dimensione = false;
        const double punti = chiave(QStringLiteral("DimCarattereLbl%1").arg(n)).replace(u',', u'.').toDouble(&dimensione);
        if (dimensione && punti > 0)
            riga.dimensione = punti;
        riga.grassetto = chiave(QStringLiteral("StileCarattereLbl%1").arg(n)).toUpper() == QStringLiteral("GRASSETTO");
    }
    return f;
}

DatiStampaBorderau DatiStampaBorderau::leggi(Connessione &conn, const ElencoBorderau &elenco, qint64 id)
{
    // This writes the number into the rows' Borde column, by which righeDelBorderau selects them
    // below.
    elenco.aggiornaDaBorderau(conn, id);
    DatiStampaBorderau d;
    // If several forni rows share the code, the lowest IdForni wins, so there is one header at
    // most.
    d.testata = conn.interroga(QStringLiteral("SELECT v.RagioneSociale AS Vettore, %1 FROM %2 b "
                                              "JOIN forni v ON v.Codice = b.CodVett WHERE b.IdBorderau = ? "
                                              "ORDER BY v.IdForni LIMIT 1")
                                   .arg(ArchivioBorderaux::elencoColonneTestate({}, QStringLiteral("b")),
                                        ArchivioBorderaux::Testate),
                               {id});
    if (d.testata.vuoto())
        throw Errore(NumeroErrore::OperazioneNonEseguibile, QStringLiteral("Stampa su report"),
                     QStringLiteral("Manca il Borderò da Stampare"));
    // No rows is not an error here: the header is returned with an empty list.
    d.note = elenco.righeDelBorderau(conn, id);
    return d;
}

} // namespace borderaux
