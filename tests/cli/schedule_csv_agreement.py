"""The amortization schedule as the window exports it ("Export to CSV...",
written here by `payquell-cli report schedule --csv`) against the engine's
months as `payquell-cli schedule --format csv` prints them, both read with
Python's csv module in strict mode.

For every month k of the export, each side's payment, interest and
remaining balance must be the cli's figures for month k (summed over the
debts in the cli's order when the export covers them all) to the cent, its
balance the remaining balance plus the payment less the interest; a side that
has ended shows nothing. The export has a row for each month until both
sides are paid off, and no more.

Usage: schedule_csv_agreement.py PAYQUELL_CLI SAMPLE_PLAN WORKDIR
"""
import csv
import os
import re
import subprocess
import sys

PLAN = ["--start-month", "3", "--start-year", "2026", "--extra", "50"]
NUMBER = re.compile(r"-?[0-9]+\.[0-9]{2}")


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.reader(f, strict=True))


def cli_months(cli, plan, method, debt):
    """The cli's figures per month k: (payment, interest, balance) sums."""
    args = [cli, "schedule", plan, "--method", str(method), "--format", "csv"] + PLAN
    if debt:
        args += ["--debt", debt]
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    rows = list(csv.reader(out.splitlines(), strict=True))
    assert rows[0] == ["name", "month", "payment", "interest", "balance"], rows[0]
    months = {}
    for name, month, payment, interest, balance in rows[1:]:
        p, i, b = months.get(int(month), (0.0, 0.0, 0.0))
        # Summed in list order, as the report sums the debts.
        months[int(month)] = (p + float(payment), i + float(interest), b + float(balance))
    return months


def check_side(failures, label, cells, figures):
    if figures is None or figures[2] + figures[0] - figures[1] == 0:
        if any(cells):
            failures.append(f"{label}: {cells} shown after the side ended")
        return
    payment, interest, balance = figures
    want = [balance + payment - interest, payment, interest, balance]
    for cell, value, column in zip(cells, want, ["balance", "payment", "interest", "remaining"]):
        if not NUMBER.fullmatch(cell):
            failures.append(f"{label} {column}: {cell!r} is not a plain number to the cent")
        elif abs(float(cell) - value) > 0.005 + 1e-9 * abs(value):
            failures.append(f"{label} {column}: {cell} is not {value!r} to the cent")


def compare(cli, plan, workdir, method, debt):
    export = os.path.join(workdir, f"export-{method}-{debt or 'all'}.csv")
    args = [cli, "report", "schedule", plan, "--method", str(method), "--csv", export] + PLAN
    if debt:
        args += ["--debt", debt]
    subprocess.run(args, check=True)
    rows = read_csv(export)
    your = cli_months(cli, plan, 12, debt)
    chosen = cli_months(cli, plan, method, debt)

    failures = []
    if len(rows[0]) != 10 or rows[0][:2] != ["Month", "Date"]:
        failures.append(f"header {rows[0]}")
    expected_rows = max(max(your), max(chosen))
    if len(rows) - 1 != expected_rows:
        failures.append(f"{len(rows) - 1} months exported, {expected_rows} expected")
    for record in rows[1:]:
        k = int(record[0])
        year, month = divmod(3 - 1 + k - 1, 12)
        if record[1] != f"{2026 + year:04d}-{month + 1:02d}":
            failures.append(f"month {k}: date {record[1]}")
        check_side(failures, f"month {k} Your Plan", record[2:6], your.get(k))
        check_side(failures, f"month {k} method {method}", record[6:10], chosen.get(k))
    return failures, len(rows) - 1


def main():
    cli, plan, workdir = sys.argv[1:4]
    os.makedirs(workdir, exist_ok=True)
    failures = []
    for method, debt in [(2, None), (2, "Visa"), (2, "dentist"), (10, None), (5, "Car loan")]:
        found, months = compare(cli, plan, workdir, method, debt)
        print(f"method {method}, {debt or 'all debts'}: {months} months compared")
        failures += [f"method {method}, {debt or 'all debts'}: {f}" for f in found]
    for failure in failures[:40]:
        print(failure)
    print("the export agrees with payquell-cli schedule" if not failures else f"{len(failures)} disagreements")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
