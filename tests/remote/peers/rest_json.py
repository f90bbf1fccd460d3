"""Parses a JSON body as strict UTF-8 with Python's own json module and
prints ascii() of each expression given (d is the parsed document)."""
import json
import sys

with open(sys.argv[1], "rb") as f:
    d = json.loads(f.read().decode("utf-8", errors="strict"))
for expression in sys.argv[2:]:
    print(ascii(eval(expression)))
