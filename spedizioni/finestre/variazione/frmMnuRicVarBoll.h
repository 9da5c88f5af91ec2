#pragma once

#include <QDialog>
#include <QPointer>
#include <QVariantList>
#include <array>
#include <memory>

class AdvancedBar;
class Libreria;
class QPushButton;

namespace spedizioni {

class ImpostaRicerche;

// "Ricerca Visualizzazione Spedizioni": the note searches. Each button runs a
// search preset; the note chosen opens in the note-change window, and when
// that window closes the same search runs again, until it is cancelled.
// Opened modeless by cSpedizioni::MostraFrmRicVarBoll; announces its closing
// with Uscita.
class frmMnuRicVarBoll : public QDialog
{
    Q_OBJECT
public:
    explicit frmMnuRicVarBoll(Libreria &libreria, QWidget *parent = nullptr);
    ~frmMnuRicVarBoll() override;

    int UltimaRicerca() const { return m_ultimaRicerca; }
    bool RilanciaRicerca() const { return m_rilancia; }
    void setRilanciaRicerca(bool rilancia) { m_rilancia = rilancia; }

signals:
    void Uscita();

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void cmdScegli_Click(int indice);
    void Completato(const QVariantList &valori);
    // The note-change window closed: the last search runs again.
    void finestraChiusa();

    Libreria &m_libreria;
    std::unique_ptr<ImpostaRicerche> m_ricerche;
    int m_ultimaRicerca = -1;
    bool m_rilancia = false;
    bool m_chiusa = false;
    std::array<QPushButton *, 9> cmdScegli{};
    std::array<AdvancedBar *, 9> barSel{};
    QPushButton *cmdAnnulla = nullptr;
};

} // namespace spedizioni
