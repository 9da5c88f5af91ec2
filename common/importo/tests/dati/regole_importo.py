#!/usr/bin/env python3
"""Writes regole_importo.txt: pricing-rule cases with results from Python's decimal module.

Run again only to change the cases: python3 regole_importo.py > regole_importo.txt
Most products and quotients here have more than six decimals before the one rounding.
  Q|importo|peso kg|result          ImportoSpesa "Quintale" (4 decimals, halves to even)
  P|importo|freight|result          ImportoSpesa "Percentuale" (4 decimals, halves to even)
  K|peso kg|price|result            PrezzoAlQuintale (6 decimals)
  V|taxable|rate|places|result      CalcoloIva
  C|base|rate|minimum|maximum|S or A|places|result   CalcoloProvvigione ('-' no limit;
                                    S: a maximum of 0 is none, A: always applied)
  W|volume m3|kg per m3|result      volumetric weight of CalcoloPeso (whole kg, halves to even)
"""
import decimal
import random
from decimal import Decimal

decimal.setcontext(decimal.Context(prec=200, traps=[decimal.InvalidOperation]))
rnd = random.Random(20260318)


def rounded(value, places):
    return value.quantize(Decimal(1).scaleb(-places), rounding=decimal.ROUND_HALF_EVEN)


def amount(whole_digits, places):
    units = rnd.randint(0, 10 ** (whole_digits + places) - 1)
    return Decimal(units).scaleb(-places)


def text(value):
    return format(value.normalize() if value != 0 else Decimal(0), 'f')


def main():
    lines = ['P|1.50|0.8233|0.0123']
    for _ in range(300):
        importo = amount(rnd.choice([1, 2, 3]), rnd.choice([2, 3, 4, 6]))
        peso = rnd.randint(1, 30000)
        lines.append(f'Q|{text(importo)}|{peso}|{text(rounded(importo * peso / 100, 4))}')
    for _ in range(300):
        importo = amount(rnd.choice([1, 2]), rnd.choice([2, 3, 4]))
        nolo = amount(rnd.choice([1, 3, 4]), rnd.choice([2, 4, 6]))
        lines.append(f'P|{text(importo)}|{text(nolo)}|{text(rounded(importo * nolo / 100, 4))}')
    for _ in range(200):
        peso = rnd.randint(1, 30000)
        prezzo = amount(rnd.choice([1, 2, 3]), rnd.choice([4, 5, 6]))
        lines.append(f'K|{peso}|{text(prezzo)}|{text(rounded(prezzo * peso / 100, 6))}')
    for _ in range(300):
        imponibile = amount(rnd.choice([1, 3, 5]), rnd.choice([2, 4, 6]))
        aliquota = rnd.choice([Decimal(4), Decimal(10), Decimal(22), amount(2, 2), amount(2, 3)])
        places = rnd.choice([2, 2, 6])
        lines.append(f'V|{text(imponibile)}|{text(aliquota)}|{places}|{text(rounded(imponibile * aliquota / 100, places))}')
    for _ in range(300):
        base = amount(rnd.choice([2, 4, 6]), rnd.choice([2, 4, 6]))
        aliquota = amount(1, rnd.choice([2, 3, 4]))
        minimo = rnd.choice([None, Decimal(0), amount(2, 2)])
        massimo = rnd.choice([None, Decimal(0), amount(3, 2)])
        mode = rnd.choice('SA')
        places = rnd.choice([2, 2, 6])
        value = base * aliquota / 100
        if minimo is not None and value < minimo:
            value = minimo
        if massimo is not None and value > massimo and (mode == 'A' or massimo > 0):
            value = massimo
        lines.append('|'.join(['C', text(base), text(aliquota), '-' if minimo is None else text(minimo),
                               '-' if massimo is None else text(massimo), mode, str(places),
                               text(rounded(value, places))]))
    lines.append('W|803.057176|118.966|95537')
    for n in range(400):
        # Products of six-decimal volumes and three-decimal ratios; one in two lies
        # within 0.0000005 of a half (or on it), where rounding twice goes wrong.
        ratio = rnd.randint(1, 999999)
        if n % 2:
            volume = rnd.randint(0, 10 ** 10)
        else:
            while True:
                tie = (2 * rnd.randint(0, 200000) + 1) * 500000000
                off = -tie % ratio
                if off > 500 and ratio - off <= 500:
                    off -= ratio
                if abs(off) <= 500:
                    break
            volume = (tie + off) // ratio
        v, r = Decimal(volume).scaleb(-6), Decimal(ratio).scaleb(-3)
        lines.append(f'W|{text(v)}|{text(r)}|{text(rounded(v * r, 0))}')
    print('\n'.join(lines))


if __name__ == '__main__':
    main()
