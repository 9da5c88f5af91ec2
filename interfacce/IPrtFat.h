#pragma once

#include "InterfacciaLibreria.h"

#include <QString>
#include <QVariantList>

class Recordset;

// The invoice-page library's public class ("Dolvane.cPrtFat"): the invoicing
// library hands over the invoice's lines, its header and footer values, the
// logo, the title of the free field and the printer, then AvviaStampa prints
// the invoice on fixed landscape pages of ten lines, the totals on the last.
class IPrtFat : public virtual InterfacciaLibreria
{
public:
    // Builds every page, then sends them to the printer; nothing is sent when
    // the values cannot make the whole invoice (error to the caller).
    virtual void AvviaStampa() = 0;
    // The lines (DataRifMitt, RifMitt, Mittente, Destinatario, Note,
    // Destinazione, ProvDest, colli, peso, Volume, Nolo, CodVarie, Varie,
    // Giacenza, GGGiac, GiacDirFis), kept as a copy.
    virtual void DatiDaStampare(const Recordset &righe) = 0;
    // The printer by its exact device name; empty or "(Predefinita)": the default.
    virtual void setNomeDispositivoStampa(const QString &nome) = 0;
    virtual void setLogo(const QString &percorso) = 0;
    // Nine values: name, street, postcode and town, VAT number, invoice
    // heading, client code, payment terms, free field, page caption (an
    // invalid QVariant prints empty).
    virtual void setDatiIntestazione(const QVariantList &valori) = 0;
    // Ten values: shipments (also the number of lines to print), weight,
    // parcels, commissions, storage, extra charges, taxable amount, VAT rate,
    // VAT, total (numbers, or their text with a decimal point).
    virtual void setDatiPiePagina(const QVariantList &valori) = 0;
    virtual void setDescrizioneCampoLibero(const QString &titolo) = 0;
    // The settings file, whose [Bord] CaptionLbl1 to CaptionLbl4 are the
    // company lines beside the logo.
    virtual void setPercorsoFileIni(const QString &percorso) = 0;
};
