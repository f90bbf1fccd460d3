"""A scripted NTP server on loopback for the time-query tests.

    ntp_responder.py KIND T2 T3 [COUNT]

Binds a free UDP port on 127.0.0.1 and prints "PORT n". For each of COUNT
requests (default 1) it prints "REQ t1 t2 t3" (the request's transmit
timestamp and the receive and transmit timestamps it answers with, as 16 hex
digits) and answers as KIND says:
  good       a server reply (mode 4, stratum 2) echoing the originate timestamp
  mode3      the same with mode 3
  stratum0   the same with stratum 0
  origin     another originate timestamp
  zerotx     a zero transmit timestamp
  short      47 bytes
  long       49 bytes
  otherport  a good reply, sent from another port
  silent     no reply
T2 and T3 are seconds since 1970. Ends after 20 s without a request.
"""
import socket
import struct
import sys

NTP_EPOCH = 2208988800


def stamp(unix_seconds):
    whole = int(unix_seconds // 1)
    frac = int((unix_seconds - whole) * 2**32)
    return struct.pack("!II", whole + NTP_EPOCH, frac)


def main():
    kind, t2, t3 = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
    count = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind(("127.0.0.1", 0))
    s.settimeout(20)
    print("PORT", s.getsockname()[1], flush=True)
    for _ in range(count):
        try:
            req, peer = s.recvfrom(512)
        except socket.timeout:
            return
        originate = req[40:48]
        r2, r3 = stamp(t2), stamp(t3)
        mode, stratum = 4, 2
        if kind == "mode3":
            mode = 3
        if kind == "stratum0":
            stratum = 0
        if kind == "origin":
            originate = bytes(b ^ 0x55 for b in originate)
        if kind == "zerotx":
            r3 = bytes(8)
        reply = bytes([0x1C & ~0x07 | mode, stratum, 6, 0xEC]) + bytes(12) + r2 + originate + r2 + r3
        if kind == "short":
            reply = reply[:47]
        if kind == "long":
            reply = reply + b"\0"
        print("REQ", req[40:48].hex(), r2.hex(), r3.hex(), flush=True)
        if kind == "silent":
            continue
        if kind == "otherport":
            other = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
            other.bind(("127.0.0.1", 0))
            other.sendto(reply, peer)
            other.close()
        else:
            s.sendto(reply, peer)


if __name__ == "__main__":
    main()
