#include "frm_clienti.h"

#include "frmContattiClienti.h"

namespace anagrafica {

namespace {

using Campo = DescrizioneSoggetto::Campo;
using F = frmSoggetto;
using SeFallisce = ControlloCampi::SeFallisce;

// The record frame (0), the print modes (1) and the commands (2), in tab order.
std::vector<Campo> campi()
{
    const auto testo = [](const char *nome, QLineEdit *F::*membro, int riga, int colonna, const char *didascalia,
                          const char *colonnaDb, int limite = 0, int colonne = 1) {
        return Campo{.nome = nome,
                     .controllo = membro,
                     .posto = {0, riga, colonna + 1, colonne},
                     .didascalia = {QString::fromUtf8(didascalia), colonna},
                     .limite = limite,
                     .colonna = QString::fromLatin1(colonnaDb)};
    };
    const auto spunta = [](const char *nome, QCheckBox *F::*membro, int riga, int colonna, const char *caption,
                           const char *colonnaDb) {
        return Campo{.nome = nome,
                     .controllo = membro,
                     .posto = {0, riga, colonna, 2},
                     .testo = QString::fromUtf8(caption),
                     .colonna = QString::fromLatin1(colonnaDb)};
    };
    const auto iban = [](const char *nome, QLineEdit *F::*membro, bool primo, int limite) {
        Campo c{.nome = nome, .controllo = membro, .posto = {0, 8, 1, 5}, .limite = limite};
        if (primo)
            c.didascalia = {QStringLiteral("IBAN :"), 0};
        return c;
    };
    const auto modo = [](const char *nome, QRadioButton *F::*membro, int colonna, const char *caption) {
        return Campo{.nome = nome,
                     .controllo = membro,
                     .posto = {1, 0, colonna},
                     .testo = QString::fromUtf8(caption),
                     .spuntato = colonna == 0};
    };
    const auto comando = [](const char *nome, QPushButton *F::*membro, int riquadro, int colonna, const char *caption,
                            const char *tip) {
        return Campo{.nome = nome,
                     .controllo = membro,
                     .posto = {riquadro, riquadro == 0 ? 11 : 0, colonna},
                     .testo = QString::fromUtf8(caption),
                     .suggerimento = QString::fromUtf8(tip),
                     .conserva = true};
    };

    std::vector<Campo> c{
        testo("focodi", &F::focodi, 0, 0, "codice:", "Codice", 10),
        testo("forags", &F::forags, 0, 2, "rag. soc.:", "RagioneSociale", 0, 3),
        testo("foindi", &F::foindi, 1, 0, "indirizzo:", "Indirizzo"),
        testo("foloca", &F::foloca, 1, 2, "località:", "Localita", 0, 3),
        testo("focap", &F::focap, 2, 0, "cap:", "clCap", 5),
        testo("foprov", &F::foprov, 2, 2, "prov:", "Provincia", 2),
        testo("fopiva", &F::fopiva, 2, 4, "p. iva:", "Iva", 11),
        testo("fofisc", &F::fofisc, 3, 0, "cod. fisc.:", "ClFisc", 16),
        testo("fotlf", &F::fotlf, 3, 2, "telefono:", "clTlf"),
        testo("fofax", &F::fofax, 3, 4, "fax:", "clFax"),
        testo("fotelex", &F::fotelex, 4, 4, "Telex:", "clTlx"),
        testo("txtEmail", &F::txtEmail, 4, 0, "Email:", "Email", 0, 3),
        testo("fobanc", &F::fobanc, 5, 0, "banca:", "clBanc", 20),
        testo("foabi", &F::foabi, 5, 2, "abi:", "clAbi", 10),
        testo("focab", &F::focab, 5, 4, "cab:", "clCab", 10),
        testo("txtCin", &F::txtCin, 6, 2, "Cin :", "Cin", 10),
        iban("txtIban0", &F::txtIban0, true, 4),
        iban("txtIban1", &F::txtIban1, false, 4),
        iban("txtIban2", &F::txtIban2, false, 4),
        iban("txtIban3", &F::txtIban3, false, 4),
        iban("txtIban4", &F::txtIban4, false, 4),
        iban("txtIban5", &F::txtIban5, false, 4),
        iban("txtIban6", &F::txtIban6, false, 3),
        testo("txtC_C", &F::txtC_C, 6, 0, "C/C:", "ContoCorrente", 20),
        spunta("chkFoFLgc", &F::chkFoFLgc, 9, 0, "Flag personalizzato", "clFlgc"),
        spunta("chkFofloc", &F::chkFofloc, 9, 2, "Cliente occasionale", "clFlOc"),
        testo("focont", &F::focont, 10, 0, "cod. piano conti:", "ClCont", 10),
        spunta("chkFoFtCo", &F::chkFoFtCo, 9, 4, "Fatturaz. su consegnato", "clftco"),
        modo("optBollettino0", &F::optBollettino0, 0, "Stampa LDV + etichetta"),
        modo("optBollettino1", &F::optBollettino1, 1, "Stampa solo LDV "),
        modo("optBollettino2", &F::optBollettino2, 2, "Stampa solo etichetta"),
        modo("optBollettino3", &F::optBollettino3, 3, "Non Stampare"),
        testo("txtPagamento", &F::txtPagamento, 10, 2, "Pag piano conti:", "clpaga", 10),
        testo("TxtFiliale", &F::TxtFiliale, 10, 4, "Filiale:", "clFili", 2),
        testo("txtCodiceAgente", &F::txtCodiceAgente, 7, 0, "Cod. Agente:", "clagen", 2),
        spunta("chkContrDataMitt", &F::chkContrDataMitt, 7, 2, "Contr. da mittente", "clrifm"),
        comando("cmdContact", &F::cmdContact, 0, 5, "&Contatti", ""),
        comando("cmdSalvaRec", &F::cmdSalvaRec, 2, 0, "&Salva", "Conferma la modifica del record"),
        comando("cmdElimina", &F::cmdElimina, 2, 1, "&Elimina", "Elimina il record selezionato"),
        comando("cmdAltro", &F::cmdAltro, 2, 2, "&Altro Record", "Inserisci un nuovo cliente"),
        comando("cmdInserisci", &F::cmdInserisci, 2, 3, "&Nuovo Record",
                "Inserisci una nuova anagrafica nella tabella clienti"),
        comando("cmd_uscita", &F::cmd_uscita, 2, 4, "&Esci", "Uscita"),
    };
    // The checks on leaving a field.
    for (Campo &campo : c) {
        const QString nome = QString::fromLatin1(campo.nome);
        if (nome == u"fofisc")
            campo.verifica = &frmSoggetto::verificaCodiceFiscale;
        else if (nome == u"fopiva")
            campo.verifica = &frmSoggetto::verificaPartitaIva;
        else if (nome == u"txtC_C")
            campo.verifica = &frmSoggetto::verificaCin;
        else if (nome == u"txtIban6")
            campo.verifica = &frmSoggetto::verificaIban;
        if (campo.verifica)
            campo.seFallisce = SeFallisce::SelezionaTesto;
    }
    return c;
}

} // namespace

const DescrizioneSoggetto &frm_clienti::descrizione()
{
    static const DescrizioneSoggetto d{
        .soggetto = Soggetto::Clienti(),
        .testi =
            {
                .nomeFinestra = QStringLiteral("frm_clienti"),
                .titolo = QStringLiteral("Anagrafica clienti"),
                .titoloScheda = QStringLiteral("Anagrafica Clienti"),
                .opzioneCodice = QStringLiteral("cod.cliente"),
                .messaggioNumerico = QStringLiteral("Bisogna inserire un valore numerico nella casella Ricerca, se si "
                                                    "seleziona la ricerca per 'COD. CLIENTE' o per 'P.IVA'"),
                .suggerimentoNuovo = QStringLiteral("Inserisci una nuova anagrafica nella tabella clienti"),
                .suggerimentoRicerca = QStringLiteral("Ricerca un'anagrafica nella tabella clienti"),
                .suggerimentoAltro = QStringLiteral("Inserisci un nuovo cliente"),
                .domandaElimina = QStringLiteral("Sei sicuro di voler eliminare il cliente visualizzato"),
                .eliminaImpossibile =
                    QStringLiteral("Impossibile eliminare il cliente vi sono spedizioni assegnate a questo cliente."),
                .codiceEsistenteAutomatico = QStringLiteral(
                    "Codice cliente esistente; controllare l'ultimo codice cliente nella tabella generale"),
                .codiceEsistenteManuale = QStringLiteral("Codice Cliente esistente; controllare il codice inserito."),
                .codiceMancante = QStringLiteral("Manca il codice cliente, controllare il codice inserito."),
            },
        .campi = campi(),
        .colonnaIban = QStringLiteral("IBAN"),
        .colonnaModoStampa = QStringLiteral("CLSTAM"),
        .controlloCodice = [] { return std::make_unique<cCodiceCliente>(); },
        .apriContatti = &frmContattiSoggetto::mostra<frmContattiClienti>,
    };
    return d;
}

frm_clienti::frm_clienti(Libreria &libreria, QWidget *parent) : frmSoggetto(libreria, descrizione(), parent)
{
}

} // namespace anagrafica
