/*
 * Free functions with no state of their own: names derived from the computer name, SQL text
 * helpers, lookups in the database, text and number conversions, and creation of the report
 * object. A work table's name starts from NomeComputer, takes either its cleaned or its coded
 * form, and ends with the caller's suffix. ModuliStampa reads an identifier from the settings
 * file, asks RegistroClassi for that class and falls back to a fixed one. Arguments that cannot be
 * used, and a report object that cannot be made, are reported by throwing Errore.
 */
#include "ModuloPrincipale.h"

#include "Contatori.h"
#include "Errore.h"
#include "FormatoNumero.h"
#include "IniSettings.h"
#include "RegistroClassi.h"
#include "Sistema.h"
#include "db/FonteConnessioni.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace ModuloPrincipale {

QString NomeComputer()
{
    return Sistema::nomeComputer();
}

QString PulisciNomeComputer(const QString &nome)
{
    QString s = nome;
    for (QChar c : {u'-', u'_', u'.', u'\\', u'/', u'"', u',', u'\''})
        s.remove(c);
    // Runs after the removals and takes one digit only: "1-2PC" is first "12PC", then "2PC", so
    // the result may still begin with a digit.
    if (!s.isEmpty() && s.front().isDigit())
        s.remove(0, 1);
    return s.left(9).toUpper();
}

QString RicavaNomeComputer()
{
    return PulisciNomeComputer(NomeComputer());
}

QString NomePostazione()
{
    const QString nome = NomeComputer();
    QString ascii;
    for (const QChar c : nome)
        if (c.unicode() < 128 && c.isLetterOrNumber())
            ascii += c.toUpper();
    // Both tests are needed. The first fails when cleaning removed or cut something; the second
    // catches characters that cleaning keeps, such as the space in "PC 1", whose ASCII form "PC1"
    // is shorter than the name.
    if (PulisciNomeComputer(nome) == nome.toUpper() && ascii.size() == nome.size())
        return ascii;
    // The code is taken from the whole upper-case name, so letter case does not change it, while
    // "PC-1" and "PC_1", both reduced to "PC1", get different input to the hash.
    const QByteArray codice =
        QCryptographicHash::hash(nome.toUpper().toUtf8(), QCryptographicHash::Sha256).toHex().left(6).toUpper();
    // At most 24 + 1 + 6 = 31 characters, which leaves room for the suffix within the 64 that
    // IdentificatoreSql accepts.
    return ascii.left(24) + u'_' + QString::fromLatin1(codice);
}

QString NomeTabellaPostazione(const QString &suffisso)
{
    return NomePostazione() + suffisso;
}

QString NomeTabellaPostazionePrecedente(const QString &suffisso)
{
    return RicavaNomeComputer() + suffisso;
}

QString SostituisciSegnaposto(const QString &modello, const QString &valore)
{
    // Cutting at the first mark leaves later ones for further calls: "a?b?" with "x" gives "axb?".
    const qsizetype i = modello.indexOf(u'?');
    if (i < 0)
        throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("SostituisciSegnaposto"),
                     QStringLiteral("Chiamata di routine o argomento non validi."));
    return modello.left(i) + valore + modello.mid(i + 1);
}

QString IdentificatoreSql(const QString &nome)
{
    // A table name cannot be bound to a ? parameter, so it is checked before it becomes part of
    // the statement's text. An empty name fails too.
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z0-9_$]{1,64}$"));
    if (!valido.match(nome).hasMatch())
        throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("Nome tabella"),
                     QStringLiteral("Il nome \"%1\" non è un nome di tabella valido.").arg(nome));
    return u'`' + nome + u'`';
}

qint64 AliquotaIvaTariffa(Connessione &conn, const QString &tipo, const QString &codice, const QString &tariffa)
{
    // A code that reads as a number is bound as a number, any other as its trimmed text.
    const auto numero = Decimale::daTesto(codice.trimmed());
    Recordset r = conn.interroga(
        QStringLiteral("SELECT FAIVA FROM tabfatturazione WHERE FALCOD = ? AND FACODI = ? AND FACMPE = ?"),
        {tipo, numero ? Valore(*numero) : Valore(codice.trimmed()), tariffa});
    return r.campo(QStringLiteral("FAIVA")).intero();
}

