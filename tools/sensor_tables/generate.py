#!/usr/bin/env python3
"""Generates the instrument's sensor linearisation tables.

Reads the published reference functions (reference_functions.json) and the
layout of the instrument's tables (table_layout.json) and writes
acquisition/thermocouple_tables.cpp and acquisition/rtd_table.cpp.

Thermocouple breakpoints are whole degrees. For each type the breakpoints are
chosen so that the largest temperature error of the straight-line
interpolation between them is as small as the segment count allows (a greedy
walk from the low end under a binary-searched error bound, then the worst
segments split until the count is reached), within the table's step limits
and through the breakpoints the layout requires. Each breakpoint's EMF is the
reference function rounded to 0.05 uV, except the rows the layout pins: those
keep the instrument's own values, which must lie within the layout's
tolerance of the reference.

Usage: generate.py [--check]   (--check: compare with the checked-in files)
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TYPES = "JKTSBENCLR"


def load(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
        return json.load(f)


# ---- reference functions ----

def natural_spline(xs, ys):
    """Second derivatives of the natural cubic spline through (xs, ys)."""
    n = len(xs)
    m = [0.0] * n
    u = [0.0] * n
    for i in range(1, n - 1):
        sig = (xs[i] - xs[i - 1]) / (xs[i + 1] - xs[i - 1])
        p = sig * m[i - 1] + 2.0
        m[i] = (sig - 1.0) / p
        d = (ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i]) - (ys[i] - ys[i - 1]) / (xs[i] - xs[i - 1])
        u[i] = (6.0 * d / (xs[i + 1] - xs[i - 1]) - sig * u[i - 1]) / p
    for i in range(n - 2, -1, -1):
        m[i] = m[i] * m[i + 1] + u[i]
    m[0] = m[-1] = 0.0
    return m


def spline_at(xs, ys, m, x):
    i = 0
    while i < len(xs) - 2 and x > xs[i + 1]:
        i += 1
    h = xs[i + 1] - xs[i]
    a = (xs[i + 1] - x) / h
    b = (x - xs[i]) / h
    return a * ys[i] + b * ys[i + 1] + ((a ** 3 - a) * m[i] + (b ** 3 - b) * m[i + 1]) * h * h / 6.0


class Reference:
    def __init__(self, data):
        self.tc = data["thermocouples"]
        din = self.tc["L"]["din_points"]
        self.l_x = [float(p[0]) for p in din]
        self.l_d = [p[1] - self.poly("J", p[0]) for p in din]
        self.l_m = natural_spline(self.l_x, self.l_d)
        self.pt = data["platinum"]

    def poly(self, t_type, t):
        ranges = self.tc[t_type]["ranges"]
        r = next((r for r in ranges if t <= r["to"]), ranges[-1])
        e = 0.0
        for c in reversed(r["c"]):
            e = e * t + c
        if "exp" in r:
            a0, a1, a2 = r["exp"]
            e += a0 * math.exp(a1 * (t - a2) ** 2)
        return e

    def emf_mv(self, t_type, t):
        if t_type == "L":
            return self.poly("J", t) + spline_at(self.l_x, self.l_d, self.l_m, t)
        return self.poly(t_type, t)

    def platinum(self, t):
        a, b, c, r0 = self.pt["A"], self.pt["B"], self.pt["C"], self.pt["R0"]
        r = 1.0 + a * t + b * t * t
        if t < 0:
            r += c * (t - 100.0) * t ** 3
        return r0 * r


# ---- breakpoint choice ----

def segment_error(emf, t0, t1):
    """Largest temperature error (degC) of the straight line from t0 to t1."""
    e0, e1 = emf(t0), emf(t1)
    worst = 0.0
    for k in range(1, 16):
        s = t0 + (t1 - t0) * k / 16.0
        t = t0 + (emf(s) - e0) * (t1 - t0) / (e1 - e0)
        worst = max(worst, abs(t - s))
    return worst


def walk(emf, lo, hi, need, bound, min_step, max_step, cache):
    knots = [lo]
    while knots[-1] < hi:
        last = knots[-1]
        stop = min([hi, last + max_step] + [n for n in need if n > last])
        if stop - last <= min_step:
            knots.append(stop)
            continue
        best = last + min_step
        for cand in range(stop, last + min_step - 1, -1):
            if stop - cand != 0 and stop - cand < min_step:
                continue
            key = (last, cand)
            if key not in cache:
                cache[key] = segment_error(emf, last, cand)
            if cache[key] <= bound:
                best = cand
                break
        knots.append(best)
    return knots


def choose_breakpoints(emf, entry, min_step, max_step):
    lo, hi, n = entry["from"], entry["to"], entry["segments"]
    need = sorted(set(entry.get("need", [])) | {int(k) for k in entry["rows_uv"]})
    cache = {}
    a, b = 1e-4, 200.0
    for _ in range(60):
        mid = math.sqrt(a * b)
        if len(walk(emf, lo, hi, need, mid, min_step, max_step, cache)) - 1 <= n:
            b = mid
        else:
            a = mid
    knots = walk(emf, lo, hi, need, b, min_step, max_step, cache)
    while len(knots) - 1 < n:
        errs = [(segment_error(emf, knots[i], knots[i + 1]), i) for i in range(len(knots) - 1)
                if knots[i + 1] - knots[i] >= 2 * min_step]
        _, i = max(errs)
        knots.insert(i + 1, (knots[i] + knots[i + 1]) // 2)
    assert len(knots) - 1 == n, (entry["type"], len(knots) - 1, n)
    return knots


def fixed_breakpoints(entry):
    knots = []
    for first, last, step in entry["breakpoints"]:
        knots.extend(range(first, last + 1, step))
    return knots


# ---- tables ----

def thermocouple_tables(ref, layout):
    tables = []
    tol = layout["pinned_row_tolerance_uv"]
    for entry in layout["thermocouples"]:
        t_type = entry["type"]
        emf = lambda t, t_type=t_type: ref.emf_mv(t_type, t)
        if "breakpoints" in entry:
            knots = fixed_breakpoints(entry)
        else:
            knots = choose_breakpoints(emf, entry, layout["min_step"], layout["max_step"])
        assert len(knots) == entry["segments"] + 1, t_type
        rows = []
        for t in knots:
            units = round(emf(t) * 20000.0)  # mV to 0.05 uV
            pinned = entry["rows_uv"].get(str(t))
            if pinned is not None:
                assert abs(pinned - emf(t) * 1000.0) <= tol, (t_type, t, pinned, emf(t) * 1000.0)
                units = round(pinned * 20.0)
            rows.append((t, units))
        for (t0, e0), (t1, e1) in zip(rows, rows[1:]):
            assert t1 > t0 and e1 > e0, (t_type, t0, t1)
        worst = max(segment_error(emf, a, b) for a, b in zip(knots, knots[1:]))
        tables.append((t_type, rows, worst))
    return tables


def rtd_rows(ref, layout):
    pt = layout["platinum"]
    rows = [tuple(pt["first"])]
    for first, last, step in pt["breakpoints"]:
        for t in range(first, last + 1, step):
            rows.append((round(ref.platinum(t), 2), float(t)))
    rows.append(tuple(pt["last"]))
    return rows


# ---- output ----

HEADER = ("// Generated by tools/sensor_tables/generate.py from the published reference\n"
          "// functions in tools/sensor_tables/: do not edit; run the generator.\n")


def wrap(prefix, items, indent="    ", width=110):
    lines, line = [], indent
    for it in items:
        part = it + ", "
        if len(line) + len(part) > width:
            lines.append(line.rstrip())
            line = indent
        line += part
    lines.append(line.rstrip())
    return prefix + "\n" + "\n".join(lines) + "\n"


def thermocouple_source(tables):
    out = [HEADER, "#include \"acquisition/thermocouple_tables.h\"\n\nnamespace {\n"]
    for t_type, rows, worst in tables:
        out.append("\n// Type %s: %d segments %d..%d degC; largest interpolation error %.2f degC.\n"
                   % (t_type, len(rows) - 1, rows[0][0], rows[-1][0], worst))
        out.append(wrap("constexpr int16_t kTemps%s[] = {" % t_type, [str(t) for t, _ in rows]) + "};\n")
        out.append(wrap("constexpr int32_t kEmfs%s[] = {" % t_type, [str(e) for _, e in rows]) + "};\n")
    out.append("\n}  // namespace\n\n")
    out.append("const ThermocoupleTable ThermocoupleTables[kThermocoupleTypeCount] = {\n")
    for t_type, rows, _ in tables:
        out.append("    {%d, kTemps%s, kEmfs%s},\n" % (len(rows) - 1, t_type, t_type))
    out.append("};\n")
    return "".join(out)


def fmt_float(v):
    s = repr(float(v))
    return s + "f"


def rtd_source(rows):
    out = [HEADER, "#include \"acquisition/rtd.h\"\n\n"]
    out.append("// (ohms, degC): the PT100 resistances of IEC 60751 to 0.01 ohm between the\n"
               "// two clamp rows.\n")
    out.append(wrap("const RtdTablePoint RtdTable[kRtdTableSize] = {",
                    ["{%s, %s}" % (fmt_float(r), fmt_float(t)) for r, t in rows]) + "};\n")
    return "".join(out)


def main():
    ref = Reference(load("reference_functions.json"))
    layout = load("table_layout.json")
    files = {
        os.path.join(ROOT, "acquisition", "thermocouple_tables.cpp"): thermocouple_source(thermocouple_tables(ref, layout)),
        os.path.join(ROOT, "acquisition", "rtd_table.cpp"): rtd_source(rtd_rows(ref, layout)),
    }
    check = "--check" in sys.argv[1:]
    stale = []
    for path, text in files.items():
        if check:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    stale.append(path)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stale:
        print("stale: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
