/*
 * Turns a locality record into texts ready for entry fields.
 */
#include "LocalitaScarico.h"

#include "LettureTabelle.h"
#include "TestiNumeri.h"

std::optional<LocalitaScarico> LocalitaScarico::leggi(Connessione &conn, const QString &nome)
{
    const auto l = LettureTabelle::LocalitaDaNome(conn, nome);
    if (!l)
        return std::nullopt;
    LocalitaScarico s;
    s.provincia = l->provincia;
    s.cap = l->cap.isEmpty() ? QString() : TestiNumeri::ZeriASinistra(l->cap);
    s.linea = l->linea();
    Decimale km = l->chilometri;
    // The line doubles as zone code: a place in BA outside the chief town without kilometres takes
    // those of zone "BAP".
    if (km.zero())
        km = LettureTabelle::KmZona(conn, s.linea);
    s.km = km.zero() ? QString() : km.testo(0);
    return s;
}
