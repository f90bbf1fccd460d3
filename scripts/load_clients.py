#!/usr/bin/python3
"""Polls a running recorder from every remote interface at once.

usage: load_clients.py PORT_OFFSET SECONDS

Starts a recording sampled every millisecond (file mode) on the command
port, then for SECONDS polls together, each from a thread of its own: REST
(GET /values, /config, /filelist), the value snapshot ("GET", 864 bytes),
Modbus TCP (input registers and discrete inputs, pymodbus), the command port
("CHAN ?" and "RDC ?" in both units) and, from several more clients of the
command port that take the link from each other, the display commands
(SCREen, SCREen:TIMEBase, PAGe) that move the pages while the run goes. Stops
the recording at the end and prints one line per client: requests answered
and failures. Exits 1 when a client got no answer at all or the recording did
not start.
"""
import random
import socket
import sys
import threading
import time
import urllib.request

from pymodbus.client import ModbusTcpClient

offset = int(sys.argv[1])
seconds = float(sys.argv[2])
stop = threading.Event()
counts = {}
lock = threading.Lock()


def note(name, ok):
    with lock:
        good, bad = counts.get(name, (0, 0))
        counts[name] = (good + 1, bad) if ok else (good, bad + 1)


def connect(port, timeout=10):
    for _ in range(600):
        try:
            return socket.create_connection(("127.0.0.1", port), timeout=timeout)
        except OSError:
            time.sleep(0.1)
    sys.exit("no listener on port %d" % port)


class CommandPort:
    def __init__(self):
        self.open()

    def open(self):
        self.s = connect(23 + offset)
        self.f = self.s.makefile("rb")
        time.sleep(0.3)  # remote state is entered on the next background pass

    # The port serves one client at a time: a client that another one
    # replaced connects again, a while later, so each keeps it for a time.
    def reopen(self):
        self.s.close()
        time.sleep(random.uniform(0.2, 1.0))
        self.open()

    def send(self, text):
        self.s.sendall(text.encode("ascii"))

    def ask(self, text, lines=1):
        self.send(text)
        got = ""
        for _ in range(lines):
            line = self.f.readline()
            if not line:
                raise OSError("the link went to another client")
            got += line.decode("cp1252")
        return got


def rest():
    paths = ["/values", "/config", "/filelist"]
    i = 0
    while not stop.is_set():
        url = "http://127.0.0.1:%d%s" % (8080 + offset, paths[i % len(paths)])
        i += 1
        try:
            with urllib.request.urlopen(url, timeout=10) as r:
                note("rest", r.status == 200 and len(r.read()) > 0)
        except OSError:
            note("rest", False)
            time.sleep(0.1)


def snapshot():
    s = connect(8181 + offset)
    while not stop.is_set():
        try:
            s.sendall(b"GET")
            got = b""
            while len(got) < 864:
                chunk = s.recv(864 - len(got))
                if not chunk:
                    raise OSError("closed")
                got += chunk
            note("snapshot", True)
        except OSError:
            note("snapshot", False)
            s.close()
            time.sleep(0.1)
            s = connect(8181 + offset)
    s.close()


def modbus(port):
    client = ModbusTcpClient("127.0.0.1", port=port, timeout=5)
    client.connect()
    while not stop.is_set():
        try:
            r = client.read_input_registers(8, 40, slave=1)
            note("modbus", not r.isError())
            r = client.read_discrete_inputs(8, 12, slave=1)
            note("modbus", not r.isError())
        except Exception:  # pymodbus raises its own kinds on a lost link
            note("modbus", False)
            client.close()
            time.sleep(0.1)
            client = ModbusTcpClient("127.0.0.1", port=port, timeout=5)
            client.connect()
    client.close()


