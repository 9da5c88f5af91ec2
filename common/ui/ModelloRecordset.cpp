/*
 * Presents a recordset to Qt views and, once a table is attached, holds cell edits in memory until
 * their row is written by key. m_colonne maps view columns to recordset fields, while
 * m_campiModificati and m_nuove run parallel to the rows of m_rs, so adding or removing a row must
 * change all three. setData converts typed text and passes it to impostaValore, which stores it
 * and marks the field; scriviRiga then updates the stored row or hands a new one to scriviNuova.
 * impostaTabella must come before carica, connessione, inserisci and aggiungiNuova, which raise an
 * error without a table.
 */
#include "ui/ModelloRecordset.h"

#include "Errore.h"
#include "ui/ConfineErrori.h"
#include "ui/TestoCampo.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

ModelloRecordset::ModelloRecordset(QObject *parent)
    : QAbstractTableModel(parent)
{
}

ModelloRecordset::~ModelloRecordset() = default;

void ModelloRecordset::impostaRecordset(Recordset rs)
{
    beginResetModel();
    impostaRighe(std::move(rs));
    endResetModel();
}

void ModelloRecordset::impostaRighe(Recordset rs)
{
    m_rs = std::move(rs);
    // Both per-row vectors restart at the new row count: no field is marked as edited and every
    // row counts as stored.
    m_campiModificati.assign(size_t(m_rs.conteggio()), {});
    m_nuove.assign(size_t(m_rs.conteggio()), false);
    // Comes last because the chosen names are looked up in the recordset just taken.
    calcolaColonne();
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
    // The signal needs a valid last section, and with no columns it would be -1.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void ModelloRecordset::impostaDecimali(const QString &campo, int decimali)
{
    // Lowered here and again in data(), so the case in which the caller writes the field name does
    // not matter.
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
        // An unknown name is an error only once there are fields to compare it with. Before that
        // the column is kept with a negative index: its cells are empty, its header is the chosen
        // name, and impostaRighe works it out again when rows arrive.
        if (i < 0 && m_rs.numeroCampi() > 0)
            throw Errore(NumeroErrore::ElementoNonTrovato, QStringLiteral("ModelloRecordset"),
                         QStringLiteral("Elemento non trovato nell'insieme."));
        m_colonne.push_back(i);
    }
}

const Valore &ModelloRecordset::valore(int riga, int colonna) const
{
    // Static because the method returns a reference, which must still be valid after the call for
    // a column without a field.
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
    // A valid parent is a cell, and cells of a table have no children.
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
    // Leaves out the decimals set for the field, so an editor opens on the value's own text rather
    // than on the amount format.
    case Qt::EditRole:
        return TestoCampo(v);
    case Qt::TextAlignmentRole:
        // Alignment follows the value in the cell, not the field, so an empty cell in a column of
        // numbers is aligned left.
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
    // Gives an empty string past the end of the list, so a short list of captions falls back to
    // field names for the remaining columns.
    const QString caption = m_intestazioni.value(sezione);
    return caption.isEmpty() ? nomeCampo(sezione) : caption;
}

Qt::ItemFlags ModelloRecordset::flags(const QModelIndex &indice) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(indice);
    if (indice.isValid() && campoModificabile(m_colonne.at(size_t(indice.column())), indice.row()))
        f |= Qt::ItemIsEditable;
    return f;
}

// Decides for both the view (through flags) and impostaValore, so code and clerk are held to the
// same rule. A negative index, as for an unknown field name, is refused before it is used.
bool ModelloRecordset::campoModificabile(int campo, int riga) const
{
    if (!m_tabella || campo < 0)
        return false;
    const QString &nome = m_rs.nomiCampi().at(campo);
    // A key the writer gives is typed only into a row not yet stored.
    if (m_tabella->tipoChiave() == TabellaConChiave::Chiave::Scritta &&
        nome.compare(m_tabella->chiave(), Qt::CaseInsensitive) == 0)
        return nuova(riga);
    // With no list given, the table's own columns are open and fields it does not have stay
    // read-only. A list that is given decides alone, without asking the table.
    return m_modificabili.isEmpty() ? m_tabella->haColonna(nome) : m_modificabili.contains(nome, Qt::CaseInsensitive);
}

bool ModelloRecordset::setData(const QModelIndex &indice, const QVariant &dato, int ruolo)
{
    if (!indice.isValid() || ruolo != Qt::EditRole || !(flags(indice) & Qt::ItemIsEditable))
        return false;
    const Valore &attuale = valore(indice.row(), indice.column());
    // Typed text keeps the kind of the value read where it reads as one; the
    // server converts (or refuses) the rest when the row is written.
    const QString testo = dato.toString();
    Valore nuovo = Valore::testoONullo(testo);
    // Over an integer, "12" becomes the integer 12 while "12a" stays text. A cell without a value
    // has no kind to follow, so what is typed there stays text too.
    if (!testo.isEmpty() && attuale.eIntero()) {
        bool ok = false;
        const qint64 n = testo.trimmed().toLongLong(&ok);
        if (ok)
            nuovo = Valore(n);
    } else if (!testo.isEmpty() && attuale.eDecimale()) {
        if (const auto d = Decimale::daTestoItaliano(testo.trimmed()))
            nuovo = Valore(*d);
    }
    impostaValore(indice.row(), nomeCampo(indice.column()), nuovo);
    return true;
}

