// The management window's areas and fields, declared once: the window is
// built, laid out, limited, checked, loaded and emptied from these tables.

#include "frmGestGia.h"

#include "CampiNotaGiacenza.h"

namespace giacenza {

using Campo = frmGestGia::Campo;
using S = ControlloCampi::SeFallisce;

namespace {

using CampiNotaGiacenza::Codice;

// These values are positions in the riquadri() table, so both lists must keep the same order.
// Costi is 2, for example, and a field with posto {Costi, 0, 1} belongs to the third entry,
// "fraCosti".
enum Riquadro { Ricerca, Dati, Costi, Comandi };

} // namespace

const std::vector<CampiFinestra::Riquadro<frmGestGia>> &frmGestGia::riquadri()
{
    // The last two areas have a null member pointer because the class keeps no group box for them.
    static const std::vector<CampiFinestra::Riquadro<frmGestGia>> r = {
        {"fraRicerca", &frmGestGia::fraRicerca, QString(), 0, {3}},
        {"Frame2", &frmGestGia::Frame2, QString(), 1, {3, 7}},
        {"fraCosti", nullptr, {}, 0, {2}},
        {"comandi", nullptr, {}, 0, {}},
    };
    return r;
}

// Controls and checks are given as pointers to members, so the table holds no window's data and
// one copy serves any instance.
const std::vector<frmGestGia::Campo> &frmGestGia::campi()
{
    using CampiFinestra::propria;
    // The lambda runs once, on the first call, because the list is joined from three parts. The
    // result is const, so references to it and its elements stay valid until the program ends.
    static const std::vector<Campo> c = [&] {
        // Designated initialisers must follow the declaration order of Campo's members, also when
        // an entry is extended. The number carries conserva because its own check calls Svuota,
        // and the search still needs the typed number afterwards.
        std::vector<Campo> c = {
            // Search.
            {.nome = "lblDataLav", .controllo = &frmGestGia::lblDataLav, .posto = {Ricerca, 0, 1},
             .didascalia = {QStringLiteral("Data Lavoro :"), 0}, .conserva = true},
            {.nome = "txtNGiace", .controllo = &frmGestGia::txtNGiace, .posto = {Ricerca, 1, 1},
             .didascalia = {QStringLiteral("N. Giacenza :"), 0}, .tab = 1, .limite = 9, .campione = Codice,
             .verifica = propria(&frmGestGia::txtNGiace_Validate), .valore = &ValoriGestGia::numero, .conserva = true},
            {.nome = "txtDataGiace", .controllo = &frmGestGia::txtDataGiace, .posto = {Ricerca, 1, 3},
             .didascalia = {QStringLiteral("Data Giacenza :"), 2}, .tab = 2, .comeData = true,
             .verifica = propria(&frmGestGia::txtDataGiace_Validate), .seFallisce = S::SelezionaTesto,
             .valore = &ValoriGestGia::data},
            {.nome = "cmdRicGiac", .controllo = &frmGestGia::cmdRicGiac, .posto = {Ricerca, 1, 4},
             .testo = QStringLiteral("R&icerca Giacenze"), .tab = 3, .conserva = true},
        };
        // Appends the note's shared fields to the same vector and places them in the Dati area. A
        // tab number added here must not clash with the ones set there.
        campiNotaGiacenza(c, Dati);
        const std::vector<Campo> coda = {
            // "Dettaglio costi" of the release order.
            {.nome = "optCosti0", .controllo = &frmGestGia::optCosti0, .posto = {Costi, 0, 1},
             .didascalia = {QStringLiteral("Dettaglio costi"), 0}, .testo = QStringLiteral("Sì"), .tab = 16,
             .conserva = true},
            {.nome = "optCosti1", .controllo = &frmGestGia::optCosti1, .posto = {Costi, 0, 2},
             .testo = QStringLiteral("No"), .tab = 17, .conserva = true},

            // Commands.
            {.nome = "cmdAvvisoGia", .controllo = &frmGestGia::cmdAvvisoGia, .posto = {Comandi, 0, 0},
             .testo = QStringLiteral("&Rifiuto"), .tab = 20, .conserva = true},
            {.nome = "cmdBuonFine", .controllo = &frmGestGia::cmdBuonFine, .posto = {Comandi, 0, 1},
             .testo = QStringLiteral("Stampa &buon fine"), .tab = 21, .conserva = true},
            {.nome = "cmdRistampa", .controllo = &frmGestGia::cmdRistampa, .posto = {Comandi, 0, 2},
             .testo = QStringLiteral("&Ristampa avviso"), .tab = 22, .conserva = true},
            {.nome = "cmdEsci", .controllo = &frmGestGia::cmdEsci, .posto = {Comandi, 0, 3},
             .testo = QStringLiteral("&Esci"), .tab = 23, .senzaControllo = true, .conserva = true},
        };
        c.insert(c.end(), coda.begin(), coda.end());
        return c;
    }();
    return c;
}

} // namespace giacenza
