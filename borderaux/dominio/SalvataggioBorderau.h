#pragma once

#include "Decimale.h"
#include "ElencoBorderau.h"
#include "SalvataggioUnico.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class Connessione;

namespace borderaux {

// The header of a bordereau as the header dialog gives it.
struct TestataBorderau {
    std::optional<qint64> vettore;  // CodVett, and each note's LECDVE
    QString tipo;                   // "TRAZIONE" or "DISTRIBUZIONE"
    QString consegna;               // stored upper-cased
    QString targa;
    QString autista;
    Decimale costo;                 // 0: no cost, each note gets its carrier's fee
    QString filialeDestinazione;
    QString corrispondente;
    QString note;
};

// Each note's carrier fee, in the order of `note`: with a cost, the whole
// cost to the first note and 0 to the others; without one, each note's
// carrier tariff (TariffaVettore), 0 without a carrier.
std::vector<Decimale> CostiVettore(Connessione &conn, const TestataBorderau &testata,
                                   const std::vector<NotaBorderau> &note);

// The saved bordereau: its row id, number and date.
struct BorderauSalvato {
    qint64 id = 0;
    qint64 numero = 0;
    QDate data;
};

// The save of a new bordereau: in one transaction, stored once however often
// the connection is lost, the fees are computed, the notes locked and checked
// to be still free, the number taken (UltimoNumBordereau, with DataBorderau),
// the header and the links written, the notes marked (LEFLBC, LEDTBD, LEDTCO,
// LENRBR, LECDVE, LECOST) and the held goods that redelivery notes come from
// released on today's date. Any failure rolls the whole back and reaches the
// caller.
class SalvataggioBorderau
{
public:
    explicit SalvataggioBorderau(FonteConnessioni fonte);

    // The bordereau saved; none, with nothing written, when a note has gone out
    // in another bordereau meanwhile (or is gone).
    std::optional<BorderauSalvato> salva(const TestataBorderau &testata, const std::vector<NotaBorderau> &note,
                                         const QDate &dataLavoro);

    // How long the last save kept the settings row locked: from the taking of
    // the number to the commit (ns).
    qint64 nsRigaBloccata() const { return m_nsRigaBloccata; }

    static inline const QString Tipo = QStringLiteral("BRD");

private:
    SalvataggioUnico m_salvataggio;
    qint64 m_nsRigaBloccata = 0;
};

} // namespace borderaux