const TabellaConChiave &ModelloRecordset::tabella() const
{
    if (!m_tabella)
        throw Errore(NumeroErrore::OperazioneNonConsentita, QStringLiteral("ModelloRecordset"),
                     QStringLiteral("Le righe non appartengono a una tabella modificabile."));
    return *m_tabella;
}

void ModelloRecordset::impostaTabella(const FonteConnessioni &fonte, TabellaConChiave tabella, QStringList modificabili)
{
    // The table and its connection are set together, so code that has passed the check in
    // tabella() can also use m_conn.
    m_tabella.emplace(std::move(tabella));
    m_modificabili = std::move(modificabili);
    m_conn = std::make_unique<ConnessioneTenuta>(fonte, ConnessioneTenuta::Ripresa::Riapri);
}

Connessione &ModelloRecordset::connessione()
{
    // Called only for its check: without a table there is no connection to return.
    tabella();
    return m_conn->connessione();
}

void ModelloRecordset::carica(const QString &sql, const Parametri &parametri)
{
    tabella();
    Recordset rs = m_conn->interroga(sql, parametri);
    // Checked before anything is replaced, so a statement that lacks the key leaves the rows, the
    // held edits and the statement used by ricarica as they were.
    if (!rs.haCampo(m_tabella->chiave()))
        throw Errore(NumeroErrore::ElementoNonTrovato, QStringLiteral("ModelloRecordset"),
                     QStringLiteral("Le righe lette non hanno la chiave %1.").arg(m_tabella->chiave()));
    m_sql = sql;
    m_parametri = parametri;
    impostaRecordset(std::move(rs));
}

void ModelloRecordset::ricarica()
{
    carica(m_sql, m_parametri);
}

void ModelloRecordset::collegaVista(QAbstractItemView *vista)
{
    // setModel gives a view a new selection model, so joining before it would not follow the one
    // in use.
    ConfineErrori::di(vista).collega(vista->selectionModel(), &QItemSelectionModel::currentRowChanged,
                                     [this](const QModelIndex &, const QModelIndex &lasciata) {
                                         // The index left is invalid when no row was current. An
                                         // added row left without typing has no edits, so it is
                                         // not inserted here.
                                         if (lasciata.isValid() && modificata(lasciata.row()))
                                             scriviRiga(lasciata.row());
                                     });
}

const Valore &ModelloRecordset::chiave(int riga) const
{
    return m_rs.valore(riga, tabella().chiave());
}

void ModelloRecordset::impostaValore(int riga, const QString &campo, const Valore &valore)
{
    const int i = m_rs.indiceCampo(campo);
    if (!campoModificabile(i, riga))
        throw Errore(NumeroErrore::ElementoNonTrovato, QStringLiteral("ModelloRecordset"),
                     QStringLiteral("Il campo \"%1\" non si può modificare.").arg(campo));
    // The comparison is with the value held now, not the one stored: 10 typed over 10 marks
    // nothing, but 10 changed to 12 and back to 10 stays marked and is written.
    if (m_rs.riga(riga).at(size_t(i)) == valore)
        return;
    m_rs.impostaValore(riga, i, valore);
    m_campiModificati.at(size_t(riga)).insert(i);
    // The same field may be shown in several columns, or in none, so each match is announced.
    for (int colonna = 0; colonna < int(m_colonne.size()); ++colonna)
        if (m_colonne[size_t(colonna)] == i)
            emit dataChanged(index(riga, colonna), index(riga, colonna));
}

bool ModelloRecordset::modificata(int riga) const
{
    return riga >= 0 && size_t(riga) < m_campiModificati.size() && !m_campiModificati[size_t(riga)].isEmpty();
}

void ModelloRecordset::scriviRiga(int riga)
{
    // Tested before the held edits, so a new row is inserted even when nothing was typed in it;
    // only a stored row can be skipped.
    if (nuova(riga)) {
        scriviNuova(riga);
        return;
    }
    if (!modificata(riga))
        return;
    TabellaConChiave::Assegnazioni valori;
    // Only edited fields are passed on, so changes made elsewhere to the other fields of the
    // record are not overwritten.
    for (const int campo : std::as_const(m_campiModificati[size_t(riga)]))
        valori.emplace_back(m_rs.nomiCampi().at(campo), m_rs.riga(riga).at(size_t(campo)));
    const Valore &k = chiave(riga);
    const qint64 trovate = m_conn->esegui([&](Connessione &conn) { return m_tabella->aggiorna(conn, k, valori); });
    if (trovate == 0)
        throw Errore(NumeroErrore::NessunRecordCorrente, QStringLiteral("ModelloRecordset"),
                     QStringLiteral("La riga non esiste più nella tabella %1: è stata eliminata da un'altra "
                                    "postazione.").arg(m_tabella->tabella()));
    // Reached only when the update found its row; after a throw the marks remain and the row can
    // be written again.
    m_campiModificati[size_t(riga)].clear();
}

