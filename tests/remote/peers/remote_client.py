#!/usr/bin/python3
"""A remote-control client of the recorder's command port, for the tests.

usage: remote_client.py socket|visa PORT

Sends a fixed conversation and prints one line per answer, as received, so
the test can compare it. "socket" speaks raw TCP; "visa" goes through
PyVISA with the pure-Python backend ("TCPIP::127.0.0.1::PORT::SOCKET").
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
    (socket_client if mode == "socket" else visa_client)(port)
