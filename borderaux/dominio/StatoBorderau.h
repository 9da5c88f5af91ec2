#pragma once

#include <QString>
#include <optional>

namespace borderaux {

// The bordereau editor's modes: a new bordereau being gathered, the search of
// a saved one, a shown saved one being changed.
enum class Modo { Nuovo = 1, Ricerca = 2, Modifica = 3 };

// What the editor's state machine makes of the controls for a mode and
// sub-state; an empty member leaves its control as it is.
struct AspettoEditor {
    std::optional<QString> stato;           // status panel 1
    std::optional<QString> salva;           // caption of cmdSalvaBorde
    bool pulisciPrima = false;              // the reset and the last bordereau shown first
    std::optional<bool> lista;              // ListView enabled
    bool immagine = false;                  // the list's picture set
    std::optional<bool> etichettaVisibile;  // Label2
    std::optional<QString> etichetta;
    std::optional<bool> riferimento;        // txtRiferimento shown
    std::optional<bool> numero;             // Label3, txtNumLdv shown
    std::optional<bool> anno;               // lblAnno, txtAnno shown
    bool annoDiLavoro = false;              // txtAnno = the working date's year
    std::optional<bool> aggiungiVisibile;   // cmdAggiungi
    std::optional<QString> aggiungi;
    std::optional<bool> elimina;            // cmdElimina enabled
    std::optional<bool> salvaAttivo;        // cmdSalvaBorde enabled
    std::optional<bool> stampa;             // cmdStampa enabled
    bool totaliEUltimo = false;             // totals refreshed and the last bordereau shown after
    std::optional<QString> riquadro;        // caption of fraBorderau
};

// The state table of the editor.
AspettoEditor aspettoEditor(Modo modo, int sottostato);

namespace TestiEditor {
inline const QString Inserimento = QStringLiteral("Inserimento borderau");
inline const QString Ricerca = QStringLiteral("Ricerca borderau");
inline const QString Emissione = QStringLiteral("Emissione Borderò");
inline const QString Aggiorna = QStringLiteral("Aggiorna Borderò");
inline const QString RifNumero = QStringLiteral("Rif. numero:");
inline const QString NumBord = QStringLiteral("Num. Bord.:");
inline const QString AggiungiSpedizione = QStringLiteral("Aggiungi spedizione");
inline const QString VisualizzaBorderau = QStringLiteral("Visualizza Borderau");
inline const QString UltimoInserito = QStringLiteral("Ultimo Borderau inserito");
inline const QString Visualizzato = QStringLiteral("Borderau visualizzato");
} // namespace TestiEditor

} // namespace borderaux