QString UltimoFoglioViaggio(const QString &stringaConnessione)
{
    // Opens a connection of its own from the string, unlike the other lookups here, which use the
    // caller's.
    Connessione conn = FonteConnessioni(stringaConnessione).apri();
    return QString::number(Contatori::leggi(conn, Contatori::Contatore::FoglioViaggio));
}

Decimale KmZona(Connessione &conn, const QString &codiceZona)
{
    const Valore km = conn.scalare(QStringLiteral("SELECT Km FROM codicizona WHERE Codice = ?"), {codiceZona});
    return km.decimale();
}

QString NumeroAmericano(QString &numero)
{
    const auto d = Decimale::daTestoItaliano(numero);
    if (!d)
        throw Errore(NumeroErrore::TipoNonCorrispondente, QStringLiteral("NumeroAmericano"),
                     QStringLiteral("Tipo non corrispondente: \"%1\"").arg(numero));
    // The caller's variable is rewritten too: "2,5" becomes "2,50" in it.
    numero = FormatoNumero::testo(*d, QStringLiteral("0.00"));
    // replace() edits in place, so it works on a copy: numero keeps its comma and only the
    // returned text gets the point.
    return QString(numero).replace(numero.indexOf(u','), 1, u'.');
}

QString ZeriASinistra(const QString &testo)
{
    // "42" becomes "00042" and an empty text "00000"; five characters or more are returned uncut.
    return testo.size() >= 5 ? testo : testo.rightJustified(5, u'0');
}

QString ApiciSQL(const QString &testo)
{
    return QString(testo).replace(QLatin1String("'"), QLatin1String("''"));
}

QString ConvertiBooleano(const QString &valore, bool versoDatabase)
{
    if (versoDatabase) {
        if (valore.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("1");
        if (valore.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("0");
        // Text that is neither True nor False gives a null string, not "0", so the caller can tell
        // it apart.
        return {};
    }
    if (valore == u"1")
        return QStringLiteral("True");
    // "2" also reads as False, so it does not survive a round trip: "2" gives "False", which goes
    // back as "0".
    if (valore == u"0" || valore == u"2")
        return QStringLiteral("False");
    return {};
}

QString IdentificativoModuliStampa(int tipo, const QString &percorsoFileIni)
{
    // Other kinds do not read the settings and get "Tarvix.cModuliStampa".
    const QString medio = (tipo == 1 || tipo == 2)
                              ? IniSettings::leggi(percorsoFileIni, QStringLiteral("DLLStampe"),
                                                   QStringLiteral("IdentificativoDll"))
                              : QString();
    return QStringLiteral("Tarvix") + medio + QStringLiteral(".cModuliStampa");
}

IntestazioneDitta LeggiIntestazioneDitta(const QString &percorsoFileIni)
{
    const auto riga = [&](int n) {
        return IniSettings::leggi(percorsoFileIni, QStringLiteral("Bord"), QStringLiteral("CaptionLbl%1").arg(n));
    };
    return {riga(1), riga(2), riga(3), riga(4)};
}

std::unique_ptr<IModuliStampa> CreaModuliStampa(int tipo, const QString &percorsoFileIni)
{
    return RegistroClassi::crea<IModuliStampa>(IdentificativoModuliStampa(tipo, percorsoFileIni));
}

std::unique_ptr<IModuliStampa> ModuliStampa(int tipo, const QString &percorsoFileIni, const QString &origine)
{
    std::unique_ptr<IModuliStampa> m = CreaModuliStampa(tipo, percorsoFileIni);
    // The fallback also covers a class that is registered but does not offer IModuliStampa, since
    // crea returns null in both cases.
    if (!m)
        m = RegistroClassi::crea<IModuliStampa>(QStringLiteral("Tarvix000.cModuliStampa"));
    if (!m)
        throw Errore(NumeroErrore::ComponenteNonDisponibile, origine,
                     QStringLiteral("Il componente di stampa \"%1\" non è disponibile.")
                         .arg(IdentificativoModuliStampa(tipo, percorsoFileIni)));
    return m;
}

} // namespace ModuloPrincipale