def command_port(link):
    channels = ["A1", "A2", "A3", "B1", "LOG", "ALL"]
    i = 0
    while not stop.is_set():
        ch = channels[i % len(channels)]
        i += 1
        try:
            link.send("CHAN %s\n" % ch)
            reply = link.ask("CHAN ?\n")
            note("command", reply.startswith(":CHAN"))
            # The current values, formatted then as raw words.
            link.send("RDUNIT %s\n" % ("ISO" if i % 2 else "NORME"))
            reply = link.ask("RDC ?\n")
            note("command", ":" in reply and reply.endswith("\n"))
            # A time base set on another page ends the run: it is started again.
            if i % 20 == 0 and "OFF" in link.ask("RECORD ?\n"):
                link.send("RECORD ON\n")
        except OSError:
            note("command", False)
            link.reopen()


# The display commands: each changes the page or the display mode while the
# run goes, the time base restarts the chart's columns.
DISPLAY_COMMANDS = [
    "SCREEN FT", "SCREEN XY", "SCREEN TEXTE", "SCREEN FT",
    "SCREEN:TIMEBASE 1,SEC", "SCREEN:TIMEBASE 10,MIL", "SCREEN:TIMEBASE 0,SEC", "SCREEN:TIMEBASE 2,MIN",
    "PAGE SCOPE", "PAGE CHAN", "PAGE SCOPE", "PAGE SETUP", "PAGE SCOPE", "PAGE TRIGGER", "PAGE CHART",
    "SCREEN:FT BOUNON,FULLOFF", "SCREEN:FT BOUNOFF,FULLOFF", "SCREEN:XY 2",
]


def display_client():
    # Each visit takes the link for a second or so (the port serves one
    # client at a time, the newest), sends a few display commands, each
    # followed by a query whose answer says the interpreter has run it, and
    # leaves; the next visit comes a while later.
    while not stop.is_set():
        time.sleep(random.uniform(0.5, 2.5))
        try:
            link = CommandPort()
            try:
                for _ in range(random.randint(1, 3)):
                    link.send(random.choice(DISPLAY_COMMANDS) + "\n")
                    reply = link.ask("SCREEN ?\n")
                    note("display", reply.startswith(":SCREEN"))
                    # A pace the user interface keeps up with, also in the
                    # ThreadSanitizer build: each command shows a page again.
                    time.sleep(random.uniform(0.2, 0.8))
            finally:
                link.s.close()
        except OSError:
            note("display", False)

link = CommandPort()
link.send("MODE FILE\n")
link.send("MEMSPEED 1,MIL\n")
speed = link.ask("MEMSPEED ?\n").strip()
link.send("RECORD ON\n")
time.sleep(1.0)
record = link.ask("RECORD ?\n").strip()
print("recording:", speed, record, flush=True)
modbus_port = 502 + offset

DISPLAY_CLIENTS = 3
threads = [threading.Thread(target=f, args=a) for f, a in
           [(rest, ()), (snapshot, ()), (modbus, (modbus_port,)), (command_port, (link,))] +
           [(display_client, ())] * DISPLAY_CLIENTS]
for t in threads:
    t.start()
end = time.time() + seconds
while time.time() < end:
    time.sleep(min(10.0, max(end - time.time(), 0.0)))
    with lock:
        print("%4.0f s:" % (seconds - max(end - time.time(), 0.0)),
              " ".join("%s %d/%d" % (k, v[0], v[0] + v[1]) for k, v in sorted(counts.items())), flush=True)
stop.set()
for t in threads:
    t.join()
try:
    link.send("RECORD OFF\n")
    time.sleep(1.0)
    print("stopped:", link.ask("RECORD ?\n").strip(), flush=True)
except OSError as e:  # the link may have gone to another client
    print("stopping:", e, flush=True)
    link.reopen()
    link.send("RECORD OFF\n")
    time.sleep(1.0)
    print("stopped:", link.ask("RECORD ?\n").strip(), flush=True)
link.s.close()

failed = "WAIT" not in record and "ON" not in record
for name in ("rest", "snapshot", "modbus", "command", "display"):
    good, bad = counts.get(name, (0, 0))
    print("%-9s %d answered, %d failed" % (name, good, bad))
    failed = failed or good == 0
sys.exit(1 if failed else 0)
