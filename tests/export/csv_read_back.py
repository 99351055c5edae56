"""Reads back the CSV file csv_read_back_writer makes with Python's csv
module (strict mode, so bad quoting is an error) and compares every field
with what the writer says it must be. Numbers must be plain: digits, an
optional minus and a dot, and within half a cent of the exact amount.

Usage: csv_read_back.py WRITER WORKDIR
"""
import csv
import os
import re
import subprocess
import sys

NUMBER = re.compile(r"-?[0-9]+(\.[0-9]+)?")


def main():
    writer, workdir = sys.argv[1], sys.argv[2]
    os.makedirs(workdir, exist_ok=True)
    csv_path = os.path.join(workdir, "read-back.csv")
    expected_path = os.path.join(workdir, "read-back.expected")
    subprocess.run([writer, csv_path, expected_path], check=True)

    with open(csv_path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f, strict=True))
    with open(expected_path, encoding="ascii") as f:
        expected = [line.split() for line in f]

    failures = []
    if len(rows) != len(expected):
        failures.append(f"{len(rows)} records read, {len(expected)} written")
    for r, (row, want) in enumerate(zip(rows, expected), start=1):
        if len(row) != len(want):
            failures.append(f"record {r}: {len(row)} fields read, {len(want)} written")
            continue
        for c, (got, cell) in enumerate(zip(row, want), start=1):
            kind, _, rest = cell.partition(":")
            text_hex, _, value = rest.partition(":")
            text = "" if text_hex == "-" else bytes.fromhex(text_hex).decode("utf-8")
            if got != text:
                failures.append(f"record {r} field {c}: read {got!r}, wrote {text!r}")
            if kind == "n":
                if not NUMBER.fullmatch(got):
                    failures.append(f"record {r} field {c}: {got!r} is not a plain number")
                elif abs(float(got) - float(value)) > 0.005 + 1e-9 * abs(float(value)):
                    failures.append(f"record {r} field {c}: {got} is not {value} to the cent")
    for failure in failures:
        print(failure)
    print(f"{len(rows)} records, {sum(map(len, rows))} fields read back")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
