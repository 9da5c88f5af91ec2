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
    print('\n'.join(lines))


if __name__ == '__main__':
    main()
