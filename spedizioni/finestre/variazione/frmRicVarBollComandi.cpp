// The note-change window's save and side menu: freight revenue, rimessa giro,
// history, volume, reprint.

#include "variazione/frmRicVarBoll.h"

#include "importo/frmNolo.h"
#include "importo/frmVolume.h"
#include "ldv/TabellaPostazioneLdv.h"
#include "stampa/StampeLdv.h"
#include "variazione/ArchivioStorico.h"
#include "variazione/SalvataggioVariazione.h"
#include "variazione/frmStorico.h"

#include "ArchivioLdv.h"
#include "Errore.h"
#include "RegistroClassi.h"
#include "db/Connessione.h"
#include "ui/ConfineErrori.h"
#include "ui/Dialoghi.h"
#include "ui/FinestraOccupata.h"
#include "ui/Messaggi.h"

#include <QTimer>

namespace spedizioni {

namespace {

const QString TitoloApplicazione = QStringLiteral("Spedizioni");

// The side menu's groups and items, numbered from 1 as shown.
enum Gruppo { Principale = 1, Ricerca, Stampa, Uscita };
enum VocePrincipale { Nolo = 1, RimessaGiro, Storico, Volume, Giacenza };

} // namespace

void frmRicVarBoll::cmdSalva_Click()
{
    if (!ControllaCampiObbligatori())
        return;
    SchermoVariazione schermo;
    CampiFinestra::leggi(*this, campi(), schermo);
    const ChiaveLdv k = chiave();
    const ContestoLibreria contesto = m_contesto;
    // A change numbers nothing: a lost connection is told once and not tried again.
    FinestraOccupata::esegui(this, [&] {
        Connessione conn = contesto.connessioni().apri();
        Transazione t(conn);
        SalvataggioVariazione::Salva(conn, k, schermo);
        t.conferma();
    });
    close();
}

QString frmRicVarBoll::numeroMostrato() const
{
    return barNumLdv->Caption().trimmed();
}

void frmRicVarBoll::VerticalMenu_MenuItemClick(int gruppo, int voce)
{
    if (gruppo == Principale) {
        switch (voce) {
        case VocePrincipale::Nolo:
            frmRicVarBoll::Nolo();
            break;
        case VocePrincipale::RimessaGiro:
            frmRicVarBoll::RimessaGiro();
            break;
        case VocePrincipale::Storico:
            frmRicVarBoll::Storico();
            break;
        case VocePrincipale::Volume:
            frmRicVarBoll::Volume();
            break;
        case VocePrincipale::Giacenza:
            ApriGiacenza();
            break;
        default:
            break;
        }
    } else if ((gruppo == Ricerca || gruppo == Uscita) && voce == 1) {
        close();
    } else if (gruppo == Stampa && voce == 1) {
        RistampaLdv();
    }
}

void frmRicVarBoll::Nolo()
{
    frmNolo nolo(m_contesto, this);
    nolo.setNumeroLdv(numeroMostrato());
    nolo.setAnnoLdv(m_anno);
    Dialoghi::esegui(nolo);
}

void frmRicVarBoll::RimessaGiro()
{
    const QString numero = numeroMostrato();
    if (Messaggi::mostra(this,
                         QStringLiteral("Confermi la Rimessa giro della lettera di vettura n. %1 del %2?")
                             .arg(numero)
                             .arg(m_anno),
                         TitoloApplicazione, Messaggi::Icona::Informazione,
                         Messaggi::Pulsanti::SiNo) != Messaggi::Risposta::Si)
        return;
    // The note on screen: its branch, number and year.
    const ChiaveLdv k = chiave();
    const ContestoLibreria contesto = m_contesto;
    bool fatta = false;
    try {
        fatta = FinestraOccupata::esegui(this, [&] {
            Connessione conn = contesto.connessioni().apri();
            Transazione t(conn);
            const bool trovata = SalvataggioVariazione::RimessaGiro(conn, k);
            t.conferma();
            return trovata;
        });
    } catch (...) {
        // A connection lost at COMMIT may have stored it: the screen shows the
        // note as stored, so that a save cannot write the old bordereau back.
        // The error told is the first one; a reload that fails as well has the
        // same cause.
        const std::exception_ptr errore = std::current_exception();
        try {
            apri();
        } catch (...) {
        }
        std::rethrow_exception(errore);
    }
    if (!fatta)
        throw Errore(NumeroErrore::DatoMancante, SalvataggioVariazione::Origine,
                     QStringLiteral("Lettera di vettura non trovata in database"));
    // The bordereau fields as stored now, so that a later save keeps them cleared.
    apri();
}

void frmRicVarBoll::Storico()
{
    {
        Connessione conn = m_contesto.connessioni().apri();
        if (!ArchivioStorico::esiste(conn, numeroMostrato(), m_anno))
            return;
    }
    frmStorico storico(m_contesto, this);
    storico.setNumLdv(numeroMostrato());
    storico.setAnnoLdv(QString::number(m_anno));
    Dialoghi::esegui(storico);
}

void frmRicVarBoll::Volume()
{
    frmVolume volume(m_contesto, this);
    volume.setColli(txtColli->text());
    Dialoghi::esegui(volume);
    txtVolume->setText(volume.Volume().zero() ? QString() : volume.Volume().testoItaliano(2));
}

void frmRicVarBoll::RistampaLdv()
{
    // The note as stored, with any note already waiting in the workstation's table.
    const ChiaveLdv k = chiave();
    TabellaPostazioneLdv lavoro(m_contesto, TabellaLavoro::ldv(m_contesto.PercorsoFileIni));
    {
        Connessione conn = m_contesto.connessioni().apri();
        if (!ArchivioLdv().contiene(conn, k))
            throw Errore(NumeroErrore::DatoMancante, QStringLiteral("Ristampa LDV"),
                         QStringLiteral("Lettera di vettura non trovata in database"));
        lavoro.prepara();
        Transazione t(conn);
        lavoro.sostituisciLdv(conn, k);
        t.conferma();
    }
    StampeLdv stampe(m_contesto);
    if (stampe.StampaLdv())
        stampe.SvuotaTabellaPostazione();
}

void frmRicVarBoll::ApriGiacenza()
{
    // The held-goods library, reached by its identifier, opens its new record
    // on the note on screen.
    if (!Gia) {
        const QString identificativo = QStringLiteral("Giacenza.cGiacenza");
        Gia = RegistroClassi::crea<IGiacenza>(identificativo);
        if (!Gia)
            throw Errore(NumeroErrore::ComponenteNonDisponibile, TitoloApplicazione,
                         QStringLiteral("Il componente \"%1\" non è disponibile.").arg(identificativo));
        Gia->setPercorsoDatabase(m_contesto.PercorsoDatabase);
        Gia->setPercorsoFileIni(m_contesto.PercorsoFileIni);
        Gia->setPercorsoLogoIntestazione(m_contesto.PercorsoLogoIntestazione);
        Gia->suFine([this] { Gia_fine(); });
    }
    Gia->NuovaGiacenzaEXT(numeroMostrato(), m_dataLdv, m_filiale, txtCodiceCli->text().trimmed());
}

void frmRicVarBoll::Gia_fine()
{
    // The object may be released only after its end has returned.
    QTimer::singleShot(0, this, [this] { Gia.reset(); });
    ConfineErrori::di(this).esegui([this] { apri(); });
}

} // namespace spedizioni
