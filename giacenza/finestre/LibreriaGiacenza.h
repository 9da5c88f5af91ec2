#pragma once

#include "ui/Libreria.h"

namespace giacenza {

// The held-goods library's context: the four paths, the redelivery kind as
// text (DescrizioneReso) and the library's single window instances. Owned by
// libreriaGiacenza(); the library's classes and windows reach it through it.
class LibreriaGiacenza : public Libreria
{
public:
    LibreriaGiacenza() : Libreria(QStringLiteral("Giacenza")) {}

    // "Reso a Mittente" or "Riconsegna a Destinatario", set by cGiacenza::setTipoReso.
    QString DescrizioneReso;
};

// The library's context, created on first use and kept until the program ends.
LibreriaGiacenza &libreriaGiacenza();

} // namespace giacenza
