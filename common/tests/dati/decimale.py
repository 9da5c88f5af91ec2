#!/usr/bin/env python3
"""Writes decimale.txt: cases for Decimale with results from Python's decimal module.

Run again only to change the cases: python3 decimale.py > decimale.txt
One case a line, fields separated by '|'; '-' is no value, E6 overflow, E11
division by zero. Values are given in units of 10^-6.
  T|text|units                daTesto
  I|text|units                daTestoItaliano
  A|units|places|mode|units   arrotonda (modes P halves even, S halves away, T towards 0, E up)
  N|units|mode|integer        intero
  +|a|b|units  -|a|b|units  *|a|b|units  /|a|b|units  O|a|units (negation)
  M|a|b|c|places|mode|units   moltiplicaDividi
  S|units|places|text         testo
  J|units|places|text         testoItaliano with thousands
  R|text|places|mode|units    daTesto read into `places` decimals with one rounding
  K|text|places|mode|units    daTestoItaliano read the same way
  L|places|text|units         a typed box read into a column of `places` decimals
                              (halves to even, empty is 0); E13 when refused
  F|units|pattern|text        FormatoNumero (halves away from zero)
Cases from R on are drawn from a generator of their own, so that the earlier
ones stay as they were. Ties and long decimals are frequent: a value read or
printed twice rounded differs from the reference there.
"""
import decimal
import random
from decimal import Decimal

CTX = decimal.Context(prec=2000, Emax=10**6, Emin=-10**6, traps=[decimal.InvalidOperation])
decimal.setcontext(CTX)
MODES = {'P': decimal.ROUND_HALF_EVEN, 'S': decimal.ROUND_HALF_UP, 'T': decimal.ROUND_DOWN, 'E': decimal.ROUND_CEILING}
MAX = 2**63 - 1
MIN = -2**63
UNIT = Decimal(10) ** 6
rnd = random.Random(20260317)


def units_of(value, mode='P'):
    """The value in units, rounded once; None when out of range."""
    u = (value * UNIT).quantize(Decimal(1), rounding=MODES[mode])
    return int(u) if MIN <= u <= MAX else None


def out(u, err='E6'):
    return err if u is None else str(u)


def random_units():
    kind = rnd.random()
    if kind < 0.1:
        return rnd.choice([0, 1, -1, MAX, MIN, MIN + 1, MAX - 1, 500000, -500000, 1500000, 2500000, -2500000])
    if kind < 0.45:
        return rnd.randint(-10**9, 10**9)
    if kind < 0.75:
        return rnd.randint(-10**14, 10**14)
    if kind < 0.9:
        return rnd.randint(MIN, MAX)
    return clamp(rnd.choice([MAX, MIN]) + rnd.randint(-10**7, 10**7))


def clamp(u):
    return max(MIN, min(MAX, u))


def digits(n, lead=True):
    if n == 0:
        return ''
    s = ''.join(rnd.choice('0123456789') for _ in range(n))
    return s if lead else rnd.choice('123456789') + s[1:]


def random_text():
    sign = rnd.choice(['', '', '-', '+'])
    whole = digits(rnd.choice([0, 1, 1, 2, 5, 7, 12, 13, 14, 19, 25, 31, 32]))
    zeros = '0' * rnd.choice([0, 0, 3, 6, 7, 20, 44, 45, 100, 133, 134, 140])
    frac = zeros + digits(rnd.choice([0, 1, 2, 6, 7, 8, 15, 40]))
    if not whole and not frac:
        whole = '0'
    text = sign + whole
    if frac or rnd.random() < 0.1:
        text += '.' + frac
    if rnd.random() < 0.3:
        text += rnd.choice('eE') + rnd.choice(['', '+', '-']) + str(rnd.choice([0, 1, 2, 6, 7, 12, 13, 18, 19, 24, 40]))
    if rnd.random() < 0.05:
        text = ' ' + text + ' '
    return text


def italian(value, grouped):
    sign = '-' if value < 0 else ''
    text = format(abs(value), 'f')
    whole, _, frac = text.partition('.')
    if grouped:
        groups = []
        while len(whole) > 3:
            groups.insert(0, whole[-3:])
            whole = whole[:-3]
        whole = '.'.join([whole] + groups)
    return sign + whole + (',' + frac if frac else '')


def text_of(u, places, grouped=False, comma=False):
    value = Decimal(u) / UNIT
    shown = 6 if places < 0 else min(places, 6)
    q = value.quantize(Decimal(1).scaleb(-shown), rounding=decimal.ROUND_HALF_EVEN)
    if q == 0:
        q = abs(q)
    s = format(q, 'f')
    if places < 0 and '.' in s:
        s = s.rstrip('0').rstrip('.')
    elif places > 6:
        s += '0' * (places - 6)
    if comma:
        neg = s.startswith('-')
        whole, _, frac = s.lstrip('-').partition('.')
        if grouped:
            whole = italian(Decimal(whole), True)
        s = ('-' if neg else '') + whole + (',' + frac if frac else '')
    return s


