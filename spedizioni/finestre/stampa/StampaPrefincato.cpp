/*
 * Prints the rows of a work table on a pre-printed form in one pass: the layout fields are read
 * first, then the notes, and a PreprintedFormPrinter receives both together with the values of a
 * Formato. An empty layout or an empty set of notes raises an Errore before the printer object is
 * created. Nothing here empties the work table, so its rows are still there for the caller after a
 * print or an error.
 */
#include "StampaPrefincato.h"

#include "Errore.h"
#include "stampa/ImpostazioniStampaLdv.h"
#include "IniSettings.h"
#include "PreprintedFormPrinter.h"
#include "ServizioStampa.h"
#include "TabellaLavoro.h"
#include "db/Connessione.h"

namespace spedizioni {

namespace StampaPrefincato {

Formato Formato::da(const ImpostazioniStampaLdv &imp)
{
    const QString stampante = imp.stampante.toUpper() == QStringLiteral("(PREDEFINITA)")
                                  ? ServizioStampa::stampantePredefinita()
                                  : imp.stampante;
    // The values go to the members of Formato by position. Size and style are both int, height and
    // width both double, so a swapped pair would still compile.
    return {stampante,     imp.carattere,     imp.dimensioneCarattere, imp.stileCarattere,
            imp.anteprima, imp.altezzaModulo, imp.larghezzaModulo,     imp.direzione};
}

void stampa(const ContestoLibreria &contesto, const TabellaLavoro &lavoro, ModelloPrefincato::Trasportatore chiave,
            const Formato &formato, const ChiaveLdv *solo)
{
    const QString origine = QStringLiteral("Stampa su Prefincato");
    const QString sezione = QStringLiteral("ModuloPrefincato");
    const QString tipo = IniSettings::leggi(contesto.PercorsoFileIni, sezione, QStringLiteral("TIPODOCUMENTO"));
    const QString trasportatore =
        IniSettings::leggi(contesto.PercorsoFileIni, sezione, QStringLiteral("TRASPORTATORE"));
    Connessione conn = contesto.connessioni().apri();
    const Recordset campi = ModelloPrefincato::campi(conn, tipo, trasportatore, chiave);
    // Tested before the notes are read: with layout and notes both missing, the caller hears about
    // the layout.
    if (campi.vuoto())
        throw Errore(NumeroErrore::OperazioneNonEseguibile, origine,
                     QStringLiteral("Mancano le impostazioni di stampa del modello prefincato."));
    const Recordset note = ModelloPrefincato::note(conn, lavoro.nome(), solo);
    if (note.vuoto())
        throw Errore(NumeroErrore::OperazioneNonEseguibile, origine,
                     QStringLiteral("Non ci sono Lettere di vettura da stampare"));

    PreprintedFormPrinter modulo;
    modulo.NomeStampante(formato.stampante);
    modulo.NomeCarattere(formato.carattere);
    modulo.DimensioneCarattere(formato.dimensioneCarattere);
    modulo.StileCarattere(formato.stileCarattere);
    modulo.Anteprima(formato.anteprima);
    modulo.CampiModulo(campi);
    modulo.Note(note);
    modulo.AltezzaModulo(formato.altezzaModulo);
    modulo.LarghezzaModulo(formato.larghezzaModulo);
    modulo.Orientamento(ImpostazioniStampaLdv::orientamento(formato.direzione));
    modulo.TagliaAlCampo(true);
    modulo.Stampa();
}

} // namespace StampaPrefincato

} // namespace spedizioni
