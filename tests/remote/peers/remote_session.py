#!/usr/bin/python3
"""A client of the recorder's command port led step by step, for the tests.

usage: remote_session.py socket|visa PORT

"socket" speaks raw TCP; "visa" goes through PyVISA with the pure-Python
backend ("TCPIP::127.0.0.1::PORT::SOCKET"). The test writes one directive a
line on the standard input and reads one answer line for each on the
standard output, so that it can look at the instrument between two steps:

  send TEXT     sends TEXT and an LF                     -> SENT
  ask TEXT      sends TEXT and an LF, reads one line     -> REPLY line
  block N TEXT  sends TEXT and an LF, reads N bytes      -> BLOCK hex
  quit          closes the connection and ends           -> BYE

A reply line is given without its LF (PARTIAL when it had none); one that
does not come in time answers TIMEOUT.
"""
import socket
import sys
import time


class SocketPort:
    def __init__(self, port):
        self.s = socket.create_connection(("127.0.0.1", port), timeout=20)
        self.f = self.s.makefile("rb")

    def send(self, text):
        self.s.sendall(text.encode("cp1252") + b"\n")

    def line(self):
        return self.f.readline().decode("cp1252")

    def read(self, n):
        data = b""
        while len(data) < n:
            chunk = self.f.read(n - len(data))
            if not chunk:
                break
            data += chunk
        return data

    def close(self):
        self.s.close()


class VisaPort:
    def __init__(self, port):
        import pyvisa

        self.rm = pyvisa.ResourceManager("@py")
        self.inst = self.rm.open_resource("TCPIP::127.0.0.1::%d::SOCKET" % port)
        self.inst.read_termination = "\n"
        self.inst.write_termination = "\n"
        self.inst.timeout = 20000

    def send(self, text):
        self.inst.write(text)

    def line(self):
        return self.inst.read() + "\n"

    def read(self, n):
        return self.inst.read_bytes(n)

    def close(self):
        self.inst.close()
        self.rm.close()


def answer(text):
    sys.stdout.write(text + "\n")
    sys.stdout.flush()


def main():
    mode, port = sys.argv[1], int(sys.argv[2])
    link = SocketPort(port) if mode == "socket" else VisaPort(port)
    time.sleep(0.2)  # remote state is entered on the next background pass
    answer("READY")
    for directive in sys.stdin:
        verb, _, rest = directive.rstrip("\n").partition(" ")
        try:
            if verb == "send":
                link.send(rest)
                answer("SENT")
            elif verb == "ask":
                link.send(rest)
                line = link.line()
                answer("REPLY " + line[:-1] if line.endswith("\n") else "PARTIAL " + line)
            elif verb == "block":
                count, _, text = rest.partition(" ")
                link.send(text)
                answer("BLOCK " + link.read(int(count)).hex())
            elif verb == "quit":
                break
            else:
                answer("UNKNOWN " + verb)
        except Exception as e:  # a time-out of either port
            answer("TIMEOUT " + type(e).__name__)
    link.close()
    answer("BYE")


if __name__ == "__main__":
    main()
