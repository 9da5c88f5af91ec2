/*
 * Assembles a test company in dependency order: database, data files, context pointing at both,
 * connection, then the overrides in Sistema. Those overrides live outside the object, so
 * destroying one company also clears them for another still alive.
 */
#include "DittaDiProva.h"

#include "Sistema.h"

#include <QFile>
#include <stdexcept>

void copiaDalleSorgenti(const QString &origine, const QString &destinazione)
{
    // QFile::copy does not overwrite, so an existing destination throws too.
    if (!QFile::copy(DatabaseDiProva::percorsoSorgenti(origine), destinazione))
        throw std::runtime_error(("cannot copy " + origine).toStdString());
    QFile::setPermissions(destinazione, QFile::ReadOwner | QFile::WriteOwner);
}

DittaDiProva::DittaDiProva() : DittaDiProva(Opzioni{}) {}

DittaDiProva::DittaDiProva(const Opzioni &opzioni)
    : db(opzioni.server ? *opzioni.server : serverDiProva(), opzioni.datiDemo, opzioni.database)
{
    copiaDalleSorgenti(QStringLiteral("config/imp"), percorso(QStringLiteral("imp")));
    copiaDalleSorgenti(QStringLiteral("config/listbox.dat"), percorso(QStringLiteral("listbox.dat")));
    contesto.PercorsoDatabase = db.stringaConnessione();
    contesto.PercorsoFileIni = percorso(QStringLiteral("imp"));
    // Only the path is set; no logo file is copied.
    contesto.PercorsoLogoIntestazione = percorso(QStringLiteral("logo.bmp"));
    contesto.NomeSessione = opzioni.utente;
    conn = db.connetti();
    Sistema::impostaNomeComputer(opzioni.postazione);
    if (opzioni.oggi)
        Sistema::impostaOggi(*opzioni.oggi);
}

DittaDiProva::~DittaDiProva()
{
    // The connection closes here, before the db member's destructor drops the database.
    conn.reset();
    Sistema::impostaNomeComputer(std::nullopt);
    Sistema::impostaOggi(std::nullopt);
}

QString DittaDiProva::percorso(const QString &nome) const
{
    return cartella.filePath(nome);
}
