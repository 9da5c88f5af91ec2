// The redelivery window's areas and fields, declared once.

#include "frmRiconsegna.h"

#include "CampiNotaGiacenza.h"

namespace giacenza {

using Campo = frmRiconsegna::Campo;

namespace {

// Positions in the list returned by riquadri, used as the first value of each posto. The order
// must match that list: Dati is 1, and entry 1 there is Frame2.
enum Riquadro { Cliente, Dati, Comandi };

} // namespace

const std::vector<CampiFinestra::Riquadro<frmRiconsegna>> &frmRiconsegna::riquadri()
{
    // Built at the first call and shared by all windows of the class: the entries hold pointers to
    // members, not controls. The last area has a null pointer because no member keeps it.
    static const std::vector<CampiFinestra::Riquadro<frmRiconsegna>> r = {
        {"fraCliente", &frmRiconsegna::fraCliente, QString(), 0, {3}},
        {"Frame2", &frmRiconsegna::Frame2, QString(), 1, {3, 7}},
        {"comandi", nullptr, {}, 0, {}},
    };
    return r;
}

const std::vector<frmRiconsegna::Campo> &frmRiconsegna::campi()
{
    // The lambda lets the list be put together in steps and still be built only once, as a
    // constant.
    static const std::vector<Campo> c = [] {
        std::vector<Campo> c = {
            {.nome = "txtCodiceCli", .controllo = &frmRiconsegna::txtCodiceCli, .posto = {Cliente, 0, 1},
             .didascalia = {QStringLiteral("Cliente :"), 0}, .tab = 1, .campione = CampiNotaGiacenza::Codice,
             .verifica = [](frmRiconsegna &f, QWidget &) { return f.txtCodiceCli_Validate(); },
             .valore = &ValoriRiconsegna::codiceCliente, .barra = &frmRiconsegna::barCliente},
            {.nome = "barCliente", .controllo = &frmRiconsegna::barCliente, .posto = {Cliente, 0, 2, 3}},
            {.nome = "cmdCercaCliente", .controllo = &frmRiconsegna::cmdCercaCliente, .posto = {Cliente, 0, 5},
             .testo = QStringLiteral("&Cerca"), .tab = 2},
            {.nome = "lblDataLav", .controllo = &frmRiconsegna::lblDataLav, .posto = {Cliente, 1, 1},
             .didascalia = {QStringLiteral("Data Lavoro :"), 0}, .colonna = QStringLiteral("LEDTLV")},
            {.nome = "cmdRicGiac", .controllo = &frmRiconsegna::cmdRicGiac, .posto = {Cliente, 1, 5},
             .testo = QStringLiteral("R&icerca Giacenze"), .tab = 3},
        };
        // Adds the note and record fields in the Dati area, between the client's fields and the
        // buttons. Tab positions 1 to 3 are used above and 20 to 22 below, which leaves 4 to 19
        // for these.
        campiNotaGiacenza(c, Dati);
        const std::vector<Campo> comandi = {
            {.nome = "cmdRiconsegna", .controllo = &frmRiconsegna::cmdRiconsegna, .posto = {Comandi, 0, 0},
             .testo = QStringLiteral("&Emissione Riconsegna"), .tab = 20},
            {.nome = "cmdRicSped", .controllo = &frmRiconsegna::cmdRicSped, .posto = {Comandi, 0, 1},
             .testo = QStringLiteral("&Visualizza Spedizioni "), .tab = 21},
            {.nome = "cmdEsci", .controllo = &frmRiconsegna::cmdEsci, .posto = {Comandi, 0, 2},
             .testo = QStringLiteral("&Esci"), .tab = 22, .senzaControllo = true},
        };
        // Appended last, so that the list keeps the order of the areas.
        c.insert(c.end(), comandi.begin(), comandi.end());
        return c;
    }();
    return c;
}

} // namespace giacenza