void ModelloRecordset::scriviModifiche()
{
    // A failure ends the loop: the rows above have been written, while the failing one and those
    // below keep their edits.
    for (int riga = 0; riga < rowCount(); ++riga)
        scriviRiga(riga);
}

int ModelloRecordset::inserisci(const TabellaConChiave::Assegnazioni &valori)
{
    const TabellaConChiave &t = tabella();
    // Not tried again on a lost connection: the row may be stored already.
    Connessione &conn = m_conn->connessione();
    // The database work comes before beginInsertRows, so if it fails the views are told of no row
    // and the model is unchanged.
    const Valore nuovaChiave = t.inserisci(conn, valori);
    // The row as stored (defaults included); fields not of the table stay empty.
    const Recordset letta = conn.interroga(t.selezione(t.condizioneChiave()), t.parametriChiave(nuovaChiave));
    std::vector<Valore> riga(size_t(m_rs.numeroCampi()));
    // Fields are matched by name because the two recordsets may differ in columns and order. If
    // nothing is read back, the row is added with empty values.
    for (int i = 0; i < m_rs.numeroCampi() && !letta.vuoto(); ++i)
        if (const int j = letta.indiceCampo(m_rs.nomiCampi().at(i)); j >= 0)
            riga[size_t(i)] = letta.riga(0).at(size_t(j));
    const int nuova = rowCount();
    beginInsertRows({}, nuova, nuova);
    m_rs.aggiungiRiga(std::move(riga));
    m_campiModificati.emplace_back();
    m_nuove.push_back(false);
    endInsertRows();
    return nuova;
}

int ModelloRecordset::aggiungiNuova()
{
    tabella();
    const int nuova = rowCount();
    beginInsertRows({}, nuova, nuova);
    m_rs.aggiungiRiga(std::vector<Valore>(size_t(m_rs.numeroCampi())));
    m_campiModificati.emplace_back();
    // This mark makes scriviRiga insert the row instead of updating it, and opens a key of kind
    // Scritta to typing.
    m_nuove.push_back(true);
    endInsertRows();
    return nuova;
}

bool ModelloRecordset::nuova(int riga) const
{
    return riga >= 0 && size_t(riga) < m_nuove.size() && m_nuove[size_t(riga)];
}

void ModelloRecordset::scriviNuova(int riga)
{
    TabellaConChiave::Assegnazioni valori;
    for (const int campo : std::as_const(m_campiModificati[size_t(riga)]))
        valori.emplace_back(m_rs.nomiCampi().at(campo), m_rs.riga(riga).at(size_t(campo)));
    const TabellaConChiave &t = tabella();
    // Not tried again on a lost connection: the row may be stored already.
    Connessione &conn = m_conn->connessione();
    const Valore k = t.inserisci(conn, valori);
    const Recordset letta = conn.interroga(t.selezione(t.condizioneChiave()), t.parametriChiave(k));
    // Values as stored replace the held ones, including defaults and the key; fields missing from
    // the row read back keep what they had.
    for (int i = 0; i < m_rs.numeroCampi() && !letta.vuoto(); ++i)
        if (const int j = letta.indiceCampo(m_rs.nomiCampi().at(i)); j >= 0)
            m_rs.impostaValore(riga, i, letta.riga(0).at(size_t(j)));
    // From here on scriviRiga updates the row by its key, and a key of kind Scritta can no longer
    // be edited.
    m_nuove[size_t(riga)] = false;
    m_campiModificati[size_t(riga)].clear();
    // The whole row is announced, since reading it back may have changed fields nobody typed in.
    emit dataChanged(index(riga, 0), index(riga, columnCount() - 1));
}

void ModelloRecordset::elimina(int riga)
{
    // The record is deleted first, so a failure there leaves the row in the model. A new row has
    // no record, and only the steps below apply.
    if (!nuova(riga)) {
        const Valore k = chiave(riga);
        m_conn->esegui([&](Connessione &conn) { tabella().elimina(conn, k); });
    }
    beginRemoveRows({}, riga, riga);
    m_rs.rimuoviRiga(riga);
    // Erased at the same position as the row, so the marks of the rows below move up with them:
    // after removing row 2, those of row 3 are at 2.
    m_campiModificati.erase(m_campiModificati.begin() + riga);
    m_nuove.erase(m_nuove.begin() + riga);
    endRemoveRows();
}
