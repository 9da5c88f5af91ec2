/*
 * Looks up an unloading place by name and turns its record into the texts the window shows.
 */
#include "fogli/LocalitaScarico.h"

#include "TestiNumeri.h"

namespace spedizioni {

std::optional<LocalitaScarico> LocalitaScarico::leggi(const LettureBollettazione &letture, const QString &nome)
{
    const auto l = letture.localita(nome);
    if (!l)
        return std::nullopt;
    LocalitaScarico s;
    s.provincia = l->provincia;
    s.cap = l->cap.isEmpty() ? QString() : TestiNumeri::ZeriASinistra(l->cap);
    s.linea = l->linea();
    Decimale km = l->chilometri;
    // The line's distance is read only when the place's own is zero.
    if (km.zero())
        km = letture.kmZona(s.linea);
    s.km = km.zero() ? QString() : km.testo(0);
    return s;
}

} // namespace spedizioni
