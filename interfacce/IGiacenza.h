#pragma once

#include "IClasseLibreria.h"

#include <QString>
#include <QVariant>

// The held-goods library's public class ("Giacenza.cGiacenza"). Each member
// that opens a window shows the library's single instance of it modeless and
// returns; the window's end reaches the caller through suFine. Errors reach the
// caller as Errore.
class IGiacenza : public virtual IClasseLibreria
{
public:
    // The kind of a redelivery (TipoReso).
    enum Reso { ResoDestinatario = 1, ResoMittente = 2 };

    // Opens the new held-goods window as it stands (no note preset when new).
    virtual void NuovaGiacenza() = 0;
    // Opens it preset with one note: number, date (dd/mm/yyyy), branch and
    // client; the window finds that note itself when it becomes active.
    virtual void NuovaGiacenzaEXT(const QString &strLdv, const QString &strDataLdv, const QString &strFiliale,
                                  const QString &strCliente) = 0;
    // 2 (ResoMittente): "Reso a Mittente"; any other: "Riconsegna a Destinatario".
    virtual void setTipoReso(int tipo) = 0;
    // Opens the redelivery or return window, of the kind TipoReso set last.
    virtual void MostraRiconsegna() = 0;
    // Opens the management window "Consultazione Giacenza".
    virtual void ConsultaGiacenza() = 0;
    // Does nothing and returns an empty value.
    virtual QVariant Esegui(const QString &Azione, const QVariant &Arg = {}) = 0;
};
