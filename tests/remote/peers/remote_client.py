#!/usr/bin/python3
"""A remote-control client of the recorder's command port, for the tests.

usage: remote_client.py socket|visa|commands PORT

Sends a fixed conversation and prints one line per answer, as received, so
the test can compare it. "socket" speaks raw TCP; "visa" goes through
PyVISA with the pure-Python backend ("TCPIP::127.0.0.1::PORT::SOCKET");
"commands" drives the display, clock, setup-file, status and recorder-key
commands over raw TCP.
"""
import socket
import sys
import time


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


if __name__ == "__main__":
    mode, port = sys.argv[1], int(sys.argv[2])
    {"socket": socket_client, "visa": visa_client, "commands": commands_client}[mode](port)
