#!/usr/bin/python3
"""A remote-control client of the recorder's command port, for the tests.

usage: remote_client.py socket|visa|commands|blocks|record PORT

Sends a fixed conversation and prints one line per answer, as received, so
the test can compare it. "socket" speaks raw TCP; "visa" goes through
PyVISA with the pure-Python backend ("TCPIP::127.0.0.1::PORT::SOCKET");
"commands" drives the display, clock, setup-file, status and recorder-key
commands over raw TCP; "blocks" reads and sends the setup image as binary
blocks, asks the memory periods and ends with a setup upload that never
comes; "record" starts and stops a recording; "channels" sets up channels,
reads their values and the automatic measurements, and tries the channel
words that name no single channel.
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


def connect(port):
    """The socket, its reader and ask(text): sends text, returns one reply line.

    Remote state is entered on the next background pass after connecting."""
    s = socket.create_connection(("127.0.0.1", port), timeout=10)
    f = s.makefile("rb")

    def ask(text):
        s.sendall(text.encode("ascii"))
        return f.readline().decode("cp1252")

    time.sleep(0.2)
    return s, f, ask


def socket_client(port):
    s, f, ask = connect(port)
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


def channels_client(port):
    s, f, ask = connect(port)
    # A header after one of two levels ("TYPE:SHUNT") is taken below that
    # level within the line: the queries that follow it start with ":".
    print("SHUNT", repr(ask("CHAN A1;TYPE:SHUNT 0.1;:TYPE ?\n")))
    print("THERMO", repr(ask("TYPE:THERMO K,COMP,CEL;:TYPE ?\n")))
    print("COUNTER", repr(ask("CHAN K1;TYPE:COUNTER;:TYPE ?\n")))
    print("NOCOUNTER", repr(ask("CHAN A1;TYPE:COUNTER;:ERR ?\n")), repr(ask("TYPE ?\n")))
    print("FUNCTION", repr(ask("CHAN FA1;TYPE:VOL;:ERR ?\n")))
    print("THRESHOLD", repr(ask("CHAN A1;THRE S1,OFF,0;THRE S2,ON,1.5;THRE ?\n")))
    print("VALID", repr(ask("VALID ALL,OFF;VALID LOG,OFF;VALID ?\n")), repr(ask("VALID LOG,ON;VALID ?\n")))
    print("VALIDA1", repr(ask("VALID A1,ON;VALID ?\n")))
    print("RANGE", repr(ask("RANGE 10,-2.5,50;RANGE ?\n")))
    print("CALDEC", repr(ask("CALDEC 5,1;CALDEC ?\n")))
    print("COEFF", repr(ask("COEFF X1,2;COEFF Y2,-3;COEFF ?\n")))
    print("MATHDEF0", repr(ask("MATHDEF 0,A1,MIN;ERR ?\n")))
    s.sendall(b"MATHDEF 1,FJ4,MIN;MATHDEF 2,FJ4,FREQ;MATH 2\n")
    print("MATHCOUNT", repr(ask("ERR ?\n")))
    s.sendall(b"MATH ?\n")
    block = read_exactly(f, 20)
    print("MATH", len(block), " ".join("%08x" % w for w in struct.unpack("<5I", block)))
    s.sendall(b"CHAN A1;TYPE:VOL\n")
    print("RDC0", repr(ask("RDUNIT ISO;RDC ?\n")))
    print("RDC1", repr(ask("RDUNIT NORME;RDC ?\n")))
    print("CHANLOG", repr(ask("CHAN LOG;ERR ?\n")), repr(ask("CHAN ?\n")))
    print("FUNCXY", repr(ask("CHAN FA1;FUNCXY ALL,PLUS,A1;ERR ?\n")), repr(ask("FUNCXY LOG,PLUS,A1;ERR ?\n")))
    print("MATHDEFALL", repr(ask("MATHDEF 1,ALL,MIN;ERR ?\n")))
    print("CHANALL", repr(ask("CHAN ALL;CHAN ?\n")))
    s.close()


if __name__ == "__main__":
    mode, port = sys.argv[1], int(sys.argv[2])
    clients = {"socket": socket_client, "visa": visa_client, "commands": commands_client,
               "blocks": blocks_client, "record": record_client, "channels": channels_client}
    clients[mode](port)