def main():
    lines = []
    for _ in range(500):
        t = random_text()
        lines.append(f'T|{t}|{out(units_of(Decimal(t.strip())), "-")}')
    for t in ['', '.', '-', '+', '1.2.3', '1e', 'e5', '--1', '1,5', 'abc', '1 2', '1e+', '0x10', '1e5.5', '١٢',
              'Infinity', 'NaN', '1_000']:
        lines.append(f'T|{t}|-')
    for _ in range(250):
        u = random_units()
        value = Decimal(u) / UNIT
        if rnd.random() < 0.5:
            value = value.quantize(Decimal(1).scaleb(-rnd.randint(0, 3)), rounding=decimal.ROUND_DOWN)
        lines.append(f'I|{italian(value, rnd.random() < 0.6)}|{out(units_of(value), "-")}')
    for t in ['1.5', '2.75', '12.34,5', '1.2345', '1,234.5', '1.500,5.5', '1.', '.500', '1..500', '1.500.', '12,5,0',
              '1.50', '1.5000']:
        lines.append(f'I|{t}|-')
    for _ in range(60):
        whole = digits(rnd.randint(2, 9), lead=False)
        cut = rnd.randint(1, len(whole) - 1)
        if (len(whole) - cut) % 3 == 0:
            continue
        lines.append(f'I|{whole[:cut]}.{whole[cut:]}|-')
    for _ in range(500):
        u = random_units()
        places = rnd.choice([-40, -30, -20, -14, -13, -12, -6, -3, -2, -1, 0, 0, 1, 2, 2, 3, 4, 5, 6, 7])
        mode = rnd.choice('PSTE')
        if rnd.random() < 0.3 and -6 <= places < 6:
            # A half, or just beside it, at the rounding place.
            step = 10 ** (6 - places)
            u = clamp((u // step) * step + step // 2 + rnd.choice([-1, 0, 0, 1]))
        value = Decimal(u) / UNIT
        r = value if places >= 6 else value.quantize(Decimal(1).scaleb(-places), rounding=MODES[mode])
        lines.append(f'A|{u}|{places}|{mode}|{out(units_of(r))}')
    for _ in range(200):
        u = random_units()
        mode = rnd.choice('PSTE')
        r = int((Decimal(u) / UNIT).quantize(Decimal(1), rounding=MODES[mode]))
        lines.append(f'N|{u}|{mode}|{r if MIN <= r <= MAX else "E6"}')
    for op in '+-':
        for _ in range(200):
            a, b = random_units(), random_units()
            r = a + b if op == '+' else a - b
            lines.append(f'{op}|{a}|{b}|{r if MIN <= r <= MAX else "E6"}')
    for _ in range(50):
        a = random_units()
        lines.append(f'O|{a}|{-a if -a <= MAX else "E6"}')
    for _ in range(400):
        a, b = random_units(), random_units()
        if rnd.random() < 0.6:
            b = rnd.randint(-10**9, 10**9)
        lines.append(f'*|{a}|{b}|{out(units_of(Decimal(a) * Decimal(b) / UNIT / UNIT))}')
    for _ in range(400):
        a, b = random_units(), random_units()
        if rnd.random() < 0.5:
            b = rnd.randint(-10**9, 10**9)
        if rnd.random() < 0.03:
            b = 0
        r = 'E11' if b == 0 else out(units_of(Decimal(a) / Decimal(b)))
        lines.append(f'/|{a}|{b}|{r}')
    for _ in range(400):
        a, b, c = random_units(), rnd.randint(-10**10, 10**10), rnd.choice([100000000, random_units(), rnd.randint(1, 10**8)])
        if rnd.random() < 0.5:
            a = rnd.randint(-10**11, 10**11)
        places = rnd.randint(0, 6)
        mode = rnd.choice('PSTE')
        if c == 0:
            c = 1
        exact = Decimal(a) * Decimal(b) / Decimal(c) / UNIT
        r = exact.quantize(Decimal(1).scaleb(-places), rounding=MODES[mode])
        lines.append(f'M|{a}|{b}|{c}|{places}|{mode}|{out(units_of(r))}')
    for _ in range(300):
        u = random_units()
        places = rnd.choice([-1, 0, 1, 2, 3, 5, 6, 7, 8, 12])
        lines.append(f'S|{u}|{places}|{text_of(u, places)}')
    for _ in range(200):
        u = random_units()
        places = rnd.choice([-1, 0, 2, 3, 6, 8])
        lines.append(f'J|{u}|{places}|{text_of(u, places, grouped=True, comma=True)}')
    lines += rounded_once_cases(random.Random(20261218))
    print('\n'.join(lines))


def tie_digits(g, places):
    """Decimals beyond `places` that make a tie or fall just beside one."""
    kept = ''.join(g.choice('0123456789') for _ in range(places))
    dropped = g.choice(['5', '50', '5000000', '500000000000', '4999999', '5000001', '49', '51',
                        '0000005', '9999995', '45', '55', g.choice('0123456789') * g.randint(1, 12)])
    return kept + dropped


def typed_text(g, places, grouped, sign=True):
    """An Italian text of a value with a tie or long decimals after `places`."""
    whole = str(g.choice([0, 0, g.randint(0, 9), g.randint(0, 999), g.randint(0, 999999), g.randint(0, 10**12)]))
    frac = tie_digits(g, places)
    neg = sign and g.random() < 0.3
    text = italian(Decimal(whole), grouped) + ',' + frac
    return ('-' if neg else '') + text, Decimal(('-' if neg else '') + whole + '.' + frac)


def italian_pattern_text(q, places, grouped):
    """A rounded value as an Italian pattern prints it, without sign."""
    text = format(abs(q), (',' if grouped else '') + '.' + str(places) + 'f')
    return text.replace(',', ' ').replace('.', ',').replace(' ', '.')


def rounded_once_cases(g):
    lines = []
    for _ in range(400):
        places = g.randint(0, 6)
        mode = g.choice('PSTE')
        text, value = typed_text(g, places, False)
        plain = text.replace(',', '.')
        if g.random() < 0.2:
            # The same value with an exponent: digits shifted right.
            shift = g.randint(1, 4)
            digits_only = plain.lstrip('-').replace('.', '')
            point = plain.lstrip('-').index('.') + shift
            digits_only = digits_only + '0' * max(0, point - len(digits_only))
            plain = ('-' if plain.startswith('-') else '') + digits_only[:point] + '.' + digits_only[point:] + f'e-{shift}'
        r = value.quantize(Decimal(1).scaleb(-places), rounding=MODES[mode])
        lines.append(f'R|{plain}|{places}|{mode}|{out(units_of(r), "-")}')
    for _ in range(400):
        places = g.randint(0, 6)
        mode = g.choice('PSTE')
        text, value = typed_text(g, places, g.random() < 0.5)
        r = value.quantize(Decimal(1).scaleb(-places), rounding=MODES[mode])
        lines.append(f'K|{text}|{places}|{mode}|{out(units_of(r), "-")}')
    # Never numbers as typed: an exponent, thousands after a lone zero.
    for text in ['1,5e3', '1e3', '1,5E-2', '2,5e0', '0.500', '-0.500', '00.500', '000.001', '0.000', '0.500,5', '+0.250']:
        lines.append(f'K|{text}|6|P|-')
    # The columns of a note: whole numbers, amounts, weights and volumes, as typed.
    for places in (0, 2, 3):
        for _ in range(60):
            text, value = typed_text(g, places, g.random() < 0.5, sign=False)
            if value >= 10**6:
                text, value = typed_text(g, places, False, sign=False)
            if value >= 10**6:
                continue
            r = value.quantize(Decimal(1).scaleb(-places), rounding=decimal.ROUND_HALF_EVEN)
            lines.append(f'L|{places}|{text}|{units_of(r)}')
    for text in ['1,5e3', '0.500', '2,5E1']:
        for places in (0, 2, 3):
            lines.append(f'L|{places}|{text}|E13')
    for places in (0, 2, 3):
        lines.append(f'L|{places}||0')
    # Patterns: one section, and sections for negatives and zero.
    patterns = [('#,##0.00', 2, True), ('0.000', 3, False), ('#,##0', 0, True), ('0.0', 1, False),
                ('#,##0.00;(#,##0.00)', 2, True), ('#,##0.00;-#,##0.00', 2, True),
                ('0.00;(0.00);"zero"', 2, False), ('#,##0.000;;-', 3, True), ('0.0%', 1, False)]
    for _ in range(600):
        pattern, places, grouped = g.choice(patterns)
        text, value = typed_text(g, places + (2 if pattern.endswith('%') else 0), False)
        if abs(value) >= 10**11:
            value = value / 1000
        value = value.quantize(Decimal(1).scaleb(-6), rounding=decimal.ROUND_DOWN)
        u = units_of(value)
        shown = value * 100 if pattern.endswith('%') else value
        q = shown.quantize(Decimal(1).scaleb(-places), rounding=decimal.ROUND_HALF_UP)
        sections = pattern.split(';')
        body = italian_pattern_text(q, places, grouped)
        if q == 0:
            zero = sections[2] if len(sections) > 2 and sections[2] else None
            result = zero.strip('"') if zero else italian_pattern_text(Decimal(0), places, grouped)
        elif q < 0 and len(sections) > 1 and sections[1]:
            neg = sections[1]
            result = neg[:neg.index('#' if '#' in neg else '0')] + body + (')' if neg.endswith(')') else '')
        else:
            result = ('-' if q < 0 else '') + body
        if pattern.endswith('%') and q != 0:
            result += '%'
        elif pattern.endswith('%'):
            result += '%'
        lines.append(f'F|{u}|{pattern}|{result}')
    return lines


if __name__ == '__main__':
    main()
