/*
 * Holds the behaviour of the full-load entry window as data: one row per state, looked up by
 * riga(), which changes nothing itself. The window applies the returned row and takes its next
 * state from it.
 */
#include "fogli/StatoCarichiInteri.h"

#include <array>

namespace spedizioni::StatoCarichiInteri {

namespace {

constexpr auto I = Interruttore::Invariato;
constexpr auto On = Interruttore::Acceso;
constexpr auto Off = Interruttore::Spento;

// next, checks suspended, clearing, list cleared, frames, new movement, store,
// its caption, print, client search, client code, "C&ambia", delete, focus.
const std::array<Riga, 7> Tabella = {{
    {ClienteAccettato, false, false, false, Off, Off, Off, {}, Off, I, On, I, I, false},
    {MovimentoInserito, false, false, false, On, Off, On, {}, On, Off, Off, Off, I, false},
    {ClienteAccettato, true, true, false, Off, Off, Off, {}, On, I, On, I, I, false},
    {VariazioneMovimento, false, false, false, On, On, On, TestoSalvaModifiche, On, Off, Off, Off, I, false},
    {ClienteAccettato, true, true, false, Off, Off, Off, TestoInserisci, On, On, On, I, I, true},
    {ClienteAccettato, true, true, false, Off, Off, Off, TestoInserisci, Off, On, On, On, Off, true},
    {ClienteAccettato, true, true, true, Off, Off, Off, TestoInserisci, Off, On, On, On, Off, true},
}};

} // namespace

std::optional<Riga> riga(int stato)
{
    // States count from 1 and the array from 0, so state 4 reads Tabella[3]. Rows must therefore
    // stay in the order of Stato, and a new state needs its row at the matching place.
    if (stato < 1 || stato > int(Tabella.size()))
        return std::nullopt;
    return Tabella[std::size_t(stato - 1)];
}

} // namespace spedizioni::StatoCarichiInteri
