/*
 * Shows a message through whichever service is installed and returns the answer chosen. The longer
 * form of mostra packs its arguments into a Messaggio and calls the other, which uses g_servizio
 * when set and otherwise the built-in QMessageBox service. installa swaps that pointer, so it
 * affects the calls to mostra that follow. risposte and testoPulsante give the built-in service
 * the buttons of a set and their captions.
 */
#include "ui/Messaggi.h"

#include <QAbstractButton>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>

namespace Messaggi {
namespace {

class ServizioFinestre final : public Servizio
{
public:
    Risposta mostra(QWidget *padre, const Messaggio &m) override
    {
        QMessageBox box(padre);
        box.setWindowTitle(m.titolo);
        box.setText(m.testo);
        switch (m.icona) {
        case Icona::Nessuna: box.setIcon(QMessageBox::NoIcon); break;
        case Icona::Critica: box.setIcon(QMessageBox::Critical); break;
        case Icona::Domanda: box.setIcon(QMessageBox::Question); break;
        case Icona::Esclamazione: box.setIcon(QMessageBox::Warning); break;
        case Icona::Informazione: box.setIcon(QMessageBox::Information); break;
        }
        const QList<Risposta> elenco = risposte(m.pulsanti);
        // Maps each button back to its answer, since after exec the box only tells which button
        // was clicked.
        QHash<QAbstractButton *, Risposta> pulsanti;
        for (Risposta r : elenco) {
            QAbstractButton *b = box.addButton(testoPulsante(r), ruolo(r));
            pulsanti.insert(b, r);
            // Without a chosen default the first answer of the set is used, so SiNo starts on Si.
            if (r == m.predefinito.value_or(elenco.first()))
                box.setDefaultButton(static_cast<QPushButton *>(b));
            // Escape means Annulla where the set has it, otherwise No, or OK when it stands alone:
            // SiNoAnnulla escapes to Annulla, SiNo to No.
            if (r == Risposta::Annulla || (r == Risposta::OK && elenco.size() == 1)
                || (r == Risposta::No && !elenco.contains(Risposta::Annulla)))
                box.setEscapeButton(b);
        }
        box.exec();
        // Closing the box from its title bar counts as its escape button.
        return pulsanti.value(box.clickedButton(), elenco.contains(Risposta::Annulla) ? Risposta::Annulla
                                                                                      : elenco.last());
    }

private:
    static QMessageBox::ButtonRole ruolo(Risposta r)
    {
        switch (r) {
        case Risposta::OK:
        case Risposta::Si: return QMessageBox::AcceptRole;
        case Risposta::No: return QMessageBox::NoRole;
        case Risposta::Annulla: return QMessageBox::RejectRole;
        default: return QMessageBox::ActionRole;
        }
    }
};

ServizioFinestre &produzione()
{
    // Built at the first message shown with no service installed, then reused.
    static ServizioFinestre s;
    return s;
}

Servizio *g_servizio = nullptr;

} // namespace

Risposta mostra(QWidget *padre, const Messaggio &messaggio)
{
    Servizio *s = g_servizio ? g_servizio : &produzione();
    return s->mostra(padre, messaggio);
}

Risposta mostra(QWidget *padre, const QString &testo, const QString &titolo, Icona icona, Pulsanti pulsanti,
                std::optional<Risposta> predefinito)
{
    return mostra(padre, Messaggio{testo, titolo, icona, pulsanti, predefinito});
}

Servizio *installa(Servizio *servizio)
{
    Servizio *prima = g_servizio;
    // Only the pointer is kept, so the service must stay alive while installed. Passing the
    // returned value back to installa undoes the swap, also when it is nullptr.
    g_servizio = servizio;
    return prima;
}

QString testoPulsante(Risposta r)
{
    switch (r) {
    case Risposta::OK: return QStringLiteral("OK");
    case Risposta::Annulla: return QStringLiteral("Annulla");
    case Risposta::Si: return QStringLiteral("Sì");
    case Risposta::No: return QStringLiteral("No");
    case Risposta::Riprova: return QStringLiteral("Riprova");
    case Risposta::Interrompi: return QStringLiteral("Interrompi");
    case Risposta::Ignora: return QStringLiteral("Ignora");
    }
    return {};
}

QList<Risposta> risposte(Pulsanti p)
{
    switch (p) {
    case Pulsanti::OK: return {Risposta::OK};
    case Pulsanti::OKAnnulla: return {Risposta::OK, Risposta::Annulla};
    case Pulsanti::SiNo: return {Risposta::Si, Risposta::No};
    case Pulsanti::SiNoAnnulla: return {Risposta::Si, Risposta::No, Risposta::Annulla};
    case Pulsanti::RiprovaAnnulla: return {Risposta::Riprova, Risposta::Annulla};
    case Pulsanti::InterrompiRiprovaIgnora: return {Risposta::Interrompi, Risposta::Riprova, Risposta::Ignora};
    }
    // Reached only by a value outside the enumeration; one OK button keeps the list from being
    // empty, which elenco.first() relies on.
    return {Risposta::OK};
}

} // namespace Messaggi
