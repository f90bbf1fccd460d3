#!/usr/bin/python3
"""A remote-control client of the recorder's command port, for the tests.

usage: remote_client.py socket|visa|commands|blocks|record PORT

Sends a fixed conversation and prints one line per answer, as received, so
the test can compare it. "socket" speaks raw TCP; "visa" goes through
PyVISA with the pure-Python backend ("TCPIP::127.0.0.1::PORT::SOCKET");
"commands" drives the display, clock, setup-file, status and recorder-key
commands over raw TCP; "blocks" reads and sends the setup image as binary
blocks, asks the memory periods and ends with a setup upload that never
comes; "record" starts and stops a recording.
"""
import socket
import struct
import sys
import time

SETUP_SIZE = 34008
FRAME_SIZE = SETUP_SIZE + 6
TITLE = 0x5E04  # the chart title inside the setup image


def read_exactly(f, n):
    data = b""
    while len(data) < n:
        chunk = f.read(n - len(data))
        if not chunk:
            break
        data += chunk
    return data


def frame(image, sum_offset=0):
    total = len(image) + 6
    return struct.pack("<IH", total, (sum(image) + sum_offset) & 0xFFFF) + image


def socket_client(port):
    s = socket.create_connection(("127.0.0.1", port), timeout=10)
    f = s.makefile("rb")

    def ask(text):
        s.sendall(text.encode("ascii"))
        return f.readline().decode("cp1252")

    # Remote state is entered on the next background pass after connecting.
    time.sleep(0.2)
    print("IDN", repr(ask("*IDN?\r\n")))
    print("STB", repr(ask("*STB?\n")))
    s.sendall(b"BAD HEADER\n")
    print("ERR", repr(ask("ERR ?\n")))
    print("ESR", repr(ask("*ESE 32;*ESR?\n")))
    print("OPC", repr(ask("*OPC?\n")))
    s.close()


def commands_client(port):
    s = socket.create_connection(("127.0.0.1", port), timeout=10)
    f = s.makefile("rb")

    def line():
        return f.readline().decode("cp1252")

    def ask(text, lines=1):
        s.sendall(text.encode("ascii"))
        return "".join(line() for _ in range(lines))

    time.sleep(0.2)
    s.sendall(b"PAGE SETUP\n")
    print("PAGE", repr(ask("PAGE ?\n")))
    s.sendall(b"BASESPEED:SPEED 25,MM_H\n")
    print("SPEED", repr(ask("ERR ?\n")))
    print("BASE", repr(ask("BASESPEED ?\n")))
    s.sendall(b"DATE 29,2,24\n")
    print("DATE", repr(ask("DATE ?\n")))
    s.sendall(b"STORE 'peer1'\n")
    s.sendall(b"RECALL 'peer1'\n")
    print("FILES", repr(ask("ERR ?\n")))
    s.sendall(b"STORE '..\\peer2'\n")
    print("UNSAFE", repr(ask("ERR ?\n")))
    status = ask("STATUS ?\n", 4)
    print("STATUS", status.count("\n"), repr(status[status.index("\n"):]))
    print("HARDCOPY", repr(ask("HARDCOPY ?\n")))
    s.close()


def visa_client(port):
    import pyvisa

    rm = pyvisa.ResourceManager("@py")
    inst = rm.open_resource("TCPIP::127.0.0.1::%d::SOCKET" % port)
    inst.read_termination = "\n"
    inst.write_termination = "\n"
    inst.timeout = 10000
    time.sleep(0.2)
    print("IDN", repr(inst.query("*IDN?") + "\n"))
    print("TST", repr(inst.query("*TST?") + "\n"))
    inst.write("SRQ_ENABLE 96")
    print("SRQ", repr(inst.query("SRQ_ENABLE ?") + "\n"))
    print("ERR", repr(inst.query("ERR ?") + "\n"))
    inst.close()
    rm.close()


def blocks_client(port):
    s = socket.create_connection(("127.0.0.1", port), timeout=10)
    f = s.makefile("rb")

    def ask(text):
        s.sendall(text.encode("ascii"))
        return f.readline().decode("cp1252")

    def read_setup():
        s.sendall(b"READSETUP ?\n")
        block = read_exactly(f, FRAME_SIZE)
        total, byte_sum = struct.unpack_from("<IH", block)
        image = block[6:]
        ok = total == FRAME_SIZE and byte_sum == sum(image) & 0xFFFF
        return ok, image

    time.sleep(0.2)
    ok, image = read_setup()
    # Nothing follows the block: the next answer is the next query's.
    print("READSETUP", len(image) + 6, ok, repr(ask("ERR ?\n")))
    new = bytearray(image)
    new[TITLE:TITLE + 7] = b"REMOTE\0"
    s.sendall(b"SENDSETUP\n" + frame(bytes(new)))
    time.sleep(0.5)  # nothing more is sent until the image has been taken
    print("ERR", repr(ask("ERR ?\n")))
    ok, image = read_setup()
    print("TITLE", ok, image[TITLE:TITLE + 6].decode("ascii"))
    bad = bytearray(image)
    bad[TITLE:TITLE + 7] = b"BROKEN\0"
    s.sendall(b"SENDSETUP\n" + frame(bytes(bad), 1))
    time.sleep(0.5)
    print("ERR", repr(ask("ERR ?\n")))
    ok, image = read_setup()
    print("TITLE", ok, image[TITLE:TITLE + 6].decode("ascii"))
    for period in ("20,MIL", "5,MIC", "50,S", "1,HO", "1000,MIC"):
        s.sendall(("MEMSPEED %s\n" % period).encode("ascii"))
        err = ask("ERR ?\n")
        print("MEMSPEED", period, repr(ask("MEMSPEED ?\n")), repr(err))
    # An upload that never comes: the instrument returns to local state.
    s.sendall(b"SENDSETUP\n")
    time.sleep(1.0)
    print("DONE")
    s.close()


def record_client(port):
    # The program may still be opening its listener (slowly on a busy host).
    s = None
    for _ in range(600):
        try:
            s = socket.create_connection(("127.0.0.1", port), timeout=10)
            break
        except ConnectionRefusedError:
            time.sleep(0.05)
    if s is None:
        sys.exit("no listener on port %d" % port)
    f = s.makefile("rb")

    def ask(text):
        s.sendall(text.encode("ascii"))
        return f.readline().decode("cp1252")

    time.sleep(0.3)
    s.sendall(b"MODE FILE\n")
    print("MODE", repr(ask("MODE ?\n")))
    s.sendall(b"RECORD ON\n")
    time.sleep(1.0)
    print("RECORD", repr(ask("RECORD ?\n")))
    s.sendall(b"RECORD OFF\n")
    time.sleep(1.0)
    print("RECORD", repr(ask("RECORD ?\n")))
    s.close()


if __name__ == "__main__":
    mode, port = sys.argv[1], int(sys.argv[2])
    clients = {"socket": socket_client, "visa": visa_client, "commands": commands_client,
               "blocks": blocks_client, "record": record_client}
    clients[mode](port)
