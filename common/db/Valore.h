#pragma once

#include "Decimale.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <concepts>
#include <variant>
#include <vector>

// One value read from or bound to a statement: NULL, text, whole number,
// exact decimal, date, date and time, or bytes.
class Valore
{
public:
    Valore() = default;
    Valore(std::nullptr_t) {}
    Valore(const QString &t) : m_v(t) {}
    Valore(const char *t) : m_v(QString::fromUtf8(t)) {}
    Valore(int n) : m_v(qint64(n)) {}
    Valore(long n) : m_v(qint64(n)) {}
    Valore(long long n) : m_v(qint64(n)) {}
    // A bool only: a pointer would turn into one without a word.
    template<class B>
        requires std::same_as<B, bool>
    Valore(B b) : m_v(qint64(b ? 1 : 0)) {}
    Valore(Decimale d) : m_v(d) {}
    Valore(const QDate &d) { if (d.isValid()) m_v = d; }
    Valore(const QDateTime &d) { if (d.isValid()) m_v = d; }
    Valore(const QByteArray &b) : m_v(b) {}

    // Text that is NULL when empty, for optional columns.
    static Valore testoONullo(const QString &t) { return t.isEmpty() ? Valore() : Valore(t); }

    bool nullo() const { return std::holds_alternative<std::monostate>(m_v); }
    bool eTesto() const { return std::holds_alternative<QString>(m_v); }
    bool eIntero() const { return std::holds_alternative<qint64>(m_v); }
    bool eDecimale() const { return std::holds_alternative<Decimale>(m_v); }
    bool eData() const { return std::holds_alternative<QDate>(m_v); }
    bool eDataOra() const { return std::holds_alternative<QDateTime>(m_v); }
    bool eByte() const { return std::holds_alternative<QByteArray>(m_v); }

    // Conversions as VB would make them on a field value; an impossible one
    // raises error 13 "Tipo non corrispondente". NULL reads as empty text,
    // 0 and an invalid date.
    QString testo() const;
    qint64 intero() const;
    Decimale decimale() const;
    QDate data() const;
    QDateTime dataOra() const;
    QByteArray byte() const;
    bool booleano() const;

    friend bool operator==(const Valore &, const Valore &) = default;

    const auto &variante() const { return m_v; }

private:
    std::variant<std::monostate, QString, qint64, Decimale, QDate, QDateTime, QByteArray> m_v;
};

using Parametri = std::vector<Valore>;
