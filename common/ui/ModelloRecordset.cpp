#include "ui/ModelloRecordset.h"

#include "Errore.h"
#include "ui/TestoCampo.h"

ModelloRecordset::ModelloRecordset(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ModelloRecordset::impostaRecordset(Recordset rs)
{
    beginResetModel();
    m_rs = std::move(rs);
    calcolaColonne();
    endResetModel();
}

void ModelloRecordset::impostaCampi(const QStringList &campi)
{
    beginResetModel();
    m_campiScelti = campi;
    calcolaColonne();
    endResetModel();
}

void ModelloRecordset::impostaIntestazioni(const QStringList &intestazioni)
{
    m_intestazioni = intestazioni;
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void ModelloRecordset::impostaDecimali(const QString &campo, int decimali)
{
    m_decimali.insert(campo.toLower(), decimali);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ModelloRecordset::calcolaColonne()
{
    m_colonne.clear();
    if (m_campiScelti.isEmpty()) {
        for (int i = 0; i < m_rs.numeroCampi(); ++i)
            m_colonne.push_back(i);
        return;
    }
    for (const QString &campo : std::as_const(m_campiScelti)) {
        const int i = m_rs.indiceCampo(campo);
        if (i < 0 && m_rs.numeroCampi() > 0)
            throw Errore(NumeroErrore::ElementoNonTrovato, QStringLiteral("ModelloRecordset"),
                         QStringLiteral("Elemento non trovato nell'insieme."));
        m_colonne.push_back(i);
    }
}

const Valore &ModelloRecordset::valore(int riga, int colonna) const
{
    static const Valore nullo;
    const int campo = m_colonne.at(size_t(colonna));
    return campo < 0 ? nullo : m_rs.riga(riga).at(size_t(campo));
}

const Valore &ModelloRecordset::valore(int riga, const QString &campo) const
{
    return m_rs.valore(riga, campo);
}

QString ModelloRecordset::nomeCampo(int colonna) const
{
    const int campo = m_colonne.at(size_t(colonna));
    return campo < 0 ? m_campiScelti.value(colonna) : m_rs.nomiCampi().at(campo);
}

int ModelloRecordset::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rs.conteggio();
}

int ModelloRecordset::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_colonne.size());
}

QVariant ModelloRecordset::data(const QModelIndex &indice, int ruolo) const
{
    if (!indice.isValid())
        return {};
    const Valore &v = valore(indice.row(), indice.column());
    switch (ruolo) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        if (v.eDecimale()) {
            const auto decimali = m_decimali.constFind(nomeCampo(indice.column()).toLower());
            if (decimali != m_decimali.cend())
                return v.decimale().testoItaliano(*decimali, true);
        }
        return TestoCampo(v);
    case Qt::TextAlignmentRole:
        return (v.eIntero() || v.eDecimale()) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                              : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant ModelloRecordset::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (ruolo != Qt::DisplayRole)
        return {};
    if (orientamento == Qt::Vertical)
        return sezione + 1;
    const QString caption = m_intestazioni.value(sezione);
    return caption.isEmpty() ? nomeCampo(sezione) : caption;
}
