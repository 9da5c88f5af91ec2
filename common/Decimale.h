#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

enum class Arrotondamento {
    MetaPari,     // to the nearest, halves to the even neighbour (VB's CInt/Round)
    MetaSu,       // to the nearest, halves away from zero
    Troncamento,  // towards zero
    Eccesso,      // towards +infinity
};

// Exact decimal with six fixed decimals, for amounts, weights and rates
// (about ±9.2·10¹²). Products and quotients are computed exactly and rounded
// once, halves to even; a result out of range raises error 6 "Overflow".
class Decimale
{
public:
    static constexpr int Decimali = 6;
    static constexpr std::int64_t Uno = 1'000'000;

    constexpr Decimale() = default;
    constexpr Decimale(int intero) : m_unita(std::int64_t(intero) * Uno) {}
    static Decimale daIntero(std::int64_t intero);
    static constexpr Decimale daUnita(std::int64_t unita) { Decimale d; d.m_unita = unita; return d; }
    // Nearest representable value; for values read from floating columns only.
    static Decimale daDouble(double valore);

    // "1234.5", "-3", "+0.25", "1e-2" (point as separator, no grouping), read
    // with one rounding to `decimali` places (0 to 6). No value for text that
    // is no number or a number out of range.
    static std::optional<Decimale> daTesto(QStringView testo, int decimali = Decimali,
                                           Arrotondamento modo = Arrotondamento::MetaPari);
    // As typed by a clerk: "1.234,56", "1234,5", "1.500", "-2": digits only, a
    // point only between groups of three digits of the whole part and never
    // after a lone 0 ("1.5", "0.500", "1,5e3" are no numbers).
    static std::optional<Decimale> daTestoItaliano(QStringView testo, int decimali = Decimali,
                                                   Arrotondamento modo = Arrotondamento::MetaPari);

    // a × b / c computed exactly and rounded once to `decimali` places (0 to 6).
    static Decimale moltiplicaDividi(Decimale a, Decimale b, Decimale c, int decimali = Decimali,
                                     Arrotondamento modo = Arrotondamento::MetaPari);

    std::int64_t unita() const { return m_unita; }
    bool zero() const { return m_unita == 0; }
    bool negativo() const { return m_unita < 0; }

    // To `decimali` places; below 0 to tens (-1), hundreds (-2) and so on.
    Decimale arrotonda(int decimali, Arrotondamento modo = Arrotondamento::MetaPari) const;
    std::int64_t intero(Arrotondamento modo = Arrotondamento::MetaPari) const;
    double comeDouble() const { return double(m_unita) / double(Uno); }

    // Point as separator, exactly `decimali` digits (-1: as few as needed).
    // Never fails: the rounded value may lie beyond the range.
    QString testo(int decimali = -1, Arrotondamento modo = Arrotondamento::MetaPari) const;
    // Comma as separator, thousands grouped with points when asked.
    QString testoItaliano(int decimali, bool migliaia = true) const;

    Decimale operator-() const;
    Decimale operator+(Decimale b) const;
    Decimale operator-(Decimale b) const;
    Decimale operator*(Decimale b) const;
    Decimale operator/(Decimale b) const;
    Decimale &operator+=(Decimale b) { return *this = *this + b; }
    Decimale &operator-=(Decimale b) { return *this = *this - b; }
    Decimale &operator*=(Decimale b) { return *this = *this * b; }
    Decimale &operator/=(Decimale b) { return *this = *this / b; }

    friend bool operator==(Decimale, Decimale) = default;
    friend auto operator<=>(Decimale a, Decimale b) { return a.m_unita <=> b.m_unita; }

private:
    std::int64_t m_unita = 0;
};
